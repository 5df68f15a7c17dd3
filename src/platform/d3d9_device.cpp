// The software Direct3D 9 device: states, resources, and the vertex stage (transform,
// fixed-function lighting, clipping, culling) that feeds the rasteriser.
#include "platform/d3d9_impl.h"
#include "platform/d3d9_raster.h"
#include "platform/d3dx9.h"
#include "platform/display.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <map>
#include <optional>
#include <utility>

namespace d3d9 {
namespace {

// SetTexture accepts stages 0 to 15, but a draw samples just stage 0, through stage0_.
constexpr DWORD kSamplers = 16;
// LightEnable refuses to turn on a light beyond this many, so the loop in light_vertex stays short
// for a vertex.
constexpr std::size_t kMaxActiveLights = 8;
// Limits the sides of textures in CreateTexture and of the back buffer in create_device.
constexpr int kMaxTextureSide = 4096;
// Positions beyond this many pixels off the viewport are clipped before rasterisation, which
// keeps the rasteriser's fixed-point products in range.
constexpr float kGuardBand = 8192.0f;

// A reference the device holds on a bound resource.
template <class T>
class Held {
public:
    Held() = default;
    // A copy would carry the pointer without a reference of its own, and the second destructor
    // would release it once too often.
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { reset(nullptr); }
    void reset(T* next)
    {
        // The new object is referenced before the old one is released. When both are the same
        // object, the other order could drop its last reference and leave p_ dangling.
        if (next) next->AddRef();
        if (p_) p_->Release();
        p_ = next;
    }
    T* get() const { return p_; }

private:
    T* p_ = nullptr;
};

// v & (v - 1) clears the lowest set bit, so nothing is left only for a power of two: 64 & 63 is 0,
// while 96 & 95 leaves 64. Zero would pass that test and is refused separately.
bool power_of_two(UINT v) { return v != 0 && (v & (v - 1)) == 0; }

struct Vec3 {
    float x, y, z;
};

Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// v over its length len, when that is already known.
Vec3 normalized(Vec3 v, float len)
{
    // A zero vector stays zero instead of becoming NaN. In light_vertex its dot product is then 0,
    // so such a normal or light direction adds no diffuse light.
    return len > 0.0f ? Vec3{v.x / len, v.y / len, v.z / len} : Vec3{0.0f, 0.0f, 0.0f};
}
Vec3 normalized(Vec3 v) { return normalized(v, std::sqrt(dot(v, v))); }

// Vectors are rows here, so the left matrix applies first: multiply(world_, view_) takes a point
// through world and then view.
D3DMATRIX multiply(const D3DMATRIX& a, const D3DMATRIX& b)
{
    D3DMATRIX r;
    return *D3DXMatrixMultiply(&r, &a, &b);
}

// The resulting w is dropped, so this suits matrices without perspective such as world and view.
// process_vertices works out the full projected product itself.
Vec3 transform_point(Vec3 p, const D3DMATRIX& m)
{
    return {p.x * m._11 + p.y * m._21 + p.z * m._31 + m._41, p.x * m._12 + p.y * m._22 + p.z * m._32 + m._42,
            p.x * m._13 + p.y * m._23 + p.z * m._33 + m._43};
}

// Leaves out the translation row, since a direction does not move with the camera or the object.
Vec3 transform_direction(Vec3 d, const D3DMATRIX& m)
{
    return {d.x * m._11 + d.y * m._21 + d.z * m._31, d.x * m._12 + d.y * m._22 + d.z * m._32,
            d.x * m._13 + d.y * m._23 + d.z * m._33};
}

// Normals go through the inverse transpose of the world-view matrix. The cofactor matrix is
// that up to the determinant and stays defined for the flat (z scale 0) sprite matrices.
D3DMATRIX normal_matrix(const D3DMATRIX& m)
{
    // The fourth row and column stay zero; transform_direction reads just the upper 3x3 part.
    D3DMATRIX c{};
    // Wrapping the indices modulo 3 gives cofactors that already carry their sign. For r = 0, k =
    // 1 the product below reads m12*m20 - m10*m22 (counted from 0), which needs no extra minus.
    auto at = [&](int r, int k) { return m.m[r % 3][k % 3]; };
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            c.m[r][k] = at(r + 1, k + 1) * at(r + 2, k + 2) - at(r + 1, k + 2) * at(r + 2, k + 1);
    // The determinant by expansion along the first row. The cofactor matrix is the inverse
    // transpose times this value, so a mirroring matrix would turn normals inward; negating it
    // puts them right. A flat matrix gives 0 and is left alone: scale (1, 1, 0) yields diag(0, 0,
    // 1), which keeps a normal along z.
    const float det = m._11 * c._11 + m._12 * c._12 + m._13 * c._13;
    if (det < 0.0f)
        for (auto& row : c.m)
            for (float& v : row) v = -v;
    return c;
}

// Where the vertex stage finds its inputs within one vertex. The position has no offset here
// because it is at byte 0 in each accepted format.
struct Fvf {
    bool valid = false;
    int normal = -1, diffuse = -1, tex0 = -1;  // byte offsets, -1 = absent
    UINT size = 0;
};

// Turns a format code into byte offsets, adding up the fields in their fixed order: position,
// normal, diffuse, texture coordinates. Position, normal, diffuse and one texture set give offsets
// 0, 12, 24 and 28 and a size of 36. An unsupported code returns with valid still false.
Fvf decode_fvf(DWORD fvf)
{
    Fvf f;
    const DWORD known = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE | D3DFVF_TEXCOUNT_MASK;
    const DWORD texCount = (fvf & D3DFVF_TEXCOUNT_MASK) >> D3DFVF_TEXCOUNT_SHIFT;
    // Refuses bits outside the known set, a format without a plain position, and texture counts
    // above 8, which the four-bit field could otherwise express.
    if ((fvf & ~known) != 0 || !(fvf & D3DFVF_XYZ) || texCount > 8) return f;
    int offset = 12;
    if (fvf & D3DFVF_NORMAL) f.normal = offset, offset += 12;
    if (fvf & D3DFVF_DIFFUSE) f.diffuse = offset, offset += 4;
    if (texCount > 0) f.tex0 = offset;
    // Further texture sets count towards the size at two floats a set, but just the first has its
    // offset kept.
    offset += 8 * static_cast<int>(texCount);
    f.size = static_cast<UINT>(offset);
    f.valid = true;
    return f;
}

// A vertex after the vertex stage, before the divide: colour channels a, r, g, b as 0..255.
struct ClipVertex {
    // Floats only, without gaps: lerp walks the struct as one array of ten floats starting at x. A
    // member of another type would break that.
    float x, y, z, w;
    float color[4];
    float u, v;
};

ClipVertex lerp(const ClipVertex& a, const ClipVertex& b, float t)
{
    ClipVertex r;
    const float* pa = &a.x;
    const float* pb = &b.x;
    float* pr = &r.x;
    // Position, colour and texture coordinates are blended by the same t, before the divide by w,
    // which keeps colour and texture in step with the cut position.
    for (std::size_t i = 0; i < sizeof(ClipVertex) / sizeof(float); ++i) pr[i] = pa[i] + (pb[i] - pa[i]) * t;
    return r;
}

// A handful of states by name, looked up by a walk: faster than a map at this size.
template <class Key, std::size_t N>
class StateTable {
public:
    StateTable(std::initializer_list<std::pair<Key, DWORD>> init)
    {
        // The list must not be longer than N, as nothing here checks it. Entries beyond a shorter
        // list would keep a zero key and value.
        std::copy(init.begin(), init.end(), entries_.begin());
    }
    // Null means the state is not supported; the Set and Get calls turn that into
    // D3DERR_INVALIDCALL.
    DWORD* find(Key key)
    {
        for (auto& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    // An absent key reads as 0, which looks the same as a state set to 0. The draw path asks just
    // for keys that the constructor lists.
    DWORD at(Key key) const
    {
        for (const auto& e : entries_)
            if (e.first == key) return e.second;
        return 0;
    }

private:
    std::array<std::pair<Key, DWORD>, N> entries_{};
};

// Description and switch are separate: SetLight leaves enabled as it was, and switching a light
// off keeps its description for later.
struct LightSlot {
    D3DLIGHT9 light;
    bool enabled = false;
};

// A light in camera space, ready for the vertex loop.
struct ActiveLight {
    // Points into a slot of lights_, so it holds for the current draw; process_vertices rebuilds
    // the list each time.
    const D3DLIGHT9* light;
    Vec3 position;
    Vec3 toLight;  // directional lights
};

// The Set calls check and store state, and nothing is computed from it until DrawIndexedPrimitive.
// That call validates the buffers, runs process_vertices over the vertex range, then hands
// rectangles and triangles to raster_. Cached products of the state are guarded by
// viewProjectionStale_ and pipeStale_, so a new setter that feeds one of them must raise its flag.
class Device final : public RefCounted<IDirect3DDevice9> {
public:
    Device(int width, int height, bool lockable, bool depth)
        : backBuffer_(new Surface(width, height, lockable)),
          states_{{D3DRS_ZENABLE, depth ? D3DZB_TRUE : D3DZB_FALSE},
                  {D3DRS_SRCBLEND, D3DBLEND_ONE},
                  {D3DRS_DESTBLEND, D3DBLEND_ZERO},
                  {D3DRS_CULLMODE, D3DCULL_CCW},
                  {D3DRS_DITHERENABLE, FALSE},
                  {D3DRS_ALPHABLENDENABLE, FALSE},
                  {D3DRS_LIGHTING, TRUE},
                  {D3DRS_AMBIENT, 0}},
          stage_{{D3DTSS_COLOROP, D3DTOP_MODULATE}, {D3DTSS_COLORARG1, D3DTA_TEXTURE},
                 {D3DTSS_COLORARG2, D3DTA_CURRENT}, {D3DTSS_ALPHAOP, D3DTOP_SELECTARG1},
                 {D3DTSS_ALPHAARG1, D3DTA_TEXTURE}, {D3DTSS_ALPHAARG2, D3DTA_CURRENT}}
    {
        // Without a depth buffer ZENABLE starts off, and turning it on later has no effect because
        // the draw also checks depth_.
        if (depth) depth_.emplace(width, height);
        D3DXMatrixIdentity(&world_);
        // viewProjection_ is left unset here; its stale flag starts true, so the first draw that
        // reaches the vertex stage fills it.
        view_ = projection_ = world_;
    }
    ~Device() override
    {
        // Draws and clears gave the rasteriser pointers to the back buffer's image, so it is
        // flushed before the device lets go of that surface.
        raster_.flush();
        backBuffer_->Release();
    }

    // The value is written after its check, so a refused call leaves the old state in place. An
    // unknown state fails at the lookup.
    HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) override
    {
        DWORD* slot = states_.find(state);
        if (!slot) return D3DERR_INVALIDCALL;
        // The four blend factors supported, for source and destination alike.
        const auto isBlend = [](DWORD v) {
            return v == D3DBLEND_ZERO || v == D3DBLEND_ONE || v == D3DBLEND_SRCALPHA || v == D3DBLEND_INVSRCALPHA;
        };
        switch (state) {
            case D3DRS_ZENABLE:
                // Allows off (0) and on (1); the w-buffer mode above them is refused.
                if (value > D3DZB_TRUE) return D3DERR_INVALIDCALL;
                break;
            case D3DRS_SRCBLEND:
            case D3DRS_DESTBLEND:
                if (!isBlend(value)) return D3DERR_INVALIDCALL;
                break;
            case D3DRS_CULLMODE:
                if (value < D3DCULL_NONE || value > D3DCULL_CCW) return D3DERR_INVALIDCALL;
                break;
            // The remaining states are stored as given. The switches among them that the draw
            // reads count as on for a nonzero value.
            default: break;
        }
        *slot = value;
        // Raised for every accepted state, even ones such as lighting that the pixel pipeline does
        // not hold; the cost is one rebuild at the next draw.
        pipeStale_ = true;
        return S_OK;
    }

    HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) override
    {
        const DWORD* slot = states_.find(state);
        if (!slot || !value) return D3DERR_INVALIDCALL;
        *value = *slot;
        return S_OK;
    }

