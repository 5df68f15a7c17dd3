// The software Direct3D 9 device: where pixels land, texturing, blending, lighting, culling,
// depth, clipping, the quad fast path against the triangle path, texture loading, GDI text.
#include "harness_run.h"

#include "gfx/directx_interface.h"
#include "gfx/light.h"
#include "gfx/material.h"
#include "gfx/objekt.h"
#include "platform/d3d9_raster.h"
#include "platform/d3d9_raster_avx2.h"
#include "platform/d3dx9.h"
#include "platform/runtime.h"
#include "platform/window_internal.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr D3DCOLOR kKey = 0xFFFF00FF;
constexpr int kW = 800, kH = 600;
constexpr std::uint32_t kBackground = 0xFF102030;

using PixelFn = std::function<std::uint32_t(int x, int y)>;

// A texture of the given size whose texel (x, y) is pixel(x, y).
IDirect3DTexture9* MakeTexture(UINT w, UINT h, const PixelFn& pixel)
{
    IDirect3DTexture9* tex = nullptr;
    EXPECT_EQ(g_pd3dDevice->CreateTexture(w, h, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &tex, nullptr), S_OK);
    D3DLOCKED_RECT locked;
    EXPECT_EQ(tex->LockRect(0, &locked, nullptr, 0), S_OK);
    for (UINT y = 0; y < h; ++y)
        for (UINT x = 0; x < w; ++x)
            static_cast<std::uint32_t*>(locked.pBits)[y * locked.Pitch / 4 + x] = pixel(int(x), int(y));
    tex->UnlockRect(0);
    return tex;
}

struct TextureDeleter {
    void operator()(IDirect3DTexture9* t) const { t->Release(); }
};
using TexturePtr = std::unique_ptr<IDirect3DTexture9, TextureDeleter>;

// Quads in the sprite layout: corners 0 (top left), 1 (top right), 2 (bottom left), 3, drawn
// as triangles (0, 1, 2) and (1, 2, 3).
struct Quad {
    float x, y, w, h;
    D3DCOLOR color = 0xFFFFFFFF;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    float z = 0;
};

class Quads {
public:
    explicit Quads(const std::vector<Quad>& quads)
    {
        m_Objekt.NewVertexarray(UINT(quads.size() * 4));
        m_Objekt.NewIndexarray(UINT(quads.size() * 6));
        for (UINT k = 0; k < quads.size(); ++k) {
            const Quad& q = quads[k];
            m_Objekt.SetPoint(4 * k + 0, q.x, q.y, q.z, q.color, q.u0, q.v0, q.u0, q.v0);
            m_Objekt.SetPoint(4 * k + 1, q.x + q.w, q.y, q.z, q.color, q.u1, q.v0, q.u1, q.v0);
            m_Objekt.SetPoint(4 * k + 2, q.x, q.y + q.h, q.z, q.color, q.u0, q.v1, q.u0, q.v1);
            m_Objekt.SetPoint(4 * k + 3, q.x + q.w, q.y + q.h, q.z, q.color, q.u1, q.v1, q.u1, q.v1);
            const WORD idx[6] = {0, 1, 2, 1, 2, 3};
            for (UINT i = 0; i < 6; ++i) m_Objekt.SetInIndexarray(6 * k + i, WORD(4 * k + idx[i]));
        }
        m_Objekt.CreateVertexBuffer();
        m_Objekt.CopyInVertexBuffer(0, 0);
        m_Objekt.CreateIndexBuffer();
        m_Objekt.CopyInIndexBuffer(0, 0);
        m_Count = UINT(quads.size());
    }
    // One draw of all quads: pairs of triangles go the quad way.
    void Draw() { m_Objekt.Render(0, 2 * m_Count); }
    // One draw per triangle: every triangle goes the triangle way.
    void DrawTriangleByTriangle()
    {
        for (UINT t = 0; t < 2 * m_Count; ++t) m_Objekt.Render(3 * t, 1);
    }

    Directx3DObjekt m_Objekt;

private:
    UINT m_Count = 0;
};

std::vector<std::uint32_t> BackBuffer()
{
    std::vector<std::uint32_t> pixels(kW * kH);
    IDirect3DSurface9* surface = nullptr;
    EXPECT_EQ(g_pd3dDevice->GetRenderTarget(0, &surface), S_OK);
    D3DLOCKED_RECT locked{};
    EXPECT_EQ(surface->LockRect(&locked, nullptr, D3DLOCK_READONLY), S_OK);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            pixels[y * kW + x] = static_cast<const std::uint32_t*>(locked.pBits)[y * locked.Pitch / 4 + x] |
                                 0xFF000000u;
    surface->UnlockRect();
    surface->Release();
    return pixels;
}

std::uint32_t Channel(std::uint32_t c, int shift) { return (c >> shift) & 0xFF; }

// src over dst with the source's alpha, rounded to nearest.
std::uint32_t Over(std::uint32_t dst, std::uint32_t src)
{
    const std::uint32_t a = src >> 24;
    std::uint32_t out = 0xFF000000u;
    for (int s = 0; s < 24; s += 8) out |= ((Channel(src, s) * a + Channel(dst, s) * (255 - a) + 127) / 255) << s;
    return out;
}

