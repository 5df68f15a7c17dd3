// The play screen's record. For now only the fields the window keys change.
#pragma once

class GameWorld {
public:
    bool b_Unverwundbar = false;  // test mode: the hero takes no harm
    bool b_LichtAn = false;       // the play field is drawn dark, lit by the level's lights
    bool b_Gewonnen = false;      // the level was won
    int i_Level = 0;
    float f_KarteX = 0.0f;  // the world-map walker's cell
    float f_KarteY = 0.0f;
};