    // One blend stage: stage 0.
    HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) override
    {
        DWORD* slot = stage_.find(type);
        if (stage != 0 || !slot) return D3DERR_INVALIDCALL;
        const bool isOp = type == D3DTSS_COLOROP || type == D3DTSS_ALPHAOP;
        // Operations run from DISABLE through the two SELECTARGs to MODULATE. Arguments may be
        // diffuse, current or texture (0 to 2), so modifier flags, which sit in higher bits, are
        // refused.
        if (isOp ? (value < D3DTOP_DISABLE || value > D3DTOP_MODULATE) : value > D3DTA_TEXTURE)
            return D3DERR_INVALIDCALL;
        *slot = value;
        pipeStale_ = true;
        return S_OK;
    }

    HRESULT GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) override
    {
        const DWORD* slot = stage_.find(type);
        if (stage != 0 || !slot || !value) return D3DERR_INVALIDCALL;
        *value = *slot;
        return S_OK;
    }

    HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) override
    {
        D3DMATRIX* slot = transform(state);
        if (!slot || !matrix) return D3DERR_INVALIDCALL;
        *slot = *matrix;
        // The world matrix is left out of the cached product, as it tends to change between draws
        // and is multiplied in by each one.
        if (state != D3DTS_WORLD) viewProjectionStale_ = true;
        return S_OK;
    }

    HRESULT GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) override
    {
        D3DMATRIX* slot = transform(state);
        if (!slot || !matrix) return D3DERR_INVALIDCALL;
        *matrix = *slot;
        return S_OK;
    }

    HRESULT SetMaterial(const D3DMATERIAL9* material) override
    {
        if (!material) return D3DERR_INVALIDCALL;
        material_ = *material;
        return S_OK;
    }

    HRESULT GetMaterial(D3DMATERIAL9* material) override
    {
        if (!material) return D3DERR_INVALIDCALL;
        *material = material_;
        return S_OK;
    }

    // Point and directional lights; a point light needs a range and an attenuation that is
    // not zero everywhere.
    HRESULT SetLight(DWORD index, const D3DLIGHT9* light) override
    {
        if (!light) return D3DERR_INVALIDCALL;
        if (light->Type == D3DLIGHT_POINT) {
            // The range test is written as a negated "within limits" so that a NaN range, for
            // which both comparisons are false, is refused too.
            if (!(light->Range >= 0.0f && light->Range <= std::sqrt(FLT_MAX)) || light->Attenuation0 < 0.0f ||
                light->Attenuation1 < 0.0f || light->Attenuation2 < 0.0f ||
                light->Attenuation0 + light->Attenuation1 + light->Attenuation2 <= 0.0f)
                return D3DERR_INVALIDCALL;
        } else if (light->Type == D3DLIGHT_DIRECTIONAL) {
            const Vec3 d{light->Direction.x, light->Direction.y, light->Direction.z};
            // A zero vector has no direction to normalise for the lighting.
            if (dot(d, d) <= 0.0f) return D3DERR_INVALIDCALL;
        } else {
            return D3DERR_INVALIDCALL;
        }
        // Creates the slot, switched off, if the index is new. An existing slot keeps its on or
        // off state.
        lights_[index].light = *light;
        return S_OK;
    }

    HRESULT GetLight(DWORD index, D3DLIGHT9* light) override
    {
        auto it = lights_.find(index);
        if (it == lights_.end() || !light) return D3DERR_INVALIDCALL;
        *light = it->second.light;
        return S_OK;
    }

    // Enabling a slot never described gives it Direct3D's default: white, directional along +z.
    HRESULT LightEnable(DWORD index, BOOL enable) override
    {
        auto it = lights_.find(index);
        if (enable) {
            const bool wasOn = it != lights_.end() && it->second.enabled;
            const auto on = std::count_if(lights_.begin(), lights_.end(),
                                          [](const auto& l) { return l.second.enabled; });
            // A light that is already on does not count as an addition, so enabling one of eight
            // active lights again succeeds while a ninth fails.
            if (!wasOn && static_cast<std::size_t>(on) >= kMaxActiveLights) return D3DERR_INVALIDCALL;
            if (it == lights_.end()) {
                D3DLIGHT9 light{};
                light.Type = D3DLIGHT_DIRECTIONAL;
                light.Diffuse = {1.0f, 1.0f, 1.0f, 0.0f};
                light.Direction = {0.0f, 0.0f, 1.0f};
                // The slot goes in switched off; the common line below turns it on.
                it = lights_.emplace(index, LightSlot{light, false}).first;
            }
        }
        // Switching off an index that has no slot succeeds and creates nothing.
        if (it != lights_.end()) it->second.enabled = enable != FALSE;
        return S_OK;
    }

    HRESULT GetLightEnable(DWORD index, BOOL* enable) override
    {
        auto it = lights_.find(index);
        if (it == lights_.end() || !enable) return D3DERR_INVALIDCALL;
        *enable = it->second.enabled ? TRUE : FALSE;
        return S_OK;
    }

    HRESULT SetTexture(DWORD stage, IDirect3DBaseTexture9* texture) override
    {
        if (stage >= kSamplers) return D3DERR_INVALIDCALL;
        // A sprite sets its texture before every draw: the one bound was checked already.
        if (texture && texture == textures_[stage].get()) return S_OK;
        // The cast gives null both for a null texture, which unbinds the stage, and for an object
        // of another class, which the next line refuses.
        Texture* ours = dynamic_cast<Texture*>(texture);
        if (texture && !ours) return D3DERR_INVALIDCALL;
        textures_[stage].reset(texture);
        // Kept in step with textures_[0] so that a draw needs no cast. It holds no reference of
        // its own; the one in textures_[0] keeps the object alive.
        if (stage == 0) stage0_ = ours;
        return S_OK;
    }

    HRESULT GetTexture(DWORD stage, IDirect3DBaseTexture9** texture) override
    {
        if (stage >= kSamplers || !texture) return D3DERR_INVALIDCALL;
        *texture = textures_[stage].get();
        // The caller receives its own reference and has to release it.
        if (*texture) (*texture)->AddRef();
        return S_OK;
    }

    HRESULT SetFVF(DWORD fvf) override
    {
        // The stored code has thus been decoded successfully once. The initial 0 has no position
        // bit, so draws fail until a format is set.
        if (!decode_fvf(fvf).valid) return D3DERR_INVALIDCALL;
        fvf_ = fvf;
        return S_OK;
    }

    HRESULT GetFVF(DWORD* fvf) override
    {
        if (!fvf) return D3DERR_INVALIDCALL;
        *fvf = fvf_;
        return S_OK;
    }

    HRESULT SetStreamSource(UINT stream, IDirect3DVertexBuffer9* buffer, UINT offset, UINT stride) override
    {
        // The class check is done here so that DrawIndexedPrimitive can use a static_cast. A
        // buffer that is bound already passed it and skips the cast; null unbinds the stream.
        if (stream != 0 || (buffer && buffer != vertices_.get() && !dynamic_cast<VertexBuffer*>(buffer)))
            return D3DERR_INVALIDCALL;
        vertices_.reset(buffer);
        streamOffset_ = offset;
        stride_ = stride;
        return S_OK;
    }

    HRESULT SetIndices(IDirect3DIndexBuffer9* buffer) override
    {
        if (buffer && buffer != indices_.get() && !dynamic_cast<IndexBuffer*>(buffer)) return D3DERR_INVALIDCALL;
        indices_.reset(buffer);
        return S_OK;
    }

    HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, INT baseVertexIndex, UINT, UINT, UINT startIndex,
                                 UINT primitiveCount) override;

    HRESULT CreateVertexBuffer(UINT length, DWORD, DWORD fvf, D3DPOOL, IDirect3DVertexBuffer9** buffer, void**) override
    {
        // An fvf of 0 makes no statement about the layout. Otherwise the buffer must have room for
        // at least one vertex of that format.
        if (!buffer || length == 0 || (fvf != 0 && (!decode_fvf(fvf).valid || length < decode_fvf(fvf).size)))
            return D3DERR_INVALIDCALL;
        // A test switch that makes creation fail. It comes after the argument checks, so a bad
        // argument still reports D3DERR_INVALIDCALL.
        if (d3d9_test_faults().outOfVideoMemory) return D3DERR_OUTOFVIDEOMEMORY;
        *buffer = new VertexBuffer(length);
        return S_OK;
    }

    HRESULT CreateIndexBuffer(UINT length, DWORD, D3DFORMAT format, D3DPOOL, IDirect3DIndexBuffer9** buffer,
                              void**) override
    {
        // Two bytes is one 16-bit index, the smallest useful buffer.
        if (!buffer || format != D3DFMT_INDEX16 || length < 2) return D3DERR_INVALIDCALL;
        if (d3d9_test_faults().outOfVideoMemory) return D3DERR_OUTOFVIDEOMEMORY;
        *buffer = new IndexBuffer(length);
        return S_OK;
    }

    HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                          IDirect3DTexture9** texture, void**) override
    {
        // Exactly one level: a count of 0, which asks Direct3D for a full mip chain, is refused as
        // well.
        if (!texture || levels != 1 || format != D3DFMT_A8R8G8B8 || !power_of_two(width) || !power_of_two(height) ||
            width > kMaxTextureSide || height > kMaxTextureSide)
            return D3DERR_INVALIDCALL;
        if (d3d9_test_faults().outOfVideoMemory) return D3DERR_OUTOFVIDEOMEMORY;
        *texture = new Texture(static_cast<int>(width), static_cast<int>(height), usage, pool);
        return S_OK;
    }

    HRESULT Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z, DWORD) override
    {
        const bool depth = depth_.has_value();
        // Everything is checked before the first write, so a refused call clears nothing. The
        // depth flag needs a depth buffer, which also makes the uses of depth_ below valid.
        if ((flags & D3DCLEAR_STENCIL) || ((flags & D3DCLEAR_ZBUFFER) && !depth) || (count > 0 && !rects) ||
            backBuffer_->busy())
            return D3DERR_INVALIDCALL;
        Image& image = backBuffer_->image();
        // Uses the same clamp, scale and rounding as snap, so cleared depths and vertex depths
        // compare on one scale.
        const auto zValue = static_cast<std::uint16_t>(round_to_int(std::clamp(z, 0.0f, 1.0f) * kDepthMax));
        const D3DRECT whole{0, 0, image.width, image.height};
        // With no rectangles the loop still runs once, over the whole image.
        for (DWORD i = 0; i < std::max<DWORD>(count, 1); ++i) {
            const D3DRECT& r = count > 0 ? rects[i] : whole;
            // Rectangles are cut to the image: on one 640 wide, x from -10 to 700 becomes 0 to
            // 640. One that is empty, reversed or fully outside ends with x1 >= x2 or y1 >= y2 and
            // is skipped.
            const LONG x1 = std::max<LONG>(r.x1, 0), x2 = std::min<LONG>(r.x2, image.width);
            const LONG y1 = std::max<LONG>(r.y1, 0), y2 = std::min<LONG>(r.y2, image.height);
            if (x1 >= x2 || y1 >= y2) continue;
            if (flags & D3DCLEAR_TARGET) raster_.clear(&image, x1, y1, x2, y2, color);
            if ((flags & D3DCLEAR_ZBUFFER) && count > 0) depth_->clear_rect(x1, y1, x2, y2, zValue);
        }
        // A full depth clear is made once here, outside the loop, which handles depth just for
        // explicit rectangles.
        if ((flags & D3DCLEAR_ZBUFFER) && count == 0) depth_->clear(zValue);
        return S_OK;
    }

    HRESULT BeginScene() override
    {
        // Scenes do not nest, and a draw outside one is refused.
        if (inScene_) return D3DERR_INVALIDCALL;
        inScene_ = true;
        return S_OK;
    }

    HRESULT EndScene() override
    {
        if (!inScene_) return D3DERR_INVALIDCALL;
        inScene_ = false;
        raster_.flush();
        return S_OK;
    }

    // The swap effect is DISCARD: the whole back buffer, no rectangles, no other window.
    HRESULT Present(const RECT* sourceRect, const RECT* destRect, HWND destWindow, const RGNDATA* dirty) override
    {
        if (sourceRect || destRect || destWindow || dirty || backBuffer_->busy()) return D3DERR_INVALIDCALL;
        // Flushes before the pixels are read below, as drawing may still be handed in after
        // EndScene through Clear.
        raster_.flush();
        const Image& image = backBuffer_->image();
        platform_present_frame(image.pixels.data(), image.width, image.height, image.width);
        return S_OK;
    }

    HRESULT GetRenderTarget(DWORD index, IDirect3DSurface9** surface) override
    {
        if (index != 0 || !surface) return D3DERR_INVALIDCALL;
        backBuffer_->AddRef();
        *surface = backBuffer_;
        return S_OK;
    }

