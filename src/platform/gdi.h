// A GDI device context of the platform: a 32-bit pixel target plus the text settings
// the game changes (colours, background mode, alignment).
#pragma once

#include "platform/win32.h"

struct GdiContext {
    std::uint32_t* pixels = nullptr;  // 0xAARRGGBB
    int width = 0;
    int height = 0;
    int pitch = 0;  // in pixels
    COLORREF bkColor = 0xFFFFFF;
    COLORREF textColor = 0x000000;
    int bkMode = OPAQUE;
    UINT textAlign = 0;
};
