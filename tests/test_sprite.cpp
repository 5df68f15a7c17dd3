// Sprites on the software device: frame geometry, grid meshes, transforms, colour, drawing,
// the rectangle test, frame and path animation on the virtual clock, collision circles, and a
// headless scene written out as a picture.
#include "sprite/sprite.h"
#include "sprite/spieluhr.h"

#include "gfx/directx_interface.h"
#include "platform/clock.h"
#include "platform/window_internal.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr D3DCOLOR kKey = 0xFFFF00FF;  // the game's transparent colour
constexpr float kPi = 3.14159265358979f;

// Frame k of the 200 x 100 sheet is filled with this colour.
D3DCOLOR FrameColor(int k) { return 0xFF000000u | DWORD(40 + 25 * k) << 16 | DWORD(200 - 20 * k) << 8 | 0x40u; }

using PixelFn = std::function<std::uint32_t(int x, int y)>;

// Paints a picture by asking for the colour of each pixel. An ASSERT in here ends only this
// helper: the failure is recorded, but the caller goes on.
void WritePng(const fs::path& path, int w, int h, const PixelFn& pixel)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < h; ++y) {
        // The pitch counts bytes and may be larger than 4 * w, so the start of a row is found on a
        // byte pointer before the cast.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) row[x] = pixel(x, y);
    }
    fs::create_directories(path.parent_path());
    ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// Measures from the centre of the pixel. For a disc at (20, 20) with radius 18, pixel (2, 20) has
// 17.5 and 0.5 as distances, 306.5 against 324, and lies inside; pixel (1, 20) gives 342.5 and
// lies outside.
bool InDisc(int x, int y, double cx, double cy, double r)
{
    const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
    return dx * dx + dy * dy <= r * r;
}

// Passes everything on to the real device and notes the draws and the world matrix.
class SpyDevice final : public IDirect3DDevice9 {
public:
    // The two numbers that say what is drawn: where in the index list a draw starts, and how many
    // triangles it takes. The defaulted comparison lets whole lists of draws be compared at once.
    struct DrawCall {
        UINT startIndex, primitiveCount;
        bool operator==(const DrawCall&) const = default;
    };
    // Takes no reference on the real device, which therefore has to outlive the spy.
    explicit SpyDevice(IDirect3DDevice9* real) : d(real) {}

    std::vector<DrawCall> draws;
    D3DMATRIX world{};

    // Counting goes to the real device. The spy's own lifetime is that of the scope it stands in.
    ULONG AddRef() override { return d->AddRef(); }
    ULONG Release() override { return d->Release(); }
    HRESULT SetRenderState(D3DRENDERSTATETYPE s, DWORD v) override { return d->SetRenderState(s, v); }
    HRESULT GetRenderState(D3DRENDERSTATETYPE s, DWORD* v) override { return d->GetRenderState(s, v); }
    HRESULT SetTextureStageState(DWORD st, D3DTEXTURESTAGESTATETYPE t, DWORD v) override
    {
        return d->SetTextureStageState(st, t, v);
    }
    HRESULT GetTextureStageState(DWORD st, D3DTEXTURESTAGESTATETYPE t, DWORD* v) override
    {
        return d->GetTextureStageState(st, t, v);
    }
    HRESULT SetTransform(D3DTRANSFORMSTATETYPE s, const D3DMATRIX* m) override
    {
        // Keeps a copy of the latest world matrix. View and projection pass through without being
        // noted.
        if (s == D3DTS_WORLD) world = *m;
        return d->SetTransform(s, m);
    }
    HRESULT GetTransform(D3DTRANSFORMSTATETYPE s, D3DMATRIX* m) override { return d->GetTransform(s, m); }
    HRESULT SetMaterial(const D3DMATERIAL9* m) override { return d->SetMaterial(m); }
    HRESULT GetMaterial(D3DMATERIAL9* m) override { return d->GetMaterial(m); }
    HRESULT SetLight(DWORD i, const D3DLIGHT9* l) override { return d->SetLight(i, l); }
    HRESULT GetLight(DWORD i, D3DLIGHT9* l) override { return d->GetLight(i, l); }
    HRESULT LightEnable(DWORD i, BOOL e) override { return d->LightEnable(i, e); }
    HRESULT GetLightEnable(DWORD i, BOOL* e) override { return d->GetLightEnable(i, e); }
    HRESULT SetTexture(DWORD s, IDirect3DBaseTexture9* t) override { return d->SetTexture(s, t); }
    HRESULT GetTexture(DWORD s, IDirect3DBaseTexture9** t) override { return d->GetTexture(s, t); }
    HRESULT SetFVF(DWORD f) override { return d->SetFVF(f); }
    HRESULT GetFVF(DWORD* f) override { return d->GetFVF(f); }
    HRESULT SetStreamSource(UINT s, IDirect3DVertexBuffer9* b, UINT o, UINT st) override
    {
        return d->SetStreamSource(s, b, o, st);
    }
    HRESULT SetIndices(IDirect3DIndexBuffer9* b) override { return d->SetIndices(b); }
    HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE t, INT base, UINT minV, UINT numV, UINT start, UINT count) override
    {
        // Noted before the call is passed on, so a draw counts even if the device turns it down.
        draws.push_back({start, count});
        return d->DrawIndexedPrimitive(t, base, minV, numV, start, count);
    }
    HRESULT CreateVertexBuffer(UINT l, DWORD u, DWORD f, D3DPOOL p, IDirect3DVertexBuffer9** b, void** h) override
    {
        return d->CreateVertexBuffer(l, u, f, p, b, h);
    }
    HRESULT CreateIndexBuffer(UINT l, DWORD u, D3DFORMAT f, D3DPOOL p, IDirect3DIndexBuffer9** b, void** h) override
    {
        return d->CreateIndexBuffer(l, u, f, p, b, h);
    }
    HRESULT CreateTexture(UINT w, UINT h, UINT l, DWORD u, D3DFORMAT f, D3DPOOL p, IDirect3DTexture9** t,
                          void** sh) override
    {
        return d->CreateTexture(w, h, l, u, f, p, t, sh);
    }
    HRESULT Clear(DWORD n, const D3DRECT* r, DWORD f, D3DCOLOR c, float z, DWORD s) override
    {
        return d->Clear(n, r, f, c, z, s);
    }
    HRESULT BeginScene() override { return d->BeginScene(); }
    HRESULT EndScene() override { return d->EndScene(); }
    HRESULT Present(const RECT* s, const RECT* dr, HWND w, const RGNDATA* r) override
    {
        return d->Present(s, dr, w, r);
    }
    HRESULT GetRenderTarget(DWORD i, IDirect3DSurface9** s) override { return d->GetRenderTarget(i, s); }

private:
    IDirect3DDevice9* d;
};

// Puts the spy in front of the device for one scope (loading stays on the real device).
class Spy {
public:
    // Both members read the global before the body replaces it, so the spy forwards to the real
    // device and not to itself.
    Spy() : m_Real(g_pd3dDevice), m_Device(g_pd3dDevice) { g_pd3dDevice = &m_Device; }
    // Puts the real device back. A Spy declared after the sprites is gone before they are
    // destroyed, so they are released on the real device.
    ~Spy() { g_pd3dDevice = m_Real; }
    SpyDevice* operator->() { return &m_Device; }

private:
    IDirect3DDevice9* m_Real;
    SpyDevice m_Device;
};