private:
    D3DMATRIX* transform(D3DTRANSFORMSTATETYPE state)
    {
        switch (state) {
            case D3DTS_WORLD: return &world_;
            case D3DTS_VIEW: return &view_;
            case D3DTS_PROJECTION: return &projection_;
        }
        // Other transforms, such as texture matrices, have no slot, and the callers report
        // D3DERR_INVALIDCALL.
        return nullptr;
    }

    void process_vertices(const Fvf& fvf, const std::uint8_t* data, std::size_t count);
    std::uint32_t light_vertex(Vec3 camPos, Vec3 normal, const float* diffuse, const float (&base)[3],
                               const std::vector<ActiveLight>& lights) const;
    bool draw_quad(const PixelPipeline& pipe, const std::uint32_t (&a)[3], const std::uint32_t (&b)[3]);
    void draw_clipped(const PixelPipeline& pipe, const std::uint32_t (&tri)[3]);
    void draw_screen_triangle(const PixelPipeline& pipe, ScreenVertex v0, ScreenVertex v1, ScreenVertex v2);
    // color: the vertex colour packed, when its channels are whole numbers (before clipping).
    ScreenVertex snap(const ClipVertex& c, std::optional<std::uint32_t> color = std::nullopt) const;
    // Takes the doubled signed area in snapped coordinates; by the cull modes used here, a
    // positive area is clockwise on screen. A zero area is dropped in every mode, so D3DCULL_NONE
    // does not let degenerate triangles through.
    bool culled(std::int64_t area) const
    {
        const DWORD cull = states_.at(D3DRS_CULLMODE);
        return area == 0 || (cull == D3DCULL_CW && area > 0) || (cull == D3DCULL_CCW && area < 0);
    }

    Surface* backBuffer_;
    std::optional<DepthBuffer> depth_;
    // Declared after depth_, so it is destroyed before the depth buffer it has been given pointers
    // to.
    Rasterizer raster_;
    // The table sizes here and below match the number of states the constructor lists; a new state
    // needs both changed.
    StateTable<D3DRENDERSTATETYPE, 8> states_;
    StateTable<D3DTEXTURESTAGESTATETYPE, 6> stage_;
    D3DMATRIX world_, view_, projection_, viewProjection_;
    bool viewProjectionStale_ = true;
    D3DMATERIAL9 material_{};
    // A map keeps its slots in place when others are added, and light indices may be sparse.
    std::map<DWORD, LightSlot> lights_;
    std::array<Held<IDirect3DBaseTexture9>, kSamplers> textures_;
    Texture* stage0_ = nullptr;  // what textures_[0] holds, as this device's own texture
    Held<IDirect3DVertexBuffer9> vertices_;
    Held<IDirect3DIndexBuffer9> indices_;
    DWORD fvf_ = 0;
    UINT streamOffset_ = 0, stride_ = 0;
    bool inScene_ = false;
    // The pixel stage's render and stage states, as of the last draw since they changed.
    PixelPipeline pipeStates_;
    bool pipeStale_ = true;

    // Per draw: the index run, and the vertices of its range after the vertex stage.
    std::vector<std::uint32_t> run_;
    // This and the vectors below are members so that their storage is reused from one draw to the
    // next.
    std::vector<ActiveLight> lights_on_;
    std::vector<ClipVertex> clip_;
    std::vector<ScreenVertex> screen_;
    std::vector<std::uint8_t> inside_;  // within the guard band and the depth range
    // A hash table of the first vertex of each kind, by index.
    static constexpr std::uint32_t kNoVertex = UINT32_MAX;
    std::vector<std::uint32_t> seen_;
    // The lowest vertex index of the draw. Vertex v has its results at v - firstVertex_ in clip_,
    // screen_ and inside_.
    std::uint32_t firstVertex_ = 0;
    // The image for the current draw, or null. It is set before the vertex stage because snap
    // scales texture coordinates by its size.
    const Image* texture_ = nullptr;
};

