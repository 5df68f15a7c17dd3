// The graphics classes over the device: the live-instance count and the device's life, the
// start sequences and their failures, materials and texture slots, vertex and index buffers
// with their checks, the matrix functions, lights, and the screen text.
#include "harness_run.h"

#include "gfx/directx_interface.h"
#include "gfx/errors.h"
#include "gfx/light.h"
#include "gfx/material.h"
#include "gfx/objekt.h"
#include "platform/window_internal.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

// Runs f and returns what it wrote to the debugger output and the message boxes it showed.
std::string Reports(const std::function<void()>& f)
{
    // Clearing first drops whatever earlier code reported, so the text returned belongs to f
    // alone. The log is shared, so a Reports call inside f would wipe what the outer one had
    // gathered.
    platform_debug_reports().clear();
    f();
    return platform_debug_reports();
}

// What ErrorBox reports for a text: the debugger line, then the message box.
std::string Box(const std::string& text) { return "ERROR IN:" + text + "\n[Error] " + text + "\n"; }

// Some wrappers outlive every test (the game's own); these tests count from zero by putting
// them aside for the test's duration.
class FromZero {
public:
    // Wrappers made after this are numbered from 1, and the last of them to go brings the count
    // back to 0, which is when the device is released. With the saved count left in place that
    // moment would not come during the test.
    FromZero() : m_Saved(g_iInterfaceCount) { g_iInterfaceCount = 0; }
    ~FromZero()
    {
        // This overwrites the count instead of adding to it, so wrappers made in between must be
        // gone by now. The tests declare FromZero ahead of their wrappers, so C++ destroys those
        // first.
        g_iInterfaceCount = m_Saved;
        // Faults are global and would carry over into later tests. Resetting them in the
        // destructor also covers a test that returns early from a failed ASSERT.
        d3d9_test_faults() = {};
    }

private:
    int m_Saved;
};

TEST(Errors, OutWritesTheDebuggerLineAndBoxAddsTheMessageBox)
{
    // Starts as true so that the false expected below can only come from the call. ErrorOut and
    // ErrorBox both return false, which lets a failing method report and return in one statement.
    bool result = true;
    EXPECT_EQ(Reports([&] { result = ErrorOut("Sprite::X (y)"); }), "ERROR IN:Sprite::X (y)\n");
    EXPECT_FALSE(result);
    EXPECT_EQ(Reports([&] { result = ErrorBox("Sprite::X (y)"); }), Box("Sprite::X (y)"));
    EXPECT_FALSE(result);
}

TEST(Interface, ConstructionCountsAndSetsTheCreationParameters)
{
    FromZero zero;
    DirectXinterface a;
    DirectxView b;
    EXPECT_EQ(a.i_Instanz, 1);
    EXPECT_EQ(b.i_Instanz, 2);
    EXPECT_EQ(g_iInterfaceCount, 2);
    EXPECT_EQ(a.m_DevType, D3DDEVTYPE_HAL);
    EXPECT_EQ(a.m_Verhalten, 0x40u);
    EXPECT_EQ(a.m_d3dpp.BackBufferCount, 1u);
    EXPECT_EQ(a.m_d3dpp.SwapEffect, D3DSWAPEFFECT_DISCARD);
    EXPECT_EQ(a.m_d3dpp.AutoDepthStencilFormat, D3DFMT_D16);
    EXPECT_EQ(a.m_d3dpp.Flags, 2u);
    EXPECT_EQ(a.m_d3dpp.Windowed, FALSE);
    EXPECT_EQ(a.m_pBackBuffer, nullptr);
}

TEST(Interface, TheDeviceStaysUntilTheLastWrapperIsGone)
{
    FromZero zero;
    // The wrappers are on the heap so that the test chooses the order in which they go. The one
    // that started the device is deleted first, which shows that the count decides over the
    // device's life and not its creator.
    auto* screen = new ScreenBase;
    ASSERT_TRUE(screen->b_CreateD3Dobject());
    ASSERT_TRUE(screen->StartFenster(nullptr));
    auto* material = new DirectxMaterial;
    auto* objekt = new Directx3DObjekt;
    {
        DirectxLight extra;  // one more made and gone while others live
    }
    EXPECT_NE(g_pd3dDevice, nullptr);
    delete screen;
    delete objekt;
    EXPECT_NE(g_pd3dDevice, nullptr);
    EXPECT_NE(g_pD3D, nullptr);
    delete material;
    EXPECT_EQ(g_pd3dDevice, nullptr);
    EXPECT_EQ(g_pD3D, nullptr);
    // Both globals are already null here, so KillDevice has to cope with having nothing to
    // release.
    DirectXinterface::KillDevice();  // twice is harmless
}