// A level's lighting while it lives: ambient 0x303030, a white material, the level light's point
// light (450, 450, 450 diffuse, 100 ambient, at (350, 120), attenuation 0.02 + 0.02 d, range 400).
struct LevelLighting {
    explicit LevelLighting(ScreenBase& screen)
    {
        screen.m_Interface.SetRenderState(D3DRS_LIGHTING, TRUE);
        screen.m_Interface.SetRenderState(D3DRS_AMBIENT, 0x00303030);
        material.SetMaterialColor(1, 1, 1, 1, 1);
        material.SetEmissive(0, 0, 0, 0);
        material.SetMaterial(true);
        light.SetPonit(450, 450, 450, 100, 100, 100, 350, 120, 10, 0.02f, 0.02f, 0, 400);
        light.SwitchLight(true);
    }
    ~LevelLighting() { light.SwitchLight(false); }  // the device outlives the test
    DirectxMaterial material;
    DirectxLight light;
};

// Two 128 x 64 textures: one with transparent, translucent and opaque texels, one all opaque.
struct TestTextures {
    TexturePtr keyed{MakeTexture(128, 64, [](int x, int y) {
        const std::uint32_t a = (x < 8 || y < 4) ? 0 : (x > 100 ? std::uint32_t(x * 2) : 255u);
        return a == 0 ? 0u : a << 24 | std::uint32_t(x * 2) << 16 | std::uint32_t(y * 4) << 8 | 0x55u;
    })};
    TexturePtr opaque{MakeTexture(128, 64, [](int x, int y) {
        return 0xFF000000u | std::uint32_t(x * 2) << 16 | std::uint32_t(y * 4) << 8 | std::uint32_t(x * y) % 256;
    })};
};

// 300 quads of the textures: one pixel to 150 wide, at fractional positions, some mirrored,
// white, translucent, tinted, invisible.
std::vector<Quad> RandomQuads()
{
    std::vector<Quad> quads;
    std::uint32_t seed = 12345;
    auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    for (int k = 0; k < 300; ++k) {
        const float x = float(next() % 9000) / 10.0f - 50, y = float(next() % 7000) / 10.0f - 50;
        const float w = float(next() % 150 + 1) + float(next() % 16) / 16.0f, h = float(next() % 90 + 1);
        const D3DCOLOR colors[] = {0xFFFFFFFF, 0x99FFFFFF, 0x40FFFFFF, 0xFF80C0FF, 0x00FFFFFF};
        const float u0 = float(next() % 64) / 128.0f, v0 = float(next() % 32) / 64.0f;
        const bool mirror = next() % 5 == 0;
        quads.push_back(
            {x, y, w, h, colors[next() % 5], mirror ? u0 + w / 128 : u0, v0, mirror ? u0 : u0 + w / 128, v0 + h / 64});
    }
    return quads;
}

class Device : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Screen.b_CreateD3Dobject());
        ASSERT_TRUE(m_Screen.StartFenster(nullptr));
        ASSERT_TRUE(m_Screen.SetKamera(kW, kH));
        g_pd3dDevice->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        m_Screen.m_Interface.SetRenderState(D3DRS_LIGHTING, FALSE);
    }
    // Pixel centres right on the view's units: (x, y) of the view is pixel (x, y).
    void ExactCamera() { m_Screen.m_Kamera.SetOrthoProjektion(0, kW, kH, 0, -10, 10); }

    // The random quads of both textures, unlit and lit, on the exact camera and the game's:
    // check(quads, which case) in each.
    void ForEachRandomQuadsCase(const std::function<void(Quads&, const std::string&)>& check)
    {
        const TestTextures textures;
        Quads quads(RandomQuads());
        for (IDirect3DTexture9* tex : {textures.keyed.get(), textures.opaque.get()}) {
            g_pd3dDevice->SetTexture(0, tex);
            for (bool lit : {false, true}) {
                std::optional<LevelLighting> lighting;
                if (lit) {
                    // A dim warm light: each channel shades its own way all over.
                    lighting.emplace(m_Screen);
                    lighting->light.SetPonit(3, 2, 1, 0, 0, 0, 350, 120, 10, 0.02f, 0.02f, 0, 400);
                }
                for (bool exact : {true, false}) {
                    if (exact)
                        ExactCamera();
                    else
                        m_Screen.SetKamera(kW, kH);
                    check(quads, std::string(tex == textures.opaque.get() ? "opaque" : "keyed") + " texture, " +
                                     (lit ? "lit" : "unlit") + (exact ? ", exact camera" : ", game camera"));
                }
            }
        }
    }

    static void Frame(D3DCOLOR background, const std::function<void()>& draw)
    {
        g_pd3dDevice->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, background, 1.0f, 0);
        ASSERT_EQ(g_pd3dDevice->BeginScene(), S_OK);
        draw();
        ASSERT_EQ(g_pd3dDevice->EndScene(), S_OK);
    }

    ScreenBase m_Screen;
};

// Pixels that differ from the background.
std::vector<std::pair<int, int>> Drawn(const std::vector<std::uint32_t>& pixels, std::uint32_t background)
{
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (pixels[y * kW + x] != background) out.emplace_back(x, y);
    return out;
}

// How many pixels two pictures differ in.
int Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b)
{
    int differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
    return differ;
}