// Checks everything, then transforms the vertex range once, then draws. The caller's minimum index
// and vertex count are ignored, as the true range comes from the indices themselves. A refusal
// happens before any pixel is touched.
HRESULT Device::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, INT baseVertexIndex, UINT, UINT, UINT startIndex,
                                     UINT primitiveCount)
{
    // SetStreamSource and SetIndices let in just these classes, so no checked cast is needed.
    auto* vb = static_cast<VertexBuffer*>(vertices_.get());
    auto* ib = static_cast<IndexBuffer*>(indices_.get());
    const Fvf fvf = decode_fvf(fvf_);
    // A valid format takes at least 12 bytes, so the stride test also rules out the zero that
    // would break the division below.
    if (type != D3DPT_TRIANGLELIST || !inScene_ || !vb || !ib || !fvf.valid || stride_ < fvf.size || vb->locked() ||
        ib->locked() || backBuffer_->busy())
        return D3DERR_INVALIDCALL;
    if (primitiveCount == 0) return S_OK;
    const std::size_t indexCount = std::size_t(primitiveCount) * 3;
    // Indices take two bytes: starting at index 6 with two triangles needs (6 + 6) * 2 = 24 bytes.
    // The sum is made in size_t so that it does not wrap at 32 bits.
    if ((std::size_t(startIndex) + indexCount) * 2 > ib->bytes().size()) return D3DERR_INVALIDCALL;
    const std::size_t vbBytes = vb->bytes().size();
    // Counts whole vertices after the offset: 100 bytes with offset 4 and stride 36 hold 96 / 36 =
    // 2. An offset past the end gives none, and the subtraction is not made.
    const std::size_t vertexCount = vbBytes > streamOffset_ ? (vbBytes - streamOffset_) / stride_ : 0;

    std::vector<std::uint32_t>& run = run_;
    run.resize(indexCount);
    std::int64_t lo = INT64_MAX, hi = INT64_MIN;
    for (std::size_t i = 0; i < indexCount; ++i) {
        std::uint16_t raw;
        std::memcpy(&raw, ib->bytes().data() + (startIndex + i) * 2, 2);
        // Signed and 64 bits wide because the base may be negative; the sum is checked before it
        // is narrowed for run.
        const std::int64_t v = std::int64_t(raw) + baseVertexIndex;
        // One index out of range refuses the whole draw, which the later stages rely on when they
        // index without checks.
        if (v < 0 || v >= static_cast<std::int64_t>(vertexCount)) return D3DERR_INVALIDCALL;
        lo = std::min(lo, v), hi = std::max(hi, v);
        run[i] = static_cast<std::uint32_t>(v);
    }

    texture_ = stage0_ ? &stage0_->image() : nullptr;
    firstVertex_ = static_cast<std::uint32_t>(lo);
    // Covers everything from the lowest to the highest vertex used, including vertices between
    // them that no triangle names.
    process_vertices(fvf, vb->bytes().data() + streamOffset_ + std::size_t(lo) * stride_, std::size_t(hi - lo + 1));

    if (pipeStale_) {
        PixelPipeline& p = pipeStates_;
        // A null depth pointer stands for no depth test, whether it is switched off or the device
        // has no buffer.
        p.depth = states_.at(D3DRS_ZENABLE) && depth_ ? &*depth_ : nullptr;
        p.blend = states_.at(D3DRS_ALPHABLENDENABLE) != FALSE;
        p.srcBlend = states_.at(D3DRS_SRCBLEND);
        p.dstBlend = states_.at(D3DRS_DESTBLEND);
        p.colorOp = stage_.at(D3DTSS_COLOROP);
        p.colorArg1 = stage_.at(D3DTSS_COLORARG1);
        p.colorArg2 = stage_.at(D3DTSS_COLORARG2);
        p.alphaOp = stage_.at(D3DTSS_ALPHAOP);
        p.alphaArg1 = stage_.at(D3DTSS_ALPHAARG1);
        p.alphaArg2 = stage_.at(D3DTSS_ALPHAARG2);
        pipeStale_ = false;
    }
    // The draw works on a copy, so the target and texture set below do not end up in the cached
    // states.
    PixelPipeline pipe = pipeStates_;
    pipe.target = &backBuffer_->image();
    pipe.texture = texture_;
    pipe.textureObject = stage0_;

    // Tries each triangle together with the next one. If 0 and 1 make no rectangle, 0 is drawn
    // alone and 1 is tried with 2, so the drawing order stays as submitted.
    for (std::size_t p = 0; p < primitiveCount;) {
        const std::uint32_t a[3] = {run[3 * p], run[3 * p + 1], run[3 * p + 2]};
        if (p + 1 < primitiveCount) {
            const std::uint32_t b[3] = {run[3 * p + 3], run[3 * p + 4], run[3 * p + 5]};
            if (draw_quad(pipe, a, b)) {
                p += 2;
                continue;
            }
        }
        draw_clipped(pipe, a);
        ++p;
    }
    return S_OK;
}