TEST(Interface, StartsAndTheirFailures)
{
    struct Case {
        const char* name;
        D3D9TestFaults faults;
        bool fullScreen;
        const char* report;  // null: the start succeeds
        DWORD behaviour;     // vertex processing the device was made with
    };
    const Case cases[] = {
        {"window", {}, false, nullptr, 0x40},
        {"full screen", {}, true, nullptr, 0x40},
        {"software fallback", {.noHardwareDevice = true}, false, nullptr, 0x20},
        {"no display mode", {.noDisplayMode = true}, false, "DirectXinterface::b_Initialisieren", 0x40},
        {"no device",
         {.noHardwareDevice = true, .noSoftwareDevice = true},
         true,
         "DirectXinterface::b_Initialisieren (CreateDevice FAIL)",
         0x20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row, so one row's faults and count cannot reach the next. It stands
        // outside the inner block because the screen must be destroyed while the zeroed count is
        // still in force.
        FromZero zero;
        {
            ScreenBase screen;
            ASSERT_TRUE(screen.b_CreateD3Dobject());
            // Set after b_CreateD3Dobject has succeeded, so the fault hits the start itself and
            // not the creation of the Direct3D object.
            d3d9_test_faults() = c.faults;
            bool started = false;
            const std::string out = Reports([&] {
                started = c.fullScreen ? screen.StartVollbild(nullptr, 800, 600) : screen.StartFenster(nullptr);
            });
            EXPECT_EQ(started, c.report == nullptr);
            EXPECT_EQ(out, c.report ? Box(c.report) : "");
            // A failed start gives up the Direct3D object along with the device, even though the
            // screen still lives. A new attempt needs b_CreateD3Dobject again, since
            // b_Initialisieren refuses a null g_pD3D.
            if (c.report) {
                EXPECT_EQ(g_pd3dDevice, nullptr);
                EXPECT_EQ(g_pD3D, nullptr);
            } else {
                // m_Verhalten shows which attempt made the device: it stays 0x40 when the hardware
                // device is granted and has become 0x20 when only the software one is.
                EXPECT_EQ(screen.m_Interface.m_Verhalten, c.behaviour);
            }
        }
        // For the starts that succeeded, this shows that the end of the screen's scope released
        // the device.
        EXPECT_EQ(g_pd3dDevice, nullptr);
    }
}

TEST(Interface, DefaultStatesOfTheTwoStartModes)
{
    struct Case {
        bool fullScreen;
        DWORD lighting, cull;
    };
    // A window start lights the scene and culls counterclockwise faces, while a full screen start
    // turns both off. Depth test, alpha blending and the texture stage are expected to be the same
    // in both.
    for (const Case c : {Case{false, TRUE, D3DCULL_CCW}, Case{true, FALSE, D3DCULL_NONE}}) {
        FromZero zero;
        ScreenBase screen;
        ASSERT_TRUE(screen.b_CreateD3Dobject());
        ASSERT_TRUE(c.fullScreen ? screen.StartVollbild(nullptr, 800, 600) : screen.StartFenster(nullptr));
        // The lambda returns a value, so it has to use EXPECT: a gtest ASSERT returns without one
        // and would not compile here.
        auto state = [](D3DRENDERSTATETYPE s) {
            DWORD v = 0;
            EXPECT_EQ(g_pd3dDevice->GetRenderState(s, &v), S_OK);
            return v;
        };
        EXPECT_EQ(state(D3DRS_LIGHTING), c.lighting);
        EXPECT_EQ(state(D3DRS_CULLMODE), c.cull);
        EXPECT_EQ(state(D3DRS_ZENABLE), DWORD(TRUE));
        EXPECT_EQ(state(D3DRS_ALPHABLENDENABLE), DWORD(TRUE));
        EXPECT_EQ(state(D3DRS_SRCBLEND), DWORD(D3DBLEND_SRCALPHA));
        EXPECT_EQ(state(D3DRS_DESTBLEND), DWORD(D3DBLEND_INVSRCALPHA));
        // The ambient colour is pinned down for the window start only; a full screen start may
        // leave it at another value without failing here.
        if (!c.fullScreen) {
            EXPECT_EQ(state(D3DRS_AMBIENT), 0xFFFFFFFFu);
        }
        DWORD op = 0, arg2 = 0;
        g_pd3dDevice->GetTextureStageState(0, D3DTSS_ALPHAOP, &op);
        g_pd3dDevice->GetTextureStageState(0, D3DTSS_ALPHAARG2, &arg2);
        EXPECT_EQ(op, DWORD(D3DTOP_MODULATE));
        EXPECT_EQ(arg2, D3DTA_DIFFUSE);
    }
}

TEST(Interface, ReportsWithoutADevice)
{
    FromZero zero;
    // Nothing in this test creates a Direct3D object or starts a device, so the calls below meet
    // null globals and must report that instead of using them.
    ScreenBase screen;
    DirectxMaterial material;
    Directx3DObjekt objekt;
    DirectxLight light;
    struct Case {
        std::function<bool()> call;
        const char* report;
    };
    const Case cases[] = {
        {[&] { return screen.m_Interface.SetRenderState(D3DRS_LIGHTING, TRUE); },
         "DirectxInterface::SetRenderState (g_pd3dDevice==NULL)"},
        {[&] { return screen.SetKamera(800, 600); }, "DirectxView::SetOrthoProjektion (g_pd3dDevice==NULL)"},
        {[&] { return screen.m_Interface.b_Initialisieren(nullptr); },
         "DirectXinterface::b_Initialisieren (g_pD3D=NULL)"},
        {[&] { return material.SetMaterial(true); }, "DirectxMaterial::SetMaterial"},
        {[&] { return material.KillTexture(0); }, "DirectxMaterial::KillTexture"},
        {[&] { return light.SwitchLight(true); }, "DirectxLight::SwitchLight"},
        {[&] {
             // Without a vertex array CreateVertexBuffer would stop at its earlier check with the
             // report "Vertexarray false". Making one first takes the call on to the step that
             // needs the device.
             objekt.NewVertexarray(4);
             return objekt.CreateVertexBuffer();
         },
         "Directx3DObjekt::CreateVertexBuffer() - Fehler beim Initalisieren des Vertextbuffers"},
    };
    for (const Case& c : cases) {
        bool result = true;
        EXPECT_EQ(Reports([&] { result = c.call(); }), Box(c.report));
        EXPECT_FALSE(result);
    }
    // The refused SwitchLight(true) above must not have marked the light as on, or b_An would
    // disagree with the device.
    EXPECT_FALSE(light.b_An);
    EXPECT_FALSE(screen.m_Interface.PrintText("x", 0, 0));
    // Comes last because it changes what the device layer does for all later calls; FromZero takes
    // it back when the test ends.
    d3d9_test_faults().noDirect3D = true;
    EXPECT_EQ(Reports([&] { EXPECT_FALSE(screen.b_CreateD3Dobject()); }), Box("DirectXinterface::b_CreateD3Dobject"));
}

// A device in window mode with the game's camera.
class Gfx : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Test processes run side by side: each writes its picture into its own folder.
        s_Dir = fs::temp_directory_path() / ("tromsel_gfx_test_" + std::to_string(::getpid()));
        fs::create_directories(s_Dir / "bilder");
        RemoveWhenPassed(s_Dir.string());
        // The sides differ, so swapped height and width show up, and neither is a power of two, so
        // the size of the image differs from the size of the texture made from it.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xFF336699u);
        IMG_SavePNG(s, (s_Dir / "bilder" / "bild_200x100.png").string().c_str());
        SDL_FreeSurface(s);
    }
    void SetUp() override
    {
        // The order matters: the start needs the Direct3D object and the camera needs the device.
        // gtest skips the test body when an ASSERT in SetUp fails, so the tests can use
        // g_pd3dDevice without checking it.
        platform_set_data_dir(s_Dir.string());
        ASSERT_TRUE(m_Screen.b_CreateD3Dobject());
        ASSERT_TRUE(m_Screen.StartFenster(nullptr));
        ASSERT_TRUE(m_Screen.SetKamera(800, 600));
    }
    void TearDown() override { platform_set_data_dir(""); }

    // Static because SetUpTestSuite runs once, before any fixture object exists, and the picture
    // it writes serves all tests of the suite.
    static fs::path s_Dir;
    // gtest builds a new fixture for each test and destroys it after the body's locals, so this
    // screen outlives the materials, objects and lights a test declares.
    ScreenBase m_Screen;
};
fs::path Gfx::s_Dir;