// Multiplies the point as a row vector with z = 0 and w = 1, the Direct3D way, so the translation
// is found in the fourth row.
D3DXVECTOR3 Transform(const D3DMATRIX& m, float x, float y)
{
    return {x * m._11 + y * m._21 + m._41, x * m._12 + y * m._22 + m._42, x * m._13 + y * m._23 + m._43};
}

// ---- Pieces without a device ---------------------------------------------------------------

// A sprite that is only a frame rectangle: the test needs no picture.
struct Rechteck {
    // Sets the frame size by hand, which normally comes with a loaded picture, so the rectangle
    // test can run without a device.
    Rechteck(float x, float y, UINT w, UINT h)
    {
        s.i_FrameWidth = w;
        s.i_FrameHeight = h;
        s.SetPosition(x, y);
    }
    Sprite s;
};

TEST(SpriteRectangle, TouchingFramesDoNotOverlapOnePixelDoes)
{
    struct Case {
        float bx, by;
        bool overlap;
    };
    // A frame of 40 pixels at 0 covers 0 to 39, so B at 39 shares one column and at 40 none. Both
    // axes must overlap, which (39, 40) fails. Fractions show that the overlap must reach a whole
    // pixel: at 39.5 half a pixel is too little, while at -38.5 one and a half are enough.
    const Case cases[] = {
        {39, 0, true},  {40, 0, false},    {-39, 0, true},    {-40, 0, false}, {0, 39, true},
        {0, 40, false}, {0, -39, true},    {0, -40, false},   {39, 39, true},  {39, 40, false},
        {0, 0, true},   {39.5f, 0, false}, {-38.5f, 0, true},
    };
    const Rechteck a(0, 0, 40, 40);
    for (const Case& c : cases) {
        const Rechteck b(c.bx, c.by, 40, 40);
        // Mode 6 is the plain rectangle test. It is asked from both sides because the answer must
        // not depend on which sprite asks.
        EXPECT_EQ(a.s.TestKollision(b.s, 6), c.overlap) << "B at (" << c.bx << ", " << c.by << ")";
        EXPECT_EQ(b.s.TestKollision(a.s, 6), c.overlap) << "asked the other way, B at (" << c.bx << ", " << c.by << ")";
    }
}

TEST(SpriteRectangle, SizesOfBothSpritesCount)
{
    struct Case {
        float bx, by;
        bool overlap;
    };
    // The wide frame covers 0 to 99 across and 0 to 9 down, so (99, 0) and (50, 9) are the last
    // touches. Using the size of only one of the two sprites would go wrong in one of the two
    // directions.
    const Case cases[] = {{99, 0, true}, {100, 0, false}, {50, 9, true}, {50, 10, false}, {-1, -1, false}};
    const Rechteck wide(0, 0, 100, 10);
    for (const Case& c : cases) {
        const Rechteck dot(c.bx, c.by, 1, 1);
        EXPECT_EQ(wide.s.TestKollision(dot.s, 6), c.overlap) << "dot at (" << c.bx << ", " << c.by << ")";
        EXPECT_EQ(dot.s.TestKollision(wide.s, 6), c.overlap) << "asked the other way";
    }
}

TEST(SpriteTransform, PositionRotationAndScaleReachTheObject)
{
    Sprite s;
    s.i_FrameWidth = 40;
    s.i_FrameHeight = 20;
    s.SetPosition(100, 100);
    s.SetRotation(kPi / 2);
    // Scale, then rotation, then translation: with row vectors the leftmost matrix acts first.
    const D3DMATRIX world = MatrixMultiply(MatrixMultiply(s.m_Objekt.mat_Scale, s.m_Objekt.mat_Rotation),
                                           s.m_Objekt.mat_Translation);
    // The frame's centre lies at (120, 110). The corner is (-20, -10) away from it, a quarter turn
    // makes that (10, -20), and the corner lands on (130, 90).
    const D3DXVECTOR3 corner = Transform(world, 0, 0);
    EXPECT_NEAR(corner.x, 130.0f, 1e-4f);
    EXPECT_NEAR(corner.y, 90.0f, 1e-4f);
    const D3DXVECTOR3 centre = Transform(world, 20, 10);  // turns about the frame centre
    EXPECT_NEAR(centre.x, 120.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 110.0f, 1e-4f);

    s.SetRotation(0);
    s.SetScale(2, 0.5f);  // about the top-left corner
    // The depth is scaled to 0, which does no harm to a flat frame whose corners have z = 0.
    EXPECT_EQ(s.m_Objekt.mat_Scale._33, 0.0f);
    // The far corner (40, 20) becomes (80, 10) and is then moved by (100, 100) to (180, 110),
    // while the corner (0, 0) stays at the position.
    const D3DMATRIX scaled = MatrixMultiply(MatrixMultiply(s.m_Objekt.mat_Scale, s.m_Objekt.mat_Rotation),
                                            s.m_Objekt.mat_Translation);
    EXPECT_NEAR(Transform(scaled, 0, 0).x, 100.0f, 1e-4f);
    EXPECT_NEAR(Transform(scaled, 40, 20).x, 180.0f, 1e-4f);
    EXPECT_NEAR(Transform(scaled, 40, 20).y, 110.0f, 1e-4f);
}

// ---- Animation on the virtual clock --------------------------------------------------------

class SpriteAnimation : public ::testing::Test {
protected:
    // On the virtual clock time moves only when a test advances it, so the steps are exact and no
    // test waits.
    void SetUp() override { platform_clock_use_virtual(true); }
    void TearDown() override { platform_clock_use_virtual(false); }
    // Lets one interval and a millisecond pass, then animates.
    static bool Step(Sprite& s, LONGLONG interval)
    {
        // The extra millisecond is needed because a step falls due only when more than the
        // interval has passed.
        platform_clock_advance_ms(double(interval + 1));
        return s.Animate();
    }
};

TEST_F(SpriteAnimation, StepIsDueOnlyAfterTheIntervalHasFullyPassed)
{
    Sprite s;
    // No picture is loaded, so the number of frames is set by hand. SetAnimation checks its end
    // against it.
    s.i_NumFrames = 8;
    ASSERT_TRUE(s.SetAnimation(false, -1, 0, 8, 50));
    platform_clock_advance_ms(50);
    // Animate reports whether something is still running, not whether a step was taken, so it is
    // true here although the frame stays at 0.
    EXPECT_TRUE(s.Animate());
    EXPECT_EQ(s.i_Frame, 0u);
    platform_clock_advance_ms(1);
    s.Animate();
    EXPECT_EQ(s.i_Frame, 1u);
    // A long pause is not caught up: one step, then a full interval again.
    platform_clock_advance_ms(1000);
    // The interval now counts from this call, at 1051 ms. The 50 ms added below end exactly on it
    // and bring no further step.
    s.Animate();
    EXPECT_EQ(s.i_Frame, 2u);
    platform_clock_advance_ms(50);
    s.Animate();
    EXPECT_EQ(s.i_Frame, 2u);
}

