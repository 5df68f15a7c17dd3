// The monster factory: level codes 50 .. 72 turned into a figure of their kind.
#pragma once

#include "scene/figur.h"

constexpr int MONSTER_ERSTER = 50;  // frog
constexpr int MONSTER_LETZTER = 72;  // world-3 ghost

// Sets up the kind of the code at the cell corner (x, y); other codes leave the figure alone.
void MonsterAufstellen(CFigur& figur, float x, float y, int code);
