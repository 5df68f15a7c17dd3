// What the title menu and its picture must agree on at the menu's bottom right, right of the
// four bands: the ways to the player's own levels and to the options, one above the other.
// The picture generator draws from this file too.
#pragma once

constexpr int kEckeLinks = 660, kEckeRechts = 790;    // ends excluded, as the bands'
constexpr int kEigeneLevelY = 534, kOptionenY = 566;  // their labels' middles
// A click below kEigeneLevelOben and above kOptionenOben chooses the own levels, one below
// kOptionenOben the options.
constexpr int kEigeneLevelOben = 516, kOptionenOben = 550;