TEST_F(Gfx, RenderStateTheDeviceRefusesIsReported)
{
    bool result = true;
    // 7 lies outside the D3DCULL values 1 to 3, so the device itself refuses the call. The report
    // differs from the one for a missing device, which keeps the two causes apart.
    EXPECT_EQ(Reports([&] { result = m_Screen.m_Interface.SetRenderState(D3DRS_CULLMODE, 7); }),
              Box("DirectxInterface::SetRenderState (SetRenderState FAILED)"));
    EXPECT_FALSE(result);
}

TEST_F(Gfx, OrthoCameraMapsTheViewOntoThePicture)
{
    D3DMATRIX proj, view;
    g_pd3dDevice->GetTransform(D3DTS_PROJECTION, &proj);
    g_pd3dDevice->GetTransform(D3DTS_VIEW, &view);
    // With an identity view the projection alone places a point, so world x and y can be given
    // directly in picture coordinates.
    EXPECT_TRUE(D3DXMATRIX(view) == MatrixIdentity());
    // (0, 0, -10) -> (-1, 1, 0) and (799, 599, 10) -> (1, -1, 1)
    auto map = [&](float x, float y, float z) {
        // An orthographic matrix without rotation has only a scale and an offset per axis, so
        // these six entries are enough. For x the scale is 2/799 and the offset -1, which takes
        // 799 to 1; for z they are 1/20 and 0.5, which takes -10 to 0 and 10 to 1.
        return D3DXVECTOR3(x * proj._11 + proj._41, y * proj._22 + proj._42, z * proj._33 + proj._43);
    };
    const D3DXVECTOR3 a = map(0, 0, -10), b = map(799, 599, 10);
    EXPECT_FLOAT_EQ(a.x, -1);
    EXPECT_FLOAT_EQ(a.y, 1);
    EXPECT_FLOAT_EQ(a.z, 0);
    EXPECT_FLOAT_EQ(b.x, 1);
    EXPECT_FLOAT_EQ(b.y, -1);
    EXPECT_FLOAT_EQ(b.z, 1);
}

