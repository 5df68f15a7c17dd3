// Setting up a figure in one go from how a level describes it. The monster factory uses it for
// every kind, and the level build for the figures a level's record places itself.
#pragma once

#include "level/figur_aufbau.h"
#include "scene/figur.h"

// Makes the figure active and sets it up; it appears at once.
void FigurAufstellen(CFigur& figur, const FigurAufbau& aufbau);
