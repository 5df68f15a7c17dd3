// What the screen of the player's own levels and its pictures must agree on: where the rows,
// the fields of the chosen level and the two buttons are, and the buttons' names. The picture
// generator draws from this file too.
#pragma once

#ifndef N_
#define N_(german) german
#endif

namespace eigene {

// The level rows, kSichtbar of them at once, centred kZeilenAbstand apart from kErsteZeile on;
// arrows above and below them when there are more.
constexpr int kSichtbar = 12;
constexpr int kErsteZeile = 118;
constexpr int kZeilenAbstand = 27;
constexpr int ZeilenMitte(int sichtbar) { return kErsteZeile + sichtbar * kZeilenAbstand; }
constexpr int kPfeilHochY = ZeilenMitte(-1) + 6;
constexpr int kPfeilRunterY = ZeilenMitte(kSichtbar) - 4;
constexpr int kZeileLinks = 60, kZeileRechts = 740;  // the chosen row's light

// A level's name is centred on kNameX; the chosen level's two fields on theirs.
constexpr int kNameX = 262;
constexpr int kNamenZeichen = 32;  // the letters of a name that fit left of the fields
constexpr int kSpielenX = 536, kBearbeitenX = 670;
constexpr int kFeldBreite = 128;

// Below the list, the two buttons, then the line of messages.
constexpr const char* kNeuerLevel = N_("Neuer Level");
constexpr const char* kZurueck = N_("Zurück");
constexpr int kNeuY = ZeilenMitte(kSichtbar) + 26;
constexpr int kZurueckY = kNeuY + kZeilenAbstand;
constexpr int kMeldungY = 532;
constexpr int kMeldungZeichen = 58;

}  // namespace eigene