TEST_F(Gfx, MaterialLoadsAndReportsBothSizesHeightFirst)
{
    DirectxMaterial m;
    UINT h = 7, w = 7;
    // The overload without a level asks about the image, the one with a level about the texture.
    // Each has its own report, and with nothing loaded both must fail and leave h and w at 7.
    EXPECT_EQ(Reports([&] { EXPECT_FALSE(m.GetTexturInfo(&h, &w)); }),
              Box("DirectxMaterial::GetTexturInfo (Fehler bei der Bild Infomation"));
    EXPECT_EQ(Reports([&] { EXPECT_FALSE(m.GetTexturInfo(0, &h, &w)); }),
              Box("DirectxMaterial::GetTexturInfo (Fehler bei der Texturinfomation"));
    EXPECT_EQ(h, 7u);
    EXPECT_EQ(w, 7u);
    // D3DX_DEFAULT as the size rounds each side up to a power of two, so the 200 by 100 image
    // becomes a 256 by 128 texture. The two queries below therefore give different answers for one
    // material.
    ASSERT_TRUE(m.LoadMaterial("bilder/bild_200x100.png", D3DX_DEFAULT, D3DX_FILTER_NONE, D3DX_DEFAULT, 0xFFFF00FF));
    EXPECT_TRUE(m.GetTexturInfo(&h, &w));
    EXPECT_EQ(h, 100u);
    EXPECT_EQ(w, 200u);
    EXPECT_TRUE(m.GetTexturInfo(0, &h, &w));
    EXPECT_EQ(h, 128u);
    EXPECT_EQ(w, 256u);
    // The name is kept as it was passed in, without the data folder in front.
    EXPECT_EQ(m.c_Dateiname, "bilder/bild_200x100.png");
}

TEST_F(Gfx, TextureSlotChecks)
{
    DirectxMaterial loaded, failed;
    ASSERT_TRUE(
        loaded.LoadMaterial("bilder/bild_200x100.png", D3DX_DEFAULT, D3DX_FILTER_NONE, D3DX_DEFAULT, 0xFFFF00FF));
    EXPECT_EQ(Reports([&] {
                  EXPECT_FALSE(failed.LoadMaterial("bilder/fehlt.png", D3DX_DEFAULT, D3DX_FILTER_NONE, D3DX_DEFAULT,
                                                   0xFFFF00FF));
              }),
              Box("DirectxMaterial::LoadMaterial (Fehler beim Laden der Textur)"));
    EXPECT_EQ(failed.p_Texture, nullptr);
    struct Case {
        DirectxMaterial* material;
        int stage;
        const char* report;  // null: accepted
    };
    const Case cases[] = {
        {&loaded, 0, nullptr},
        {&loaded, 15, nullptr},
        {&loaded, 16, "DirectxMaterial::SetTexture"},  // passes the check, the device has 16 stages
        {&loaded, -1, "DirectxMaterial::SetTexture (-1>number<17)"},
        {&loaded, 17, "DirectxMaterial::SetTexture (-1>number<17)"},
        {&failed, 3, nullptr},  // nothing loaded: clears the stage
        {&failed, 17, "DirectxMaterial::KillTexture (-1>number<17)"},
    };
    // A material with a texture binds it, and one without goes through KillTexture, which is why
    // the last row carries that method's report. Both allow 0 to 16 themselves, so for 16 the
    // refusal comes from the device.
    for (const Case& c : cases) {
        bool result = false;
        EXPECT_EQ(Reports([&] { result = c.material->SetTexture(c.stage); }), c.report ? Box(c.report) : "") << c.stage;
        EXPECT_EQ(result, c.report == nullptr) << c.stage;
    }
    loaded.SetTexture(3);
    failed.SetTexture(3);
    // Starts as a non-null dummy, so the null expected below must have been written by GetTexture.
    // Since a null texture carries no reference, there is nothing to release afterwards.
    IDirect3DBaseTexture9* bound = reinterpret_cast<IDirect3DBaseTexture9*>(1);
    g_pd3dDevice->GetTexture(3, &bound);
    EXPECT_EQ(bound, nullptr);
    EXPECT_EQ(Reports([&] { EXPECT_FALSE(loaded.KillTexture(-1)); }),
              Box("DirectxMaterial::KillTexture (-1>number<17)"));
}