TEST_F(Device, CornersOfTheViewLandInTheCornerPixels)
{
    g_pd3dDevice->SetTexture(0, nullptr);
    struct Case {
        Quad quad;
        std::pair<int, int> pixel;
    };
    // Under the game's camera the view is 799 x 599 units wide: the unit square at a corner
    // covers the corner pixel (and, at the top left, the pixels the 800/799 stretch adds).
    const Case cases[] = {{{0, 0, 1, 1}, {0, 0}}, {{798, 598, 1, 1}, {799, 599}}};
    for (const Case& c : cases) {
        Quads q({c.quad});
        Frame(0xFF000000, [&] { q.Draw(); });
        const auto drawn = Drawn(BackBuffer(), 0xFF000000);
        ASSERT_FALSE(drawn.empty());
        for (auto [x, y] : drawn) {
            EXPECT_LE(std::abs(x - c.pixel.first), 1) << x << "," << y;
            EXPECT_LE(std::abs(y - c.pixel.second), 1) << x << "," << y;
        }
        EXPECT_EQ(BackBuffer()[c.pixel.second * kW + c.pixel.first], 0xFFFFFFFFu);
    }
}

// The 200 x 100 picture: a different colour in every texel, magenta in a 20 x 20 hole.
std::uint32_t Picture(int x, int y)
{
    if (x >= 90 && x < 110 && y >= 40 && y < 60) return kKey;
    return 0xFF000000u | std::uint32_t(x) << 16 | std::uint32_t(y * 2) << 8 | std::uint32_t((x + y) & 0xFF);
}

fs::path TestDir()
{
    static const fs::path dir = [] {
        // Test processes run side by side: each writes its pictures into its own folder.
        const fs::path d = fs::temp_directory_path() / ("tromsel_device_test_" + std::to_string(::getpid()));
        fs::remove_all(d);
        fs::create_directories(d / "bilder");
        RemoveWhenPassed(d.string());
        return d;
    }();
    return dir;
}

void WritePicture(const fs::path& path, int w, int h, const PixelFn& pixel)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x] = pixel(x, y);
    const std::string ext = path.extension().string();
    const int rc = ext == ".bmp"   ? SDL_SaveBMP(s, path.string().c_str())
                   : ext == ".jpg" ? IMG_SaveJPG(s, path.string().c_str(), 100)
                                   : IMG_SavePNG(s, path.string().c_str());
    ASSERT_EQ(rc, 0) << SDL_GetError();
    SDL_FreeSurface(s);
}

TexturePtr LoadPicture(const char* gamePath, D3DXIMAGE_INFO* info = nullptr)
{
    platform_set_data_dir(TestDir().string());
    IDirect3DTexture9* tex = nullptr;
    D3DXIMAGE_INFO local;
    const HRESULT hr = D3DXCreateTextureFromFileExA(g_pd3dDevice, gamePath, D3DX_DEFAULT, D3DX_DEFAULT, D3DX_DEFAULT, 0,
                                                    D3DFMT_UNKNOWN, D3DPOOL_MANAGED, D3DX_FILTER_NONE, D3DX_DEFAULT,
                                                    kKey, info ? info : &local, nullptr, &tex);
    platform_set_data_dir("");
    EXPECT_EQ(hr, S_OK) << gamePath;
    return TexturePtr(tex);
}

TEST_F(Device, TexturedQuadIsDrawnOneToOneWithMagentaTransparent)
{
    WritePicture(TestDir() / "bilder" / "bild_200x100.png", 200, 100, Picture);
    TexturePtr tex = LoadPicture("bilder/bild_200x100.png");
    // Exact camera: the picture's top-left corner lands on pixel (100, 50). The game's camera
    // stretches by 800/799, which moves it by one pixel but keeps it 1:1 this close to the corner.
    struct Case {
        bool exact;
        int originX, originY;
    };
    for (const Case c : {Case{true, 100, 50}, Case{false, 101, 51}}) {
        if (c.exact)
            ExactCamera();
        else
            m_Screen.SetKamera(kW, kH);
        Quads q({{100, 50, 200, 100, 0xFFFFFFFF, 0, 0, 200.0f / 256, 100.0f / 128}});
        g_pd3dDevice->SetTexture(0, tex.get());
        Frame(0xFF203040, [&] { q.Draw(); });
        const auto pixels = BackBuffer();
        for (int y = -1; y <= 100; ++y)
            for (int x = -1; x <= 200; ++x) {
                const bool inside = x >= 0 && x < 200 && y >= 0 && y < 100;
                const std::uint32_t want = inside && Picture(x, y) != kKey ? Picture(x, y) : 0xFF203040u;
                ASSERT_EQ(pixels[(c.originY + y) * kW + c.originX + x], want) << x << "," << y << " exact " << c.exact;
            }
    }
}

TEST_F(Device, VertexAlphaMakesTheQuadTranslucent)
{
    ExactCamera();
    TexturePtr tex(MakeTexture(64, 64, [](int, int) { return 0xFFC08040u; }));
    g_pd3dDevice->SetTexture(0, tex.get());
    Quads q({{10, 10, 64, 64, 0x99FFFFFF}});
    Frame(0xFF2060A0, [&] { q.Draw(); });
    // 0x99 = 153 of 255: 60 % of the picture over 40 % of what was there.
    const std::uint32_t want = Over(0xFF2060A0u, 0x99C08040u);
    EXPECT_EQ(want, 0xFF807366u);
    EXPECT_EQ(BackBuffer()[40 * kW + 40], want);
}

