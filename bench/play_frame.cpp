// One typical frame of play on the software device, drawn the way the game draws it: the HUD
// picture unlit, then under the level light the 640 x 560 background as a 15 x 15 grid mesh,
// 20 items, 224 tiles, 10 translucent monsters and the hero, one draw call per sprite.
#include "gfx/directx_interface.h"
#include "gfx/light.h"
#include "gfx/material.h"
#include "gfx/objekt.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace {

using PixelFn = std::function<std::uint32_t(int x, int y)>;

// Asks pixel for each texel once and writes the results into a one-level A8R8G8B8 texture. The
// returned reference belongs to the caller, and ~Picture gives it back.
IDirect3DTexture9* MakeTexture(UINT w, UINT h, const PixelFn& pixel)
{
    IDirect3DTexture9* tex = nullptr;
    g_pd3dDevice->CreateTexture(w, h, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &tex, nullptr);
    D3DLOCKED_RECT locked;
    tex->LockRect(0, &locked, nullptr, 0);
    // Pitch is the row length in bytes and can exceed w * 4, so rows are stepped by Pitch / 4 and
    // not by w. With a pitch of 2048, texel (3, 2) lands at index 2 * 512 + 3 = 1027.
    for (UINT y = 0; y < h; ++y)
        for (UINT x = 0; x < w; ++x)
            static_cast<std::uint32_t*>(locked.pBits)[y * locked.Pitch / 4 + x] = pixel(int(x), int(y));
    tex->UnlockRect(0);
    return tex;
}

// A picture of frames in one row, in the sprite layout: N x N cells per frame.
struct Picture {
    Picture(int frameW, int frameH, int frames, UINT texW, UINT texH, const PixelFn& pixel, int cells = 1,
            D3DCOLOR color = 0xFFFFFFFF)
        : texture(MakeTexture(texW, texH, pixel)), quadsPerFrame(cells * cells), pixels(frameW * frameH)
    {
        const int cw = frameW / cells, ch = frameH / cells;
        m_Objekt.NewVertexarray(UINT(4 * frames * cells * cells));
        m_Objekt.NewIndexarray(UINT(6 * frames * cells * cells));
        UINT c = 0;
        for (int k = 0; k < frames; ++k)
            for (int i = 0; i < cells; ++i)
                for (int j = 0; j < cells; ++j, ++c) {
                    const float u0 = float(k * frameW + j * cw) / float(texW), u1 = u0 + float(cw) / float(texW);
                    const float v0 = float(i * ch) / float(texH), v1 = v0 + float(ch) / float(texH);
                    const float x0 = float(j * cw), y0 = float(i * ch);
                    m_Objekt.SetPoint(4 * c + 0, x0, y0, 0, color, u0, v0, u0, v0);
                    m_Objekt.SetPoint(4 * c + 1, x0 + cw, y0, 0, color, u1, v0, u1, v0);
                    m_Objekt.SetPoint(4 * c + 2, x0, y0 + ch, 0, color, u0, v1, u0, v1);
                    m_Objekt.SetPoint(4 * c + 3, x0 + cw, y0 + ch, 0, color, u1, v1, u1, v1);
                    const WORD idx[6] = {0, 1, 2, 1, 2, 3};
                    for (UINT n = 0; n < 6; ++n) m_Objekt.SetInIndexarray(6 * c + n, WORD(4 * c + idx[n]));
                }
        m_Objekt.CreateVertexBuffer();
        m_Objekt.CopyInVertexBuffer(0, 0);
        m_Objekt.CreateIndexBuffer();
        m_Objekt.CopyInIndexBuffer(0, 0);
    }
    ~Picture() { texture->Release(); }

    void Draw(float x, float y, UINT frame)
    {
        m_Objekt.mat_Translation = MatrixTranslation(D3DXVECTOR3(x, y, 0));
        g_pd3dDevice->SetTexture(0, texture);
        // Start index, then triangle count. Frame 3 of the stones starts at index 18 and draws 2
        // triangles; the background starts at 0 and draws 450.
        m_Objekt.Render(UINT(6 * quadsPerFrame) * frame, UINT(2 * quadsPerFrame));
    }

    IDirect3DTexture9* texture;
    int quadsPerFrame;
    long pixels;  // of one frame
    Directx3DObjekt m_Objekt;
};

// A figure: a soft-edged disc-ish blob on transparent texels.
std::uint32_t Blob(int x, int y, int w, int h, std::uint32_t rgb)
{
    // x is folded into its own frame, but y is not, so callers ask only for rows below h. The half
    // texel measures from texel centres, and the division scales the frame to -1 .. 1 on both
    // axes.
    const float dx = (float(x % w) + 0.5f - w / 2.0f) / (w / 2.0f), dy = (float(y) + 0.5f - h / 2.0f) / (h / 2.0f);
    const float d = dx * dx + dy * dy;
    if (d >= 1.0f) return 0;
    // Alpha falls from full at d = 0.8 to nothing at d = 1; d = 0.9 gives 0.5 * 255, cut to 127.
    // rgb must leave the top byte empty, as alpha is or-ed into it.
    const std::uint32_t a = d > 0.8f ? std::uint32_t((1.0f - d) * 5 * 255) : 255;
    return a << 24 | rgb;
}