TEST_F(Gfx, MaterialColoursAndTheNullMaterial)
{
    DirectxMaterial m;
    m.SetMaterialColor(0.5f, 0.25f, 1, 1, 3);
    m.SetEmissive(0, 0, 0, 0);
    ASSERT_TRUE(m.SetMaterial(true));
    D3DMATERIAL9 onDevice;
    g_pd3dDevice->GetMaterial(&onDevice);
    EXPECT_EQ(onDevice.Ambient.g, 0.25f);
    EXPECT_EQ(onDevice.Specular.r, 0.5f);
    EXPECT_EQ(onDevice.Emissive.r, 0.0f);
    EXPECT_EQ(onDevice.Power, 3.0f);
    // The refused null material gives the same text as a missing device does, so this report alone
    // does not tell the two causes apart.
    EXPECT_EQ(Reports([&] { EXPECT_FALSE(m.SetMaterial(false)); }), Box("DirectxMaterial::SetMaterial"));
}

TEST_F(Gfx, TexturesAndBuffersAreGivenBack)
{
    IDirect3DTexture9* texture;
    {
        DirectxMaterial m;
        ASSERT_TRUE(m.LoadMaterial("bilder/bild_200x100.png", D3DX_DEFAULT, D3DX_FILTER_NONE, D3DX_DEFAULT, 0));
        texture = m.p_Texture;
        // The extra reference keeps the texture valid after its material is gone. The Release
        // below then returns 0 only if the destructor gave up the material's own reference.
        texture->AddRef();
    }
    EXPECT_EQ(texture->Release(), 0u);

    Directx3DObjekt o;
    o.NewVertexarray(4);
    o.NewIndexarray(6);
    ASSERT_TRUE(o.CreateVertexBuffer());
    ASSERT_TRUE(o.CreateIndexBuffer());
    IDirect3DVertexBuffer9* oldVertices = o.p_VertexBuffer;
    IDirect3DIndexBuffer9* oldIndices = o.p_IndexBuffer;
    // Taken before the second Create calls, which replace the buffers. Without these references
    // the old pointers could not be used afterwards, and a final count of 0 shows that the object
    // let go of each old buffer.
    oldVertices->AddRef();
    oldIndices->AddRef();
    ASSERT_TRUE(o.CreateVertexBuffer());
    ASSERT_TRUE(o.CreateIndexBuffer());
    EXPECT_EQ(oldVertices->Release(), 0u);
    EXPECT_EQ(oldIndices->Release(), 0u);
}

