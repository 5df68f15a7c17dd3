// Whoever shows a level standing still, as the editor needs it: its field with the play
// screen's own pictures, and single pieces of the legend beside it. The play screen's pictures
// live above this room; the editor reaches them through this.
#pragma once

#include "level/level_file.h"

class LevelBild {
public:
    // The hero's start, as the palette draws it beside the layout codes.
    static constexpr int kHeld = -1;

    // The level from now on: its look, its stones, items and monsters, the hero at his start.
    virtual void Zeige(const LevelFile& level) = 0;
    // The field as Zeige left it, where play draws it.
    virtual void Zeichne() = 0;
    // One piece (a layout code, or kHeld) fitted into the cell with its top-left corner at (x, y).
    virtual void ZeichneStueck(int code, int x, int y) = 0;

protected:
    ~LevelBild() = default;
};
