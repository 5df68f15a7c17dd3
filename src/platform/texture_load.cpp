// D3DXCreateTextureFromFileExA: PNG through libpng, JPEG and BMP through SDL2_image.
#include "platform/d3dx9.h"
#include "platform/data_files.h"
#include "platform/files.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct RWDeleter {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};

UINT next_power_of_two(UINT v)
{
    UINT p = 1;
    while (p < v) p <<= 1;
    return p;
}

// SDL_image's PNG reader does not stop at the end of the file: a chunk length that runs past
// it sends the decoder reading nothing for minutes. Such a file is damaged and refused here,
// by walking the chunk lengths up to IEND.
bool png_chunks_fit(SDL_RWops* rw)
{
    const Sint64 size = SDL_RWsize(rw);
    Sint64 pos = 8;  // after the signature
    for (;;) {
        std::uint8_t head[8];
        if (SDL_RWseek(rw, pos, RW_SEEK_SET) < 0 || SDL_RWread(rw, head, 1, sizeof head) != sizeof head) return false;
        const Sint64 length = Sint64(head[0]) << 24 | Sint64(head[1]) << 16 | Sint64(head[2]) << 8 | Sint64(head[3]);
        pos += 12 + length;  // length, type, data, CRC
        if (pos > size) return false;
        if (std::memcmp(head + 4, "IEND", 4) == 0) return SDL_RWseek(rw, 0, RW_SEEK_SET) == 0;
    }
}

// The largest side a texture of the device may have.
constexpr Sint64 kGroessteSeite = 4096;

Sint64 be16(const std::uint8_t* p) { return Sint64(p[0]) << 8 | p[1]; }
Sint64 be32(const std::uint8_t* p) { return be16(p) << 16 | be16(p + 2); }
Sint64 le32(const std::uint8_t* p)
{
    return std::int32_t(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                        std::uint32_t(p[3]) << 24);
}

// The size the file's header claims, before anything is decoded: the decoders allocate the whole
// picture from it, so a damaged header would ask for gigabytes. False when it cannot be read.
bool claimed_size(SDL_RWops* rw, D3DXIMAGE_FILEFORMAT kind, Sint64& w, Sint64& h)
{
    std::uint8_t b[26];
    if (kind == D3DXIFF_PNG || kind == D3DXIFF_BMP) {
        if (SDL_RWseek(rw, 0, RW_SEEK_SET) != 0 || SDL_RWread(rw, b, 1, sizeof b) != sizeof b) return false;
        w = kind == D3DXIFF_PNG ? be32(b + 16) : le32(b + 18);
        h = kind == D3DXIFF_PNG ? be32(b + 20) : std::abs(le32(b + 22));
        return SDL_RWseek(rw, 0, RW_SEEK_SET) == 0;
    }
    // JPEG: the segments up to the first start-of-frame marker (C0..CF but C4, C8, CC).
    Sint64 pos = 2;
    for (;;) {
        if (SDL_RWseek(rw, pos, RW_SEEK_SET) < 0 || SDL_RWread(rw, b, 1, 9) != 9 || b[0] != 0xFF) return false;
        const int marker = b[1];
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            h = be16(b + 5);
            w = be16(b + 7);
            return SDL_RWseek(rw, 0, RW_SEEK_SET) == 0;
        }
        pos += 2 + be16(b + 2);
    }
}

D3DFORMAT file_format(const SDL_PixelFormat* f)
{
    if (f->Amask != 0) return D3DFMT_A8R8G8B8;
    return f->BitsPerPixel == 24 ? D3DFMT_R8G8B8 : D3DFMT_X8R8G8B8;
}

// PNG through libpng's own reader, which keeps what it has to say about a damaged file (a wrong
// checksum, a chunk it does not like) instead of writing it to stderr: a picture that only
// draws a warning is used as it is, one that fails is reported with the reason.
SurfacePtr decode_png(const std::vector<std::uint8_t>& bytes, D3DFORMAT& fileFormat, std::string& why)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        why = image.message;
        return nullptr;
    }
    fileFormat = (image.format & PNG_FORMAT_FLAG_ALPHA)   ? D3DFMT_A8R8G8B8
                 : (image.format & PNG_FORMAT_FLAG_COLOR) ? D3DFMT_R8G8B8
                                                          : D3DFMT_X8R8G8B8;
    image.format = PNG_FORMAT_BGRA;  // in memory: ARGB8888 as a 32-bit value
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height),
                                                      32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        png_image_free(&image);
        why = SDL_GetError();
        return nullptr;
    }
    if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
        why = image.message;
        return nullptr;
    }
    return surface;
}

// The largest picture file taken: the game's own are well below a megabyte.
constexpr std::size_t kPictureBytes = 16u << 20;

