// The play screen's slots as a level's record addresses them: twenty each of monsters, items
// and effects, some of them with a fixed role.
#pragma once

constexpr int SLOT_ANZAHL = 20;
constexpr int MONSTER_AKTIV = 10;  // only monster slots 0 .. 9 move, draw and hurt

// Effect slots with a fixed role.
constexpr int EFFEKT_WOLKE = 0;           // dust where the hero lands
constexpr int EFFEKT_ZAHL_100 = 1;        // 1 .. 4: the rising number of 100 .. 400 points
constexpr int EFFEKT_STERN = 5;           // sparkle where money was taken
constexpr int EFFEKT_PREIS = 6;           // level 45: the prize banner
constexpr int EFFEKT_TRUHE = 7;           // level 45: the chest; levels 14, 20: the lamp
constexpr int EFFEKT_ZAUBER = 8;          // the wand's magic
constexpr int EFFEKT_LICHT = 9;           // glow of the light switch
constexpr int EFFEKT_HINTEN_ERSTER = 10;  // 10 .. 14: decorations behind the stones
constexpr int EFFEKT_HINTEN_LETZTER = 14;
constexpr int EFFEKT_SURPRISE = 16;       // star where a surprise item puts its gift
constexpr int EFFEKT_VORNE_LETZTER = 18;  // slot 19 is never drawn

// Item slots with a fixed role.
constexpr int BONUS_SLOT_SURPRISE = 10;  // what a surprise item turns into
constexpr int BONUS_SLOT_STEIN = 11;     // what a removed stone leaves behind
constexpr int BONUS_GEZEICHNET = 12;     // slots 12 .. 19 are never drawn
