/*
 * Creates the Direct3D 9 device, sets its basic render states and lays a pixel-sized orthographic
 * view over it. The order is fixed: b_CreateD3Dobject fills g_pD3D, StartFenster or StartVollbild
 * builds the device from it through b_Initialisieren, and SetKamera needs that device. Both
 * pointers are globals shared by the wrappers; null means not made yet or already released. A
 * failure that goes to ErrorBox comes back to the caller as false, since that is what ErrorBox
 * returns.
 */
#include "gfx/directx_interface.h"

#include "gfx/errors.h"

IDirect3D9* g_pD3D = nullptr;
IDirect3DDevice9* g_pd3dDevice = nullptr;
int g_iInterfaceCount = 0;
HWND g_hWnd = nullptr;

// The count rises before it is stored, so the first wrapper gets i_Instanz 1. The number is not
// unique over time: with three alive, one destroyed and one made, the new one is number 3 again.
DirectXinterface::DirectXinterface()
    : i_Instanz(++g_iInterfaceCount),
      m_DevType(D3DDEVTYPE_HAL),
      m_Verhalten(D3DCREATE_HARDWARE_VERTEXPROCESSING),
      m_d3dpp{},
      m_pBackBuffer(nullptr)
{
    m_d3dpp.BackBufferFormat = D3DFMT_UNKNOWN;
    m_d3dpp.BackBufferCount = 1;
    m_d3dpp.MultiSampleType = D3DMULTISAMPLE_NONE;
    m_d3dpp.SwapEffect = D3DSWAPEFFECT_DISCARD;
    m_d3dpp.Windowed = FALSE;
    m_d3dpp.EnableAutoDepthStencil = TRUE;
    m_d3dpp.AutoDepthStencilFormat = D3DFMT_D16;
    m_d3dpp.Flags = D3DPRESENTFLAG_DISCARD_DEPTHSTENCIL;
    m_d3dpp.FullScreen_RefreshRateInHz = D3DPRESENT_RATE_DEFAULT;
    m_d3dpp.PresentationInterval = D3DPRESENT_INTERVAL_DEFAULT;
}

DirectXinterface::~DirectXinterface()
{
    // The body of a derived destructor has run by now, so what the last wrapper released there
    // still had its device.
    if (--g_iInterfaceCount == 0) KillDevice();
}

bool DirectXinterface::b_CreateD3Dobject()
{
    g_pD3D = Direct3DCreate9(31);
    if (g_pD3D == nullptr) return ErrorBox("DirectXinterface::b_CreateD3Dobject");
    return true;
}

bool DirectXinterface::b_Initialisieren(HWND window)
{
    if (g_pD3D == nullptr) return ErrorBox("DirectXinterface::b_Initialisieren (g_pD3D=NULL)");
    D3DDISPLAYMODE mode;
    if (FAILED(g_pD3D->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode)))
        return ErrorBox("DirectXinterface::b_Initialisieren");
    m_d3dpp.Windowed = TRUE;
    // A windowed back buffer takes the desktop's current format. Width and height are not set
    // here; at the constructor's 0 Direct3D takes them from the window's client area.
    m_d3dpp.BackBufferFormat = mode.Format;
    m_d3dpp.hDeviceWindow = window;
    m_d3dpp.EnableAutoDepthStencil = TRUE;
    m_d3dpp.AutoDepthStencilFormat = D3DFMT_D16;
    // PrintText needs the lockable flag, because GetDC fails on a back buffer made without it. The
    // discard flag leaves the depth buffer undefined after Present, so a frame has to clear it
    // before relying on depth.
    m_d3dpp.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER | D3DPRESENTFLAG_DISCARD_DEPTHSTENCIL;
    return b_CreateDevice(window);
}

bool DirectXinterface::b_Initialisieren(HWND window, int width, int height)
{
    m_d3dpp.BackBufferWidth = static_cast<UINT>(width);
    m_d3dpp.BackBufferHeight = static_cast<UINT>(height);
    // Full screen switches the display, so width, height and this 16-bit format together must be a
    // mode the adapter offers, or both attempts in b_CreateDevice fail.
    m_d3dpp.BackBufferFormat = D3DFMT_R5G6B5;
    m_d3dpp.BackBufferCount = 1;
    m_d3dpp.MultiSampleType = D3DMULTISAMPLE_NONE;
    m_d3dpp.MultiSampleQuality = 0;
    m_d3dpp.SwapEffect = D3DSWAPEFFECT_DISCARD;
    m_d3dpp.hDeviceWindow = window;
    m_d3dpp.Windowed = FALSE;
    m_d3dpp.EnableAutoDepthStencil = TRUE;
    m_d3dpp.AutoDepthStencilFormat = D3DFMT_D16;
    m_d3dpp.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER | D3DPRESENTFLAG_DISCARD_DEPTHSTENCIL;
    m_d3dpp.FullScreen_RefreshRateInHz = D3DPRESENT_RATE_DEFAULT;
    m_d3dpp.PresentationInterval = D3DPRESENT_INTERVAL_ONE;
    return b_CreateDevice(window);
}

// Hardware vertex processing first, then once more with software vertex processing.
bool DirectXinterface::b_CreateDevice(HWND window)
{
    if (g_pD3D == nullptr) return ErrorBox("DirectXinterface::b_Initialisieren (CreateDevice FAIL)");
    m_Verhalten = D3DCREATE_HARDWARE_VERTEXPROCESSING;
    m_DevType = D3DDEVTYPE_HAL;
    if (SUCCEEDED(
            g_pD3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window, m_Verhalten, &m_d3dpp, &g_pd3dDevice)))
        return true;
    // m_Verhalten keeps the mode of the last attempt, so after success it tells which vertex
    // processing the device has.
    m_Verhalten = D3DCREATE_SOFTWARE_VERTEXPROCESSING;
    if (SUCCEEDED(g_pD3D->CreateDevice(D3DADAPTER_DEFAULT, m_DevType, window, m_Verhalten, &m_d3dpp, &g_pd3dDevice)))
        return true;
    return ErrorBox("DirectXinterface::b_Initialisieren (CreateDevice FAIL)");
}