TEST_F(Gfx, ObjektChecksAndTheirReports)
{
    Directx3DObjekt fresh;
    struct Case {
        std::function<bool(Directx3DObjekt&)> call;
        const char* report;
    };
    // With 4 vertices and 6 indices made.
    const Case cases[] = {
        {[](Directx3DObjekt& o) { return o.SetPoint(4, 0, 0, 0, 0, 0, 0, 0, 0); },
         "Directx3DObjekt::SetPoint (position>i_count)"},
        {[](Directx3DObjekt& o) { return o.SetPointColor(4, 1); }, "Directx3DObjekt::SetPoint (position>i_count)"},
        {[](Directx3DObjekt& o) { return o.SetInIndexarray(6, 0); },
         "Directx3DObjekt::SetPoint (postion>i_countIndex)"},
        {[](Directx3DObjekt& o) { return o.CopyInVertexBuffer(4, 4); },
         "Directx3DObjekt::CopyInVertexBuffer (start>i_count)"},
        {[](Directx3DObjekt& o) { return o.CopyInVertexBuffer(2, 1); },
         "Directx3DObjekt::CopyInVertexBuffer (start>end)"},
        {[](Directx3DObjekt& o) { return o.CopyInVertexBuffer(1, 4); },
         "Directx3DObjekt::CopyInVertexBuffer (start>end)"},
        {[](Directx3DObjekt& o) { return o.CopyInIndexBuffer(6, 6); },
         "Directx3DObjekt::CopyInIndexBuffer (start>i_countIndex)"},
        {[](Directx3DObjekt& o) { return o.CopyInIndexBuffer(1, 6); },
         "Directx3DObjekt::CopyInIndexBuffer (end>i_countIndex)"},
        {[](Directx3DObjekt& o) { return o.CopyInIndexBuffer(3, 2); },
         "Directx3DObjekt::CopyInIndexBuffer (start>end)"},
    };
    // Every row gets a fresh object, so one refused call cannot affect the next. Valid positions
    // are 0 to 3 for vertices and 0 to 5 for indices, so 4 and 6 are the first ones out of range.
    for (const Case& c : cases) {
        Directx3DObjekt o;
        o.NewVertexarray(4);
        o.NewIndexarray(6);
        // Fills all six places with an index that is in range, so that the only report a row can
        // cause is the one about its arguments.
        for (UINT i = 0; i < 6; ++i) o.SetInIndexarray(i, 0);
        o.CreateVertexBuffer();
        o.CreateIndexBuffer();
        bool result = true;
        EXPECT_EQ(Reports([&] { result = c.call(o); }), Box(c.report));
        EXPECT_FALSE(result) << c.report;
    }
    const Case empty[] = {
        {[](Directx3DObjekt& o) { return o.CreateVertexBuffer(); },
         "Directx3DObjekt::CreateVertexBuffer (Vertexarray false)"},
        {[](Directx3DObjekt& o) { return o.CreateIndexBuffer(); },
         "Directx3DObjekt::CreateIndexBuffer (Indexarray false)"},
        {[](Directx3DObjekt& o) { return o.SetPoint(0, 0, 0, 0, 0, 0, 0, 0, 0); },
         "Directx3DObjekt::SetPoint (points==NULL)"},
        {[](Directx3DObjekt& o) { return o.SetPointColor(0, 1); }, "Directx3DObjekt::SetPoint (points==NULL)"},
        {[](Directx3DObjekt& o) { return o.SetInIndexarray(0, 0); }, "Directx3DObjekt::SetInIndexarray (points==NULL)"},
        {[](Directx3DObjekt& o) { return o.CopyInVertexBuffer(0, 0); },
         "Directx3DObjekt::CopyInVertexBuffer (points==NULL)"},
        {[](Directx3DObjekt& o) { return o.CopyInIndexBuffer(0, 0); },
         "Directx3DObjekt::CopyInIndexBuffer (points==NULL)"},
        {[](Directx3DObjekt& o) {
             o.NewVertexarray(4);
             return o.CopyInVertexBuffer(0, 3);
         },
         "Directx3DObjekt::CopyInVertexBuffer (not Look Vertextbuffer)"},
    };
    // These objects start with no arrays and no buffers. The last row makes an array but no
    // buffer, so it passes the array check and fails at the lock.
    for (const Case& c : empty) {
        Directx3DObjekt o;
        bool result = true;
        EXPECT_EQ(Reports([&] { result = c.call(o); }), Box(c.report));
        EXPECT_FALSE(result) << c.report;
    }
    // A locked buffer cannot be filled either.
    fresh.NewVertexarray(4);
    fresh.CreateVertexBuffer();
    void* data;
    // While this lock is held the copy cannot get its own, and it reports the same text as for a
    // buffer that was never created.
    fresh.p_VertexBuffer->Lock(0, 0, &data, 0);
    EXPECT_EQ(Reports([&] { EXPECT_FALSE(fresh.CopyInVertexBuffer(0, 3)); }),
              Box("Directx3DObjekt::CopyInVertexBuffer (not Look Vertextbuffer)"));
    fresh.p_VertexBuffer->Unlock();
}