// Fills clip_, screen_ and inside_ for count vertices, where data points at the first of them.
// texture_ must be set already, and stride_ is at least the format's size.
void Device::process_vertices(const Fvf& fvf, const std::uint8_t* data, std::size_t count)
{
    // View x projection only changes with the camera.
    if (viewProjectionStale_) viewProjection_ = multiply(view_, projection_), viewProjectionStale_ = false;
    // World comes first and then the cached product, which saves one multiplication per draw while
    // the camera stands still.
    const D3DMATRIX wvp = multiply(world_, viewProjection_);
    const bool lighting = states_.at(D3DRS_LIGHTING) != FALSE;
    const D3DMATRIX worldView = lighting ? multiply(world_, view_) : D3DMATRIX{};
    const D3DMATRIX normals = lighting ? normal_matrix(worldView) : D3DMATRIX{};
    std::vector<ActiveLight>& lights = lights_on_;
    lights.clear();
    if (lighting)
        for (const auto& [index, slot] : lights_) {
            if (!slot.enabled) continue;
            const D3DLIGHT9& l = slot.light;
            // Lights are given in world space, so the view matrix alone brings them to camera
            // space. The direction is reversed because the lighting needs a vector from the
            // surface towards the light.
            lights.push_back(
                {&l, transform_point({l.Position.x, l.Position.y, l.Position.z}, view_),
                 normalized(transform_direction({-l.Direction.x, -l.Direction.y, -l.Direction.z}, view_))});
        }

    float base[3] = {};
    if (lighting) {
        const D3DCOLOR ambient = states_.at(D3DRS_AMBIENT);
        const float global[3] = {((ambient >> 16) & 0xFF) / 255.0f, ((ambient >> 8) & 0xFF) / 255.0f,
                                 (ambient & 0xFF) / 255.0f};
        // The colour structs hold r, g, b as consecutive floats, which lets k index them from the
        // address of r.
        for (int k = 0; k < 3; ++k) base[k] = (&material_.Emissive.r)[k] + global[k] * (&material_.Ambient.r)[k];
    }

    clip_.resize(count);
    screen_.resize(count);
    inside_.resize(count);
    // The guard band in clip units: on a 640 wide target gx is 2 * 8192 / 640 = 25.6. With x/w
    // between -(gx + 1) and gx - 1, screen x runs from -8192 to 8192.
    const float gx = 2.0f * kGuardBand / static_cast<float>(backBuffer_->image().width);
    const float gy = 2.0f * kGuardBand / static_cast<float>(backBuffer_->image().height);
    // A grid's neighbouring cells repeat the corners they share: a vertex whose bytes that the
    // vertex stage reads are those of an earlier one takes that one's results (a sprite's four
    // corners differ).
    const bool repeats = count > 4;
    const std::pair<int, int> fields[] = {{0, 12}, {fvf.normal, 12}, {fvf.diffuse, 4}, {fvf.tex0, 8}};  // at, bytes
    const auto hash = [&](const std::uint8_t* v) {
        std::uint64_t h = 0;
        for (const auto& [at, bytes] : fields)
            for (int k = 0; at >= 0 && k < bytes; k += 4) {
                std::uint32_t word;
                std::memcpy(&word, v + at + k, 4);
                // Multiplication carries differences upwards, so the upper half of h, returned
                // below, is the better mixed one.
                h = (h ^ word) * 0x9E3779B97F4A7C15u;
            }
        return static_cast<std::size_t>(h >> 32);
    };
    const auto same = [&](const std::uint8_t* a, const std::uint8_t* b) {
        return std::all_of(std::begin(fields), std::end(fields), [&](const std::pair<int, int>& f) {
            return f.first < 0 || std::memcmp(a + f.first, b + f.first, std::size_t(f.second)) == 0;
        });
    };
    // A power of two lets a mask replace the modulo, and twice the count keeps the table at most
    // half full, so a probe reaches an empty slot. 100 vertices get 256 slots. It is refilled for
    // each draw because the stored indices belong to the current data.
    if (repeats) seen_.assign(std::bit_ceil(2 * count), kNoVertex);
    // A sprite's vertices share one normal and usually one colour: each is worked out once
    // while it repeats.
    Vec3 lastNormal{}, unitNormal{};
    D3DCOLOR lastColor = 0;
    float diffuse[4] = {};
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* v = data + i * stride_;
        if (repeats) {
            // Starts at the hashed slot and steps on, wrapping round, until it meets an equal
            // vertex or an empty slot. The bytes are compared because different vertices can share
            // a hash.
            std::size_t slot = hash(v) & (seen_.size() - 1);
            for (; seen_[slot] != kNoVertex; slot = (slot + 1) & (seen_.size() - 1))
                if (same(data + std::size_t(seen_[slot]) * stride_, v)) break;
            if (const std::uint32_t earlier = seen_[slot]; earlier != kNoVertex) {
                clip_[i] = clip_[earlier];
                screen_[i] = screen_[earlier];
                inside_[i] = inside_[earlier];
                continue;
            }
            // The slot found empty now records this vertex for later ones. Just vertices that are
            // fully worked out below get here, so a copy is not made from a copy.
            seen_[slot] = static_cast<std::uint32_t>(i);
        }
        Vec3 pos, normal{0.0f, 0.0f, 0.0f};
        std::memcpy(&pos, v, 12);
        if (fvf.normal >= 0) std::memcpy(&normal, v + fvf.normal, 12);
        // Opaque white when the format has no colour, so that modulating by it changes nothing.
        D3DCOLOR color = 0xFFFFFFFFu;
        if (fvf.diffuse >= 0) std::memcpy(&color, v + fvf.diffuse, 4);
        float uv[2] = {0.0f, 0.0f};
        if (fvf.tex0 >= 0) std::memcpy(uv, v + fvf.tex0, 8);

        ClipVertex& c = clip_[i];
        c.x = pos.x * wvp._11 + pos.y * wvp._21 + pos.z * wvp._31 + wvp._41;
        c.y = pos.x * wvp._12 + pos.y * wvp._22 + pos.z * wvp._32 + wvp._42;
        c.z = pos.x * wvp._13 + pos.y * wvp._23 + pos.z * wvp._33 + wvp._43;
        c.w = pos.x * wvp._14 + pos.y * wvp._24 + pos.z * wvp._34 + wvp._44;
        if (lighting) {
            // Vertex 0 reaches this point because the table starts empty, and it forces the first
            // computation; otherwise a first colour of 0 would match the initial lastColor by
            // chance.
            if (i == 0 || color != lastColor) {
                // Reordered to r, g, b, a, the order of the material's Diffuse, so that source
                // below can point at either.
                const float d[4] = {((color >> 16) & 0xFF) / 255.0f, ((color >> 8) & 0xFF) / 255.0f,
                                    (color & 0xFF) / 255.0f, (color >> 24) / 255.0f};
                std::copy(std::begin(d), std::end(d), diffuse);
                lastColor = color;
            }
            // Compared bit for bit: the same bits give the same unit normal.
            if (i == 0 || std::memcmp(&normal, &lastNormal, sizeof normal) != 0) {
                unitNormal = normalized(transform_direction(normal, normals));
                lastNormal = normal;
            }
            const float* source = fvf.diffuse >= 0 ? diffuse : &material_.Diffuse.r;
            // From here on color is the lit result in the same packed form, so the steps below
            // treat lit and unlit vertices alike.
            color = light_vertex(transform_point(pos, worldView), unitNormal, source, base, lights);
        }
        for (int k = 0; k < 4; ++k) c.color[k] = static_cast<float>((color >> (24 - 8 * k)) & 0xFF);
        c.u = uv[0];
        c.v = uv[1];

        // The same bounds as the planes in draw_clipped, multiplied out by w instead of divided,
        // so that a vertex behind the camera is judged properly.
        inside_[i] = c.w > 0.0f && c.z >= 0.0f && c.z <= c.w && c.x + (gx + 1.0f) * c.w >= 0.0f &&
                     (gx - 1.0f) * c.w - c.x >= 0.0f && (gy + 1.0f) * c.w - c.y >= 0.0f &&
                     c.y + (gy - 1.0f) * c.w >= 0.0f;
        // The screen entry of an outside vertex is left holding whatever it had before, so it must
        // not be read without checking inside_. Such vertices are snapped after clipping instead.
        if (inside_[i]) screen_[i] = snap(c, color);
    }
}