// Rows of opaque, translucent and empty stretches, the widest opaque one not the first: a quad
// over opaque texels alone is copied, one that reaches the others blends or leaves them.
TEST_F(Device, QuadsOverAMixedRowShowEachTexelAsItIs)
{
    ExactCamera();
    const auto texel = [](int x, int y) -> std::uint32_t {
        const std::uint32_t rgb = std::uint32_t(x * 4) << 16 | std::uint32_t(y * 30) << 8 | 0x40u;
        if (x < 12) return 0xFF000000u | rgb;
        if (x < 16) return 0x80000000u | rgb;
        if (x < 56) return 0xFF000000u | rgb;  // the widest opaque stretch
        return 0;
    };
    TexturePtr tex(MakeTexture(64, 8, texel));
    g_pd3dDevice->SetTexture(0, tex.get());
    struct Case {
        int c0, c1;  // texel columns [c0, c1)
    };
    for (const Case c : {Case{16, 56}, Case{20, 40}, Case{0, 12}, Case{4, 30}, Case{40, 64}}) {
        const float w = float(c.c1 - c.c0);
        Quads q({{100, 100, w, 8, 0xFFFFFFFF, c.c0 / 64.0f, 0, c.c1 / 64.0f, 1}});
        Frame(0xFF2060A0, [&] { q.Draw(); });
        const auto pixels = BackBuffer();
        int wrong = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = c.c0; x < c.c1; ++x) {
                const std::uint32_t t = texel(x, y);
                const std::uint32_t want = t == 0 ? 0xFF2060A0u : Over(0xFF2060A0u, t);
                wrong += pixels[(100 + y) * kW + 100 + x - c.c0] != want;
            }
        EXPECT_EQ(wrong, 0) << "texels " << c.c0 << " .. " << c.c1;
    }
}

TEST_F(Device, NoTextureCountsAsOpaqueWhite)
{
    ExactCamera();
    g_pd3dDevice->SetTexture(0, nullptr);
    Quads q({{10, 10, 20, 20, 0xFF336699}});
    Frame(0xFF000000, [&] { q.Draw(); });
    EXPECT_EQ(BackBuffer()[15 * kW + 15], 0xFF336699u);
}

TEST_F(Device, PointLightLightsTheGridInsideItsRangeAndLeavesAmbientOutside)
{
    LevelLighting lighting(m_Screen);

    TexturePtr tex(MakeTexture(1024, 1024, [](int, int) { return 0xFFC0A080u; }));
    g_pd3dDevice->SetTexture(0, tex.get());
    // The 640 x 560 background as a 15 x 15 mesh of 42 x 37 cells at (80, 0).
    std::vector<Quad> cells;
    for (int i = 0; i < 15; ++i)
        for (int j = 0; j < 15; ++j) cells.push_back({80.0f + 42 * j, 37.0f * i, 42, 37, 0xFFFFFFFF});
    Quads grid(cells);
    grid.m_Objekt.mat_Translation = MatrixIdentity();
    Frame(0xFF000000, [&] { grid.Draw(); });
    const auto pixels = BackBuffer();
    const std::uint32_t dark = 0xFF000000u | (0xC0u * 0x30 + 127) / 255 << 16 | (0xA0u * 0x30 + 127) / 255 << 8 |
                               (0x80u * 0x30 + 127) / 255;
    // Inside: 300 pixels from the light. Outside: past 400 with a whole cell to spare.
    const std::pair<int, int> bright[] = {{350, 120}, {150, 300}, {600, 20}, {400, 400}};
    const std::pair<int, int> unlit[] = {{700, 550}, {100, 550}};
    for (auto [x, y] : bright) EXPECT_EQ(pixels[y * kW + x], 0xFFC0A080u) << x << "," << y;
    for (auto [x, y] : unlit) EXPECT_EQ(pixels[y * kW + x], dark) << x << "," << y;
    // The cell across the edge of the range, lit at its top and dark at its bottom, shades between.
    const std::uint32_t edge = pixels[536 * kW + 350];
    for (int shift : {16, 8, 0}) {
        EXPECT_GT(Channel(edge, shift), Channel(dark, shift));
        EXPECT_LT(Channel(edge, shift), Channel(0xFFC0A080u, shift));
    }
    EXPECT_LT(Channel(pixels[550 * kW + 350], 16), Channel(pixels[522 * kW + 350], 16));
}

TEST_F(Device, CullModesDropOneTriangleOfEachQuad)
{
    ExactCamera();
    g_pd3dDevice->SetTexture(0, nullptr);
    Quads q({{100, 100, 100, 100}, {400, 300, 50, 50}});
    // Triangle (0, 1, 2) runs clockwise on screen, (1, 2, 3) counter-clockwise.
    struct Case {
        DWORD cull;
        bool upperLeft, lowerRight;
    };
    for (const Case c :
         {Case{D3DCULL_NONE, true, true}, Case{D3DCULL_CCW, true, false}, Case{D3DCULL_CW, false, true}}) {
        g_pd3dDevice->SetRenderState(D3DRS_CULLMODE, c.cull);
        Frame(0xFF000000, [&] { q.Draw(); });
        const auto pixels = BackBuffer();
        EXPECT_EQ(pixels[110 * kW + 110] != 0xFF000000u, c.upperLeft) << c.cull;
        EXPECT_EQ(pixels[190 * kW + 190] != 0xFF000000u, c.lowerRight) << c.cull;
        EXPECT_EQ(pixels[305 * kW + 405] != 0xFF000000u, c.upperLeft) << c.cull;
        EXPECT_EQ(pixels[345 * kW + 445] != 0xFF000000u, c.lowerRight) << c.cull;
    }
}