// While the play clock is held an animation stands, its counter too; after it the next step
// comes one interval after the last, as if no time had passed.
TEST_F(SpriteAnimation, TheHeldPlayClockStopsAnimationsAndTheCounter)
{
    Sprite s;
    s.i_NumFrames = 8;
    ASSERT_TRUE(s.SetAnimation(false, -1, 0, 8, 50));
    // This step is the last one before the clock is held, so the wait for the next one starts
    // here.
    ASSERT_TRUE(Step(s, 50));
    ASSERT_EQ(s.i_Frame, 1u);
    LARGE_INTEGER vorher{}, danach{};
    ASSERT_TRUE(Spielzaehler(&vorher));
    const DWORD zeit = Spielzeit();

    SpieluhrAnhalten();
    // One hundred intervals pass on the outer clock, while the play clock must not move.
    platform_clock_advance_ms(5000);
    s.Animate();
    EXPECT_EQ(s.i_Frame, 1u);
    EXPECT_EQ(Spielzeit(), zeit);
    ASSERT_TRUE(Spielzaehler(&danach));
    EXPECT_EQ(danach.QuadPart, vorher.QuadPart);
    SpieluhrWeiter();

    platform_clock_advance_ms(50);
    s.Animate();
    EXPECT_EQ(s.i_Frame, 1u) << "exactly one interval is not yet due";
    platform_clock_advance_ms(1);
    s.Animate();
    EXPECT_EQ(s.i_Frame, 2u);
    // The 5000 ms of the pause are missing: only the 50 and the 1 after it count.
    EXPECT_EQ(Spielzeit(), zeit + 51);
    ASSERT_TRUE(Spielzaehler(&danach));
    EXPECT_EQ(danach.QuadPart - vorher.QuadPart, 51 * 10000);  // 100 ns ticks
}

TEST_F(SpriteAnimation, FrameRunsOfTheGame)
{
    // SetAnimation takes its values in the order of these fields, with the interval last. Both the
    // frames seen and the repeats left at the end are checked.
    struct Case {
        const char* name;
        bool pingPong;
        int repeats;
        UINT start, end;
        std::vector<UINT> frames;  // i_Frame after each step
        bool runningAfter;
        int repeatsAfter;
    };
    // A loop turns back when the next frame would reach end - 1, so an end of 7 shows 5 as its
    // highest frame. Back and forth shows the turning frame too: 0 to 4 climbs to 3 and returns.
    // Each turn takes one repeat, so two turns make one way up and down. The held frame uses one
    // repeat a step, leaving 10000000 - 3. A repeat count of 0 is kept as -1, which means endless.
    const Case cases[] = {
        {"one pass", false, 1, 0, 7, {1, 2, 3, 4, 5, 0}, false, 0},
        {"endless loop", false, -1, 0, 8, {1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6, 0, 1}, true, -1},
        {"back and forth, endless", true, -1, 2, 3, {3, 2, 3, 2, 3, 2}, true, -1},
        {"back and forth, two turns", true, 2, 0, 4, {1, 2, 3, 2, 1, 0}, false, 0},
        {"repeats 0 runs for ever", false, 0, 0, 3, {1, 0, 1, 0, 1, 0, 1}, true, -1},
        {"start above end", false, 3, 5, 2, {2, 2, 5}, false, 0},
        {"end 0 never turns", true, -1, 0, 0, {1, 2, 3, 4, 5}, true, -1},
        {"holds one frame", false, 10000000, 4, 4, {4, 4, 4}, true, 9999997},
    };
    for (const Case& c : cases) {
        Sprite s;
        s.i_NumFrames = 8;
        ASSERT_TRUE(s.SetAnimation(c.pingPong, c.repeats, c.start, c.end, 20)) << c.name;
        // The start frame is set at once, before the first step is due.
        EXPECT_EQ(s.i_Frame, c.start) << c.name;
        std::vector<UINT> seen;
        // Holds the answer of the last step only: a run that has used up its repeats reports false
        // there.
        bool running = true;
        for (std::size_t n = 0; n < c.frames.size(); ++n) {
            running = Step(s, 20);
            seen.push_back(s.i_Frame);
        }
        EXPECT_EQ(seen, c.frames) << c.name;
        EXPECT_EQ(running, c.runningAfter) << c.name;
        EXPECT_EQ(s.i_AnimRepeats, c.repeatsAfter) << c.name;
    }
}

TEST_F(SpriteAnimation, EndBeyondTheFramesIsRefusedAndTheRunGoesOn)
{
    Sprite s;
    s.i_NumFrames = 8;
    ASSERT_TRUE(s.SetAnimation(false, -1, 0, 8, 10));  // the frame count itself is fine
    // Moves the first run on to frame 1, so that its going on can be told apart from a restart.
    Step(s, 10);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(s.SetAnimation(true, 1, 2, 9, 50));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "ERROR IN:Sprite::SetAnimation (Endpunkt nichtOK)\n");
    // Nothing of the refused call may remain: the end is still 8, the direction one way, and the
    // interval 10 ms, so the next step reaches frame 2.
    EXPECT_EQ(s.i_AnimEnd, 8u);
    EXPECT_FALSE(s.b_AnimPingPong);
    Step(s, 10);
    EXPECT_EQ(s.i_Frame, 2u);
}

std::vector<D3DXVECTOR3> Punkte(int count)
{
    std::vector<D3DXVECTOR3> p;
    // Point i lies at (10 * i, 5 * i), so a position tells which point it came from.
    for (int i = 0; i < count; ++i) p.emplace_back(float(10 * i), float(5 * i), 0.0f);
    return p;
}

TEST_F(SpriteAnimation, LoopingPathSkipsItsLastPointAndStopsOnTheOneBefore)
{
    const std::vector<D3DXVECTOR3> points = Punkte(30);
    Sprite s;
    // A position that is on no point, which shows whether the start of the path already moves the
    // sprite.
    s.SetPosition(-1, -1);
    s.SetPathAnimation(false, 1, points.data(), 30, 10);
    EXPECT_EQ(s.f_PosX, -1.0f);  // it moves at the first step, not at the start
    std::vector<float> xs;
    while (Step(s, 10)) xs.push_back(s.f_PosX);
    std::vector<float> expected;
    // The 30 points are 0 to 29. The start lies on point 0, the first step goes to point 1, and
    // the step that would reach point 29 ends the single pass. 28 positions are seen and the
    // sprite stays on point 28, at (280, 140).
    for (int i = 1; i <= 28; ++i) expected.push_back(float(10 * i));
    EXPECT_EQ(xs, expected);
    EXPECT_EQ(s.f_PosX, 280.0f);
    EXPECT_EQ(s.f_PosY, 140.0f);
    EXPECT_FALSE(s.b_PathRunning);
    EXPECT_EQ(s.m_Objekt.mat_Translation._41, 280.0f);  // the drawing followed the path
}

TEST_F(SpriteAnimation, BackAndForthPathVisitsEveryPointAndStaysEndless)
{
    const std::vector<D3DXVECTOR3> points = Punkte(4);
    Sprite s;
    s.SetPathAnimation(true, -1, points.data(), 4, 10);
    std::vector<float> xs;
    // Nine steps are one full round of six, up to point 3 and back to point 0, and half of the
    // next, so both turning points are passed.
    for (int n = 0; n < 9; ++n) {
        EXPECT_TRUE(Step(s, 10));
        xs.push_back(s.f_PosX);
        EXPECT_EQ(s.i_PathRepeats, -1);
        // The position and the matrix used for drawing have to move together at each step.
        EXPECT_EQ(s.m_Objekt.mat_Translation._41, s.f_PosX);
    }
    EXPECT_EQ(xs, (std::vector<float>{10, 20, 30, 20, 10, 0, 10, 20, 30}));
}

