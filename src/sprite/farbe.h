// Fades set a sprite's colour to white with an alpha: alpha x 0x1000000 + 0xFFFFFF, of which
// only the low eight bits of the alpha count.
#pragma once

#include "platform/d3d9.h"

constexpr D3DCOLOR WeissMitAlpha(unsigned alpha) { return ((alpha & 0xFFu) << 24) | 0xFFFFFFu; }

constexpr D3DCOLOR kWeiss = 0xFFFFFFFF;
