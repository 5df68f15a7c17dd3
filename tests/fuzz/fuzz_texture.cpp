// The texture loader over any picture bytes, through the game's own call: the bytes go to a
// file of a data folder of this process, as a damaged picture would lie in the game's.
#include "gfx/directx_interface.h"
#include "platform/d3dx9.h"
#include "platform/window_internal.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Never destroyed: the device outlives every input, and exit skips its release.
ScreenBase* g_Screen = nullptr;
std::string g_Bild;
volatile std::uint32_t g_Summe;  // keeps the texel reads

}  // namespace

// A picture may claim any size; as in the game, an allocation too large fails and the load
// with it, instead of ending the process.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("tromsel_fuzz_texture_" + std::to_string(::getpid()));
    fs::create_directories(dir / "bilder");
    platform_set_data_dir(dir.string());
    g_Bild = (dir / "bilder" / "bild.png").string();
    g_Screen = new ScreenBase;
    if (!g_Screen->b_CreateD3Dobject() || !g_Screen->StartFenster(nullptr)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FILE* f = std::fopen(g_Bild.c_str(), "wb");
    if (!f) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);

    IDirect3DTexture9* texture = nullptr;
    D3DXIMAGE_INFO info{};
    if (FAILED(D3DXCreateTextureFromFileExA(g_pd3dDevice, "bilder/bild.png", D3DX_DEFAULT, D3DX_DEFAULT, 1, 0,
                                            D3DFMT_UNKNOWN, D3DPOOL_MANAGED, D3DX_FILTER_NONE, D3DX_FILTER_NONE,
                                            0xFFFF00FF, &info, nullptr, &texture)))
        return 0;
    // The picture fits its texture, and every texel of it can be read.
    D3DSURFACE_DESC desc{};
    if (FAILED(texture->GetLevelDesc(0, &desc)) || info.Width > desc.Width || info.Height > desc.Height) std::abort();
    D3DLOCKED_RECT locked{};
    if (FAILED(texture->LockRect(0, &locked, nullptr, D3DLOCK_READONLY))) std::abort();
    std::uint32_t sum = 0;
    for (UINT y = 0; y < info.Height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(locked.pBits) +
                                                                 std::size_t(y) * std::size_t(locked.Pitch));
        for (UINT x = 0; x < info.Width; ++x) sum += row[x];
    }
    texture->UnlockRect(0);
    texture->Release();
    g_Summe = sum;
    return 0;
}
