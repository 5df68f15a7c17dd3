// The monster factory: level codes 50 .. 72 turned into a figure of their kind.
#pragma once

#include "level/layout.h"
#include "scene/figur.h"

// Sets up the kind of the code at the cell corner (x, y); other codes leave the figure alone.
void MonsterAufstellen(CFigur& figur, float x, float y, int code);
