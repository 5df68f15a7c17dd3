// Platform-internal: the objects behind the Direct3D 9 interfaces.
#pragma once

#include "platform/d3d9.h"
#include "platform/gdi.h"

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace d3d9 {

template <class Interface>
class RefCounted : public Interface {
public:
    ULONG AddRef() override { return ++refs_; }
    ULONG Release() override
    {
        const ULONG left = --refs_;
        if (left == 0) delete this;
        return left;
    }

private:
    ULONG refs_ = 1;
};

// Big pictures (the back buffer, the full-screen textures) go in huge pages where the system
// offers them: a draw reads a big texture row by row, every row on a page of its own, and the
// page lookups cost more than the reads (about a tenth of a typical frame).
template <class T>
struct PictureAllocator {
    using value_type = T;
    static constexpr std::size_t kHugePage = std::size_t(2) << 20;
    PictureAllocator() = default;
    template <class U>
    PictureAllocator(const PictureAllocator<U>&)
    {
    }
    static bool huge(std::size_t n) { return n * sizeof(T) >= kHugePage / 2; }
    static std::size_t rounded(std::size_t n) { return (n * sizeof(T) + kHugePage - 1) / kHugePage * kHugePage; }
    T* allocate(std::size_t n)
    {
        if (!huge(n)) return std::allocator<T>().allocate(n);
        void* p = ::operator new(rounded(n), std::align_val_t(kHugePage));
        madvise(p, rounded(n), MADV_HUGEPAGE);  // only a hint: refused, the picture works as well
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t n)
    {
        if (!huge(n)) return std::allocator<T>().deallocate(p, n);
        ::operator delete(p, std::align_val_t(kHugePage));
    }
    template <class U>
    bool operator==(const PictureAllocator<U>&) const
    {
        return true;
    }
};

// A 32-bit 0xAARRGGBB picture, rows packed (pitch = width).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t, PictureAllocator<std::uint32_t>> pixels;

    Image(int w, int h, std::uint32_t fill = 0)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill)
    {
    }

    // For textures: the stretches of each row whose texels are not 0, as [begin, end) columns,
    // so that draws pass over the empty parts of a picture without reading them; a stretch is
    // either all opaque (copied without looking at the alpha) or all translucent. Row y's
    // stretches are runs[runStart[y] .. runStart[y + 1]). Made anew whenever the texels change.
    struct Run {
        std::int32_t begin, end;
        bool opaque;
    };
    void index_runs();
    std::vector<std::uint32_t> runStart;
    std::vector<Run> runs;
    // How many of rows 0 .. y - 1 are opaque from end to end, at [y]: whether a band of rows is
    // all opaque is then one subtraction.
    std::vector<std::uint32_t> opaqueRowsBefore;
    bool opaque_rows(int first, int last) const  // rows first .. last
    {
        return int(opaqueRowsBefore[std::size_t(last) + 1] - opaqueRowsBefore[std::size_t(first)]) == last - first + 1;
    }
    // Each row's widest opaque stretch ({0, 0} without one): whether a stretch of a row is opaque
    // is mostly answered by it, without a search through the row's stretches.
    std::vector<Run> widestOpaque;
};

// Lock bookkeeping shared by textures and surfaces: one lock at a time, of a sub-rectangle.
HRESULT lock_image(Image& image, bool& locked, D3DLOCKED_RECT* out, const RECT* rect);

class Texture final : public RefCounted<IDirect3DTexture9> {
public:
    Texture(int width, int height, DWORD usage, D3DPOOL pool) : image_(width, height), usage_(usage), pool_(pool)
    {
        image_.index_runs();
    }

    HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) override;
    HRESULT LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) override;
    HRESULT UnlockRect(UINT level) override;

    const Image& image() const { return image_; }

private:
    Image image_;
    DWORD usage_;
    D3DPOOL pool_;
    bool locked_ = false;
};

template <class Interface>
class Buffer final : public RefCounted<Interface> {
public:
    explicit Buffer(UINT length) : bytes_(length, 0) {}

    HRESULT Lock(UINT offset, UINT size, void** data, DWORD flags) override;
    HRESULT Unlock() override;

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    bool locked() const { return locked_; }

private:
    std::vector<std::uint8_t> bytes_;
    bool locked_ = false;
};

using VertexBuffer = Buffer<IDirect3DVertexBuffer9>;
using IndexBuffer = Buffer<IDirect3DIndexBuffer9>;

// The back buffer. It lives as long as anyone holds it, the device or a GetRenderTarget caller.
class Surface final : public RefCounted<IDirect3DSurface9> {
public:
    Surface(int width, int height, bool lockable) : image_(width, height, 0xFF000000u), lockable_(lockable) {}

    HRESULT GetDesc(D3DSURFACE_DESC* desc) override;
    HRESULT LockRect(D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) override;
    HRESULT UnlockRect() override;
    HRESULT GetDC(HDC* dc) override;
    HRESULT ReleaseDC(HDC dc) override;

    Image& image() { return image_; }
    // Drawing into a surface whose memory is handed out would race with its user.
    bool busy() const { return locked_ || dcOut_; }

private:
    Image image_;
    bool lockable_;
    bool locked_ = false;
    bool dcOut_ = false;
    GdiContext dc_;
};

IDirect3DDevice9* create_device(const D3DPRESENT_PARAMETERS& params);

}  // namespace d3d9