// Emissive + global ambient x material ambient + for each light within range:
// attenuation x (light ambient x material ambient + light diffuse x diffuse x max(0, N.L)).
// The vertex colour stands for the diffuse material and gives the alpha.
// base: emissive + global ambient x material ambient, the same for every vertex of a draw.
std::uint32_t Device::light_vertex(Vec3 camPos, Vec3 normal, const float* diffuse, const float (&base)[3],
                                   const std::vector<ActiveLight>& lights) const
{
    const float* matAmbient = &material_.Ambient.r;
    float out[3] = {base[0], base[1], base[2]};
    for (const ActiveLight& al : lights) {
        const D3DLIGHT9& l = *al.light;
        float attenuation = 1.0f;
        Vec3 toLight = al.toLight;
        if (l.Type == D3DLIGHT_POINT) {
            const Vec3 d = al.position - camPos;
            const float dist = std::sqrt(dot(d, d));
            if (dist > l.Range) continue;
            // With constants 1, 0.1 and 0, a vertex 10 units away gets 1 / (1 + 1) = 0.5 of the
            // light.
            attenuation = 1.0f / (l.Attenuation0 + l.Attenuation1 * dist + l.Attenuation2 * dist * dist);
            toLight = normalized(d, dist);
        }
        // A surface turned away gets no diffuse share, yet the light's ambient share in the sum
        // below still reaches it.
        const float lambert = std::max(0.0f, dot(normal, toLight));
        const float* la = &l.Ambient.r;
        const float* ld = &l.Diffuse.r;
        for (int k = 0; k < 3; ++k) out[k] += attenuation * (la[k] * matAmbient[k] + ld[k] * diffuse[k] * lambert);
    }
    // Clamps the sum, which several lights can push above 1, then rounds to nearest: 0.5 becomes
    // 127.5 + 0.5 = 128.
    const auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return byte(diffuse[3]) << 24 | byte(out[0]) << 16 | byte(out[1]) << 8 | byte(out[2]);
}

