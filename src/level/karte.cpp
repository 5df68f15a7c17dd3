// The world map between levels: the walker's moves from node to node, the preview of the level
// under the walker, the fades between map and play, and the map's drawing.
#include "input/directx_input.h"
#include "scene/game_world.h"
#include "sprite/farbe.h"

namespace {

// Values in i_Karte: above 0 the number of a level still to play, 0 a played node, -10 a stretch
// of way between two nodes.
constexpr int KARTE_WEG = -10;
constexpr int KARTE_GESPERRT = -1;
constexpr int KARTE_GESPIELT = 0;

struct Schritt {
    int cmd, dx, dy;
    UINT ersterFrame, letzterFrame;  // the walker's walk cycle in that direction
};
constexpr Schritt kSchritte[] = {
    {CMD_LEFT, -1, 0, 9, 16},
    {CMD_RIGHT, 1, 0, 0, 8},
    {CMD_UP, 0, -1, 21, 24},
    {CMD_DOWN, 0, 1, 17, 20},
};

constexpr int kPfadPunkte = 30;

}  // namespace

namespace {
// Cells outside the map read as blocked, so moves at its edge need no test of their own. The array
// runs column by column: (2, 3) is at 2 * KARTE_HOEHE + 3.
int KarteAn(const int* karte, int x, int y) {
    if (x < 0 || y < 0 || x >= KARTE_BREITE || y >= KARTE_HOEHE) return KARTE_GESPERRT;
    return karte[x * KARTE_HOEHE + y];
}
}  // namespace

// The phases run EINBLENDEN, WARTEN, GEWAEHLT, AUSBLENDEN, BEREIT. AUSBLENDEN is tested before
// GEWAEHLT, so the fade begins in the call after the one that built the level.
void GameWorld::UpdateKarte() {
    if (i_Phase == PHASE_AUSBLENDEN) {
        // Coming from 255 in steps of 8, the value stops at 23, and the next call starts the
        // timer.
        if (i_Blende > 24) {
            i_Blende -= 8;
        } else {
            m_Timer.Start();
            i_Phase = PHASE_BEREIT;
        }
    }
    if (i_Phase == PHASE_GEWAEHLT) {
        m_Timer.Stop();  // building a level must not count as play time
        LoadLevel(true);
        i_Phase = PHASE_AUSBLENDEN;
    }
    if (i_Phase == PHASE_EINBLENDEN) {
        // The last step gives at most 245 + 8 = 253, so the alpha cannot pass 255.
        if (i_Blende < 246) {
            i_Blende += 8;
        } else {
            i_Phase = PHASE_WARTEN;
            i_Blende = 255;
        }
    }
    // f_KarteX and f_KarteY already hold the goal while the walker is under way, so the keys must
    // wait until he arrives.
    if (i_Phase != PHASE_WARTEN || m_LadeFigur.b_PathRunning) return;

    const int word = m_Tastatur.ReadKeyboard();
    int x = static_cast<int>(f_KarteX);
    int y = static_cast<int>(f_KarteY);
    if (word & CMD_ENTER) {
        const int n = KarteAn(i_Karte, x, y);
        if (n > 0) {
            i_Level = n;
            // Marked as played when chosen, not when won: the node cannot be picked again and its
            // ways open up, while i_Level keeps the number.
            i_Karte[x * KARTE_HOEHE + y] = KARTE_GESPIELT;
            i_Phase = PHASE_GEWAEHLT;
            // The chosen node stays chosen: no arrow of this frame may walk off it.
            return;
        }
    }
    for (const Schritt& s : kSchritte) {
        if (!(word & s.cmd) || KarteAn(i_Karte, x + s.dx, y + s.dy) != KARTE_WEG) continue;
        const int hier = KarteAn(i_Karte, x, y);
        const int ziel = KarteAn(i_Karte, x + 2 * s.dx, y + 2 * s.dy);
        // One end of the way must be played: from a 0 he may go to a new level 5, but not from an
        // unplayed 5 on to 6. b_Unverwundbar lifts this.
        if (!b_Unverwundbar && hier != KARTE_GESPIELT && ziel != KARTE_GESPIELT) return;
        m_LadeFigur.SetAnimation(false, -1, s.ersterFrame, s.letzterFrame, 50);
        for (int i = 0; i < kPfadPunkte; ++i)
            m_Punktepfad[i] = D3DXVECTOR3(static_cast<float>(130 + 40 * x + 3 * i * s.dx),
                                          static_cast<float>(90 + 30 * y + 2 * i * s.dy), 0.0f);
        m_LadeFigur.SetPathAnimation(false, 1, m_Punktepfad, kPfadPunkte, 50);
        x += 2 * s.dx;
        y += 2 * s.dy;
        f_KarteX = static_cast<float>(x);
        f_KarteY = static_cast<float>(y);
        i_Level = ziel;
        LoadLevel(false);
    }
}