TEST_F(Device, DepthTestKeepsNearerPicturesInFront)
{
    ExactCamera();
    g_pd3dDevice->SetTexture(0, nullptr);
    // The camera sees depth -10 .. 10; everything of the game sits at 0.
    Quads first({{100, 100, 50, 50, 0xFFFF0000}});
    Quads behind({{100, 100, 50, 50, 0xFF00FF00, 0, 0, 1, 1, 5}});
    Quads same({{120, 120, 50, 50, 0xFF0000FF}});
    for (bool quadWay : {true, false}) {
        Frame(0xFF000000, [&] {
            for (Quads* q : {&first, &behind, &same}) quadWay ? q->Draw() : q->DrawTriangleByTriangle();
        });
        const auto pixels = BackBuffer();
        EXPECT_EQ(pixels[110 * kW + 110], 0xFFFF0000u);
        EXPECT_EQ(pixels[130 * kW + 130], 0xFF0000FFu);  // equal depth passes
    }
}

TEST_F(Device, GeometryFarOutsideTheViewIsClippedNotLost)
{
    ExactCamera();
    g_pd3dDevice->SetTexture(0, nullptr);
    Quads huge({{-100000, -100000, 200000, 200000, 0xFF00FF00}});
    Quads tooFar({{0, 0, 800, 600, 0xFFFF0000, 0, 0, 1, 1, 20}});
    Frame(0xFF000000, [&] {
        huge.Draw();
        tooFar.Draw();
    });
    const auto pixels = BackBuffer();
    EXPECT_TRUE(Drawn(pixels, 0xFF00FF00u).empty());
}

// Sprites of every kind the game draws: 1:1, stretched, mirrored, translucent, at fractional
// positions and partly off the screen, with soft-edged and keyed textures and with opaque ones
// (a background, a stone); unlit, and under the level light, where the corners of a quad differ
// in colour.
TEST_F(Device, QuadWayGivesTheSamePixelsAsTheTriangleWay)
{
    ForEachRandomQuadsCase([&](Quads& q, const std::string& what) {
        Frame(kBackground, [&] { q.Draw(); });
        const auto quadWay = BackBuffer();
        Frame(kBackground, [&] { q.DrawTriangleByTriangle(); });
        EXPECT_EQ(Differing(quadWay, BackBuffer()), 0) << what;
        EXPECT_GT(Drawn(quadWay, kBackground).size(), 100000u);
    });
}

// On a processor with AVX2 the lit rows and those tinted by one colour are drawn eight pixels
// at a time: the very pixels of the four-pixel loops, the quad way and the triangle way.
TEST_F(Device, EightPixelLoopsDrawWhatTheFourPixelLoopsDraw)
{
    if (!d3d9::avx2::supported()) GTEST_SKIP() << "the processor has no AVX2";
    const bool before = d3d9::avx2::used;
    ForEachRandomQuadsCase([&](Quads& q, const std::string& what) {
        for (bool quadWay : {true, false}) {
            std::vector<std::uint32_t> pictures[2];
            for (bool eight : {false, true}) {
                d3d9::avx2::used = eight;
                Frame(kBackground, [&] { quadWay ? q.Draw() : q.DrawTriangleByTriangle(); });
                pictures[eight] = BackBuffer();
            }
            EXPECT_EQ(Differing(pictures[0], pictures[1]), 0) << what << (quadWay ? ", quad way" : ", triangle way");
        }
    });
    d3d9::avx2::used = before;
}

// A grid's cells share their corners' places, but a corner may have its own colour or texture
// position in each cell: one draw of the grid gives the pixels of its triangles drawn one by
// one (where no draw holds another's vertices), unlit and under the level light.
TEST_F(Device, CornersSharingAPlaceKeepTheirOwnColourAndTexturePosition)
{
    TexturePtr tex(MakeTexture(128, 64, [](int x, int y) {
        return 0xFF000000u | std::uint32_t(x * 2) << 16 | std::uint32_t(y * 4) << 8 | std::uint32_t(x * y) % 256;
    }));
    const D3DCOLOR colors[] = {0xFFFFFFFF, 0xFF80C0FF, 0xFFFF8040, 0x99FFFFFF};
    std::vector<Quad> cells;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 10; ++j) {
            // Colours in blocks of cells, the texture laid on whole but for the mirrored cells.
            const bool mirror = (3 * i + j) % 5 == 0;
            const float u0 = j / 16.0f, u1 = (j + 1) / 16.0f;
            cells.push_back({100.0f + 50 * j, 60.0f + 45 * i, 50, 45, colors[(i / 2 + j / 3) % 4], mirror ? u1 : u0,
                             i / 10.0f, mirror ? u0 : u1, (i + 1) / 10.0f});
        }
    Quads grid(cells);
    grid.m_Objekt.mat_Translation = MatrixIdentity();
    g_pd3dDevice->SetTexture(0, tex.get());
    ExactCamera();
    for (bool lit : {false, true}) {
        std::optional<LevelLighting> lighting;
        if (lit) lighting.emplace(m_Screen);
        Frame(kBackground, [&] { grid.Draw(); });
        const auto together = BackBuffer();
        Frame(kBackground, [&] { grid.DrawTriangleByTriangle(); });
        EXPECT_EQ(Differing(together, BackBuffer()), 0) << "lit " << lit;
        EXPECT_GT(Drawn(together, kBackground).size(), 150000u);
    }
}

