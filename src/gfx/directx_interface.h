// The device and the Direct3D object of the program, the base class of every Direct3D wrapper
// (it counts live wrappers; the last one gone releases the device), the orthographic view,
// and ScreenBase, the leading part of every screen object.
#pragma once

#include "platform/d3dx9.h"
#include "platform/win32.h"

extern IDirect3D9* g_pD3D;
extern IDirect3DDevice9* g_pd3dDevice;
extern int g_iInterfaceCount;
extern HWND g_hWnd;

class DirectXinterface {
public:
    DirectXinterface();
    ~DirectXinterface();
    // A copy would be a live wrapper the count does not know of.
    DirectXinterface(const DirectXinterface&) = delete;
    DirectXinterface& operator=(const DirectXinterface&) = delete;

    bool b_CreateD3Dobject();
    bool b_Initialisieren(HWND window);                         // window mode
    bool b_Initialisieren(HWND window, int width, int height);  // full screen
    bool SetRenderState(D3DRENDERSTATETYPE state, DWORD value);
    IDirect3DDevice9* GetDevice();
    // One line of text, opaque light grey on black, straight onto the render target.
    bool PrintText(const char* text, int x, int y);
    bool ErrorBox(const char* text);
    // Releases the device, then the Direct3D object; harmless when they are gone already.
    static void KillDevice();

    int i_Instanz;
    D3DDEVTYPE m_DevType;
    DWORD m_Verhalten;
    D3DPRESENT_PARAMETERS m_d3dpp;
    IDirect3DSurface9* m_pBackBuffer;

private:
    bool b_CreateDevice(HWND window);
};

class DirectxView : public DirectXinterface {
public:
    bool SetOrthoProjektion(float left, float right, float bottom, float top, float zNear, float zFar);

    D3DMATRIX mat_View;
    D3DMATRIX mat_Projektion;
};

class ScreenBase {
public:
    bool b_CreateD3Dobject();
    bool StartFenster(HWND window);
    bool StartVollbild(HWND window, int width, int height);
    // x from 0 (left) to width - 1, y from 0 (top) to height - 1, depth -10 .. 10.
    bool SetKamera(int width, int height);

    DirectXinterface m_Interface;
    DirectxView m_Kamera;
};