TEST_F(SpriteAnimation, OnePointBackAndForthStaysOnItsPoint)
{
    // A path of one point has no neighbour to turn to, so both ends of the way are the same index
    // and stepping must not leave it.
    const D3DXVECTOR3 only(7, 8, 0);
    Sprite s;
    s.SetPathAnimation(true, -1, &only, 1, 10);
    for (int n = 0; n < 4; ++n) Step(s, 10);
    EXPECT_EQ(s.f_PosX, 7.0f);
    EXPECT_EQ(s.f_PosY, 8.0f);
}

TEST_F(SpriteAnimation, StopLeavesFrameAndPositionAndAnimateReportsIdle)
{
    const std::vector<D3DXVECTOR3> points = Punkte(5);
    Sprite s;
    s.i_NumFrames = 8;
    s.SetAnimation(false, -1, 0, 8, 10);
    s.SetPathAnimation(false, -1, points.data(), 5, 10);
    Step(s, 10);
    Step(s, 10);
    // Two steps have led to frame 2 and point 2, and both runs end here. Going on would give frame
    // 3 and x = 30.
    s.StopAnimation();
    EXPECT_FALSE(Step(s, 10));
    EXPECT_EQ(s.i_Frame, 2u);
    EXPECT_EQ(s.f_PosX, 20.0f);
}

// ---- On the software device ----------------------------------------------------------------

class SpriteDevice : public ::testing::Test {
protected:
    // Paints the pictures once for the suite, so their contents are known pixel by pixel and the
    // expected colours can be worked out.
    static void SetUpTestSuite()
    {
        // One folder per process: ctest runs the cases side by side.
        s_Dir = fs::temp_directory_path() / ("tromsel_sprite_test_" + std::to_string(getpid()));
        fs::remove_all(s_Dir);
        const fs::path b = s_Dir / "bilder";
        // The sheet has four frames in a row and two rows, numbered row by row: pixel (60, 70)
        // belongs to 70 / 50 * 4 + 60 / 50 = 5.
        WritePng(b / "frames_200x100.png", 200, 100, [](int x, int y) { return FrameColor(y / 50 * 4 + x / 50); });
        // Two frames of 65 image columns each; the last column of frame 0 is green.
        WritePng(b / "breit_130x50.png", 130, 50, [](int x, int) {
            // The green column marks the seam, so a frame that reads a column too far or too few
            // becomes visible.
            return x == 64 ? 0xFF00FF00u : x < 65 ? 0xFFFF0000u : 0xFF0000FFu;
        });
        WritePng(b / "hintergrund_640x560.png", 640, 560, [](int x, int y) {
            // Squares of 80 pixels, light where column and row number add up to an even number.
            const bool hell = (x / 80 + y / 80) % 2 == 0;
            return hell ? 0xFF6080B0u : 0xFF304060u;
        });
        // Frame 0: a disc of radius 18 in the middle; frame 1: nothing but the key colour.
        WritePng(b / "scheibe_40x40.png", 80, 40,
                 [](int x, int y) { return x < 40 && InDisc(x, y, 20, 20, 18) ? 0xFFE0C020u : kKey; });
        // Four arrows pointing right, one colour each, on the key colour.
        WritePng(b / "pfeil_64x64.png", 256, 64, [](int x, int y) {
            // k is the arrow's frame and fx the column inside it, so the four frames have the same
            // shape and differ in colour.
            const int k = x / 64, fx = x % 64;
            const bool schaft = fx >= 6 && fx < 40 && y >= 26 && y < 38;
            // The head narrows to the right: at column 40 it reaches 19 rows to each side of the
            // middle, at column 59 only row 32 is left.
            const bool spitze = fx >= 40 && fx < 60 && std::abs(y - 32) < (60 - fx);
            const std::uint32_t farbe[4] = {0xFFFFFFFFu, 0xFFFFE040u, 0xFF40FF60u, 0xFF40C0FFu};
            return schaft || spitze ? farbe[k] : kKey;
        });
    }

    static void TearDownTestSuite() { fs::remove_all(s_Dir); }

    void SetUp() override
    {
        // The order matters from here: the data folder must be set before a picture is loaded, and
        // the window gives the device that the camera and the render states need.
        platform_clock_use_virtual(true);
        platform_set_data_dir(s_Dir.string());
        ASSERT_TRUE(m_Screen.b_CreateD3Dobject());
        ASSERT_TRUE(m_Screen.StartFenster(nullptr));
        ASSERT_TRUE(m_Screen.SetKamera(800, 600));
        // As the game runs: both windings drawn (a quad's two triangles turn opposite ways),
        // and plain vertex colours with no lights in these scenes.
        m_Screen.m_Interface.SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        m_Screen.m_Interface.SetRenderState(D3DRS_LIGHTING, FALSE);
    }
    void TearDown() override
    {
        platform_set_data_dir("");
        platform_clock_use_virtual(false);
    }

    // Clears to opaque black and farthest depth, then lets the test draw between BeginScene and
    // EndScene. Nothing is presented, because the tests read the back buffer directly.
    static void Frame(const std::function<void()>& draw)
    {
        g_pd3dDevice->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        g_pd3dDevice->BeginScene();
        draw();
        g_pd3dDevice->EndScene();
    }

    // The back buffer as 0xAARRGGBB, row after row.
    static std::vector<std::uint32_t> BackBuffer()
    {
        // The size matches the 800 x 600 of the screen. If no surface is given back, the buffer
        // stays at zero and the failure has been recorded already.
        std::vector<std::uint32_t> pixels(800 * 600);
        IDirect3DSurface9* surface = nullptr;
        EXPECT_EQ(g_pd3dDevice->GetRenderTarget(0, &surface), S_OK);
        if (surface == nullptr) return pixels;
        D3DLOCKED_RECT locked{};
        EXPECT_EQ(surface->LockRect(&locked, nullptr, D3DLOCK_READONLY), S_OK);
        for (int y = 0; y < 600; ++y) {
            // Rows are copied one by one, since the pitch is given in bytes and may be wider than
            // 800 pixels.
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(locked.pBits) +
                                                                     y * locked.Pitch);
            std::copy(row, row + 800, pixels.begin() + y * 800);
        }
        surface->UnlockRect();
        // GetRenderTarget adds a reference to the surface, which has to be given back, and only
        // after the unlock.
        surface->Release();
        return pixels;
    }
    static std::uint32_t Pixel(const std::vector<std::uint32_t>& p, int x, int y)
    {
        // Forces the alpha to full, so that comparisons look at the colour alone and not at what
        // blending left in the alpha channel.
        return p[y * 800 + x] | 0xFF000000u;
    }

    static fs::path s_Dir;
    ScreenBase m_Screen;
};

// The static member needs this one definition outside the class, as it is not declared inline.
fs::path SpriteDevice::s_Dir;

// Checks position and texture coordinates against the given values, and the fixed part of each
// fresh vertex: depth 0, normal towards +z and full white, which leaves the picture's colour
// unchanged.
void ExpectVertex(const DirectxVertex& v, float x, float y, float tu, float tv)
{
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_EQ(v.z, 0.0f);
    EXPECT_FLOAT_EQ(v.tu1, tu);
    EXPECT_FLOAT_EQ(v.tv1, tv);
    EXPECT_EQ(v.nz, 1.0f);
    EXPECT_EQ(v.color, 0xFFFFFFFFu);
}