void GameWorld::RenderKarte() {
    m_ScreenBase.m_Interface.SetRenderState(D3DRS_LIGHTING, FALSE);
    const D3DCOLOR blende = WeissMitAlpha(static_cast<unsigned>(i_Blende));
    m_Ladebild.SetColor(blende);
    m_Ladebild.SetPosition(0, 0);
    m_Ladebild.Draw();

    if (i_Phase == PHASE_WARTEN) {
        // The small preview of the level under the walker.
        const float hx = m_Hintergrund.f_PosX, hy = m_Hintergrund.f_PosY;
        m_Hintergrund.SetScale(0.2f, 0.2f);
        m_Steine.SetScale(0.2f, 0.2f);
        m_Hintergrund.SetPosition(600, 350);
        m_Hintergrund.DrawGrid();
        for (int ty = 1; ty <= 13; ++ty) {
            for (int tx = 2; tx <= 17; ++tx) {
                const int k = GetFeld(tx, ty);
                if (k <= 0 || k >= 20) continue;
                m_Steine.SetFrame(static_cast<UINT>(k));
                // Cells of 40 pixels shrink to 8 at scale 0.2. Column 2 lands at 584 + 16 = 600,
                // the left edge of the small background.
                m_Steine.SetPosition(static_cast<float>(584 + 8 * tx), static_cast<float>(350 + 8 * ty));
                m_Steine.Draw();
            }
        }
        m_Hintergrund.SetScale(1.0f, 1.0f);
        m_Steine.SetScale(1.0f, 1.0f);
        m_Hintergrund.SetPosition(hx, hy);  // the play field draws it where it was
    }

    m_LadeBalken.SetFrame(i_Phase == PHASE_AUSBLENDEN || i_Phase == PHASE_GEWAEHLT ? 2 : 1);
    m_LadeBalken.SetPosition(620, 460);
    m_LadeBalken.SetColor(blende);
    m_LadeBalken.Draw();
    m_LadeBalken.SetFrame(0);
    for (int x = 0; x < KARTE_BREITE; ++x) {
        for (int y = 0; y < KARTE_HOEHE; ++y) {
            // Only levels still to play get a mark; a node loses its own once chosen.
            if (i_Karte[x * KARTE_HOEHE + y] <= 0) continue;
            m_LadeBalken.SetPosition(static_cast<float>(120 + 40 * x), static_cast<float>(65 + 30 * y));
            m_LadeBalken.Draw();
        }
    }

    m_LadeFigur.SetColor(blende);
    if (m_LadeFigur.b_PathRunning) {
        m_LadeFigur.Animate();
    } else {
        // Standing, he is placed by the formula that also gives a path its first point: node (2,
        // 4) is at (210, 210).
        m_LadeFigur.SetFrame(16);
        m_LadeFigur.SetPosition(130 + 40 * f_KarteX, 90 + 30 * f_KarteY);
    }
    m_LadeFigur.Draw();
}