TEST_F(Gfx, CopiesWriteTheirRangeAndCheckEveryIndex)
{
    Directx3DObjekt o;
    o.NewVertexarray(3);
    for (UINT i = 0; i < 3; ++i) o.SetPoint(i, float(i), 0, 0, 0xFF000000u + i, 0, 0, 0, 0);
    // Position and colour are treated separately: x becomes 5 while the colour stays 0xFF000001
    // from the loop.
    o.SetPoint(1, 5, 0, 0, 0, 0, 0, 0, 0);  // colour 0 keeps the colour
    EXPECT_EQ(o.points[1].color, 0xFF000001u);
    // Only a colour that is 0 as a whole means keep. This one has alpha 0 but is not 0, so it is
    // stored.
    o.SetPoint(2, 5, 0, 0, 0x00FFFFFF, 0, 0, 0, 0);
    EXPECT_EQ(o.points[2].color, 0x00FFFFFFu);
    ASSERT_TRUE(o.CreateVertexBuffer());
    ASSERT_TRUE(o.CopyInVertexBuffer(0, 0));  // all of them, not only vertex 0
    void* data;
    o.p_VertexBuffer->Lock(0, 0, &data, 0);
    EXPECT_EQ(static_cast<DirectxVertex*>(data)[2].color, 0x00FFFFFFu);
    o.p_VertexBuffer->Unlock();

    o.NewIndexarray(5);
    // With three vertices the valid indices are 0 to 2, so 3 and 7 are refused and 2 is the
    // largest that passes. They stand between good values to show that the copy goes on after a
    // bad one.
    const WORD values[5] = {0, 3, 2, 7, 1};
    for (UINT i = 0; i < 5; ++i) o.SetInIndexarray(i, values[i]);
    ASSERT_TRUE(o.CreateIndexBuffer());
    bool result = false;
    // As with vertices, the range 0 to 0 means the whole array. Each bad index gives its own
    // report, which names its position and not its value, and the call still returns true.
    EXPECT_EQ(Reports([&] { result = o.CopyInIndexBuffer(0, 0); }),
              Box("Directx3DObjekt::CopyInIndexBuffer (index[1]<=i_count)") +
                  Box("Directx3DObjekt::CopyInIndexBuffer (index[3]<=i_count)"));
    EXPECT_TRUE(result);
    o.p_IndexBuffer->Lock(0, 0, &data, 0);
    EXPECT_EQ(static_cast<WORD*>(data)[2], 2);
    EXPECT_EQ(static_cast<WORD*>(data)[3], 0);  // left unwritten
    EXPECT_EQ(static_cast<WORD*>(data)[4], 1);
    o.p_IndexBuffer->Unlock();
}

TEST_F(Gfx, RenderSetsScaleRotationTranslationAsTheWorld)
{
    Directx3DObjekt o;
    // The numbers reveal the order: x = 10 scaled by 2 and then moved by 100 gives 120, while
    // moving first would give 220. No rotation is set, so the object must start with one that
    // changes nothing.
    o.mat_Scale = MatrixScaling(D3DXVECTOR3(2, 2, 0));
    o.mat_Translation = MatrixTranslation(D3DXVECTOR3(100, 50, 0));
    // Called for its side effect: it leaves the combined matrix on the device as the world
    // transform, where it is read back below.
    o.Render(0, 0);
    D3DMATRIX world;
    g_pd3dDevice->GetTransform(D3DTS_WORLD, &world);
    const float x = 10, y = 10, z = 0;
    EXPECT_FLOAT_EQ(x * world._11 + y * world._21 + z * world._31 + world._41, 120);
    EXPECT_FLOAT_EQ(x * world._12 + y * world._22 + z * world._32 + world._42, 70);
    EXPECT_FLOAT_EQ(x * world._13 + y * world._23 + z * world._33 + world._43, 0);
}

TEST(Matrix, RotationsAndTheirOrder)
{
    const float a = 0.5f, c = std::cos(a), s = std::sin(a);
    const D3DMATRIX z = MatrixRotationZ(a), x = MatrixRotationX(a), y = MatrixRotationY(a);
    // The signs follow Direct3D's row vectors, where a point is multiplied from the left, so the
    // positive sine of a Z rotation stands in _12 and not in _21.
    EXPECT_FLOAT_EQ(z._12, s);
    EXPECT_FLOAT_EQ(z._21, -s);
    EXPECT_FLOAT_EQ(x._23, s);
    EXPECT_FLOAT_EQ(x._32, -s);
    EXPECT_FLOAT_EQ(y._13, -s);
    EXPECT_FLOAT_EQ(y._31, s);
    EXPECT_FLOAT_EQ(y._11, c);
    const D3DXMATRIX both = MatrixRotation(0.3f, 0.7f, 0.5f);
    // The arguments come in the order X, Y, Z but are applied as Z, then X, then Y, because with
    // row vectors the leftmost matrix acts first. The comparison has no tolerance, so
    // MatrixRotation has to multiply in this same order.
    EXPECT_TRUE(both == D3DXMATRIX(MatrixRotationZ(0.5f)) * MatrixRotationX(0.3f) * MatrixRotationY(0.7f));
    EXPECT_TRUE(D3DXMATRIX(MatrixTranslation(D3DXVECTOR3(1, 2, 3))) ==
                D3DXMATRIX(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1));
}