TEST_F(SpriteDevice, FramesOfASheetInALargerTexture)
{
    Sprite s;
    // The picture of 200 x 100 holds 4 x 2 frames of 50 x 50. It lies in a texture of 256 x 128,
    // so its right and lower edges are at 200/256 and 100/128 and not at 1.
    ASSERT_TRUE(s.LoadSprite2D(50, 50, "bilder/frames_200x100.png", kKey));
    EXPECT_EQ(s.i_NumFrames, 8u);
    EXPECT_EQ(s.i_Cells, 1u);
    // Each frame has 4 vertices and 6 indices: 8 * 4 = 32 and 8 * 6 = 48. Frame 5 therefore starts
    // at vertex 20 and index 30.
    ASSERT_EQ(s.m_Objekt.i_count, 32u);
    ASSERT_EQ(s.m_Objekt.i_countIndex, 48u);
    // Frame 5: column 1, row 1; du = 200/256/4, dv = 100/128/2.
    const DirectxVertex* v = s.m_Objekt.points + 20;
    ExpectVertex(v[0], 0, 0, 0.1953125f, 0.390625f);
    ExpectVertex(v[1], 50, 0, 0.390625f, 0.390625f);
    ExpectVertex(v[2], 0, 50, 0.1953125f, 0.78125f);
    ExpectVertex(v[3], 50, 50, 0.390625f, 0.78125f);
    EXPECT_EQ(v[3].tu2, v[3].tu1);
    EXPECT_EQ(v[3].tv2, v[3].tv1);
    const WORD* run = s.m_Objekt.index + 30;
    // Two triangles share the diagonal from vertex 21 to 22 and turn opposite ways, which is why
    // culling is switched off in SetUp.
    EXPECT_EQ(std::vector<WORD>(run, run + 6), (std::vector<WORD>{20, 21, 22, 21, 22, 23}));

    s.SetFrame(5);
    s.SetPosition(100, 100);
    {
        // The inner scope ends the spying before the back buffer is read.
        Spy spy;
        Frame([&] { s.Draw(); });
        // Only the frame's own part of the buffers is drawn: two triangles from index 5 * 6 = 30.
        EXPECT_EQ(spy->draws, (std::vector<SpyDevice::DrawCall>{{30, 2}}));
    }
    // The view spans 0 .. 799 over 800 pixels, so a frame lands a shade right of and below
    // its position; look well inside and well outside.
    const std::vector<std::uint32_t> p = BackBuffer();
    EXPECT_EQ(Pixel(p, 102, 102), FrameColor(5));
    EXPECT_EQ(Pixel(p, 148, 148), FrameColor(5));
    EXPECT_EQ(Pixel(p, 153, 125), 0xFF000000u);
    EXPECT_EQ(Pixel(p, 125, 98), 0xFF000000u);
}

TEST_F(SpriteDevice, NarrowImageIsSharedOutOverItsColumns)
{
    Sprite s;
    ASSERT_TRUE(s.LoadSprite2D(50, 50, "bilder/breit_130x50.png", kKey));
    // 130 / 50 leaves two whole frames, and the 130 columns are then shared out evenly, 65 to
    // each.
    EXPECT_EQ(s.i_NumFrames, 2u);
    // Vertex 1 is the right edge of frame 0 and vertex 5 that of frame 1, each divided by the
    // texture's width of 256.
    EXPECT_FLOAT_EQ(s.m_Objekt.points[1].tu1, 65.0f / 256.0f);
    EXPECT_FLOAT_EQ(s.m_Objekt.points[5].tu1, 130.0f / 256.0f);
    Frame([&] {
        s.SetPosition(0, 0);
        s.Draw();
        s.SetFrame(1);
        s.SetPosition(100, 0);
        s.Draw();
    });
    // Frame 0 shows image columns 0 .. 64 only (red, the green one at most once), frame 1
    // columns 65 .. 129 only (blue): split at 50 pixels, frame 1 would start in red.
    const std::vector<std::uint32_t> p = BackBuffer();
    // 65 image columns are squeezed into 50 screen pixels, so single columns may be left out, the
    // green one among them.
    int red = 0, green = 0, blue = 0;
    for (int x = 0; x < 75; ++x) {
        const std::uint32_t c = Pixel(p, x, 10);
        // A comparison counts as 0 or 1, so the sums are numbers of pixels.
        red += c == 0xFFFF0000u;
        green += c == 0xFF00FF00u;
        EXPECT_TRUE(c == 0xFFFF0000u || c == 0xFF00FF00u || c == 0xFF000000u) << "x " << x << ": " << std::hex << c;
    }
    for (int x = 75; x < 200; ++x) {
        const std::uint32_t c = Pixel(p, x, 10);
        blue += c == 0xFF0000FFu;
        EXPECT_TRUE(c == 0xFF0000FFu || c == 0xFF000000u) << "x " << x << ": " << std::hex << c;
    }
    // The limits leave room for a pixel or two at the frame's edges, where the view does not fall
    // exactly on whole pixels.
    EXPECT_GE(red, 48);
    EXPECT_LE(green, 1);
    EXPECT_GE(blue, 49);
}

TEST_F(SpriteDevice, GridMeshCellsByWholePixels)
{
    Sprite s;
    ASSERT_TRUE(s.LoadSprite2DGrid(640, 560, "bilder/hintergrund_640x560.png", kKey, 5));
    EXPECT_EQ(s.i_NumFrames, 1u);
    // The count is for one side: 5 x 5 cells make 25, with 100 vertices and 150 indices.
    EXPECT_EQ(s.i_Cells, 5u);
    ASSERT_EQ(s.m_Objekt.i_count, 100u);
    ASSERT_EQ(s.m_Objekt.i_countIndex, 150u);
    // Cell (1, 0) is cell 5: vertices 20 .. 23, indices 30 .. 35.
    const DirectxVertex* v = s.m_Objekt.points + 20;
    // A cell is 640 / 5 = 128 wide and 560 / 5 = 112 high. In the texture of 1024 x 1024 that is
    // 0.125 and 0.109375.
    ExpectVertex(v[0], 0, 112, 0, 0.109375f);
    ExpectVertex(v[1], 128, 112, 0.125f, 0.109375f);
    ExpectVertex(v[2], 0, 224, 0, 0.21875f);
    ExpectVertex(v[3], 128, 224, 0.125f, 0.21875f);
    const WORD* run = s.m_Objekt.index + 30;
    EXPECT_EQ(std::vector<WORD>(run, run + 6), (std::vector<WORD>{20, 21, 22, 21, 22, 23}));
    Spy spy;
    s.DrawGrid();
    // The whole grid goes out in a single draw of 25 * 2 triangles from the first index.
    EXPECT_EQ(spy->draws, (std::vector<SpyDevice::DrawCall>{{0, 50}}));
}

TEST_F(SpriteDevice, GridFarCornerFollowsTheWholeCellSize)
{
    struct Case {
        UINT cells;
        float farX, farY;
    };
    // The cell size is cut to whole pixels: 640 / 15 gives 42 and 560 / 15 gives 37, so the last
    // corner lies at (630, 555) and not at (640, 560). The other counts divide without a rest.
    const Case cases[] = {{15, 630, 555}, {16, 640, 560}, {5, 640, 560}, {1, 640, 560}};
    for (const Case& c : cases) {
        Sprite s;
        ASSERT_TRUE(s.LoadSprite2DGrid(640, 560, "bilder/hintergrund_640x560.png", kKey, c.cells));
        ASSERT_EQ(s.m_Objekt.i_count, 4 * c.cells * c.cells);
        // The last vertex is the lower right corner of the last cell, and so the far corner of the
        // grid.
        const DirectxVertex& last = s.m_Objekt.points[s.m_Objekt.i_count - 1];
        EXPECT_EQ(last.x, c.farX) << c.cells << " cells";
        EXPECT_EQ(last.y, c.farY) << c.cells << " cells";
        // The texture still spans the whole frame.
        EXPECT_FLOAT_EQ(last.tu1, 0.625f) << c.cells << " cells";
        // 560 / 1024, as 640 / 1024 = 0.625 across: cutting the cell size shortens the mesh but
        // not the part of the picture it shows.
        EXPECT_FLOAT_EQ(last.tv1, 0.546875f) << c.cells << " cells";
    }
}