bool DirectXinterface::SetRenderState(D3DRENDERSTATETYPE state, DWORD value)
{
    if (g_pd3dDevice == nullptr) return ErrorBox("DirectxInterface::SetRenderState (g_pd3dDevice==NULL)");
    if (FAILED(g_pd3dDevice->SetRenderState(state, value)))
        return ErrorBox("DirectxInterface::SetRenderState (SetRenderState FAILED)");
    return true;
}

IDirect3DDevice9* DirectXinterface::GetDevice() { return g_pd3dDevice; }

bool DirectXinterface::PrintText(const char* text, int x, int y)
{
    if (g_pd3dDevice == nullptr || FAILED(g_pd3dDevice->GetRenderTarget(0, &m_pBackBuffer))) return false;
    HDC dc = nullptr;
    bool drawn = false;
    if (SUCCEEDED(m_pBackBuffer->GetDC(&dc))) {
        SetBkColor(dc, 0x000000);
        SetBkMode(dc, OPAQUE);
        SetTextColor(dc, RGB(250, 250, 250));
        SetTextAlign(dc, 0);
        TextOutA(dc, x, y, text, lstrlenA(text));
        m_pBackBuffer->ReleaseDC(dc);
        drawn = true;
    }
    // The render target's reference is ours to give back, or every line would leak one.
    m_pBackBuffer->Release();
    m_pBackBuffer = nullptr;
    return drawn;
}

// The leading :: picks the free function; without it the method would call itself without end.
bool DirectXinterface::ErrorBox(const char* text) { return ::ErrorBox(text); }

// The device goes before the object that made it. Clearing both pointers lets the null checks
// elsewhere notice the release, and a new start has to begin with b_CreateD3Dobject again.
void DirectXinterface::KillDevice()
{
    if (g_pd3dDevice != nullptr) g_pd3dDevice->Release();
    g_pd3dDevice = nullptr;
    if (g_pD3D != nullptr) g_pD3D->Release();
    g_pD3D = nullptr;
}

bool DirectxView::SetOrthoProjektion(float left, float right, float bottom, float top, float zNear, float zFar)
{
    if (g_pd3dDevice == nullptr) return ErrorBox("DirectxView::SetOrthoProjektion (g_pd3dDevice==NULL)");
    // With zNear -10 and zFar 10, z = -10 lands on depth 0, z = 0 on 0.5 and z = 10 on 1, so
    // smaller z is nearer.
    D3DXMatrixOrthoOffCenterLH(&mat_Projektion, left, right, bottom, top, zNear, zFar);
    if (FAILED(g_pd3dDevice->SetTransform(D3DTS_PROJECTION, &mat_Projektion)))
        return ErrorBox("DirectxView::SetOrthoProjektion (Fehler bei SetTransform D3DTS_PROJECTION)");
    D3DXMatrixIdentity(&mat_View);
    g_pd3dDevice->SetTransform(D3DTS_VIEW, &mat_View);
    return true;
}

namespace {

// A picture's alpha times the vertex colour's alpha: how every fade works.
void ModulateAlpha()
{
    // By default stage 0 takes the texture's alpha alone and would ignore the vertex alpha.
    // Multiplied, a texel alpha of 1.0 and a vertex alpha of 128 out of 255 give about 0.5.
    g_pd3dDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    g_pd3dDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    g_pd3dDevice->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
}

}  // namespace

bool ScreenBase::b_CreateD3Dobject() { return m_Interface.b_CreateD3Dobject(); }

bool ScreenBase::StartFenster(HWND window)
{
    g_hWnd = window;
    if (!m_Interface.b_Initialisieren(window)) {
        DirectXinterface::KillDevice();
        return false;
    }
    m_Interface.SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    m_Interface.SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
    m_Interface.SetRenderState(D3DRS_DITHERENABLE, FALSE);
    m_Interface.SetRenderState(D3DRS_ZENABLE, TRUE);
    // With lighting on, the full white ambient light below shows the material's whole ambient
    // colour even when no light is enabled.
    m_Interface.SetRenderState(D3DRS_LIGHTING, TRUE);
    m_Interface.SetRenderState(D3DRS_AMBIENT, 0xFFFFFFFF);
    m_Interface.SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    m_Interface.SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    m_Interface.SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    ModulateAlpha();
    return true;
}

bool ScreenBase::StartVollbild(HWND window, int width, int height)
{
    g_hWnd = window;
    if (!m_Interface.b_Initialisieren(window, width, height)) {
        DirectXinterface::KillDevice();
        return false;
    }
    m_Interface.SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    m_Interface.SetRenderState(D3DRS_DITHERENABLE, FALSE);
    m_Interface.SetRenderState(D3DRS_ZENABLE, TRUE);
    // Without lighting the vertex colours are used as they stand, and material and lights have no
    // effect.
    m_Interface.SetRenderState(D3DRS_LIGHTING, FALSE);
    m_Interface.SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    m_Interface.SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    m_Interface.SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    ModulateAlpha();
    return true;
}

bool ScreenBase::SetKamera(int width, int height)
{
    // Bottom gets the larger value, which turns y downwards. For 800 x 600, x runs from 0 to 799
    // and y from 0 at the upper edge to 599.
    return m_Kamera.SetOrthoProjektion(0.0f, static_cast<float>(width - 1), static_cast<float>(height - 1), 0.0f,
                                       -10.0f, 10.0f);
}
