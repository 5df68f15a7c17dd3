// Textures, vertex and index buffers and the back-buffer surface of the software device.
#include "platform/d3d9_impl.h"
#include "platform/d3d9_raster.h"

namespace d3d9 {

namespace {
// What a texture level and the back buffer tell of themselves: a plain surface of the image's size.
D3DSURFACE_DESC surface_desc(D3DFORMAT format, DWORD usage, D3DPOOL pool, const Image& image)
{
    return {format,
            D3DRTYPE_SURFACE,
            usage,
            pool,
            D3DMULTISAMPLE_NONE,
            0,
            static_cast<UINT>(image.width),
            static_cast<UINT>(image.height)};
}
}  // namespace

// The shared lock for textures and the back buffer. The caller owns the locked flag, and a refused
// call leaves both it and out unchanged, so a second lock fails until the first has been undone.
HRESULT lock_image(Image& image, bool& locked, D3DLOCKED_RECT* out, const RECT* rect)
{
    if (!out || locked) return D3DERR_INVALIDCALL;
    RECT area{0, 0, image.width, image.height};
    if (rect) {
        // Right and bottom are exclusive, so they may equal the image's size; an empty or inverted
        // rectangle is refused.
        if (rect->left < 0 || rect->top < 0 || rect->left >= rect->right || rect->top >= rect->bottom ||
            rect->right > image.width || rect->bottom > image.height)
            return D3DERR_INVALIDCALL;
        area = *rect;
    }
    out->Pitch = image.width * 4;
    // The pointer starts at the area's corner while the pitch stays that of the whole image. In an
    // image 64 wide, left 3 and top 2 give pixel 2 * 64 + 3 = 131, and the next row lies 256 bytes
    // on.
    out->pBits = image.pixels.data() + static_cast<std::size_t>(area.top) * image.width + area.left;
    locked = true;
    return S_OK;
}

// Splits each row into stretches of equal kind, leaving out texels that are 0. Texels 0, 0,
// opaque, opaque, translucent give {2, 4, true} and {4, 5, false}. The runs of row y are
// runs[runStart[y]] up to, but not including, runs[runStart[y + 1]].
void Image::index_runs()
{
    runStart.assign(1, 0);
    runs.clear();
    opaqueRowsBefore.assign(1, 0);
    widestOpaque.assign(static_cast<std::size_t>(height), {0, 0, false});
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width;) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int begin = x;
            const bool opaque = row[x] >> 24 == 0xFFu;
            while (x < width && row[x] != 0 && (row[x] >> 24 == 0xFFu) == opaque) ++x;
            runs.push_back({begin, x, opaque});
            Run& widest = widestOpaque[static_cast<std::size_t>(y)];
            // The comparison is strict, so the first of equally wide runs stays; a row with no
            // opaque run keeps {0, 0, false}.
            if (opaque && x - begin > widest.end - widest.begin) widest = runs.back();
        }
        // runStart.back() is still this row's start, since its end is pushed only below. The count
        // is tested first, so runs.back() is not reached for a row without runs.
        const bool opaqueRow = runs.size() == runStart.back() + 1 && runs.back().opaque && runs.back().begin == 0 &&
                               runs.back().end == width;
        // A running count: rows a to b - 1 are all fully opaque when the entries at b and a differ
        // by b - a.
        opaqueRowsBefore.push_back(opaqueRowsBefore.back() + (opaqueRow ? 1 : 0));
        runStart.push_back(static_cast<std::uint32_t>(runs.size()));
    }
}

HRESULT Texture::GetLevelDesc(UINT level, D3DSURFACE_DESC* desc)
{
    if (level != 0 || !desc) return D3DERR_INVALIDCALL;
    *desc = surface_desc(D3DFMT_A8R8G8B8, usage_, pool_, image_);
    return S_OK;
}

HRESULT Texture::LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD)
{
    if (level != 0) return D3DERR_INVALIDCALL;
    flush_waiting_draws();  // draws waiting to read the texels read them as they are now
    return lock_image(image_, locked_, locked, rect);
}

HRESULT Texture::UnlockRect(UINT level)
{
    if (level != 0 || !locked_) return D3DERR_INVALIDCALL;
    locked_ = false;
    // The caller may have rewritten any texel, so the run tables are rebuilt before the texture is
    // used again.
    image_.index_runs();
    return S_OK;
}

template <class Interface>
HRESULT Buffer<Interface>::Lock(UINT offset, UINT size, void** data, DWORD)
{
    if (!data || locked_ || offset > bytes_.size()) return D3DERR_INVALIDCALL;
    // Size 0 at offset 0 means the whole buffer; at another offset it stays an empty range.
    if (size == 0 && offset == 0) size = static_cast<UINT>(bytes_.size());
    // Subtracting cannot wrap, as the offset was checked above, whereas offset + size could.
    if (size > bytes_.size() - offset) return D3DERR_INVALIDCALL;
    *data = bytes_.data() + offset;
    locked_ = true;
    return S_OK;
}

template <class Interface>
HRESULT Buffer<Interface>::Unlock()
{
    if (!locked_) return D3DERR_INVALIDCALL;
    locked_ = false;
    return S_OK;
}

// The member bodies are in this source file, so both kinds are instantiated here for the rest of
// the program to link to.
template class Buffer<IDirect3DVertexBuffer9>;
template class Buffer<IDirect3DIndexBuffer9>;

HRESULT Surface::GetDesc(D3DSURFACE_DESC* desc)
{
    if (!desc) return D3DERR_INVALIDCALL;
    *desc = surface_desc(D3DFMT_X8R8G8B8, D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT, image_);
    return S_OK;
}

HRESULT Surface::LockRect(D3DLOCKED_RECT* locked, const RECT* rect, DWORD)
{
    if (!lockable_ || dcOut_) return D3DERR_INVALIDCALL;
    flush_waiting_draws();
    return lock_image(image_, locked_, locked, rect);
}

HRESULT Surface::UnlockRect()
{
    if (!locked_) return D3DERR_INVALIDCALL;
    locked_ = false;
    return S_OK;
}

// As with Direct3D, a device context of the back buffer needs a lockable back buffer.
HRESULT Surface::GetDC(HDC* dc)
{
    if (!dc || !lockable_ || busy()) return D3DERR_INVALIDCALL;
    flush_waiting_draws();
    dc_ = GdiContext{};
    dc_.pixels = image_.pixels.data();
    dc_.width = image_.width;
    dc_.height = image_.height;
    // Counted in pixels, unlike the byte pitch that lock_image gives.
    dc_.pitch = image_.width;
    dcOut_ = true;
    *dc = &dc_;
    return S_OK;
}

HRESULT Surface::ReleaseDC(HDC dc)
{
    if (!dcOut_ || dc != &dc_) return D3DERR_INVALIDCALL;
    dcOut_ = false;
    return S_OK;
}

}  // namespace d3d9