TEST_F(SpriteDevice, RotatedFrameTurnsAboutItsCentre)
{
    Sprite s;
    ASSERT_TRUE(s.LoadSprite2D(40, 20, "bilder/frames_200x100.png", kKey));
    s.SetFrame(0);
    s.SetPosition(100, 100);
    s.SetRotation(kPi / 2);
    {
        Spy spy;
        Frame([&] { s.Draw(); });
        // Uses the matrix that really reached the device during the draw, not the one kept in the
        // sprite.
        const D3DXVECTOR3 corner = Transform(spy->world, 0, 0);
        EXPECT_NEAR(corner.x, 130.0f, 1e-4f);
        EXPECT_NEAR(corner.y, 90.0f, 1e-4f);
    }
    // Now 20 wide and 40 high about (120, 110).
    const std::vector<std::uint32_t> p = BackBuffer();
    EXPECT_EQ(Pixel(p, 112, 92), FrameColor(0));
    EXPECT_EQ(Pixel(p, 127, 127), FrameColor(0));
    // x = 105 and x = 135 lie inside the unturned frame, which goes from 100 to 140, but outside
    // the turned one, from 110 to 130.
    EXPECT_EQ(Pixel(p, 105, 110), 0xFF000000u);
    EXPECT_EQ(Pixel(p, 135, 110), 0xFF000000u);
}

TEST_F(SpriteDevice, ColourReachesEveryFrameAndStaysOverFrameChanges)
{
    Sprite s;
    ASSERT_TRUE(s.LoadSprite2D(50, 50, "bilder/frames_200x100.png", kKey));
    // Set before the frame is chosen: the colour is written into the vertices of the eight frames,
    // so a later SetFrame cannot lose it.
    s.SetColor(0x99FFFFFF);
    for (UINT i = 0; i < s.m_Objekt.i_count; ++i) ASSERT_EQ(s.m_Objekt.points[i].color, 0x99FFFFFFu) << "vertex " << i;
    s.SetFrame(3);
    Frame([&] { s.Draw(); });
    // 60 % of the frame's colour over black.
    const std::uint32_t c = Pixel(BackBuffer(), 10, 10), want = FrameColor(3);
    // 0x99 is 153 of 255, or 60 %. Red of frame 3 is 40 + 25 * 3 = 115 and comes out near 69. A
    // difference of 2 is allowed for rounding in the blending.
    for (int shift : {16, 8, 0}) {
        const int got = int(c >> shift & 0xFF), full = int(want >> shift & 0xFF);
        EXPECT_NEAR(got, full * 153 / 255, 2) << "channel at bit " << shift;
    }
}

TEST_F(SpriteDevice, NothingIsDrawnWithoutMaterialOrBeyondTheFrames)
{
    // Never loads a picture, so it has neither material nor vertices when it is asked to draw.
    Sprite never;
    Sprite s;
    ASSERT_TRUE(s.LoadSprite2D(50, 50, "bilder/frames_200x100.png", kKey));
    Spy spy;
    never.Draw();
    never.DrawGrid();
    // The sheet has the frames 0 to 7, so 8 is the first number beyond them.
    s.SetFrame(8);
    s.Draw();
    s.DrawGrid();
    // Goes back to a valid frame, so that after FreeMaterial only the missing material can stop
    // the draw.
    s.SetFrame(7);
    s.FreeMaterial();
    EXPECT_EQ(s.p_Material, nullptr);
    s.Draw();
    EXPECT_TRUE(spy->draws.empty());
}

TEST_F(SpriteDevice, PictureWithoutAWholeFrameLoadsButDrawsNothing)
{
    struct Case {
        UINT w, h, cells;
        UINT frames;
    };
    // The picture is 200 x 100, so a frame 300 wide or 120 high does not fit once. Sizes of 0 must
    // not lead to a division by zero. With 0 cells the eight frames are still counted, but they
    // have no mesh.
    const Case cases[] = {{300, 50, 1, 0}, {50, 120, 1, 0}, {0, 50, 1, 0}, {50, 0, 3, 0}, {50, 50, 0, 8}};
    for (const Case& c : cases) {
        Sprite s;
        ::testing::internal::CaptureStderr();  // the empty buffers are reported by the object
        EXPECT_TRUE(s.LoadSprite2DGrid(c.w, c.h, "bilder/frames_200x100.png", kKey, c.cells));
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(s.i_NumFrames, c.frames) << c.w << " x " << c.h << ", " << c.cells << " cells";
        Spy spy;
        s.SetFrame(0);
        // Colouring runs over the vertices, so an empty list has to pass here as well.
        s.SetColor(0x80FFFFFF);
        s.DrawGrid();
        // A draw call may still be made, as long as it asks for no triangles.
        for (const SpyDevice::DrawCall& d : spy->draws) EXPECT_EQ(d.primitiveCount, 0u);
    }
}

TEST_F(SpriteDevice, FlatSpriteDrawnAsGridIsTheSameDraw)
{
    Sprite s;
    ASSERT_TRUE(s.LoadSprite2D(50, 50, "bilder/frames_200x100.png", kKey));
    s.SetFrame(6);
    Spy spy;
    s.Draw();
    s.DrawGrid();
    // A flat sprite is a grid of one cell, so both ways draw frame 6 from index 6 * 6 = 36 with
    // two triangles.
    EXPECT_EQ(spy->draws, (std::vector<SpyDevice::DrawCall>{{36, 2}, {36, 2}}));
}

TEST_F(SpriteDevice, FailedLoadKeepsTheOldFramesAndReports)
{
    Sprite s;
    ASSERT_TRUE(s.LoadSprite2D(50, 50, "bilder/frames_200x100.png", kKey));
    s.SetFrame(5);
    s.SetPosition(30, 40);
    // Reported to the debugger output; stderr has the loader's one line naming the file.
    platform_debug_reports().clear();
    // Asks for another frame size as well, so that the old count of 8 frames afterwards cannot
    // come from the new values.
    EXPECT_FALSE(s.LoadSprite2D(20, 30, "bilder/fehlt.png", kKey));
    const std::string out = platform_debug_reports();
    EXPECT_NE(out.find("ERROR IN:DirectxMaterial::LoadMaterial (Fehler beim Laden der Textur)\n"), std::string::npos);
    EXPECT_NE(out.find("ERROR IN:DirectxMaterial::LoadSprite2D (Fehler bei Laden der Grafik\n"), std::string::npos);
    EXPECT_EQ(s.i_NumFrames, 8u);
    // 8 frames of 4 vertices: the old mesh is still there and has not been emptied.
    EXPECT_EQ(s.m_Objekt.i_count, 32u);
    EXPECT_EQ(s.i_Frame, 5u);
    EXPECT_EQ(s.f_PosX, 0.0f);                         // cleared by the load ...
    EXPECT_EQ(s.m_Objekt.mat_Translation._41, 30.0f);  // ... while the drawing stays put
}