// Each pixel shows the texel under its centre: with corners on 1/16 pixel and texture
// positions on 1/256 texel, that texel is floor(s) for s interpolated exactly between the
// edges. Steps a little under and over one texel (the game camera's stretch), magnified,
// shrunk, mirrored, from fractional positions; the quad way and the triangle way alike.
TEST_F(Device, StretchedQuadsShowTheTexelUnderEachPixelCentre)
{
    // Texel (x, y) says where it is.
    TexturePtr tex(MakeTexture(256, 256, [](int x, int y) {
        return 0xFF000000u | std::uint32_t(x) << 16 | std::uint32_t(y) << 8;
    }));
    struct Case {
        int x0, x1, y0, y1;  // 1/16 pixel
        int s0, s1, t0, t1;  // 1/256 texel
    };
    const Case cases[] = {
        {1600, 2241, 800, 1441, 0, 40 * 256, 0, 40 * 256},                // 40 texels over 40.06 pixels
        {1600, 2239, 800, 1439, 0, 40 * 256, 0, 40 * 256},                // ... over 39.94 pixels
        {1605, 2245, 803, 1443, 100, 40 * 256 + 100, 77, 40 * 256 + 77},  // 1:1 off the pixel grid
        {1600, 2880, 800, 2080, 0, 40 * 256, 0, 40 * 256},                // 2 x magnified
        {1600, 1920, 800, 1120, 0, 40 * 256, 0, 40 * 256},                // 2 x shrunk
        {1600, 1712, 800, 912, 5, 3 * 256 + 5, 0, 3 * 256},               // 3 texels over 7 pixels
        {1600, 2241, 800, 1441, 40 * 256, 0, 40 * 256, 0},                // mirrored both ways
        {0, 12800, 4000, 4160, 0, 12784 * 16, 0, 10 * 256},               // 800 pixels over 799 texels
    };
    const auto texelAt = [](int p, int e0, int e1, int a0, int a1) {
        // floor of the position at pixel centre p, in texels, with the texture's wrap.
        const std::int64_t n = std::int64_t(a0) * (e1 - 16 * p) + std::int64_t(a1) * (16 * p - e0);
        const std::int64_t d = std::int64_t(e1 - e0) * 256;
        std::int64_t q = n / d;
        if (n % d != 0 && (n < 0) != (d < 0)) --q;
        return int(q & 255);
    };
    ExactCamera();
    for (const Case& c : cases) {
        const Quad quad{c.x0 / 16.0f,    c.y0 / 16.0f,    (c.x1 - c.x0) / 16.0f, (c.y1 - c.y0) / 16.0f, 0xFFFFFFFF,
                        c.s0 / 65536.0f, c.t0 / 65536.0f, c.s1 / 65536.0f,       c.t1 / 65536.0f};
        Quads q({quad});
        for (bool quadWay : {true, false}) {
            Frame(0xFF0000FF, [&] {
                g_pd3dDevice->SetTexture(0, tex.get());
                quadWay ? q.Draw() : q.DrawTriangleByTriangle();
            });
            const auto pixels = BackBuffer();
            int wrong = 0, drawn = 0;
            for (int y = (c.y0 + 15) / 16; 16 * y < c.y1 && y < kH; ++y)
                for (int x = (c.x0 + 15) / 16; 16 * x < c.x1 && x < kW; ++x, ++drawn) {
                    const std::uint32_t want = 0xFF000000u | std::uint32_t(texelAt(x, c.x0, c.x1, c.s0, c.s1)) << 16 |
                                               std::uint32_t(texelAt(y, c.y0, c.y1, c.t0, c.t1)) << 8;
                    wrong += pixels[y * kW + x] != want;
                }
            EXPECT_EQ(wrong, 0) << "quad at " << c.x0 << "/16, " << c.y0 << "/16, quad way " << quadWay;
            EXPECT_EQ(Drawn(pixels, 0xFF0000FFu).size(), std::size_t(drawn));
        }
    }
}