// The device as TheGame::Start makes it, before any picture is loaded.
struct GameDevice {
    GameDevice()
    {
        // The order is fixed: the device is made from the Direct3D object, and the camera and
        // render state need the device. Culling comes last because StartFenster leaves it on.
        screen.b_CreateD3Dobject();
        screen.StartFenster(nullptr);
        screen.SetKamera(800, 600);
        g_pd3dDevice->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    }
    ScreenBase screen;
};

class PlayFrame {
public:
    PlayFrame()
        : hud(800, 600, 1, 1024, 1024,
              [](int x, int y) {
                  return x >= 80 && x < 720 && y < 560 ? 0u : 0xFF000000u | (std::uint32_t(x * 3 + y) & 0xFFFFFFu);
              }),
          background(
              640, 560, 1, 1024, 1024,
              [](int x, int y) { return 0xFF000000u | std::uint32_t(x / 4) << 16 | std::uint32_t(y / 4) << 8 | 0x60u; },
              15),
          stones(40, 40, 10, 512, 64,
                 [](int x, int y) {
                     const bool edge = x % 40 == 0 || y == 0 || x % 40 == 39 || y == 39;
                     return y >= 40 ? 0u
                                    : 0xFF000000u | (edge ? 0x303030u : 0x807060u + std::uint32_t(x / 40) * 0x0A0A0Au);
                 }),
          items(40, 40, 8, 512, 64, [](int x, int y) { return y < 40 ? Blob(x, y, 40, 40, 0xE0C020u) : 0u; }),
          monsters(
              40, 35, 8, 512, 64, [](int x, int y) { return y < 35 ? Blob(x, y, 40, 35, 0x40A040u) : 0u; }, 1,
              0x99FFFFFF),
          hero(40, 60, 8, 512, 64, [](int x, int y) { return y < 60 ? Blob(x, y, 40, 60, 0x4060E0u) : 0u; })
    {
        screen.m_Interface.SetRenderState(D3DRS_AMBIENT, 0x00404040);
        material.SetMaterialColor(1, 1, 1, 1, 1);
        material.SetEmissive(0, 0, 0, 0);
        material.SetMaterial(true);
        levelLight.SwitchLight(true);
    }

    // Not inlined, so that a profiler can count the instructions of one frame alone.
    [[gnu::noinline]] void Draw(float t)
    {
        g_pd3dDevice->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        g_pd3dDevice->BeginScene();
        screen.m_Interface.SetRenderState(D3DRS_LIGHTING, FALSE);
        hud.Draw(0, 0, 0);
        screen.m_Interface.SetRenderState(D3DRS_LIGHTING, TRUE);
        const float heroX = 300 + 100 * t, heroY = 440;
        levelLight.SetPonit(450, 450, 450, 100, 100, 100, 350, 120, 10, 0.02f, 0.02f, 0, 400);
        background.Draw(80, 0, 0);
        for (int k = 0; k < kItems; ++k)
            items.Draw(float(100 + (k % 10) * 60), float(60 + (k / 10) * 200), UINT(k % 8));
        // 224 stones: every cell of the 16 x 14 play field.
        for (int cy = 0; cy < kRows; ++cy)
            for (int cx = 0; cx < kColumns; ++cx)
                stones.Draw(float(80 + 40 * cx), float(40 * cy), UINT((cx + cy) % 10));
        for (int k = 0; k < kMonsters; ++k)
            monsters.Draw(120.0f + 55.3f * k + 20 * t, 85.7f + 40.0f * (k % 4), UINT(k % 8));
        hero.Draw(heroX, heroY, 3);
        g_pd3dDevice->EndScene();
    }

    // The pixels of all the frame's draws, each counted as often as it is drawn over.
    long DrawnPixels() const
    {
        return hud.pixels + background.pixels + kItems * items.pixels + kRows * kColumns * stones.pixels +
               kMonsters * monsters.pixels + hero.pixels;
    }

    static constexpr int kItems = 20, kMonsters = 10, kRows = 14, kColumns = 16;
    // Declared first because members are built in this order: the pictures need a device to create
    // their textures, and they are destroyed before it.
    GameDevice device;
    ScreenBase& screen = device.screen;
    DirectxMaterial material;
    DirectxLight levelLight;
    Picture hud, background, stones, items, monsters, hero;
};

void BM_PlayFrame(benchmark::State& state)
{
    PlayFrame frame;
    float t = 0;
    for (auto _ : state) {
        frame.Draw(t);
        t = t > 1 ? 0 : t + 0.01f;
    }
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMillisecond);

// What a frame cannot go below, beside the play frame for the ratio: the picture cleared, then
// one read-modify-write pass over as many pixels as the play frame's draws have, in rows of
// the picture.
void BM_MemoryFloor(benchmark::State& state)
{
    const long drawn = PlayFrame().DrawnPixels();
    std::vector<std::uint32_t> picture(800 * 600);
    const long size = long(picture.size());
    for (auto _ : state) {
        std::fill(picture.begin(), picture.end(), 0xFF000000u);
        for (long done = 0; done < drawn; done += size) {
            const long n = std::min(size, drawn - done);
            std::uint32_t* p = picture.data();
            for (long i = 0; i < n; ++i) p[i] = ((p[i] >> 1) & 0x7F7F7F7Fu) + 0x40302010u;
        }
        benchmark::DoNotOptimize(picture.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemoryFloor)->Unit(benchmark::kMillisecond);
}  // namespace
