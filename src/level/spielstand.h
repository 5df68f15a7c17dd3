// The one saved game: the world map and the values that carry over between levels, stored as
// 900 little-endian bytes in "bilder/saveit.png" (a picture's name, not a picture).
#pragma once

#include "platform/language.h"

#include <cstdint>

constexpr int kKarteBreite = 13;  // map columns
constexpr int kKarteHoehe = 17;   // map rows
constexpr int kKarteZellen = kKarteBreite * kKarteHoehe;
constexpr int kSpielstandBytes = 900;
constexpr const char* kSpielstandDatei = "bilder/saveit.png";

// What the player is told, for a few seconds, when the progress could not be saved.
constexpr const char* kSpeicherFehlerText = N_("Spielstand konnte nicht gespeichert werden");
constexpr unsigned long kSpeicherFehlerMs = 3000;

class Spielstand {
public:
    // Writes the file; the previous save survives any failure. False when nothing was written.
    bool Save() const;
    // Reads the first copy of the file that is a save this game would write (not of the wrong
    // size, map values or walker cell no map can hold); a damaged one is put aside. False when
    // there is none; the record is then unchanged.
    bool Load();

    void ToBytes(std::uint8_t (&bytes)[kSpielstandBytes]) const;
    // False, with the record unchanged, for bytes the game would never write.
    bool FromBytes(const std::uint8_t* bytes, int size);

    std::int32_t i_Karte[kKarteZellen] = {};  // entry x * 17 + y
    std::int32_t i_KarteX = 1;
    std::int32_t i_KarteY = 1;
    std::int32_t i_Punkte = 0;
    std::uint8_t b_BigKey = 0;
    std::uint8_t b_BigSchloss = 0;
    std::uint8_t b_HeldLicht = 0;
    std::uint8_t i_Fuell = 0;
};

// A map value the world map knows: blocked -1, path -10, played 0, or a level of a node.
bool IsKartenWert(std::int32_t value);
