// The monster factory: level codes 50 .. 72 turned into a figure of their kind.
#pragma once

#include "level/layout.h"
#include "scene/figur.h"

// Sets up the kind of the code at the cell corner (x, y); other codes leave the figure alone.
void MonsterAufstellen(CFigur& figur, float x, float y, int code);
// The same kind placed by a level: start (a cell corner), speed, status after appearing and life
// time are the set-up's, no draws for them.
void MonsterAufstellen(CFigur& figur, int code, const FigurAufbau& start);