// Reads, checks and decodes a picture file; a refused or damaged one is reported here.
HRESULT decode_picture(const char* gamePath, SurfacePtr& loaded, D3DXIMAGE_FILEFORMAT& kind, D3DFORMAT& fileFormat)
{
    const auto bad = [gamePath](HRESULT hr, const std::string& why) {
        platform_report_bad_file("picture", gamePath, why);
        return hr;
    };
    const std::string path = platform_resolve_picture(gamePath);
    if (path.empty()) return bad(D3DERR_NOTFOUND, "not found");
    std::vector<std::uint8_t> bytes;
    std::string why;
    if (!platform_read_file(path, kPictureBytes, bytes, why)) return bad(D3DERR_NOTFOUND, why);
    std::unique_ptr<SDL_RWops, RWDeleter> rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!rw) return bad(D3DXERR_INVALIDDATA, "empty");
    if (IMG_isPNG(rw.get())) {
        if (!png_chunks_fit(rw.get())) return bad(D3DXERR_INVALIDDATA, "damaged (a chunk runs past the end)");
        kind = D3DXIFF_PNG;
    } else if (IMG_isJPG(rw.get()))
        kind = D3DXIFF_JPG;
    else if (IMG_isBMP(rw.get()))
        kind = D3DXIFF_BMP;
    else
        return bad(D3DXERR_INVALIDDATA, "not a PNG, JPEG or BMP picture");
    Sint64 claimedW = 0, claimedH = 0;
    if (!claimed_size(rw.get(), kind, claimedW, claimedH) || claimedW < 1 || claimedH < 1 ||
        claimedW > kGroessteSeite || claimedH > kGroessteSeite)
        return bad(D3DXERR_INVALIDDATA, "damaged (no sensible size in its header)");
    if (kind == D3DXIFF_PNG) {
        loaded = decode_png(bytes, fileFormat, why);
    } else {
        loaded.reset(IMG_Load_RW(rw.get(), 0));
        if (loaded) fileFormat = file_format(loaded->format);
        why = IMG_GetError();
    }
    if (!loaded) return bad(D3DXERR_INVALIDDATA, "damaged (" + platform_quote(why) + ")");
    return S_OK;
}

}  // namespace

SDL_Surface* platform_load_picture(const char* gamePath)
{
    SurfacePtr loaded;
    D3DXIMAGE_FILEFORMAT kind;
    D3DFORMAT fileFormat;
    return gamePath && SUCCEEDED(decode_picture(gamePath, loaded, kind, fileFormat)) ? loaded.release() : nullptr;
}

HRESULT D3DXCreateTextureFromFileExA(IDirect3DDevice9* device, LPCSTR fileName, UINT width, UINT height, UINT,
                                     DWORD usage, D3DFORMAT format, D3DPOOL pool, DWORD filter, DWORD,
                                     D3DCOLOR colorKey, D3DXIMAGE_INFO* srcInfo, PALETTEENTRY*,
                                     IDirect3DTexture9** texture)
{
    if (!device || !fileName || !texture || (filter & 0xFF) != D3DX_FILTER_NONE ||
        (format != D3DFMT_UNKNOWN && format != D3DFMT_A8R8G8B8))
        return D3DERR_INVALIDCALL;
    SurfacePtr loaded;
    D3DXIMAGE_FILEFORMAT kind;
    D3DFORMAT fileFormat;
    if (const HRESULT hr = decode_picture(fileName, loaded, kind, fileFormat); FAILED(hr)) return hr;
    SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return D3DXERR_INVALIDDATA;

    const UINT imgW = static_cast<UINT>(argb->w), imgH = static_cast<UINT>(argb->h);
    const UINT texW = next_power_of_two(width == 0 || width == D3DX_DEFAULT ? imgW : width);
    const UINT texH = next_power_of_two(height == 0 || height == D3DX_DEFAULT ? imgH : height);
    IDirect3DTexture9* created = nullptr;
    HRESULT hr = device->CreateTexture(texW, texH, 1, usage, D3DFMT_A8R8G8B8, pool, &created, nullptr);
    if (FAILED(hr)) return hr;
    D3DLOCKED_RECT locked;
    hr = created->LockRect(0, &locked, nullptr, 0);
    if (FAILED(hr)) {
        created->Release();
        return hr;
    }
    // Unscaled into the top-left corner; the key colour and anything fully transparent
    // become 0, so "value 0 is empty" holds for every reader of the texels.
    const UINT copyW = std::min(imgW, texW), copyH = std::min(imgH, texH);
    for (UINT y = 0; y < copyH; ++y) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                 std::size_t(y) * argb->pitch);
        auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(locked.pBits) +
                                                     std::size_t(y) * locked.Pitch);
        for (UINT x = 0; x < copyW; ++x) {
            const std::uint32_t p = src[x];
            dst[x] = (colorKey != 0 && p == colorKey) || (p >> 24) == 0 ? 0 : p;
        }
    }
    created->UnlockRect(0);

    if (srcInfo) *srcInfo = D3DXIMAGE_INFO{imgW, imgH, 1, 1, fileFormat, D3DRTYPE_TEXTURE, kind};
    *texture = created;
    return S_OK;
}
