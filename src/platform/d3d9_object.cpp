// The Direct3D object: the adapter's display mode and device creation.
#include "platform/d3d9_impl.h"

#include <SDL.h>

namespace d3d9 {
namespace {

// Gives a program its entry into Direct3D: Direct3DCreate9 makes the object, which reports the
// desktop mode and creates devices. CreateDevice checks its arguments before create_device builds
// anything, then writes the resulting back buffer size into the caller's params. All three entry
// points consult the one record behind d3d9_test_faults, so a test can make any of them fail.
class Direct3D final : public RefCounted<IDirect3D9> {
public:
    HRESULT GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* mode) override
    {
        if (adapter != D3DADAPTER_DEFAULT || !mode) return D3DERR_INVALIDCALL;
        if (d3d9_test_faults().noDisplayMode) return D3DERR_NOTAVAILABLE;
        *mode = D3DDISPLAYMODE{800, 600, 60, D3DFMT_X8R8G8B8};
        SDL_DisplayMode desktop;
        // Without SDL video, or when the query fails, the 800x600 at 60 Hz set above stands; a
        // refresh rate of 0, SDL's "unspecified", likewise keeps the 60.
        if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
            mode->Width = static_cast<UINT>(desktop.w);
            mode->Height = static_cast<UINT>(desktop.h);
            if (desktop.refresh_rate > 0) mode->RefreshRate = static_cast<UINT>(desktop.refresh_rate);
        }
        return S_OK;
    }

    // Both vertex-processing kinds run on the CPU here; the test hooks can refuse either.
    HRESULT CreateDevice(UINT adapter, D3DDEVTYPE type, HWND, DWORD behaviorFlags, D3DPRESENT_PARAMETERS* params,
                         IDirect3DDevice9** device) override
    {
        const DWORD processing = behaviorFlags &
                                 (D3DCREATE_SOFTWARE_VERTEXPROCESSING | D3DCREATE_HARDWARE_VERTEXPROCESSING |
                                  D3DCREATE_MIXED_VERTEXPROCESSING);
        // Exactly one processing flag must be set: none, or two together, equals none of the three
        // values and is refused.
        if (adapter != D3DADAPTER_DEFAULT || !params || !device || (type != D3DDEVTYPE_HAL && type != D3DDEVTYPE_REF) ||
            (processing != D3DCREATE_SOFTWARE_VERTEXPROCESSING && processing != D3DCREATE_HARDWARE_VERTEXPROCESSING &&
             processing != D3DCREATE_MIXED_VERTEXPROCESSING))
            return D3DERR_INVALIDCALL;
        const D3D9TestFaults& faults = d3d9_test_faults();
        // Mixed processing needs both kinds, so either fault refuses it.
        if ((processing != D3DCREATE_SOFTWARE_VERTEXPROCESSING && faults.noHardwareDevice) ||
            (processing != D3DCREATE_HARDWARE_VERTEXPROCESSING && faults.noSoftwareDevice))
            return D3DERR_NOTAVAILABLE;
        IDirect3DDevice9* created = create_device(*params);
        if (!created) return D3DERR_INVALIDCALL;
        // As Direct3D does, report the sizes the device chose.
        D3DSURFACE_DESC desc;
        IDirect3DSurface9* target = nullptr;
        created->GetRenderTarget(0, &target);
        target->GetDesc(&desc);
        // GetRenderTarget added a reference for its caller; kept, it would hold the back buffer
        // alive after the device is gone.
        target->Release();
        params->BackBufferWidth = desc.Width;
        params->BackBufferHeight = desc.Height;
        params->BackBufferCount = 1;
        *device = created;
        return S_OK;
    }
};

}  // namespace
}  // namespace d3d9

D3D9TestFaults& d3d9_test_faults()
{
    // Made on the first call and shared by reference, so a fault stays set until it is changed
    // back.
    static D3D9TestFaults faults;
    return faults;
}

IDirect3D9* Direct3DCreate9(UINT sdkVersion)
{
    if (d3d9_test_faults().noDirect3D || (sdkVersion != 31 && sdkVersion != D3D_SDK_VERSION)) return nullptr;
    // Starts with one reference, the caller's; the last Release deletes the object.
    return new d3d9::Direct3D();
}