// Does the divide by w and the conversion to fixed point. w must be above zero, which inside_ or
// the last clip plane ensures.
ScreenVertex Device::snap(const ClipVertex& c, std::optional<std::uint32_t> color) const
{
    const Image& target = backBuffer_->image();
    const float iw = 1.0f / c.w;
    const float x = (c.x * iw + 1.0f) * 0.5f * static_cast<float>(target.width);
    // Clip space y points up and screen y down, hence 1 - y: y/w = 1 lands on row 0.
    const float y = (1.0f - c.y * iw) * 0.5f * static_cast<float>(target.height);
    ScreenVertex s;
    s.x = static_cast<std::int32_t>(round_to_int(x * kSubPixel));
    s.y = static_cast<std::int32_t>(round_to_int(y * kSubPixel));
    s.z = static_cast<std::int32_t>(round_to_int(std::clamp(c.z * iw, 0.0f, 1.0f) * kDepthMax));
    s.color = color.value_or(0);
    // Cutting leaves fractional channels, which are clamped and rounded here. An uncut vertex
    // brings its packed colour and skips this work.
    if (!color)
        for (int k = 0; k < 4; ++k)
            s.color |= static_cast<std::uint32_t>(round_to_int(std::clamp(c.color[k], 0.0f, 255.0f))) << (24 - 8 * k);
    // Coordinates are scaled to texels of the current texture, in double so that large repeating
    // values keep their fraction. Without a texture the size counts as 1.
    const double tw = texture_ ? texture_->width : 1, th = texture_ ? texture_->height : 1;
    s.s = round_to_int(static_cast<double>(c.u) * tw * kSubTexel);
    s.t = round_to_int(static_cast<double>(c.v) * th * kSubTexel);
    return s;
}

void Device::draw_screen_triangle(const PixelPipeline& pipe, ScreenVertex v0, ScreenVertex v1, ScreenVertex v2)
{
    const std::int64_t area = doubled_area(v0, v1, v2);
    if (culled(area)) return;
    // The rasteriser is given triangles of positive area; swapping two corners flips the sign
    // without changing the shape.
    if (area < 0) std::swap(v1, v2);
    raster_.triangle(pipe, v0, v1, v2);
}