TEST_F(SpriteDevice, ReloadingReplacesTheMaterialAndKeepsFrameAndAnimation)
{
    Sprite s;
    ASSERT_TRUE(s.LoadSprite2D(50, 50, "bilder/frames_200x100.png", kKey));
    s.SetAnimation(false, -1, 0, 8, 10);
    s.SetFrame(5);
    // Taken after the first load, so it includes one material and one object. Reloads must come
    // back to this number.
    const int live = g_iInterfaceCount;
    for (int n = 0; n < 3; ++n) ASSERT_TRUE(s.LoadSprite2D(64, 64, "bilder/pfeil_64x64.png", kKey));
    EXPECT_EQ(g_iInterfaceCount, live);  // each old material went with its reload
    // The arrow sheet is 256 wide, which makes 4 frames of 64.
    EXPECT_EQ(s.i_NumFrames, 4u);
    // The frame number is kept although the new picture ends at frame 3. A draw would show nothing
    // until a valid frame is set.
    EXPECT_EQ(s.i_Frame, 5u);
    EXPECT_TRUE(s.b_AnimRunning);
    {
        // The inner scope destroys the sprite with picture, path and circles set, so its
        // destructor has each of them to clean up.
        Sprite other;
        other.LoadSprite2D(50, 50, "bilder/frames_200x100.png", kKey);
        const D3DXVECTOR3 path[2] = {{1, 1, 0}, {2, 2, 0}};
        other.SetPathAnimation(false, -1, path, 2, 10);
        other.SetKollision(70, false);
    }
    EXPECT_EQ(g_iInterfaceCount, live);  // a sprite takes its material and object with it
}

TEST_F(SpriteDevice, APictureThatDidNotLoadStillCollidesWithItsWholeFrame)
{
    // A key cut short, say: the level must stay winnable, it only looks wrong.
    fs::create_directories(s_Dir / "bilder");
    // Begins with the true PNG signature, so the file is recognised as a picture and fails only
    // while it is being read.
    std::ofstream(s_Dir / "bilder" / "kaputt.png", std::ios::binary) << "\x89PNG\r\n\x1a\n cut short";
    for (const char* file : {"bilder/kaputt.png", "bilder/fehlt.png"}) {
        Sprite s;
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(s.LoadSprite2D(20, 30, file, kKey)) << file;
        ::testing::internal::GetCapturedStderr();
        // The frame size is taken over even though the load fails, and the rectangle test needs
        // nothing else from the picture.
        EXPECT_EQ(s.i_FrameWidth, 20u) << file;
        EXPECT_EQ(s.i_FrameHeight, 30u) << file;
        s.SetPosition(100, 100);
        // At (100, 100) a frame of 20 x 30 covers 100 to 119 across and 100 to 129 down. The first
        // dot lies on its last pixel, the other two one pixel past it.
        const Rechteck inside(119, 129, 1, 1), beside(120, 100, 1, 1), below(100, 130, 1, 1);
        EXPECT_TRUE(s.TestKollision(inside.s, 6)) << file << ": the far corner of the frame";
        EXPECT_FALSE(s.TestKollision(beside.s, 6)) << file;
        EXPECT_FALSE(s.TestKollision(below.s, 6)) << file;
    }
}

// ---- Collision circles ---------------------------------------------------------------------

TEST_F(SpriteDevice, DiscFrameGetsFittedCirclesAndAnEmptyFrameNone)
{
    Sprite s;
    ASSERT_TRUE(s.LoadSprite2D(40, 40, "bilder/scheibe_40x40.png", kKey));
    ASSERT_EQ(s.i_NumFrames, 2u);
    // Builds the circles for each frame from the picture's pixels, so the sprite must be loaded
    // first. The false chooses the quick fitting, not the exhaustive one.
    ASSERT_TRUE(s.SetKollision(70.0f, false));
    ASSERT_NE(s.p_Kollision, nullptr);

    // Circle 0 is the bounding circle of the visible pixels, and circle 1 is the first of those
    // fitted inside.
    const KollisionKreis* disc = s.p_Kollision[0].kreis;
    EXPECT_TRUE(disc[0].valid);
    EXPECT_NEAR(disc[0].radius, 18.0f, 1.0f);
    EXPECT_NEAR(disc[0].x, 20.0f, 1.0f);
    EXPECT_NEAR(disc[0].y, 20.0f, 1.0f);
    // Radius 24 cells would reach the mask's edge; 23 cells of 0.8 pixels fit.
    EXPECT_TRUE(disc[1].valid);
    EXPECT_FLOAT_EQ(disc[1].radius, 23 * 0.8f);
    EXPECT_NEAR(disc[1].x, 20.0f, 1.0f);
    EXPECT_NEAR(disc[1].y, 20.0f, 1.0f);

    const KollisionKreis* leer = s.p_Kollision[1].kreis;
    EXPECT_TRUE(leer[0].valid);
    // The circle of an empty frame counts as valid but has no size. The fitted ones after it are
    // marked invalid.
    EXPECT_EQ(leer[0].radius, 0.0f);
    for (int i = 1; i < KollisionFrame::KREISE; ++i) EXPECT_FALSE(leer[i].valid) << "circle " << i;
}

TEST_F(SpriteDevice, ExhaustiveFittingFindsOneCircleForOneDisc)
{
    Sprite s;
    ASSERT_TRUE(s.LoadSprite2D(40, 40, "bilder/scheibe_40x40.png", kKey));
    ASSERT_TRUE(s.SetKollision(70.0f, true));
    const KollisionKreis* k = s.p_Kollision[0].kreis;
    // The scan tries whole-cell centres, largest radius first: 24 cells about cell (25, 25)
    // lies inside the mask and is solid enough.
    EXPECT_TRUE(k[1].valid);
    // 24 * 0.8 is 19.2 pixels, more than the disc's 18. The disc fills about 88 % of that circle,
    // so a fitted circle may reach a little past the picture.
    EXPECT_FLOAT_EQ(k[1].radius, 24 * 0.8f);
    // Cell 25 times 0.8 pixels is exactly 20, the middle of the frame.
    EXPECT_FLOAT_EQ(k[1].x, 20.0f);
    EXPECT_FLOAT_EQ(k[1].y, 20.0f);
    // Nothing solid is left outside the first circle.
    for (int i = 2; i < KollisionFrame::KREISE; ++i) EXPECT_FALSE(k[i].valid) << "circle " << i;
}

TEST_F(SpriteDevice, CircleModesFollowThePositions)
{
    Sprite a, b;
    ASSERT_TRUE(a.LoadSprite2D(40, 40, "bilder/scheibe_40x40.png", kKey));
    ASSERT_TRUE(b.LoadSprite2D(40, 40, "bilder/scheibe_40x40.png", kKey));
    ASSERT_TRUE(a.SetKollision(70.0f, false));
    ASSERT_TRUE(b.SetKollision(70.0f, false));
    // The first sprite stays here, and only the second one moves through the cases.
    a.SetPosition(100, 100);
    struct Case {
        float bx, by;
        bool overlap;
    };
    // The bounding circles (radius 18.23) meet 36.46 pixels apart; the centre circles (18.4)
    // would still meet at 36.6, but every circle mode asks the bounding circles first.
    const Case cases[] = {{130, 100, true},  {136, 100, true}, {136.6f, 100, false},
                          {200, 100, false}, {100, 60, false}, {125, 125, true}};
    // With equal frames the distance of the centres is that of the positions: 36 is below 36.46
    // and meets, 36.6 is above it and does not. Diagonally (25, 25) gives about 35.4, which still
    // meets.
    for (const Case& c : cases) {
        b.SetPosition(c.bx, c.by);
        for (int mode : {0, 1, 2}) {
            EXPECT_EQ(a.TestKollision(b, mode), c.overlap) << "mode " << mode << ", B at " << c.bx << ", " << c.by;
            EXPECT_EQ(b.TestKollision(a, mode), c.overlap) << "mode " << mode << ", asked the other way";
        }
    }
    // The empty frame has no circles to meet.
    b.SetPosition(100, 100);
    // Frame 1 holds only the key colour. Even at the same position as the disc it must not be hit
    // in the modes that ask the fitted circles.
    b.SetFrame(1);
    EXPECT_FALSE(a.TestKollision(b, 1));
    EXPECT_FALSE(a.TestKollision(b, 2));
}

