// What the figure and monster tests share: the software device over the game's own pictures,
// the virtual clock, and a room on a tile grid walled in like every level.
#pragma once

#include "gfx/directx_interface.h"
#include "level/feld.h"
#include "platform/clock.h"
#include "platform/window_internal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

class FigurGeraet : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform_clock_use_virtual(true);
        platform_set_data_dir(TROMSEL_DATA_DIR);
        ASSERT_TRUE(m_Screen.b_CreateD3Dobject());
        ASSERT_TRUE(m_Screen.StartFenster(nullptr));
        ASSERT_TRUE(m_Screen.SetKamera(800, 600));
        m_Screen.m_Interface.SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        m_Screen.m_Interface.SetRenderState(D3DRS_LIGHTING, FALSE);
        m_Feld.Fuellen(FELD_LEER);
        // The level frame: side walls, ceiling and floor of fixed stone.
        for (int y = -2; y <= 14; ++y) {
            for (int x = -1; x <= 19; ++x) {
                const bool rand = x <= 1 || x >= 18 || y < 0 || y == 14;
                if (rand) Setze(x, y, 1);
            }
        }
    }
    void TearDown() override
    {
        platform_set_data_dir("");
        platform_clock_use_virtual(false);
    }

    void Setze(int x, int y, std::int16_t code) { m_Feld.Set(x, y, code); }
    std::int16_t Lies(int x, int y) const { return m_Feld.Get(x, y); }

    static void Warte(double ms) { platform_clock_advance_ms(ms); }
    static LONGLONG Jetzt() { return LONGLONG(timeGetTime()); }

    ScreenBase m_Screen;
    CFeld m_Feld;
};