// Where a later draw sets pixels outright (opaque texels, a clear), the draws before it leave
// them out. The picture must be the one drawing each draw on its own gives: a lit grid and rows
// of lit stones side by side under sprites with opaque, translucent and empty texels, opaque
// ones over translucent ones.
TEST_F(Device, DrawsUnderOpaqueOnesLeftOutGiveTheSamePicture)
{
    LevelLighting lighting(m_Screen);
    TexturePtr mixed(MakeTexture(128, 64, [](int x, int y) {
        const std::uint32_t a = (x % 32 < 6 || y < 4) ? 0 : (x > 100 ? std::uint32_t(x * 2) : 255u);
        return a == 0 ? 0u : a << 24 | std::uint32_t(x * 2) << 16 | std::uint32_t(y * 4) << 8 | 0x55u;
    }));
    TexturePtr solid(MakeTexture(128, 64, [](int x, int y) {
        return 0xFF000000u | std::uint32_t(x * 2) << 8 | std::uint32_t(y * 4);
    }));

    std::vector<Quad> cells;
    for (int i = 0; i < 15; ++i)
        for (int j = 0; j < 15; ++j)
            cells.push_back({80.0f + 42 * j, 37.0f * i, 42, 37, 0xFFFFFFFF, j / 15.0f, i / 15.0f, (j + 1) / 15.0f,
                             (i + 1) / 15.0f});
    // Rows of stones side by side, their texels opaque, translucent and empty.
    std::vector<Quad> stones;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 16; ++j)
            stones.push_back({80.0f + 40 * j, 90.0f + 170 * i, 40, 40, 0xFFFFFFFF, (j % 4) / 4.0f, 0,
                              (j % 4 + 1) / 4.0f, 40 / 64.0f});
    std::uint32_t seed = 777;
    auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    const auto sprites = [&](std::size_t count, std::vector<D3DCOLOR> colors) {
        std::vector<Quad> out;
        for (std::size_t k = 0; k < count; ++k) {
            const float x = float(next() % 8500) / 10.0f - 30, y = float(next() % 6500) / 10.0f - 30;
            const float w = float(next() % 120 + 1), h = float(next() % 60 + 1);
            const float u0 = float(next() % 64) / 128.0f, v0 = 0;
            const bool mirror = next() % 6 == 0;
            out.push_back({x, y, w, h, colors[next() % colors.size()], mirror ? u0 + w / 128 : u0, v0,
                           mirror ? u0 : u0 + w / 128, h / 64});
        }
        return out;
    };
    struct Layer {
        Quads quads;
        IDirect3DTexture9* texture;
        std::size_t count;
    };
    const std::size_t kSprites = 120;
    Layer layers[] = {{Quads(cells), solid.get(), cells.size()},
                      {Quads(stones), mixed.get(), stones.size()},
                      {Quads(sprites(kSprites, {0xFFFFFFFF, 0x99FFFFFF, 0xFF80C0FF})), mixed.get(), kSprites},
                      {Quads(sprites(kSprites, {0xFFFFFFFF, 0xFFC0C0C0, 0x80FFFFFF})), solid.get(), kSprites},
                      {Quads(sprites(kSprites, {0xFFFFFFFF, 0x40FFFFFF})), mixed.get(), kSprites}};
    for (Layer& l : layers) l.quads.m_Objekt.mat_Translation = MatrixIdentity();
    for (bool exact : {true, false}) {
        if (exact)
            ExactCamera();
        else
            m_Screen.SetKamera(kW, kH);
        Frame(0xFF102030, [&] {
            for (Layer& l : layers) {
                g_pd3dDevice->SetTexture(0, l.texture);
                l.quads.Draw();
            }
        });
        const auto together = BackBuffer();
        g_pd3dDevice->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF102030, 1.0f, 0);
        for (Layer& l : layers)
            for (UINT k = 0; k < l.count; ++k) {
                ASSERT_EQ(g_pd3dDevice->BeginScene(), S_OK);
                g_pd3dDevice->SetTexture(0, l.texture);
                l.quads.m_Objekt.Render(6 * k, 2);
                ASSERT_EQ(g_pd3dDevice->EndScene(), S_OK);
            }
        const auto alone = BackBuffer();
        int differ = 0;
        for (std::size_t i = 0; i < together.size(); ++i) differ += together[i] != alone[i];
        EXPECT_EQ(differ, 0) << "exact camera " << exact;
        EXPECT_EQ(Drawn(together, 0xFF102030u).size() > 200000u, true);
    }
}

// Draws are done together later; what they show must not depend on that.
TEST_F(Device, DrawsShowTexturesAsTheyWereWhenDrawn)
{
    ExactCamera();
    IDirect3DTexture9* tex = MakeTexture(8, 8, [](int, int) { return 0xFFFF0000u; });
    Quads left({{0, 0, 8, 8}}), right({{20, 0, 8, 8}});
    Frame(0xFF000000, [&] {
        g_pd3dDevice->SetTexture(0, tex);
        left.Draw();
        D3DLOCKED_RECT locked;
        ASSERT_EQ(tex->LockRect(0, &locked, nullptr, 0), S_OK);
        for (int i = 0; i < 64; ++i)
            static_cast<std::uint32_t*>(locked.pBits)[i % 8 + i / 8 * locked.Pitch / 4] = 0xFF00FF00u;
        tex->UnlockRect(0);
        right.Draw();
        // Given back while a draw still needs it: the waiting draw keeps it.
        g_pd3dDevice->SetTexture(0, nullptr);
        EXPECT_EQ(tex->Release(), 1u);
    });
    const auto pixels = BackBuffer();
    EXPECT_EQ(pixels[4 * kW + 4], 0xFFFF0000u);
    EXPECT_EQ(pixels[4 * kW + 24], 0xFF00FF00u);
}

TEST(DeviceBlend, PairwiseBlendIsTheRoundedFormula)
{
    for (std::uint32_t a = 0; a < 256; ++a)
        for (std::uint32_t s = 0; s < 256; ++s)
            for (std::uint32_t d = 0; d < 256; d += 5) {
                const std::uint32_t src = a << 24 | s << 16 | (255 - s) << 8 | s;
                const std::uint32_t dst = d << 24 | d << 16 | (255 - d) << 8 | (d ^ 0x5A);
                std::uint32_t want = 0;
                for (int sh = 0; sh < 32; sh += 8)
                    want |= ((Channel(src, sh) * a + Channel(dst, sh) * (255 - a) + 127) / 255) << sh;
                ASSERT_EQ(d3d9::blend_src_alpha(dst, src), want) << a << " " << s << " " << d;
            }
}