TEST_F(SpriteDevice, WithoutATextureThereAreNoCirclesToMeet)
{
    Sprite good, broken;
    ASSERT_TRUE(good.LoadSprite2D(40, 40, "bilder/scheibe_40x40.png", kKey));
    ASSERT_TRUE(good.SetKollision(70.0f, false));
    // Loads a good picture first, so that the failed load after it leaves a sprite that had a
    // texture once and has lost it.
    ASSERT_TRUE(broken.LoadSprite2D(40, 40, "bilder/scheibe_40x40.png", kKey));
    platform_debug_reports().clear();
    broken.LoadSprite2D(40, 40, "bilder/fehlt.png", kKey);
    EXPECT_FALSE(broken.SetKollision(70.0f, false));
    const std::string out = platform_debug_reports();
    EXPECT_NE(out.find("ERROR IN:Sprite2D::SetKollision (Fehler Locken der Textur)\n"), std::string::npos) << out;
    // The list of circles exists even though building them failed, so a test for null alone would
    // not tell the two states apart.
    ASSERT_NE(broken.p_Kollision, nullptr);
    // The circle modes and mode 5 are asked from both sides, and a sprite without a texture must
    // not be hit in any of them.
    for (int mode : {0, 1, 2, 5}) {
        EXPECT_FALSE(good.TestKollision(broken, mode)) << "mode " << mode;
        EXPECT_FALSE(broken.TestKollision(good, mode)) << "mode " << mode;
    }
    // Here the list itself was never made, which is the other way of having no circles.
    Sprite none;  // never built any circles
    EXPECT_FALSE(good.TestKollision(none, 0));
}

// ---- A whole scene -------------------------------------------------------------------------

TEST_F(SpriteDevice, SceneWithARotatedScaledTintedAnimatedSprite)
{
    Sprite hintergrund, pfeil, gerade, laeufer;
    // 640 x 560 at (80, 20) leaves a black border on the screen, which the pixel checks at the end
    // use.
    ASSERT_TRUE(hintergrund.LoadSprite2DGrid(640, 560, "bilder/hintergrund_640x560.png", kKey, 5));
    hintergrund.SetFrame(0);
    hintergrund.SetPosition(80, 20);

    ASSERT_TRUE(pfeil.LoadSprite2D(64, 64, "bilder/pfeil_64x64.png", kKey));
    pfeil.SetPosition(300, 200);
    pfeil.SetScale(2, 2);
    pfeil.SetRotation(kPi / 6);
    pfeil.SetColor(0xB0FF8080);
    ASSERT_TRUE(pfeil.SetAnimation(false, -1, 0, 4, 50));

    ASSERT_TRUE(gerade.LoadSprite2D(64, 64, "bilder/pfeil_64x64.png", kKey));
    gerade.SetFrame(3);
    gerade.SetPosition(120, 420);

    ASSERT_TRUE(laeufer.LoadSprite2D(50, 50, "bilder/frames_200x100.png", kKey));
    const std::vector<D3DXVECTOR3> weg = Punkte(30);
    laeufer.SetPathAnimation(false, -1, weg.data(), 30, 10);

    // Two frame steps: the arrow shows frame 2 (green); the walker is at point 2.
    for (int n = 0; n < 2; ++n) {
        // 51 ms are more than one interval for both, but a late step is not caught up: the walker
        // with its 10 ms also moves one point a round.
        platform_clock_advance_ms(51);
        pfeil.Animate();
        laeufer.Animate();
    }
    ASSERT_EQ(pfeil.i_Frame, 2u);
    // Point 2 is (20, 10), so the walker is drawn at (580, 410), clear of the two arrows.
    laeufer.SetPosition(laeufer.f_PosX + 560, laeufer.f_PosY + 400);

    // Drawn from back to front: the background has to come first, or it would cover the sprites.
    Frame([&] {
        hintergrund.DrawGrid();
        gerade.Draw();
        pfeil.Draw();
        laeufer.Draw();
    });
    const std::vector<std::uint32_t> p = BackBuffer();

    // Save the picture for a look.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(p.data()), 800, 600, 32, 800 * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(shot, nullptr);
    // Lies outside the suite's own folder and so is still there after the clean-up. A later run
    // writes over it.
    const fs::path file = fs::temp_directory_path() / "tromsel_sprite_scene.png";
    EXPECT_EQ(IMG_SavePNG(shot, file.string().c_str()), 0);
    // The surface only wraps the pixels in p and does not own them, so freeing it leaves p usable
    // for the checks below.
    SDL_FreeSurface(shot);
    std::printf("scene picture: %s\n", file.string().c_str());

    // Outside the background the screen stays black; inside it shows the checker.
    EXPECT_EQ(Pixel(p, 40, 10), 0xFF000000u);
    // (20, 20) inside the background lies in its first square, which is light.
    EXPECT_EQ(Pixel(p, 100, 40), 0xFF6080B0u);
    // The untouched arrow: key colour transparent, shaft in its colour.
    EXPECT_EQ(Pixel(p, 122, 424), 0xFF304060u);
    // Column 20, row 32 of the arrow is in its shaft, and frame 3 has the blue colour.
    EXPECT_EQ(Pixel(p, 120 + 20, 420 + 32), 0xFF40C0FFu);
    // The turned arrow's shaft centre, (23, 32) of the frame: scaled to (46, 64), turned by 30
    // degrees about (32, 32), moved to (300, 200). Green tinted by (1, 0.5, 0.5) at alpha 0xB0.
    const float c = std::cos(kPi / 6), sn = std::sin(kPi / 6);
    // The distances of the scaled point from the centre of the unscaled frame, 14 and 32, because
    // scaling starts at the top-left corner but turning uses the frame's centre.
    const float dx = 46 - 32, dy = 64 - 32;
    // Across this gives 332 + 12.1 - 16 and down 232 + 7 + 27.7, so the pixel read is (328, 266).
    const int sx = int(300 + 32 + dx * c - dy * sn), sy = int(200 + 32 + dx * sn + dy * c);
    const std::uint32_t shaft = Pixel(p, sx, sy);
    // The background there is light, 0x6080B0. Red becomes 64 * 0.69 + 96 * 0.31, about 74 and
    // below 0x60. Green is halved to 128 by the tint and meets 128 behind it, so it stays above.
    // Without the arrow red would be 0x60 itself and this check would fail.
    EXPECT_LT(int(shaft >> 16 & 0xFF), 0x60) << std::hex << shaft;
    EXPECT_GT(int(shaft >> 8 & 0xFF), 0x60) << std::hex << shaft;
}

}  // namespace
