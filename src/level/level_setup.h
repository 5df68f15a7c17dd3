// The shipped levels' set-up beyond their files (shipped_levels.h), as code: decorations in
// effect slots, figures and items placed directly, lights, the bonus-level entrance, what the
// hero's picture does. GameWorld::LoadLevel builds a level from its file, then reads its record
// and runs the few steps of its own that a level names besides. A player's level has no record.
#pragma once

#include "platform/win32.h"
#include "level/figur_aufbau.h"
#include "level/level_file.h"

#include <span>

// What a level does with the hero's picture (and wand).
enum class HeldBild {
    Behalten,   // he keeps the picture he has
    NachLicht,  // the glowing wand's picture while he carries its light, else the plain one
    OhneStab,   // no wand at all: the first level
};

// An effect slot dressed as part of the room.
struct Dekoration {
    int slot;
    const char* datei;  // null: the slot keeps the picture the play screen gave it (the lamp)
    UINT breite, hoehe;
    bool pingPong;
    int wiederholungen;  // -1: endless
    UINT erstes, letztes;
    LONGLONG intervall;  // ms per frame
    float x, y;
    D3DCOLOR farbe = 0xFFFFFFFF;
    bool aktiv = true;  // the prize banner waits until the treasure is found
};

enum class LichtWahl { Licht0, Held, Level };
enum class Schalter { Aus, An, WieHeldLicht };

// One light: optionally described anew (a point light with the level lights' fall-off), then
// switched.
struct LichtSetzen {
    LichtWahl licht;
    bool beschreiben;
    float dr, dg, db;
    float ar, ag, ab;
    float x, y;
    float range;
    Schalter schalter;
};

// What the level light does in every frame of lit play, after the build has set it: it follows
// the swinging lamp picture of effect slot 7 (the lamp rooms), or it flickers like a flame.
enum class LichtSpiel { Keins, Lampe, Flackern };
struct LevelLichtSpiel {
    LichtSpiel art = LichtSpiel::Keins;
    int streuung = 0;  // a flame's colours vary by this frame's random numbers mod streuung
    float x = 0, y = 0;
};

// Items a level places itself, outside its layout.
enum class DirektArt { Lichtschalter, Diamant41 };
struct DirektBonus {
    int slot;
    DirektArt art;
    float x, y;
};

// A figure a level sets up itself; its speed may get rand() mod streuung on top. With a monster
// kind (its layout code) the figure is of that kind, looks and behaviour, and the set-up gives
// only its start (a cell corner, as in the layout), speed, status after appearing and life time.
struct LevelFigur {
    int slot;
    FigurAufbau aufbau;
    int speedStreuung = 0;
    int art = 0;  // MONSTER_ERSTER ..; 0: the set-up is the whole figure
};

// The entrance to a bonus level, made in item slot 0 before the layout is read.
struct Eingang {
    int x = 0, y = 0;
    int wert = 0;  // ten times the bonus level; 0: the level has no entrance
};

// The steps some levels take besides their record; the play screen knows how.
enum EigenerSchritt {
    KeinSchritt,
    Level40Musik,   // the meadow starts the world's music
    Level45Schatz,  // falling coins, the monsters around the chest, the big door
};

// Layout columns of the frame's floor row (row 16) that a level leaves open.
struct Bodenluecke {
    int erste = 0, letzte = -1;
};

struct LevelBeschreibung {
    int level = 0;
    HeldBild held = HeldBild::Behalten;
    Eingang eingang = {};
    int letzteSpalte = 20;      // last layout column read; one level also reads its wall column
    Bodenluecke boden = {};     // one level's floor is open under its machine
    bool auchVorschau = false;  // the play set-up is done in a preview build as well
    std::span<const DirektBonus> boni = {};
    std::span<const Dekoration> deko = {};
    std::span<const LevelFigur> figuren = {};
    std::span<const LichtSetzen> lichter = {};
    LevelLichtSpiel lichtSpiel = {};              // travels with the room: its lamp or flame
    EigenerSchritt eigenerSchritt = KeinSchritt;  // the level's own last step of a full build
};

// The record of a level number, or null for numbers that are no level (0, 35 .. 39, 46, ...).
const LevelBeschreibung* FindeLevelBeschreibung(int level);

// The layout a level's build reads: its file's picture inside the frame of fixed stone, with the
// floor its record leaves open.
void LevelZellen(const LevelFile& datei, const LevelBeschreibung& level, LevelCells& zellen);
