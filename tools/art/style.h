// The shared palette and line weights of the picture set (see art.h for the art direction).
#pragma once

struct Rgb {
    double r, g, b;
};

constexpr Rgb hex(unsigned v) { return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0}; }

namespace pal {
// Lines and neutrals
constexpr Rgb outline = hex(0x2A1B14);  // warm near-black for every outline
constexpr Rgb white = hex(0xFFFDF6);
constexpr Rgb eyeWhite = hex(0xFFFFFF);
constexpr Rgb pupil = hex(0x1A1230);
constexpr Rgb shadow = hex(0x000000);  // used with alpha 0.25 .. 0.35

// Tromsel
constexpr Rgb heroBody = hex(0x6FB3E8);  // sky-blue round body
constexpr Rgb heroCap = hex(0xC8322E);   // red pointed cap
constexpr Rgb heroSkin = hex(0xF6C9A0);
constexpr Rgb wandWood = hex(0x8A5A2B);
constexpr Rgb wandGlow = hex(0xFFF3A0);  // the shimmering club head

// Gold, money, magic
constexpr Rgb gold = hex(0xF2C230);
constexpr Rgb goldDark = hex(0xB07C12);
constexpr Rgb goldLight = hex(0xFFF0A0);
constexpr Rgb magic = hex(0xB98CFF);
constexpr Rgb fire = hex(0xFF8A1F);
constexpr Rgb fireCore = hex(0xFFE36A);
constexpr Rgb energyRed = hex(0xE8352B);
constexpr Rgb energyYellow = hex(0xFFE14A);

// World 1: warm cellar of stone and wood
constexpr Rgb w1Brick = hex(0xA4543A);
constexpr Rgb w1BrickDark = hex(0x6E3222);
constexpr Rgb w1Mortar = hex(0x4A2A20);
constexpr Rgb w1Wood = hex(0x8C5E34);
constexpr Rgb w1WoodDark = hex(0x5A3A1E);
constexpr Rgb w1Vault = hex(0x3E2620);  // background depth
constexpr Rgb w0Grass = hex(0x5DB542);  // level 40 meadow
constexpr Rgb w0Sky = hex(0x8FD3FF);

// World 2: humming machine hall
constexpr Rgb w2Steel = hex(0x5C7590);
constexpr Rgb w2SteelDark = hex(0x2E3C4E);
constexpr Rgb w2Brass = hex(0xC9A043);
constexpr Rgb w2Acid = hex(0x8CE83A);
constexpr Rgb w2Spark = hex(0xB77CFF);
constexpr Rgb w2Hall = hex(0x1E2836);

// World 3: dark cave castle
constexpr Rgb w3Rock = hex(0x5E6878);
constexpr Rgb w3RockDark = hex(0x2C323E);
constexpr Rgb w3Crystal = hex(0x7FE0F0);
constexpr Rgb w3Torch = hex(0xFF9A30);
constexpr Rgb w3Fog = hex(0xC8D4E4);
constexpr Rgb w3Cave = hex(0x161A24);
constexpr Rgb w3VaultRed = hex(0x7A1E1A);  // the final treasure vault

// Bonus worlds
constexpr Rgb brausePink = hex(0xFF9CCB);
constexpr Rgb brauseLemon = hex(0xFFF07A);
constexpr Rgb brauseMint = hex(0x9CF0D2);
constexpr Rgb c64Border = hex(0x7C70DA);  // light blue border
constexpr Rgb c64Screen = hex(0x352879);  // dark blue screen

// Screens: parchment map, title gold
constexpr Rgb parchment = hex(0xEBD7A8);
constexpr Rgb parchmentDark = hex(0xB8955A);
constexpr Rgb titleGold = hex(0xFFC83A);
}  // namespace pal

// Outline widths by drawing size
constexpr double kOutlineSmall = 1.2;  // sprites under 30 px
constexpr double kOutline = 2.0;       // 40 px figures and tiles
constexpr double kOutlineLarge = 3.5;  // large figures and full-screen pictures