// Two triangles that share a diagonal of an axis-aligned rectangle, in one colour and depth,
// with the texture stretched only along the axes: drawn as one rectangle.
bool Device::draw_quad(const PixelPipeline& pipe, const std::uint32_t (&a)[3], const std::uint32_t (&b)[3])
{
    int lone = -1, shared = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::find(std::begin(b), std::end(b), a[i]) != std::end(b))
            ++shared;
        else
            lone = i;
    }
    if (shared != 2) return false;
    std::uint32_t other = 0;
    for (std::uint32_t v : b)
        if (std::find(std::begin(a), std::end(a), v) == std::end(a)) other = v;
    // The shared corners come first, then the two others: a = {0, 1, 2} and b = {2, 1, 3} give {1,
    // 2, 0, 3}.
    const std::uint32_t corners[4] = {a[(lone + 1) % 3], a[(lone + 2) % 3], a[lone], other};
    for (std::uint32_t v : corners)
        if (!inside_[v - firstVertex_]) return false;
    const ScreenVertex& p = screen_[corners[0] - firstVertex_];
    const ScreenVertex& q = screen_[corners[1] - firstVertex_];
    const ScreenVertex& oa = screen_[corners[2] - firstVertex_];
    const ScreenVertex& ob = screen_[corners[3] - firstVertex_];
    // p and q are opposite corners, oa and ob the other two.
    if (p.x == q.x || p.y == q.y) return false;
    // The remaining corners must take one coordinate from p and the other from q, in one of the
    // two possible arrangements.
    const bool oaAtPxQy = oa.x == p.x && oa.y == q.y && ob.x == q.x && ob.y == p.y;
    const bool oaAtQxPy = oa.x == q.x && oa.y == p.y && ob.x == p.x && ob.y == q.y;
    if (!oaAtPxQy && !oaAtQxPy) return false;
    // Corners of one alpha and depth; when lit, their colours may differ.
    bool shaded = false;
    for (const ScreenVertex* v : {&q, &oa, &ob}) {
        if (v->color >> 24 != p.color >> 24 || v->z != p.z) return false;
        shaded = shaded || v->color != p.color;
    }
    if (shaded && !texture_) return false;
    const ScreenVertex* all[4] = {&p, &q, &oa, &ob};
    // Corners in one column must agree in s and corners in one row in t, so that s depends on x
    // alone and t on y alone. A rotated or skewed texture fails here.
    if (texture_)
        for (const ScreenVertex* u : all)
            for (const ScreenVertex* w : all)
                if ((u->x == w->x && u->s != w->s) || (u->y == w->y && u->t != w->t)) return false;
    // If either triangle would be culled, the pair is left to draw_screen_triangle, which decides
    // for each one.
    if (culled(
            doubled_area(screen_[a[0] - firstVertex_], screen_[a[1] - firstVertex_], screen_[a[2] - firstVertex_])) ||
        culled(doubled_area(screen_[b[0] - firstVertex_], screen_[b[1] - firstVertex_], screen_[b[2] - firstVertex_])))
        return false;

    // p and q are opposite corners, so the two of them supply all four edges. With p at (64, 0)
    // and q at (0, 32), left and bottom are q, right and top are p.
    const ScreenVertex& left = p.x < q.x ? p : q;
    const ScreenVertex& right = p.x < q.x ? q : p;
    const ScreenVertex& top = p.y < q.y ? p : q;
    const ScreenVertex& bottom = p.y < q.y ? q : p;
    ScreenRect rect{left.x, right.x, top.y, bottom.y, left.s, right.s, top.t, bottom.t, p.z, p.color};
    rect.shaded = shaded;
    // Filled when the colours differ, so that the rectangle can carry both triangles with their
    // corner colours. rect.triangles points into this local array, so it is valid until this
    // method returns.
    ScreenVertex turned[2][3];
    if (shaded) {
        // As draw_screen_triangle turns them.
        const std::uint32_t* triangles[2] = {a, b};
        for (int k = 0; k < 2; ++k) {
            ScreenVertex* t = turned[k];
            for (int i = 0; i < 3; ++i) t[i] = screen_[triangles[k][i] - firstVertex_];
            if (doubled_area(t[0], t[1], t[2]) < 0) std::swap(t[1], t[2]);
        }
        rect.triangles = turned;
    }
    raster_.rectangle(pipe, rect);
    return true;
}

// Triangles reaching beyond the guard band or the depth range are cut to them first.
void Device::draw_clipped(const PixelPipeline& pipe, const std::uint32_t (&tri)[3])
{
    const std::size_t i0 = tri[0] - firstVertex_, i1 = tri[1] - firstVertex_, i2 = tri[2] - firstVertex_;
    // The usual case: screen positions from the vertex stage are used as they are.
    if (inside_[i0] && inside_[i1] && inside_[i2]) {
        draw_screen_triangle(pipe, screen_[i0], screen_[i1], screen_[i2]);
        return;
    }
    const float gx = 2.0f * kGuardBand / static_cast<float>(backBuffer_->image().width);
    const float gy = 2.0f * kGuardBand / static_cast<float>(backBuffer_->image().height);
    // A plane (a, b, c, d) keeps points with a*x + b*y + c*z + d*w >= 0. In order: near, far,
    // left, right, top, bottom, and a last one on w alone.
    const std::array<std::array<float, 4>, 7> planes = {{{0, 0, 1, 0},
                                                         {0, 0, -1, 1},
                                                         {1, 0, 0, gx + 1},
                                                         {-1, 0, 0, gx - 1},
                                                         {0, -1, 0, gy + 1},
                                                         {0, 1, 0, gy - 1},
                                                         {0, 0, 0, 1}}};
    std::vector<ClipVertex> poly = {clip_[i0], clip_[i1], clip_[i2]}, next;
    for (std::size_t k = 0; k < planes.size() && !poly.empty(); ++k) {
        const auto& pl = planes[k];
        // The last plane keeps w away from zero for the divide.
        const float offset = k + 1 == planes.size() ? 1e-6f : 0.0f;
        const auto dist = [&](const ClipVertex& v) {
            return pl[0] * v.x + pl[1] * v.y + pl[2] * v.z + pl[3] * v.w - offset;
        };
        next.clear();
        // Walks the edges of the polygon, the last one leading back to the first corner. A corner
        // on the inner side is kept, and an edge that crosses the plane adds its crossing point,
        // so the corner order, and with it the winding, is preserved.
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const ClipVertex& cur = poly[i];
            const ClipVertex& nxt = poly[(i + 1) % poly.size()];
            const float dc = dist(cur), dn = dist(nxt);
            if (dc >= 0) next.push_back(cur);
            // The distances have different signs here, so the divisor is not zero. With dc = 3 and
            // dn = -1 the cut lies at 3 / 4 of the way to nxt.
            if ((dc >= 0) != (dn >= 0)) next.push_back(lerp(cur, nxt, dc / (dc - dn)));
        }
        poly.swap(next);
    }
    // A triangle wholly beyond one plane loses its corners and is not drawn.
    if (poly.size() < 3) return;
    std::vector<ScreenVertex> snapped;
    for (const ClipVertex& c : poly) snapped.push_back(snap(c));
    // A convex polygon is split into a fan from its first corner: five corners give (0, 1, 2), (0,
    // 2, 3) and (0, 3, 4). Pieces that snapping has flattened are dropped by the area test.
    for (std::size_t i = 1; i + 1 < snapped.size(); ++i)
        draw_screen_triangle(pipe, snapped[0], snapped[i], snapped[i + 1]);
}

}  // namespace

// Returns null for parameters the device does not support: a depth format other than D16, more
// than one back buffer, multisampling, or an unknown swap effect. Full screen has to name its
// size.
IDirect3DDevice9* create_device(const D3DPRESENT_PARAMETERS& params)
{
    const bool depth = params.EnableAutoDepthStencil != FALSE;
    if ((depth && params.AutoDepthStencilFormat != D3DFMT_D16) || params.BackBufferCount > 1 ||
        params.MultiSampleType != D3DMULTISAMPLE_NONE || params.SwapEffect < D3DSWAPEFFECT_DISCARD ||
        params.SwapEffect > D3DSWAPEFFECT_COPY ||
        (!params.Windowed && (params.BackBufferWidth == 0 || params.BackBufferHeight == 0)))
        return nullptr;
    // A windowed device may leave a side at 0 and then gets the default picture size for that
    // side.
    const int width = params.BackBufferWidth ? static_cast<int>(params.BackBufferWidth) : kPictureWidth;
    const int height = params.BackBufferHeight ? static_cast<int>(params.BackBufferHeight) : kPictureHeight;
    if (width > kMaxTextureSide || height > kMaxTextureSide) return nullptr;
    return new Device(width, height, (params.Flags & D3DPRESENTFLAG_LOCKABLE_BACKBUFFER) != 0, depth);
}

}  // namespace d3d9