TEST_F(Gfx, LightsTakeSlotsInOrderAndKeepTheirState)
{
    // Slots are counted across the whole process and not per test, so the expected numbers are
    // relative to the count found here.
    const DWORD first = g_iLightCount;
    DirectxLight a;
    {
        DirectxLight gone;
        EXPECT_EQ(gone.i_Index, first + 1);
    }
    DirectxLight b;
    EXPECT_EQ(a.i_Index, first);
    EXPECT_EQ(b.i_Index, first + 2);  // a destroyed light does not give its slot back
    EXPECT_FALSE(a.b_An);
    EXPECT_EQ(a.m_Licht.Type, D3DLIGHT_POINT);

    // Switched on before its values are set, so the checks below also show that SetPonit leaves
    // the light on.
    ASSERT_TRUE(a.SwitchLight(true));
    ASSERT_TRUE(a.SetPonit(450, 450, 450, 100, 100, 100, 350, 120, 10, 0.02f, 0.02f, 0, 400));
    D3DLIGHT9 onDevice;
    g_pd3dDevice->GetLight(a.i_Index, &onDevice);
    EXPECT_EQ(onDevice.Diffuse.a, 1.0f);
    EXPECT_EQ(onDevice.Ambient.a, 0.0f);
    EXPECT_EQ(onDevice.Specular.r + onDevice.Specular.g + onDevice.Specular.b + onDevice.Specular.a, 0.0f);
    EXPECT_EQ(onDevice.Position.x, 350.0f);
    EXPECT_EQ(onDevice.Range, 400.0f);
    BOOL on = FALSE;
    g_pd3dDevice->GetLightEnable(a.i_Index, &on);
    EXPECT_TRUE(on);
    EXPECT_TRUE(a.b_An);

    // The last argument is the range, which arrived as 400 above; a negative one is refused and
    // reported.
    EXPECT_EQ(Reports([&] { EXPECT_FALSE(b.SetPonit(1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, -1)); }),
              Box("DirectxLight::SetPonit"));
}

TEST_F(Gfx, PrintTextWritesLightGreyOnBlackAndGivesTheSurfaceBack)
{
    // Red is used neither by the black box nor by the grey letters, so a pixel that is still red
    // was not touched by PrintText.
    g_pd3dDevice->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFFFF0000, 1.0f, 0);
    IDirect3DSurface9* target = nullptr;
    g_pd3dDevice->GetRenderTarget(0, &target);
    // AddRef returns the count including the reference it just added, so subtracting 1 gives the
    // count before it, and the Release restores that. The same reading after PrintText must match,
    // or the text drawing has kept a surface.
    const ULONG refs = target->AddRef() - 1;
    target->Release();

    // The fixture's folder holds only the picture, so the data folder must be switched before the
    // first PrintText.
    platform_set_data_dir(TROMSEL_DATA_DIR);  // where the font is
    EXPECT_TRUE(m_Screen.m_Interface.PrintText("", 10, 10));
    EXPECT_TRUE(m_Screen.m_Interface.PrintText("--- Pause ---", 375, 300));
    EXPECT_EQ(target->AddRef() - 1, refs);
    target->Release();
    EXPECT_EQ(m_Screen.m_Interface.m_pBackBuffer, nullptr);

    D3DLOCKED_RECT locked;
    ASSERT_EQ(target->LockRect(&locked, nullptr, 0), S_OK);
    auto at = [&](int x, int y) {
        // Pitch is the length of a row in bytes, so dividing by 4 gives its length in 32-bit
        // pixels. The mask removes alpha, so colours compare by red, green and blue only.
        return static_cast<const std::uint32_t*>(locked.pBits)[y * locked.Pitch / 4 + x] & 0xFFFFFFu;
    };
    EXPECT_EQ(at(374, 305), 0xFF0000u);  // left of the text
    EXPECT_EQ(at(380, 299), 0xFF0000u);  // above it
    EXPECT_EQ(at(10, 10), 0xFF0000u);    // the empty string drew nothing
    EXPECT_EQ(at(375, 300), 0x000000u);  // the black box starts at (375, 300)
    EXPECT_EQ(at(380, 316), 0xFF0000u);  // below the one line
    int grey = 0, lightest = 0;
    for (int y = 300; y < 316; ++y)
        for (int x = 375; x < 480; ++x) {
            const std::uint32_t p = at(x, y);
            // Red is allowed only to the right of x = 420, so the box must reach at least that
            // far. Any other pixel must have three equal channels, from black through grey to the
            // text colour.
            EXPECT_TRUE(p == 0xFF0000u ? x > 420 : (p & 0xFF) == ((p >> 8) & 0xFF) && (p & 0xFF) == (p >> 16))
                << x << "," << y;
            grey += p != 0 && p != 0xFF0000u;
            // Reads the blue channel, which is 0 in the red background, so only the letters can
            // raise it. The expected 250 shows that the text is light grey and not pure white.
            lightest = std::max<int>(lightest, p & 0xFF);
        }
    target->UnlockRect();
    target->Release();
    // Guards against a box without letters: more than 40 pixels must be neither black nor red.
    EXPECT_GT(grey, 40);
    EXPECT_EQ(lightest, 250);
}

}  // namespace