TEST_F(Device, LoaderMakesPowerOfTwoTexturesAndKeepsThePictureUnscaled)
{
    // Soft alpha is kept, magenta and anything fully transparent become 0.
    const PixelFn pixel = [](int x, int y) -> std::uint32_t {
        if (x == 3 && y == 2) return kKey;
        if (x == 5 && y == 2) return 0x00FF0000u;
        if (x == 7 && y == 2) return 0x80112233u;
        return 0xFF000000u | std::uint32_t(x) << 16 | std::uint32_t(y) << 8;
    };
    WritePicture(TestDir() / "bilder" / "Lader_200x100.png", 200, 100, pixel);
    D3DXIMAGE_INFO info{};
    // The game's own spelling differs in case from the file's.
    TexturePtr tex = LoadPicture("BILDER/lader_200X100.PNG", &info);
    ASSERT_TRUE(tex);
    EXPECT_EQ(info.Width, 200u);
    EXPECT_EQ(info.Height, 100u);
    EXPECT_EQ(info.ImageFileFormat, D3DXIFF_PNG);
    D3DSURFACE_DESC desc;
    ASSERT_EQ(tex->GetLevelDesc(0, &desc), S_OK);
    EXPECT_EQ(desc.Width, 256u);
    EXPECT_EQ(desc.Height, 128u);
    D3DLOCKED_RECT locked;
    ASSERT_EQ(tex->LockRect(0, &locked, nullptr, 0), S_OK);
    auto texel = [&](int x, int y) {
        return static_cast<const std::uint32_t*>(locked.pBits)[y * locked.Pitch / 4 + x];
    };
    EXPECT_EQ(texel(3, 2), 0u);
    EXPECT_EQ(texel(5, 2), 0u);
    EXPECT_EQ(texel(7, 2), 0x80112233u);
    EXPECT_EQ(texel(199, 99), pixel(199, 99));
    EXPECT_EQ(texel(200, 0), 0u);
    EXPECT_EQ(texel(0, 100), 0u);
    tex->UnlockRect(0);
}

TEST_F(Device, LoaderReadsJpegAndBmpAndRefusesWhatItCannot)
{
    const PixelFn grey = [](int, int) { return 0xFF808080u; };
    WritePicture(TestDir() / "bilder" / "grau.jpg", 30, 20, grey);
    WritePicture(TestDir() / "bilder" / "grau.bmp", 30, 20, grey);
    D3DXIMAGE_INFO info{};
    EXPECT_TRUE(LoadPicture("bilder/grau.jpg", &info));
    EXPECT_EQ(info.ImageFileFormat, D3DXIFF_JPG);
    EXPECT_TRUE(LoadPicture("bilder/grau.bmp", &info));
    EXPECT_EQ(info.ImageFileFormat, D3DXIFF_BMP);
    EXPECT_EQ(info.Width, 30u);

    IDirect3DTexture9* tex = nullptr;
    platform_set_data_dir(TestDir().string());
    EXPECT_TRUE(FAILED(D3DXCreateTextureFromFileExA(g_pd3dDevice, "bilder/fehlt.png", D3DX_DEFAULT, D3DX_DEFAULT,
                                                    D3DX_DEFAULT, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED, D3DX_FILTER_NONE,
                                                    D3DX_DEFAULT, kKey, nullptr, nullptr, &tex)));
    platform_set_data_dir("");
    EXPECT_EQ(tex, nullptr);
}

TEST_F(Device, BoundResourcesAreHeldAndTheBackBufferIsCounted)
{
    IDirect3DTexture9* tex = MakeTexture(8, 8, [](int, int) { return 0xFFFFFFFFu; });
    ASSERT_EQ(g_pd3dDevice->SetTexture(0, tex), S_OK);
    EXPECT_EQ(tex->Release(), 1u);  // the device still holds it
    EXPECT_EQ(g_pd3dDevice->SetTexture(15, nullptr), S_OK);
    EXPECT_EQ(g_pd3dDevice->SetTexture(16, nullptr), D3DERR_INVALIDCALL);
    EXPECT_EQ(g_pd3dDevice->SetTexture(0, nullptr), S_OK);  // and lets go of it here

    IDirect3DSurface9* surface = nullptr;
    ASSERT_EQ(g_pd3dDevice->GetRenderTarget(0, &surface), S_OK);
    EXPECT_EQ(surface->AddRef(), 3u);
    EXPECT_EQ(surface->Release(), 2u);
    EXPECT_EQ(surface->Release(), 1u);
}

TEST_F(Device, DrawsAreRefusedOutsideAScene)
{
    Quads q({{0, 0, 10, 10}});
    EXPECT_EQ(q.m_Objekt.Render(0, 2), D3DERR_INVALIDCALL);
    ASSERT_EQ(g_pd3dDevice->BeginScene(), S_OK);
    EXPECT_EQ(g_pd3dDevice->BeginScene(), D3DERR_INVALIDCALL);
    EXPECT_EQ(q.m_Objekt.Render(0, 2), S_OK);
    EXPECT_EQ(q.m_Objekt.Render(6, 1), D3DERR_INVALIDCALL);  // past the index buffer
    EXPECT_EQ(g_pd3dDevice->EndScene(), S_OK);
}

TEST_F(Device, PresentHandsTheFrameToTheDisplay)
{
    const long long before = platform_frame_number();
    EXPECT_EQ(g_pd3dDevice->Present(nullptr, nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(platform_frame_number(), before + 1);
}

TEST(Gdi, RectangleIsWhiteWithABlackOutlineAndExcludesRightAndBottom)
{
    std::vector<std::uint32_t> pixels(20 * 10, 0xFF0000FFu);
    GdiContext dc;
    dc.pixels = pixels.data();
    dc.width = 20, dc.height = 10, dc.pitch = 20;
    EXPECT_TRUE(Rectangle(&dc, 2, 1, 12, 8));
    auto at = [&](int x, int y) { return pixels[y * 20 + x]; };
    EXPECT_EQ(at(2, 1), 0xFF000000u);
    EXPECT_EQ(at(11, 7), 0xFF000000u);
    EXPECT_EQ(at(5, 4), 0xFFFFFFFFu);
    EXPECT_EQ(at(12, 4), 0xFF0000FFu);
    EXPECT_EQ(at(5, 8), 0xFF0000FFu);
    EXPECT_EQ(lstrlenA("Loading ...."), 12);
    EXPECT_EQ(lstrlenA(nullptr), 0);
}

}  // namespace
