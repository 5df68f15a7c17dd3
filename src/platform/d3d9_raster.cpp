// Triangles and axis-aligned quads into the back buffer: coverage, interpolation, stage 0
// texturing, depth test and blending. See d3d9_raster.h for the number formats.
#include "platform/d3d9_raster.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <type_traits>

// The SSE2 paths; a build with TROMSEL_SIMD=OFF runs the plain ones, which give the same pixels.
#if defined(__SSE2__) && !defined(TROMSEL_NO_SIMD)
#define TROMSEL_SSE2 1
#include <emmintrin.h>
#endif
#ifdef TROMSEL_AVX2
#include "platform/d3d9_raster_avx2.h"
#endif

namespace d3d9 {
namespace {

using Wide = __int128;

// Rows of the picture and of big textures are asked for this many rows before they are drawn;
// a texture of up to kSmallTexture texels stays in the cache anyway.
constexpr int kRowsAhead = 2;
constexpr std::size_t kSmallTexture = std::size_t(1) << 16;

template <class T>
T floor_div(T n, T d)  // d > 0
{
    T q = n / d;
    if (n % d != 0 && n < 0) --q;
    return q;
}

std::int64_t ceil_div(std::int64_t n, std::int64_t d) { return -floor_div(-n, d); }

// a * b / 255, rounded to nearest: (a b + 127) / 255, here without a division; exact for 255
// (x * 255 -> x).
inline std::uint32_t mul8(std::uint32_t a, std::uint32_t b)
{
    const std::uint32_t y = a * b + 128;
    return (y + (y >> 8)) >> 8;
}

inline std::uint32_t byte_at(std::uint32_t c, int shift) { return (c >> shift) & 0xFFu; }

class PixelOps {
public:
    explicit PixelOps(const PixelPipeline& p) : p_(p)
    {
        standardBlend_ = p.blend && p.srcBlend == D3DBLEND_SRCALPHA && p.dstBlend == D3DBLEND_INVSRCALPHA;
        const auto selectsTexture = [](DWORD op, DWORD arg1, DWORD arg2) {
            return (op == D3DTOP_SELECTARG1 && arg1 == D3DTA_TEXTURE) ||
                   (op == D3DTOP_SELECTARG2 && arg2 == D3DTA_TEXTURE);
        };
        const auto modulates = [](DWORD op, DWORD arg1, DWORD arg2) {
            return op == D3DTOP_MODULATE && (arg1 == D3DTA_TEXTURE) != (arg2 == D3DTA_TEXTURE);
        };
        rgbFromDiffuse_ = modulates(p.colorOp, p.colorArg1, p.colorArg2);
        alphaFromDiffuse_ = modulates(p.alphaOp, p.alphaArg1, p.alphaArg2);
        scaled_ = standardBlend_ && p.texture &&
                  (rgbFromDiffuse_ || selectsTexture(p.colorOp, p.colorArg1, p.colorArg2)) &&
                  (alphaFromDiffuse_ || selectsTexture(p.alphaOp, p.alphaArg1, p.alphaArg2));
    }

    std::uint32_t shade(std::uint32_t texel, std::uint32_t diffuse) const
    {
        if (p_.colorOp == D3DTOP_DISABLE) return diffuse;
        const std::uint32_t c1 = arg(p_.colorArg1, texel, diffuse), c2 = arg(p_.colorArg2, texel, diffuse);
        std::uint32_t rgb;
        switch (p_.colorOp) {
            case D3DTOP_SELECTARG1: rgb = c1 & 0xFFFFFFu; break;
            case D3DTOP_SELECTARG2: rgb = c2 & 0xFFFFFFu; break;
            default:
                rgb = (mul8(byte_at(c1, 16), byte_at(c2, 16)) << 16) | (mul8(byte_at(c1, 8), byte_at(c2, 8)) << 8) |
                      mul8(byte_at(c1, 0), byte_at(c2, 0));
        }
        const std::uint32_t a1 = arg(p_.alphaArg1, texel, diffuse) >> 24, a2 = arg(p_.alphaArg2, texel, diffuse) >> 24;
        std::uint32_t a;
        switch (p_.alphaOp) {
            case D3DTOP_DISABLE: a = diffuse >> 24; break;
            case D3DTOP_SELECTARG1: a = a1; break;
            case D3DTOP_SELECTARG2: a = a2; break;
            default: a = mul8(a1, a2);
        }
        return (a << 24) | rgb;
    }

    std::uint32_t write(std::uint32_t dst, std::uint32_t src) const
    {
        if (!p_.blend) return src;
        if (standardBlend_) return blend_src_alpha(dst, src);
        const std::uint32_t sa = src >> 24;
        const std::uint32_t fs = factor(p_.srcBlend, sa), fd = factor(p_.dstBlend, sa);
        std::uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const std::uint32_t v = (byte_at(src, shift) * fs + byte_at(dst, shift) * fd + 127) / 255;
            out |= std::min(v, 255u) << shift;
        }
        return out;
    }

    // Without blending a pixel is set whatever was there.
    bool reads_target() const { return p_.blend; }

    // Whether the shaded colour is the texel scaled channel by channel (the usual modulate
    // of texture and diffuse colour, or the texture alone) under source-alpha blending; then
    // the texel loops below can skip, copy or blend texel by texel.
    bool scales_texel() const { return scaled_; }
    // The per-channel scale for a diffuse colour (only when scales_texel()).
    bool tints_by_diffuse() const { return rgbFromDiffuse_; }
    std::uint32_t texel_scale(std::uint32_t diffuse) const
    {
        return (alphaFromDiffuse_ ? diffuse & 0xFF000000u : 0xFF000000u) |
               (rgbFromDiffuse_ ? diffuse & 0xFFFFFFu : 0xFFFFFFu);
    }

private:
    // At stage 0 the current colour is the diffuse colour.
    static std::uint32_t arg(DWORD which, std::uint32_t texel, std::uint32_t diffuse)
    {
        return which == D3DTA_TEXTURE ? texel : diffuse;
    }

    static std::uint32_t factor(DWORD blend, std::uint32_t sa)
    {
        switch (blend) {
            case D3DBLEND_ZERO: return 0;
            case D3DBLEND_SRCALPHA: return sa;
            case D3DBLEND_INVSRCALPHA: return 255 - sa;
            default: return 255;
        }
    }

    const PixelPipeline& p_;
    bool standardBlend_;
    bool rgbFromDiffuse_, alphaFromDiffuse_, scaled_;
};

struct Edge {
    std::int64_t a, b, c;  // E(X, Y) = a X + b Y + c at pixel centre (X, Y)
    std::int64_t bias;     // a pixel is inside when E >= bias: 0 on top and left edges, else 1
};

Edge make_edge(const ScreenVertex& from, const ScreenVertex& to)
{
    const std::int64_t dx = to.x - from.x, dy = to.y - from.y;
    const bool topLeft = dy < 0 || (dy == 0 && dx > 0);
    return {-dy * kSubPixel, dx * kSubPixel, dy * from.x - dx * from.y, topLeft ? 0 : 1};
}

// floor((n0 + i dn) / d) for i = 0, 1, 2, ...: exact, with one division at the start.
class Stepper {
public:
    Stepper() = default;
    Stepper(Wide n0, Wide dn, std::int64_t d) : d_(d)
    {
        split(n0, q_, r_);
        split(dn, dq_, dr_);
    }
    std::int64_t value() const { return q_; }
    void step()
    {
        q_ += dq_;
        r_ += dr_;
        if (r_ >= d_) r_ -= d_, ++q_;
    }
    // The next count values, each masked, into out; the common whole-texel step goes without
    // the remainder.
    void fill(std::int32_t* out, std::int64_t count, std::int64_t mask)
    {
        if (dr_ == 0) {
            for (std::int64_t i = 0; i < count; ++i) out[i] = static_cast<std::int32_t>((q_ + i * dq_) & mask);
            q_ += count * dq_;
            return;
        }
        // A step a little under or over a whole number (the camera's slight stretch) carries alike
        // for many steps in a row: such a run is written without the remainder.
        const std::int64_t e = d_ - dr_;
        if (std::min(dr_, e) * 8 > d_) {
            for (std::int64_t i = 0; i < count; ++i) out[i] = static_cast<std::int32_t>(q_ & mask), step();
            return;
        }
        const bool carries = dr_ > e;
        const std::int64_t inc = carries ? dq_ + 1 : dq_;
        for (std::int64_t i = 0; i < count;) {
            const std::int64_t m = std::min(carries ? r_ / e : (d_ - 1 - r_) / dr_, count - 1 - i);
            for (std::int64_t k = 0; k <= m; ++k) out[i + k] = static_cast<std::int32_t>((q_ + k * inc) & mask);
            q_ += m * inc;
            r_ += carries ? -m * e : m * dr_;
            i += m + 1;
            step();
        }
    }

private:
    void split(Wide n, std::int64_t& quot, std::int64_t& rem) const
    {
        // The wide division is slow; most numbers fit the narrow one.
        if (n >= INT64_MIN && n <= INT64_MAX) {
            quot = floor_div<std::int64_t>(static_cast<std::int64_t>(n), d_);
        } else {
            quot = static_cast<std::int64_t>(floor_div<Wide>(n, d_));
        }
        rem = static_cast<std::int64_t>(n - Wide(quot) * d_);
    }

    std::int64_t q_ = 0, r_ = 0, dq_ = 0, dr_ = 0, d_ = 1;
};

// The range of pixel columns one edge allows, row by row.
class EdgeBound {
public:
    EdgeBound() = default;
    EdgeBound(const Edge& e, std::int64_t y0) : e_(e)
    {
        // a > 0: X >= ceil((bias - bY - c) / a); a < 0: X <= floor((bY + c - bias) / -a).
        if (e.a > 0) step_ = Stepper(Wide(e.bias - e.b * y0 - e.c + e.a - 1), Wide(-e.b), e.a);
        if (e.a < 0) step_ = Stepper(Wide(e.b * y0 + e.c - e.bias), Wide(e.b), -e.a);
    }
    // Narrows [xl, xr] to this edge's side in row y (the row it stands at).
    void clip(std::int64_t y, std::int64_t& xl, std::int64_t& xr) const
    {
        if (e_.a > 0)
            xl = std::max(xl, step_.value());
        else if (e_.a < 0)
            xr = std::min(xr, step_.value());
        else if (e_.b * y + e_.c < e_.bias)
            xr = xl - 1;
    }
    void next_row() { step_.step(); }

private:
    Edge e_{};
    Stepper step_;
};

// The pixels a clockwise triangle covers, row by row.
class Coverage {
public:
    Coverage(int width, int height, const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2)
        : edges{make_edge(v1, v2), make_edge(v2, v0), make_edge(v0, v1)}
    {
        xMin = std::max<std::int64_t>(0, ceil_div(std::min({v0.x, v1.x, v2.x}), kSubPixel));
        xMax = std::min<std::int64_t>(width - 1, floor_div<std::int64_t>(std::max({v0.x, v1.x, v2.x}), kSubPixel));
        yMin = std::max<std::int64_t>(0, ceil_div(std::min({v0.y, v1.y, v2.y}), kSubPixel));
        yMax = std::min<std::int64_t>(height - 1, floor_div<std::int64_t>(std::max({v0.y, v1.y, v2.y}), kSubPixel));
        for (int i = 0; i < 3; ++i) bounds_[i] = EdgeBound(edges[i], yMin);
        row_ = yMin;
    }
    bool empty() const { return xMin > xMax || yMin > yMax; }
    // Rows are asked in order from yMin to yMax; rows may be passed over.
    bool span(std::int64_t y, std::int64_t& xl, std::int64_t& xr)
    {
        for (; row_ < y; ++row_)
            for (EdgeBound& b : bounds_) b.next_row();
        xl = xMin, xr = xMax;
        for (const EdgeBound& b : bounds_) b.clip(y, xl, xr);
        return xl <= xr;
    }

    const Edge edges[3];
    std::int64_t xMin, xMax, yMin, yMax;

private:
    std::array<EdgeBound, 3> bounds_;
    std::int64_t row_;  // the row the edge bounds stand at
};

// Moves texture positions by whole texture periods so the smallest lies in the first period.
void wrap_near_zero(std::int64_t* values, int count, int size)
{
    // The period is a power of two: the floor of the division is a shift.
    const int periodBits = std::countr_zero(static_cast<unsigned>(size)) + std::countr_zero(unsigned(kSubTexel));
    const std::int64_t shift = (*std::min_element(values, values + count) >> periodBits) << periodBits;
    for (int i = 0; i < count; ++i) values[i] -= shift;
}

// One texture coordinate over a triangle, in whole texels: floor(N / (256 A)) with
// N = (sum of edge a * v) X + (sum of edge b * v) Y + sum of edge c * v. When it depends on one
// screen axis only (every sprite that is not turned) it is tabled along that axis.
class TexCoord {
public:
    enum Mode { ByX, ByY, Free };

    TexCoord(Arena& arena, const Edge (&e)[3], std::int64_t area, const std::int64_t (&v)[3], int size,
             std::int64_t xMin, std::int64_t xMax, std::int64_t yMin, std::int64_t yMax)
        : mask_(size - 1), d_(area * kSubTexel), yMin_(yMin)
    {
        for (int i = 0; i < 3; ++i) {
            sa_ += Wide(e[i].a) * v[i];
            sb_ += Wide(e[i].b) * v[i];
            sc_ += Wide(e[i].c) * v[i];
        }
        mode_ = sb_ == 0 ? ByX : sa_ == 0 ? ByY : Free;
        if (mode_ == Free) return;
        const bool byX = mode_ == ByX;
        const std::int64_t first = byX ? xMin : yMin, count = (byX ? xMax : yMax) - first + 1;
        Stepper st(Wide(first) * (byX ? sa_ : sb_) + sc_, byX ? sa_ : sb_, d_);
        table_ = arena.take_table(static_cast<std::size_t>(count));
        st.fill(table_, count, mask_);
    }

    Mode mode() const { return mode_; }
    // ByX: the texel of every column from xMin on.
    const std::int32_t* columns() const { return table_; }
    // ByY: the texel of row y.
    std::int32_t row(std::int64_t y) const { return table_[static_cast<std::size_t>(y - yMin_)]; }
    // Free: a stepper for the span from (x, y).
    Stepper span(std::int64_t x, std::int64_t y) const { return Stepper(Wide(x) * sa_ + Wide(y) * sb_ + sc_, sa_, d_); }

private:
    Wide sa_ = 0, sb_ = 0, sc_ = 0;
    Mode mode_ = Free;
    std::int64_t mask_, d_, yMin_;
    std::int32_t* table_ = nullptr;
};

// A colour channel or the depth across a triangle: exact when all three vertices agree,
// else a 16.16 fixed-point value stepped along the span and set anew at each span's start.
class Shade {
public:
    Shade(const Edge (&e)[3], std::int64_t area, std::int64_t v0, std::int64_t v1, std::int64_t v2)
        : flat_(v0 == v1 && v1 == v2), area_(double(area)), v_{v0, v1, v2}
    {
        acc_ = v0 << 16;
        if (!flat_) step_ = round_to_int((double(e[0].a * v0 + e[1].a * v1 + e[2].a * v2) / area_) * 65536.0);
    }
    bool flat() const { return flat_; }
    void start(const std::int64_t (&w)[3])
    {
        if (!flat_) acc_ = round_to_int((double(w[0] * v_[0] + w[1] * v_[1] + w[2] * v_[2]) / area_ + 0.5) * 65536.0);
    }
    std::int64_t value() const { return acc_ >> 16; }
    void step() { acc_ += step_; }
    // The 16.16 value n steps on, and moving there.
    std::int64_t ahead(std::int64_t n) const { return acc_ + n * step_; }
    void skip(std::int64_t n) { acc_ += n * step_; }

private:
    bool flat_;
    double area_;
    std::int64_t v_[3];
    std::int64_t acc_ = 0, step_ = 0;
};

inline std::uint32_t fetch(const Image& tex, std::int64_t s, std::int64_t t)
{
    const std::int64_t x = s & (tex.width - 1), y = t & (tex.height - 1);
    return tex.pixels[static_cast<std::size_t>(y * tex.width + x)];
}

// The texel scaled by `scale` channel by channel over the pixel: a result with alpha 0 leaves
// the pixel, one with alpha 255 replaces it, the rest is blended. Exactly what shading and
// blending give, only without the work where it changes nothing.
template <bool kTint, bool kScaleAlpha>
inline void put_texel(std::uint32_t& dst, std::uint32_t texel, std::uint32_t scale)
{
    std::uint32_t a = texel >> 24;
    if constexpr (kScaleAlpha) a = mul8(a, scale >> 24);
    if (a == 0) return;
    std::uint32_t src = (texel & 0xFFFFFFu) | (a << 24);
    if constexpr (kTint)
        src = (a << 24) | (mul8(byte_at(texel, 16), byte_at(scale, 16)) << 16) |
              (mul8(byte_at(texel, 8), byte_at(scale, 8)) << 8) | mul8(byte_at(texel, 0), byte_at(scale, 0));
    dst = a == 255 ? src : blend_src_alpha(dst, src);
}

#ifdef TROMSEL_SSE2
// mul8 of each byte of two pixels held as 16-bit lanes, as one multiply-high:
// (y + (y >> 8)) >> 8 is (257 y) >> 16 for y = a b + 128 < 65536.
inline __m128i mul8_lanes(__m128i a, __m128i b)
{
    return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(a, b), _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// mul8 of every byte of four texels with the bytes of four scales.
inline __m128i mul8_pixels(__m128i texels, __m128i scales)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i lo = mul8_lanes(_mm_unpacklo_epi8(texels, zero), _mm_unpacklo_epi8(scales, zero));
    const __m128i hi = mul8_lanes(_mm_unpackhi_epi8(texels, zero), _mm_unpackhi_epi8(scales, zero));
    return _mm_packus_epi16(lo, hi);
}

// Four texels over four pixels with the texels' alpha. Blending with alpha 0 or 255 gives the
// old or the new pixel exactly, so they need no asking.
inline __m128i blend_pixels(__m128i texels, __m128i pixels)
{
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    const auto blend = [&](__m128i t, __m128i d) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(t, 0xFF), 0xFF);
        const __m128i y = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(t, a),
                                                      _mm_mullo_epi16(d, _mm_sub_epi16(full, a))),
                                        _mm_set1_epi16(128));
        return _mm_mulhi_epu16(y, _mm_set1_epi16(257));  // as in mul8_lanes
    };
    const __m128i lo = blend(_mm_unpacklo_epi8(texels, zero), _mm_unpacklo_epi8(pixels, zero));
    const __m128i hi = blend(_mm_unpackhi_epi8(texels, zero), _mm_unpackhi_epi8(pixels, zero));
    return _mm_packus_epi16(lo, hi);
}
#endif

// Opaque texels with their colour scaled by `scale` (alpha 255: mul8 keeps the alpha).
inline void tint_opaque(std::uint32_t* dst, const std::uint32_t* src, std::int64_t n, std::uint32_t scale)
{
    std::int64_t i = 0;
#ifdef TROMSEL_AVX2
    if (avx2::used && n >= 8) return avx2::tint_opaque(dst, src, n, scale);
#endif
#ifdef TROMSEL_SSE2
    const __m128i scales = _mm_set1_epi32(static_cast<int>(scale));
    const auto four = [&](std::int64_t at) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + at),
                         mul8_pixels(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + at)), scales));
    };
    for (; i + 4 <= n; i += 4) four(i);
    // The last one to three as the last four again: a pixel's new value does not depend on
    // what was there, so setting it twice gives it the same.
    if (i > 0 && i < n) four(n - 4), i = n;
#endif
    const std::uint32_t sr = byte_at(scale, 16), sg = byte_at(scale, 8), sb = byte_at(scale, 0);
    for (; i < n; ++i) {
        const std::uint32_t t = src[i];
        dst[i] = 0xFF000000u | (mul8(byte_at(t, 16), sr) << 16) | (mul8(byte_at(t, 8), sg) << 8) |
                 mul8(byte_at(t, 0), sb);
    }
}

// Asks for the texels that the parts of a row (pixel columns) read from texture row ty through
// the column table cols (indexed by pixel column): a big texture's rows are far apart.
inline void prefetch_texels(const Image& tex, std::int64_t ty, const std::int32_t* cols, const Span* parts,
                            std::size_t count)
{
    const std::uint32_t* row = tex.pixels.data() + static_cast<std::size_t>(ty) * tex.width;
    for (std::size_t i = 0; i < count; ++i) {
        const auto [low, high] = std::minmax(cols[parts[i].begin], cols[parts[i].end - 1]);
        for (std::int32_t c = low; c <= high; c += 16) __builtin_prefetch(row + c);
    }
}

// Opaque texels as they are. Most rows are short (a 40-texel stone): copied here rather than
// by a library call.
inline void copy_texels(std::uint32_t* dst, const std::uint32_t* src, std::int64_t n)
{
#ifdef TROMSEL_SSE2
    if (n < 128) {
        const auto four = [&](std::int64_t at) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + at),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + at)));
        };
        if (n < 4) {
            for (std::int64_t i = 0; i < n; ++i) dst[i] = src[i];
            return;
        }
        std::int64_t i = 0;
        for (; i + 4 <= n; i += 4) four(i);
        if (i < n) four(n - 4);  // the last one to three as the last four again
        return;
    }
#endif
    std::memcpy(dst, src, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
}

// A run of neighbouring texels, all opaque or all translucent. Opaque ones need no blending:
// copied as they are, or tinted when only the colour is scaled.
template <bool kTint, bool kScaleAlpha>
void texel_run(std::uint32_t* dst, const std::uint32_t* src, std::int64_t n, std::uint32_t scale, bool opaque)
{
    if (kScaleAlpha || !opaque) {
        std::int64_t i = 0;
#ifdef TROMSEL_SSE2
        // Four texels scaled and blended together.
        const __m128i scales = _mm_set1_epi32(static_cast<int>(scale));
        for (; i + 4 <= n; i += 4) {
            const __m128i texels = mul8_pixels(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), scales);
            const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), blend_pixels(texels, pixels));
        }
#endif
        for (; i < n; ++i) put_texel<kTint, kScaleAlpha>(dst[i], src[i], scale);
    } else if constexpr (kTint) {
        tint_opaque(dst, src, n, 0xFF000000u | scale);
    } else {
        copy_texels(dst, src, n);
    }
}

// Texels along a row as the column table picks them, cut into runs of neighbouring texels
// (the 800/799 stretch of the game's camera repeats one column in 800).
class TexelRow {
public:
    TexelRow(const std::int32_t* cols, std::int64_t count) : cols_(cols)
    {
        for (std::int64_t i = 0; i < count && !scattered_;) {
            std::int64_t j = i + 1;
            while (j < count && cols[j] == cols[j - 1] + 1) ++j;
            scattered_ = runCount_ == runs_.size();
            if (!scattered_) runs_[runCount_++] = {i, j};
            i = j;
        }
    }

    // Whether every texel the table reaches is opaque in each of the texture rows given.
    bool solid(const Image& tex, const std::int32_t* rows, std::int64_t rowCount) const
    {
        if (scattered_) return false;
        const auto [low, high] = std::minmax_element(rows, rows + rowCount);
        if (tex.opaque_rows(*low, *high)) return true;
        std::int64_t c0 = INT64_MAX, c1 = INT64_MIN;
        for (std::size_t r = 0; r < runCount_; ++r) {
            c0 = std::min<std::int64_t>(c0, cols_[runs_[r].first]);
            c1 = std::max<std::int64_t>(c1, cols_[runs_[r].first] + runs_[r].second - runs_[r].first);
        }
        for (std::int64_t i = 0; i < rowCount; ++i) {
            if (i > 0 && rows[i] == rows[i - 1]) continue;
            if (const Image::Run& w = tex.widestOpaque[static_cast<std::size_t>(rows[i])]; w.begin <= c0 && c1 <= w.end)
                continue;
            const auto* first = tex.runs.data() + tex.runStart[static_cast<std::size_t>(rows[i])];
            const auto* last = tex.runs.data() + tex.runStart[static_cast<std::size_t>(rows[i]) + 1];
            const auto* it = std::lower_bound(first, last, c0,
                                              [](const Image::Run& run, std::int64_t c) { return run.end <= c; });
            if (it == last || !it->opaque || it->begin > c0 || it->end < c1) return false;
        }
        return true;
    }

    // Whether table columns [from, to) are neighbouring texels.
    bool neighbouring(std::int64_t from, std::int64_t to) const
    {
        for (std::size_t r = 0; r < runCount_; ++r)
            if (runs_[r].first <= from && to <= runs_[r].second) return true;
        return false;
    }

    // Whether the table keeps jumping (then it is walked texel by texel).
    bool scattered() const { return scattered_; }
    // The first texel, when the whole table is one run of neighbouring texels (else -1).
    std::int64_t one_run() const { return !scattered_ && runCount_ == 1 ? cols_[0] : -1; }

    // fn(at, texel, n) for each run of neighbouring texels within table columns [from, to): n of
    // them from column `texel` on, for table columns at ...
    template <class Fn>
    void neighbours(std::int64_t from, std::int64_t to, Fn&& fn) const
    {
        for (std::size_t r = 0; r < runCount_; ++r) {
            const std::int64_t b = std::max(runs_[r].first, from), e = std::min(runs_[r].second, to);
            if (b < e) fn(b, cols_[b], e - b);
        }
    }

    // Columns [from, to) of the table, from texture row ty, into dst[from .. to). Texels that
    // are 0 change nothing and are passed over unread.
    template <bool kTint, bool kScaleAlpha>
    void draw(std::uint32_t* dst, const Image& tex, std::int64_t ty, std::uint32_t scale, std::int64_t from,
              std::int64_t to) const
    {
        const std::uint32_t* texRow = tex.pixels.data() + static_cast<std::size_t>(ty) * tex.width;
        if (scattered_) {
            for (std::int64_t i = from; i < to; ++i) put_texel<kTint, kScaleAlpha>(dst[i], texRow[cols_[i]], scale);
            return;
        }
        stretches(tex, ty, from, to, [&](std::int64_t at, std::int64_t texel, std::int64_t n, bool opaque) {
            texel_run<kTint, kScaleAlpha>(dst + at, texRow + texel, n, scale, opaque);
        });
    }

    // The same with a depth test per pixel (something nearer may already be there).
    template <bool kTint, bool kScaleAlpha>
    void draw(std::uint32_t* dst, std::uint16_t* zrow, std::uint16_t z, const Image& tex, std::int64_t ty,
              std::uint32_t scale, std::int64_t from, std::int64_t to) const
    {
        const std::uint32_t* texRow = tex.pixels.data() + static_cast<std::size_t>(ty) * tex.width;
        for (std::int64_t i = from; i < to; ++i) {
            if (z > zrow[i]) continue;
            zrow[i] = z;
            put_texel<kTint, kScaleAlpha>(dst[i], texRow[cols_[i]], scale);
        }
    }

    // One row scaled by one colour.
    void draw_scaled(std::uint32_t* dst, std::uint16_t* zrow, bool depthPerPixel, std::uint16_t z, const Image& tex,
                     std::int64_t ty, std::uint32_t scale, std::int64_t from, std::int64_t to) const
    {
        const bool tint = (scale & 0xFFFFFFu) != 0xFFFFFFu, alpha = (scale >> 24) != 0xFFu;
        if (depthPerPixel)
            draw<true, true>(dst, zrow, z, tex, ty, scale, from, to);
        else if (tint)
            alpha ? draw<true, true>(dst, tex, ty, scale, from, to) : draw<true, false>(dst, tex, ty, scale, from, to);
        else
            alpha ? draw<false, true>(dst, tex, ty, scale, from, to)
                  : draw<false, false>(dst, tex, ty, scale, from, to);
    }

    // The pixel columns (table column + origin) of [from, to) whose texels in row ty are opaque.
    void opaque(const Image& tex, std::int64_t ty, std::int64_t from, std::int64_t to, std::int64_t origin,
                std::vector<Span>& out) const
    {
        if (tex.opaque_rows(int(ty), int(ty))) {
            out.push_back({origin + from, origin + to});
            return;
        }
        if (scattered_) return;
        stretches(tex, ty, from, to, [&](std::int64_t at, std::int64_t, std::int64_t n, bool opaque) {
            if (!opaque) return;
            if (!out.empty() && out.back().end == origin + at)
                out.back().end += n;
            else
                out.push_back({origin + at, origin + at + n});
        });
    }

private:
    // fn(at, texel, n, opaque) for each stretch of non-zero texels of row ty that table columns
    // [from, to) reach: n neighbouring texels from column `texel` on, for table columns at ...
    template <class Fn>
    void stretches(const Image& tex, std::int64_t ty, std::int64_t from, std::int64_t to, Fn&& fn) const
    {
        const auto* first = tex.runs.data() + tex.runStart[static_cast<std::size_t>(ty)];
        const auto* last = tex.runs.data() + tex.runStart[static_cast<std::size_t>(ty) + 1];
        neighbours(from, to, [&](std::int64_t b, std::int64_t c0, std::int64_t n) {
            const std::int64_t c1 = c0 + n;
            auto it = std::lower_bound(first, last, c0,
                                       [](const Image::Run& run, std::int64_t c) { return run.end <= c; });
            for (; it != last && it->begin < c1; ++it) {
                const std::int64_t s0 = std::max<std::int64_t>(it->begin, c0), s1 = std::min<std::int64_t>(it->end, c1);
                fn(b + (s0 - c0), s0, s1 - s0, it->opaque);
            }
        });
    }

    const std::int32_t* cols_;
    // [begin, end) of neighbouring texels; a table that keeps jumping is walked texel by texel.
    std::array<std::pair<std::int64_t, std::int64_t>, 8> runs_{};
    std::size_t runCount_ = 0;
    bool scattered_ = false;
};

// The colour its four channels stand at.
inline std::uint32_t shaded_color(const Shade (&color)[4])
{
    return static_cast<std::uint32_t>(color[0].value() << 24 | color[1].value() << 16 | color[2].value() << 8 |
                                      color[3].value());
}

#ifdef TROMSEL_SSE2
// Whether the colour channels stay in 0 .. 255 over the next n pixels (they change linearly).
bool colours_fit_lanes(const Shade (&color)[4], std::int64_t n)
{
    const auto inRange = [](std::int64_t acc) { return acc >= 0 && acc < (std::int64_t(256) << 16); };
    for (int c = 1; c < 4; ++c)
        if (!inRange(color[c].ahead(0)) || !inRange(color[c].ahead(n - 1))) return false;
    return true;
}
#endif

#ifdef TROMSEL_AVX2
// The colours' blue, green and red as they stand at column origin, for the eight-pixel loops.
inline avx2::RowColours row_colours(const Shade (&c)[4], std::int64_t origin)
{
    const auto step = [&](int k) { return std::int32_t(c[k].ahead(1) - c[k].ahead(0)); };
    return {origin,
            {std::int32_t(c[3].ahead(0)), std::int32_t(c[2].ahead(0)), std::int32_t(c[1].ahead(0))},
            {step(3), step(2), step(1)}};
}
#endif

#ifdef TROMSEL_SSE2
// Four opaque texels tinted by the colours of four pixels, each pixel's 16.16 channels in its own
// register (blue, green, red, alpha at 255).
inline __m128i tint_four(__m128i texels, const __m128i (&acc)[4])
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i s01 = _mm_packs_epi32(_mm_srli_epi32(acc[0], 16), _mm_srli_epi32(acc[1], 16));
    const __m128i s23 = _mm_packs_epi32(_mm_srli_epi32(acc[2], 16), _mm_srli_epi32(acc[3], 16));
    return _mm_packus_epi16(mul8_lanes(_mm_unpacklo_epi8(texels, zero), s01),
                            mul8_lanes(_mm_unpackhi_epi8(texels, zero), s23));
}
#endif

// n opaque neighbouring texels from src under an opaque Gouraud colour into dst (the usual lit
// background and stone): nothing to ask per pixel but its colour.
void gouraud_solid(Shade (&color)[4], std::uint32_t* dst, const std::uint32_t* src, std::int64_t n)
{
    std::int64_t i = 0;
#ifdef TROMSEL_SSE2
    if (colours_fit_lanes(color, n)) {
#ifdef TROMSEL_AVX2
        if (avx2::used) {
            avx2::gouraud_solid(row_colours(color, 0), dst, src, n);
            for (int c = 1; c < 4; ++c) color[c].skip(n);
            return;
        }
#endif
        __m128i acc[4];
        for (int k = 0; k < 4; ++k)
            acc[k] = _mm_setr_epi32(int(color[3].ahead(k)), int(color[2].ahead(k)), int(color[1].ahead(k)), 255 << 16);
        const __m128i step4 = _mm_setr_epi32(int(color[3].ahead(4) - color[3].ahead(0)),
                                             int(color[2].ahead(4) - color[2].ahead(0)),
                                             int(color[1].ahead(4) - color[1].ahead(0)), 0);
        for (; i + 4 <= n; i += 4) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                             tint_four(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), acc));
            for (__m128i& a : acc) a = _mm_add_epi32(a, step4);
        }
        if (const std::int64_t rest = n - i; rest > 0) {
            // The last one to three pixels in registers: nothing past the row is read or written.
            const auto texel = [&](std::int64_t k) { return k < rest ? int(src[i + k]) : 0; };
            __m128i out = tint_four(_mm_setr_epi32(texel(0), texel(1), texel(2), 0), acc);
            for (std::int64_t k = 0; k < rest; ++k, out = _mm_srli_si128(out, 4))
                dst[i + k] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(out));
        }
        for (int c = 1; c < 4; ++c) color[c].skip(n);
        return;
    }
#endif
    for (; i < n; ++i) {
        const std::uint32_t t = src[i];
        dst[i] = 0xFF000000u | (mul8(byte_at(t, 16), std::uint32_t(color[1].value())) << 16) |
                 (mul8(byte_at(t, 8), std::uint32_t(color[2].value())) << 8) |
                 mul8(byte_at(t, 0), std::uint32_t(color[3].value()));
        for (int c = 1; c < 4; ++c) color[c].step();
    }
}

// Gouraud colour over texels tabled along the axes, columns xl .. xr; the colours start at xl
// and end one past xr.
void gouraud(const PixelOps& ops, Shade (&color)[4], std::uint32_t* dst, const std::uint32_t* texRow,
             const std::int32_t* cols, std::int64_t xl, std::int64_t xr)
{
    // Lights change the colour, not the alpha: with one vertex alpha only the colour needs
    // stepping.
    if (color[0].flat()) {
        const std::uint32_t alphaScale = ops.texel_scale(static_cast<std::uint32_t>(color[0].value()) << 24) &
                                         0xFF000000u;
        const auto nextScale = [&] {
            const auto rgb = static_cast<std::uint32_t>(color[1].value() << 16 | color[2].value() << 8 |
                                                        color[3].value());
            for (int c = 1; c < 4; ++c) color[c].step();
            return ops.texel_scale(alphaScale | rgb);
        };
        std::int64_t x = xl;
#ifdef TROMSEL_SSE2
        if (ops.tints_by_diffuse() && colours_fit_lanes(color, xr - xl + 1)) {
#ifdef TROMSEL_AVX2
            if (avx2::used) {
                avx2::gouraud(row_colours(color, xl), alphaScale, dst, texRow, cols, xl, xr);
                for (int c = 1; c < 4; ++c) color[c].skip(xr + 1 - xl);
                return;
            }
#endif
            // Four pixels at a time: the 16.16 colours stepped in 32-bit lanes (exact while
            // they stay in 0 .. 255), the texels scaled together; those left opaque (all of a
            // background) replace the pixels, the rest are blended.
            __m128i acc[3], step4[3];
            const __m128i alpha = _mm_set1_epi32(int(0xFF000000u)), scaleAlpha = _mm_set1_epi32(int(alphaScale));
            for (int c = 0; c < 3; ++c) {
                const Shade& sh = color[c + 1];
                acc[c] = _mm_setr_epi32(int(sh.ahead(0)), int(sh.ahead(1)), int(sh.ahead(2)), int(sh.ahead(3)));
                step4[c] = _mm_set1_epi32(int(sh.ahead(4) - sh.ahead(0)));
            }
            for (; x + 3 <= xr; x += 4) {
                const __m128i r = _mm_slli_epi32(_mm_srai_epi32(acc[0], 16), 16);
                const __m128i g = _mm_slli_epi32(_mm_srai_epi32(acc[1], 16), 8);
                const __m128i scales = _mm_or_si128(_mm_or_si128(scaleAlpha, r),
                                                    _mm_or_si128(g, _mm_srai_epi32(acc[2], 16)));
                for (int c = 0; c < 3; ++c) acc[c] = _mm_add_epi32(acc[c], step4[c]);
                // Neighbouring texels (the usual case) in one load; gathered ones are put
                // together in registers, not through memory.
                const std::int32_t c0 = cols[x];
                const __m128i tv = cols[x + 1] == c0 + 1 && cols[x + 2] == c0 + 2 && cols[x + 3] == c0 + 3
                                       ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(texRow + c0))
                                       : _mm_setr_epi32(int(texRow[c0]), int(texRow[cols[x + 1]]),
                                                        int(texRow[cols[x + 2]]), int(texRow[cols[x + 3]]));
                __m128i* out = reinterpret_cast<__m128i*>(dst + x);
                const __m128i scaled = mul8_pixels(tv, scales);
                if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(scaled, alpha), alpha)) == 0xFFFF)
                    _mm_storeu_si128(out, scaled);
                else
                    _mm_storeu_si128(out, blend_pixels(scaled, _mm_loadu_si128(out)));
            }
            for (int c = 1; c < 4; ++c) color[c].skip(x - xl);
        }
#endif
        for (; x <= xr; ++x) put_texel<true, true>(dst[x], texRow[cols[x]], nextScale());
        return;
    }
    for (std::int64_t x = xl; x <= xr; ++x) {
        put_texel<true, true>(dst[x], texRow[cols[x]], ops.texel_scale(shaded_color(color)));
        for (Shade& c : color) c.step();
    }
}

#ifdef TROMSEL_SSE2
// The colours of one triangle's pixels in 16-bit lanes, two pixels to a register in the order of
// the unpacked texels (blue, green, red, alpha): the whole part of each 16.16 value in one
// register, its fraction in another, offset by 0x8000 so that a signed compare finds the carry.
// Exact while the whole parts stay in 0 .. 255, which a pixel of its own triangle always is.
class LaneColours {
public:
    // The colours of pixels at .. at + 3, counted from where the colours stand.
    LaneColours(const Shade (&c)[4], std::int64_t at)
    {
        // In 32-bit lanes first, a pixel to a register; then the whole parts and the offset
        // fractions of two pixels packed into one (both fit 16 signed bits).
        const __m128i p0 = _mm_setr_epi32(int(c[3].ahead(at)), int(c[2].ahead(at)), int(c[1].ahead(at)), 255 << 16);
        const __m128i d = _mm_setr_epi32(int(c[3].ahead(1) - c[3].ahead(0)), int(c[2].ahead(1) - c[2].ahead(0)),
                                         int(c[1].ahead(1) - c[1].ahead(0)), 0);
        const __m128i p1 = _mm_add_epi32(p0, d), p2 = _mm_add_epi32(p1, d), p3 = _mm_add_epi32(p2, d);
        const __m128i low = _mm_set1_epi32(0xFFFF), offset = _mm_set1_epi32(0x8000);
        const auto whole = [](__m128i a, __m128i b) {
            return _mm_packs_epi32(_mm_srai_epi32(a, 16), _mm_srai_epi32(b, 16));
        };
        const auto fraction = [&](__m128i a, __m128i b) {
            return _mm_packs_epi32(_mm_sub_epi32(_mm_and_si128(a, low), offset),
                                   _mm_sub_epi32(_mm_and_si128(b, low), offset));
        };
        whole_[0] = whole(p0, p1), whole_[1] = whole(p2, p3);
        fraction_[0] = fraction(p0, p1), fraction_[1] = fraction(p2, p3);
        const __m128i step = _mm_slli_epi32(d, 2);
        stepWhole_ = whole(step, step);
        carryAt_ = fraction(step, step);
        stepFraction_ = _mm_xor_si128(carryAt_, _mm_set1_epi16(-0x8000));
    }

    // Four opaque texels tinted by the four pixels' colours.
    __m128i tint(__m128i texels) const
    {
        const __m128i zero = _mm_setzero_si128();
        return _mm_packus_epi16(mul8_lanes(_mm_unpacklo_epi8(texels, zero), whole_[0]),
                                mul8_lanes(_mm_unpackhi_epi8(texels, zero), whole_[1]));
    }

    // On four pixels: the fraction wraps below its step exactly when it carries.
    void step()
    {
        for (int pair = 0; pair < 2; ++pair) {
            fraction_[pair] = _mm_add_epi16(fraction_[pair], stepFraction_);
            const __m128i carry = _mm_cmplt_epi16(fraction_[pair], carryAt_);
            whole_[pair] = _mm_sub_epi16(_mm_add_epi16(whole_[pair], stepWhole_), carry);
        }
    }

private:
    __m128i whole_[2], fraction_[2], stepWhole_, stepFraction_, carryAt_;
};

// Columns [b, e) of one triangle's pixels of a lit quad row whose texels are all opaque, its
// colours standing at column origin; cols is indexed by pixel column. neighbouring: the columns'
// texels lie side by side.
void solid_triangle_row(const Shade (&c)[4], std::int64_t origin, std::uint32_t* dst, const std::uint32_t* texRow,
                        const std::int32_t* cols, std::int64_t b, std::int64_t e, bool neighbouring)
{
    if (b >= e) return;
    LaneColours colours(c, b - origin);
    std::int64_t x = b;
    if (neighbouring) {
        const std::uint32_t* src = texRow + cols[b] - b;
        for (; x + 4 <= e; x += 4, colours.step())
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x),
                             colours.tint(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x))));
    } else {
        // Gathered texels are put together in registers, not through memory.
        for (; x + 4 <= e; x += 4, colours.step())
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x),
                             colours.tint(_mm_setr_epi32(int(texRow[cols[x]]), int(texRow[cols[x + 1]]),
                                                         int(texRow[cols[x + 2]]), int(texRow[cols[x + 3]]))));
    }
    if (const std::int64_t rest = e - x; rest > 0) {
        // The last one to three pixels in registers: nothing past the row is read or written.
        const auto texel = [&](std::int64_t k) { return k < rest ? int(texRow[cols[x + k]]) : 0; };
        __m128i out = colours.tint(_mm_setr_epi32(texel(0), texel(1), texel(2), 0));
        for (std::int64_t k = 0; k < rest; ++k, out = _mm_srli_si128(out, 4))
            dst[x + k] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(out));
    }
}

// Columns [b, e) of a row of a lit quad whose texels are all opaque: the left triangle's colours
// stand at column lx, the right one's at rx, where the right triangle begins.
void solid_quad_row(const Shade (&left)[4], std::int64_t lx, const Shade (&right)[4], std::int64_t rx,
                    std::uint32_t* dst, const std::uint32_t* texRow, const std::int32_t* cols, std::int64_t b,
                    std::int64_t e, bool neighbouring)
{
#ifdef TROMSEL_AVX2
    if (avx2::used) {
        avx2::solid_quad_row(row_colours(left, lx), row_colours(right, rx), rx, dst, texRow, cols, b, e, neighbouring);
        return;
    }
#endif
    solid_triangle_row(left, lx, dst, texRow, cols, b, std::min(e, rx), neighbouring);
    solid_triangle_row(right, rx, dst, texRow, cols, std::max(b, rx), e, neighbouring);
}
#endif

// The parts of s that no span of covered (sorted, apart) reaches, appended to out.
inline void uncovered(Span s, const std::vector<Span>& covered, std::vector<Span>& out)
{
    for (const Span& c : covered) {
        if (c.end <= s.begin) continue;
        if (c.begin >= s.end) break;
        if (c.begin > s.begin) out.push_back({s.begin, c.begin});
        s.begin = c.end;
        if (s.begin >= s.end) return;
    }
    if (s.begin < s.end) out.push_back(s);
}

// Whether one span of covered (sorted, apart) holds all of s.
inline bool hides(const std::vector<Span>& covered, Span s)
{
    for (const Span& c : covered)
        if (c.end >= s.end) return c.begin <= s.begin;
    return false;
}

// Adds s to the sorted spans, joining those it overlaps or touches. There are few of them, and
// a draw usually joins its neighbour's span.
inline void cover(std::vector<Span>& covered, Span s)
{
    const std::size_t n = covered.size();
    std::size_t first = 0;
    while (first < n && covered[first].end < s.begin) ++first;
    std::size_t last = first;
    for (; last < n && covered[last].begin <= s.end; ++last) {
        s.begin = std::min(s.begin, covered[last].begin);
        s.end = std::max(s.end, covered[last].end);
    }
    if (first == last) {
        covered.insert(covered.begin() + static_cast<std::ptrdiff_t>(first), s);
        return;
    }
    covered[first] = s;
    if (last > first + 1)
        covered.erase(covered.begin() + static_cast<std::ptrdiff_t>(first + 1),
                      covered.begin() + static_cast<std::ptrdiff_t>(last));
}

}  // namespace

std::uint32_t blend_src_alpha(std::uint32_t dst, std::uint32_t src)
{
    // Two channels at a time; (y + (y >> 8)) >> 8 with y = x + 128 is exactly (x + 127) / 255.
    const std::uint32_t a = src >> 24, na = 255 - a;
    std::uint32_t rb = (src & 0x00FF00FFu) * a + (dst & 0x00FF00FFu) * na + 0x00800080u;
    std::uint32_t ag = ((src >> 8) & 0x00FF00FFu) * a + ((dst >> 8) & 0x00FF00FFu) * na + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return ag | rb;
}

void* Arena::take(std::size_t bytes)
{
    // Blocks come aligned from new; every piece is a multiple of the alignment.
    constexpr std::size_t kAlign = alignof(std::max_align_t);
    static_assert(kAlign <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    bytes = (bytes + kAlign - 1) / kAlign * kAlign;
    while (block_ < blocks_.size() && used_ + bytes > blocks_[block_].size) ++block_, used_ = 0;
    if (block_ == blocks_.size()) {
        const std::size_t size = std::max<std::size_t>(bytes, std::size_t(1) << 18);
        blocks_.push_back(
            {std::unique_ptr<std::byte[]>(new std::byte[size]), size});  // uncleared, as it is written first
    }
    void* out = blocks_[block_].bytes.get() + used_;
    used_ += bytes;
    return out;
}

// A draw in the queue. Its rows are done in order, each when the queue gets to that row: first
// start_row, then, once the later draws on the row have said which columns they set outright,
// draw_row for the columns left.
class Rasterizer::Item {
public:
    explicit Item(const PixelPipeline& pipe) : pipe_(pipe), ops_(pipe_)
    {
        if (pipe_.textureObject) pipe_.textureObject->AddRef();
    }
    virtual ~Item()
    {
        if (pipe_.textureObject) pipe_.textureObject->Release();
    }
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    // The texel tables (in `tables`) and whatever else the rows need, made when the draw first
    // shows on a row: a draw that later ones hide throughout never needs them.
    virtual void prepare(Arena&) {}
    // The columns row y may touch (empty: none), within `bounds`. Rows are started in order,
    // not those whose bounds later draws cover; draws whose rows all have the same columns say
    // so with fixedColumns and are not asked.
    virtual Span start_row(std::int64_t) { return bounds; }
    // Of those, the columns the draw sets whatever was there before, appended to out; not
    // asked of draws that set all of them (setsAll).
    virtual void opaque(std::int64_t, std::vector<Span>&) const {}
    // Draws the started row: at least the columns of parts (sorted, apart, within the row),
    // perhaps more of the row.
    virtual void draw_row(std::int64_t y, const Span* parts, std::size_t count) = 0;

    Image* target() const { return pipe_.target; }

    // A rectangle of neighbouring opaque texels under an opaque colour fills this in: its rows
    // are then copied (or tinted) by the rasteriser itself, the commonest row there is.
    struct Copy {
        const std::uint32_t* texels;  // of pixel column x in row y: texels[rows[y - y0] * pitch + offset + x]
        const std::int32_t* rows;
        std::int64_t pitch, offset;
        std::uint32_t scale;
        bool tint;
    };
    std::optional<Copy> copy;

    std::int64_t y0 = 0, y1 = -1;
    std::size_t order = 0;
    std::size_t firstPart = 0, partCount = 0;  // this row's parts in the rasteriser's list
    bool fixedColumns = false, setsAll = false;
    bool prepared = false;
    Span bounds{0, 0};  // the columns of every row lie within

protected:
    const PixelPipeline pipe_;
    const PixelOps ops_;
};

namespace {

class TriangleItem final : public Rasterizer::Item {
public:
    TriangleItem(const PixelPipeline& pipe, const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2,
                 std::int64_t area)
        : Item(pipe),
          cover_(pipe.target->width, pipe.target->height, v0, v1, v2),
          colorFlat_(v0.color == v1.color && v1.color == v2.color),
          flatColor_(v0.color),
          color_{{cover_.edges, area, byte_at(v0.color, 24), byte_at(v1.color, 24), byte_at(v2.color, 24)},
                 {cover_.edges, area, byte_at(v0.color, 16), byte_at(v1.color, 16), byte_at(v2.color, 16)},
                 {cover_.edges, area, byte_at(v0.color, 8), byte_at(v1.color, 8), byte_at(v2.color, 8)},
                 {cover_.edges, area, byte_at(v0.color, 0), byte_at(v1.color, 0), byte_at(v2.color, 0)}},
          depth_(cover_.edges, area, v0.z, v1.z, v2.z),
          area_(area),
          s0_{v0.s, v1.s, v2.s},
          t0_{v0.t, v1.t, v2.t}
    {
        y0 = cover_.yMin;
        y1 = cover_.empty() ? cover_.yMin - 1 : cover_.yMax;
        if (y0 > y1) return;
        bounds = {cover_.xMin, cover_.xMax + 1};
        DepthBuffer* zb = pipe_.depth;
        depthPerPixel_ = zb && !(depth_.flat() && depth_.value() <= zb->floor());
        if (zb && !depthPerPixel_) zb->cover_triangle(v0, v1, v2, static_cast<std::uint16_t>(depth_.value()));
        if (depthPerPixel_) zb->lower_floor(static_cast<std::uint16_t>(std::min({v0.z, v1.z, v2.z})));
    }

    bool depth_per_pixel() const { return depthPerPixel_; }

    void prepare(Arena& tables) override
    {
        const Image* tex = pipe_.texture;
        if (!tex) return;
        wrap_near_zero(s0_, 3, tex->width);
        wrap_near_zero(t0_, 3, tex->height);
        s_.emplace(tables, cover_.edges, area_, s0_, tex->width, cover_.xMin, cover_.xMax, cover_.yMin, cover_.yMax);
        t_.emplace(tables, cover_.edges, area_, t0_, tex->height, cover_.xMin, cover_.xMax, cover_.yMin, cover_.yMax);
        // The usual sprite: the texture tabled along the axes and scaled by the colour.
        if (ops_.scales_texel() && s_->mode() == TexCoord::ByX && t_->mode() == TexCoord::ByY)
            texels_.emplace(s_->columns(), cover_.xMax - cover_.xMin + 1);
    }

    Span start_row(std::int64_t y) override
    {
        if (!cover_.span(y, xl_, xr_)) return {0, 0};
        return {xl_, xr_ + 1};
    }

    void opaque(std::int64_t y, std::vector<Span>& out) const override
    {
        if (depthPerPixel_) return;
        if (!texels_) {
            if (!ops_.reads_target()) out.push_back({xl_, xr_ + 1});
            return;
        }
        // Opaque texels under an opaque colour (flat or Gouraud) replace the pixel.
        if (color_[0].flat() && ops_.texel_scale(flatColor_) >> 24 == 0xFFu)
            texels_->opaque(*pipe_.texture, t_->row(y), xl_ - cover_.xMin, xr_ - cover_.xMin + 1, cover_.xMin, out);
    }

    void draw_row(std::int64_t y, const Span* parts, std::size_t count) override
    {
        Image& target = *pipe_.target;
        const Image* tex = pipe_.texture;
        const std::int64_t xMin = cover_.xMin;
        std::uint32_t* dst = target.pixels.data() + y * target.width;
        std::uint16_t* zrow = depthPerPixel_ ? pipe_.depth->row(y) : nullptr;
        if (texels_ && tex->pixels.size() > kSmallTexture && y + kRowsAhead <= y1)
            prefetch_texels(*tex, t_->row(y + kRowsAhead), s_->columns() - xMin, parts, count);
        if (texels_ && colorFlat_) {
            for (std::size_t i = 0; i < count; ++i)
                texels_->draw_scaled(dst + xMin, zrow ? zrow + xMin : nullptr, depthPerPixel_,
                                     static_cast<std::uint16_t>(depth_.value()), *tex, t_->row(y),
                                     ops_.texel_scale(flatColor_), parts[i].begin - xMin, parts[i].end - xMin);
            return;
        }

        const Edge(&edges)[3] = cover_.edges;
        const std::int64_t w[3] = {edges[0].a * xl_ + edges[0].b * y + edges[0].c,
                                   edges[1].a * xl_ + edges[1].b * y + edges[1].c,
                                   edges[2].a * xl_ + edges[2].b * y + edges[2].c};
        for (Shade& c : color_) c.start(w);
        depth_.start(w);
        if (texels_ && !depthPerPixel_) {
            // The colours are stepped over the columns between the parts, exactly as if drawn.
            const std::uint32_t* texRow = tex->pixels.data() + std::size_t(t_->row(y)) * tex->width;
            const std::int32_t* cols = s_->columns() - xMin;
            std::int64_t at = xl_;
            for (std::size_t i = 0; i < count; ++i) {
                for (Shade& c : color_) c.skip(parts[i].begin - at);
                gouraud(ops_, color_, dst, texRow, cols, parts[i].begin, parts[i].end - 1);
                at = parts[i].end;
            }
            return;
        }
        Stepper sFree, tFree;
        if (tex && s_->mode() == TexCoord::Free) sFree = s_->span(xl_, y);
        if (tex && t_->mode() == TexCoord::Free) tFree = t_->span(xl_, y);
        for (std::int64_t x = xl_; x <= xr_; ++x) {
            bool visible = true;
            if (depthPerPixel_) {
                visible = depth_.value() <= zrow[x];
                if (visible) zrow[x] = static_cast<std::uint16_t>(depth_.value());
            }
            if (visible) {
                std::uint32_t texel = 0xFFFFFFFFu;
                if (tex) {
                    const auto coord = [&](const TexCoord& c, const Stepper& free) -> std::int64_t {
                        switch (c.mode()) {
                            case TexCoord::ByX: return c.columns()[x - xMin];
                            case TexCoord::ByY: return c.row(y);
                            default: return free.value();
                        }
                    };
                    texel = fetch(*tex, coord(*s_, sFree), coord(*t_, tFree));
                }
                dst[x] = ops_.write(dst[x], ops_.shade(texel, diffuse()));
            }
            if (!colorFlat_)
                for (Shade& c : color_) c.step();
            depth_.step();
            sFree.step();
            tFree.step();
        }
    }

private:
    std::uint32_t diffuse() const { return colorFlat_ ? flatColor_ : shaded_color(color_); }

    Coverage cover_;
    bool colorFlat_;
    std::uint32_t flatColor_;
    Shade color_[4];
    Shade depth_;
    std::int64_t area_;
    std::int64_t s0_[3], t0_[3];  // the vertices' texture positions
    std::optional<TexCoord> s_, t_;
    std::optional<TexelRow> texels_;
    bool depthPerPixel_ = false;
    std::int64_t xl_ = 0, xr_ = -1;  // the started row's columns
};

// Texel index along one axis for pixels first .. first + count - 1: position p0 at edge e0 and
// p1 at edge e1 (1/16 pixel), sampled at the pixel centres.
std::int32_t* axis_texels(Arena& arena, std::int64_t first, std::int64_t count, std::int32_t e0, std::int32_t e1,
                          std::int64_t p0, std::int64_t p1, int size)
{
    std::int64_t ends[2] = {p0, p1};
    wrap_near_zero(ends, 2, size);
    const std::int64_t pos = first * kSubPixel;
    Stepper st(Wide(ends[0]) * (e1 - pos) + Wide(ends[1]) * (pos - e0), Wide(ends[1] - ends[0]) * kSubPixel,
               std::int64_t(e1 - e0) * kSubTexel);
    std::int32_t* out = arena.take_table(static_cast<std::size_t>(count));
    st.fill(out, count, size - 1);
    return out;
}

class RectItem final : public Rasterizer::Item {
public:
    RectItem(const PixelPipeline& pipe, const ScreenRect& rect, Arena& arena)
        : Item(pipe), rect_(rect), color_(rect.color), z_(static_cast<std::uint16_t>(rect.z))
    {
        const Image& target = *pipe_.target;
        xl_ = std::max<std::int64_t>(0, ceil_div(rect.x0, kSubPixel));
        const std::int64_t xr = std::min<std::int64_t>(target.width - 1, ceil_div(rect.x1, kSubPixel) - 1);
        y0 = std::max<std::int64_t>(0, ceil_div(rect.y0, kSubPixel));
        y1 = std::min<std::int64_t>(target.height - 1, ceil_div(rect.y1, kSubPixel) - 1);
        width_ = xr - xl_ + 1;
        if (width_ <= 0 || y0 > y1) {
            y1 = y0 - 1;
            return;
        }
        fixedColumns = true;
        bounds = {xl_, xl_ + width_};
        DepthBuffer* zb = pipe_.depth;
        depthPerPixel_ = zb && z_ > zb->floor();
        if (zb && !depthPerPixel_) zb->cover_rect(xl_, xr, y0, y1, z_);
        if (depthPerPixel_) zb->lower_floor(z_);
        // Without the texel loops a draw that does not blend sets its every pixel.
        setsAll = !depthPerPixel_ && !ops_.reads_target() && !(pipe_.texture && ops_.scales_texel());
        if (rect.shaded)
            halves_ = new (arena.take(2 * sizeof(Half)))
                Half[2]{{rect.triangles[0], xl_, xr, y0}, {rect.triangles[1], xl_, xr, y0}};
    }

    bool depth_per_pixel() const { return depthPerPixel_; }

    void prepare(Arena& tables) override { prepare(tables, nullptr); }
    // before: a quad on the same rows whose row table this one takes when it would be the same.
    void prepare(Arena& tables, const RectItem* before)
    {
        if (const Image* tex = pipe_.texture) {
            cols_ = axis_texels(tables, xl_, width_, rect_.x0, rect_.x1, rect_.s0, rect_.s1, tex->width);
            const bool sameRows = before && before->rows_ && before->pipe_.texture->height == tex->height &&
                                  before->y0 == y0 && before->y1 == y1 && before->rect_.y0 == rect_.y0 &&
                                  before->rect_.y1 == rect_.y1 && before->rect_.t0 == rect_.t0 &&
                                  before->rect_.t1 == rect_.t1;
            rows_ = sameRows
                        ? before->rows_
                        : axis_texels(tables, y0, y1 - y0 + 1, rect_.y0, rect_.y1, rect_.t0, rect_.t1, tex->height);
            if (ops_.scales_texel()) {
                texels_.emplace(cols_, width_);
                plain_ = !depthPerPixel_ && ops_.texel_scale(color_) >> 24 == 0xFFu &&
                         texels_->solid(*tex, rows_, y1 - y0 + 1);
            }
        }
        setsAll = setsAll || plain_;
        solid_ = plain_ && halves_ && ops_.tints_by_diffuse() && !texels_->scattered();
        if (const std::int64_t first = plain_ && !halves_ ? texels_->one_run() : -1; first >= 0) {
            const std::uint32_t scale = ops_.texel_scale(color_);
            copy = Copy{pipe_.texture->pixels.data(),    rows_, pipe_.texture->width, first - xl_, scale,
                        (scale & 0xFFFFFFu) != 0xFFFFFFu};
        }
    }

    void opaque(std::int64_t y, std::vector<Span>& out) const override
    {
        if (texels_ && !depthPerPixel_ && ops_.texel_scale(color_) >> 24 == 0xFFu)
            texels_->opaque(*pipe_.texture, rows_[y - y0], 0, width_, xl_, out);
    }

    void draw_row(std::int64_t y, const Span* parts, std::size_t count) override
    {
        Image& target = *pipe_.target;
        const Image* tex = pipe_.texture;
        std::uint32_t* line = target.pixels.data() + y * target.width;
        const std::uint32_t* texRow = tex ? tex->pixels.data() + std::size_t(rows_[y - y0]) * tex->width : nullptr;
        const std::uint32_t scale = ops_.texel_scale(color_);
        std::uint32_t* dst = line + xl_;
        if (tex && tex->pixels.size() > kSmallTexture && y + kRowsAhead <= y1)
            prefetch_texels(*tex, rows_[y + kRowsAhead - y0], cols_ - xl_, parts, count);
        if (halves_) {
            std::int64_t xl[2], xr[2];
            const bool on[2] = {halves_[0].start_row(y, xl[0], xr[0]), halves_[1].start_row(y, xl[1], xr[1])};
#ifdef TROMSEL_SSE2
            // The two triangles side by side (the usual lit background and stone row): each its
            // own columns in one run.
            if (solid_ && on[0] && on[1] && (xr[0] + 1 == xl[1] || xr[1] + 1 == xl[0])) {
                const int left = xl[0] < xl[1] ? 0 : 1;
                const Half& l = halves_[left];
                const Half& r = halves_[1 - left];
                for (std::size_t i = 0; i < count; ++i) {
                    const std::int64_t b = std::max(parts[i].begin, xl[left]),
                                       e = std::min(parts[i].end, xr[1 - left] + 1);
                    solid_quad_row(l.color, xl[left], r.color, xl[1 - left], line, texRow, cols_ - xl_, b, e,
                                   texels_->neighbouring(b - xl_, e - xl_));
                }
                return;
            }
#endif
            const TexelRow* solid = solid_ ? &*texels_ : nullptr;
            for (int k = 0; k < 2; ++k)
                if (on[k])
                    halves_[k].draw_parts(ops_, line, texRow, cols_ - xl_, xl[k], xr[k], parts, count, solid, xl_);
            return;
        }
        if (plain_) {
            // Opaque texels: copied, or tinted when lit.
            const bool tint = (scale & 0xFFFFFFu) != 0xFFFFFFu;
            for (std::size_t i = 0; i < count; ++i)
                texels_->neighbours(parts[i].begin - xl_, parts[i].end - xl_,
                                    [&](std::int64_t at, std::int64_t texel, std::int64_t n) {
                                        if (tint)
                                            tint_opaque(dst + at, texRow + texel, n, scale);
                                        else
                                            copy_texels(dst + at, texRow + texel, n);
                                    });
            return;
        }
        std::uint16_t* zrow = depthPerPixel_ ? pipe_.depth->row(y) + xl_ : nullptr;
        for (std::size_t k = 0; k < count; ++k) {
            const std::int64_t from = parts[k].begin - xl_, to = parts[k].end - xl_;
            if (texels_) {
                texels_->draw_scaled(dst, zrow, depthPerPixel_, z_, *tex, rows_[y - y0], scale, from, to);
                continue;
            }
            for (std::int64_t i = from; i < to; ++i) {
                if (depthPerPixel_) {
                    if (z_ > zrow[i]) continue;
                    zrow[i] = z_;
                }
                const std::uint32_t texel = tex ? texRow[cols_[i]] : 0xFFFFFFFFu;
                dst[i] = ops_.write(dst[i], ops_.shade(texel, color_));
            }
        }
    }

private:
    // One triangle of a lit quad: the columns it has in each row, and its colours there.
    struct Half {
        // The triangle's pixels are those of the quad's columns [xl, xr] and rows from y0 on
        // that lie on its side of the diagonal: its other two edges are the quad's.
        Half(const ScreenVertex (&v)[3], std::int64_t xl, std::int64_t xr, std::int64_t y0)
            : edges{make_edge(v[1], v[2]), make_edge(v[2], v[0]), make_edge(v[0], v[1])},
              area(doubled_area(v[0], v[1], v[2])),
              color{{edges, area, byte_at(v[0].color, 24), byte_at(v[1].color, 24), byte_at(v[2].color, 24)},
                    {edges, area, byte_at(v[0].color, 16), byte_at(v[1].color, 16), byte_at(v[2].color, 16)},
                    {edges, area, byte_at(v[0].color, 8), byte_at(v[1].color, 8), byte_at(v[2].color, 8)},
                    {edges, area, byte_at(v[0].color, 0), byte_at(v[1].color, 0), byte_at(v[2].color, 0)}},
              xl_(xl),
              xr_(xr),
              row_(y0)
        {
            for (const Edge& e : edges)
                if (e.a != 0 && e.b != 0) diagonal_ = EdgeBound(e, y0);
        }

        // The columns [xl, xr] of row y that are this triangle's, its colours set to them. Rows
        // are asked in order; rows may be passed over.
        bool start_row(std::int64_t y, std::int64_t& xl, std::int64_t& xr)
        {
            for (; row_ < y; ++row_) diagonal_.next_row();
            xl = xl_, xr = xr_;
            diagonal_.clip(y, xl, xr);
            if (xl > xr) return false;
            const Edge(&e)[3] = edges;
            const std::int64_t w[3] = {e[0].a * xl + e[0].b * y + e[0].c, e[1].a * xl + e[1].b * y + e[1].c,
                                       e[2].a * xl + e[2].b * y + e[2].c};
            for (Shade& c : color) c.start(w);
            return true;
        }

        // The parts' columns of the started row [xl, xr], as the triangle drawn alone would
        // shade them; cols is indexed by pixel column. solid: the quad's texels when all are
        // opaque and come in runs of neighbours, its table columns counted from column origin.
        void draw_parts(const PixelOps& ops, std::uint32_t* line, const std::uint32_t* texRow, const std::int32_t* cols,
                        std::int64_t xl, std::int64_t xr, const Span* parts, std::size_t count, const TexelRow* solid,
                        std::int64_t origin)
        {
            std::int64_t at = xl;
            for (std::size_t i = 0; i < count; ++i) {
                const std::int64_t b = std::max(parts[i].begin, xl), last = std::min(parts[i].end - 1, xr);
                if (b > last) continue;
                for (Shade& c : color) c.skip(b - at);
                if (solid)
                    solid->neighbours(b - origin, last + 1 - origin,
                                      [&](std::int64_t from, std::int64_t texel, std::int64_t n) {
                                          gouraud_solid(color, line + origin + from, texRow + texel, n);
                                      });
                else
                    gouraud(ops, color, line, texRow, cols, b, last);
                at = last + 1;
            }
        }

        const Edge edges[3];
        std::int64_t area;
        Shade color[4];

    private:
        std::int64_t xl_, xr_;
        EdgeBound diagonal_;
        std::int64_t row_;  // the row the diagonal's bound stands at
    };
    static_assert(std::is_trivially_destructible_v<Half>, "the arena drops its pieces without ending them");

    ScreenRect rect_;
    std::uint32_t color_;
    std::uint16_t z_;
    std::int64_t xl_ = 0, width_ = 0;
    const std::int32_t* cols_ = nullptr;
    const std::int32_t* rows_ = nullptr;
    std::optional<TexelRow> texels_;
    bool depthPerPixel_ = false;
    bool plain_ = false;      // every texel opaque, under an opaque colour
    bool solid_ = false;      // a lit quad's texels all opaque and in runs of neighbours
    Half* halves_ = nullptr;  // a lit quad's two triangles, in the queue's arena
};

// Lit quads queued one after another on the same rows, each beginning where the one before it
// ends (a row of a backdrop's grid, a row of stones): one draw in the queue, so that each row of
// the picture asks after them once and not quad by quad. Their columns are apart, and nothing
// comes between them in the queue, so drawing them together changes no pixel. (A lit quad is
// never one the rasteriser copies itself.)
class QuadRow final : public Rasterizer::Item {
public:
    QuadRow(const PixelPipeline& pipe, RectItem* first, std::vector<Span>& scratch) : Item(pipe), scratch_(scratch)
    {
        y0 = first->y0;
        y1 = first->y1;
        fixedColumns = true;
        bounds = first->bounds;
        quads_[count_++] = first;
    }
    ~QuadRow() override
    {
        for (std::size_t k = 0; k < count_; ++k) quads_[k]->~RectItem();
    }

    bool takes(const RectItem& next) const
    {
        return count_ < kQuads && next.y0 == y0 && next.y1 == y1 && next.bounds.begin == bounds.end &&
               next.target() == target();
    }
    void add(RectItem* next)
    {
        bounds.end = next->bounds.end;
        quads_[count_++] = next;
    }

    void prepare(Arena& tables) override
    {
        setsAll = true;
        for (std::size_t k = 0; k < count_; ++k) {
            quads_[k]->prepare(tables, k > 0 ? quads_[k - 1] : nullptr);
            setsAll = setsAll && quads_[k]->setsAll;
        }
    }

    void opaque(std::int64_t y, std::vector<Span>& out) const override
    {
        for (std::size_t k = 0; k < count_; ++k) {
            const RectItem& q = *quads_[k];
            if (!q.setsAll)
                q.opaque(y, out);
            else if (!out.empty() && out.back().end == q.bounds.begin)
                out.back().end = q.bounds.end;
            else
                out.push_back(q.bounds);
        }
    }

    // Each quad its share of the parts (usually all its columns, as one part).
    void draw_row(std::int64_t y, const Span* parts, std::size_t count) override
    {
        std::size_t i = 0;
        for (std::size_t k = 0; k < count_ && i < count; ++k) {
            RectItem& q = *quads_[k];
            const Span b = q.bounds;
            while (i < count && parts[i].end <= b.begin) ++i;
            std::size_t j = i;
            while (j < count && parts[j].end < b.end) ++j;
            if (j < count && parts[j].begin < b.end) ++j;
            if (j == i) continue;
            if (j == i + 1) {
                const Span one{std::max(parts[i].begin, b.begin), std::min(parts[i].end, b.end)};
                q.draw_row(y, &one, 1);
            } else {
                scratch_.assign(parts + i, parts + j);
                scratch_.front().begin = std::max(scratch_.front().begin, b.begin);
                scratch_.back().end = std::min(scratch_.back().end, b.end);
                q.draw_row(y, scratch_.data(), scratch_.size());
            }
            i = parts[j - 1].end <= b.end ? j : j - 1;  // a part running on is the next quad's too
        }
    }

private:
    static constexpr std::size_t kQuads = 32;  // a row of the grid or of stones is fewer
    RectItem* quads_[kQuads];
    std::size_t count_ = 0;
    std::vector<Span>& scratch_;  // the rasteriser's, for one quad's parts
};

// Clearing the target is queued as well: each row is then cleared, drawn over and written back
// in one go instead of making two trips through memory, and not at all where a later draw
// covers it.
class ClearItem final : public Rasterizer::Item {
public:
    ClearItem(const PixelPipeline& pipe, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
              std::uint32_t color)
        : Item(pipe), color_(color)
    {
        y0 = y1;
        this->y1 = y2 - 1;
        fixedColumns = setsAll = true;
        bounds = {x1, x2};
    }
    void draw_row(std::int64_t y, const Span* parts, std::size_t count) override
    {
        std::uint32_t* dst = pipe_.target->pixels.data() + y * pipe_.target->width;
        for (std::size_t i = 0; i < count; ++i) std::fill(dst + parts[i].begin, dst + parts[i].end, color_);
    }

private:
    std::uint32_t color_;
};

Rasterizer* g_waiting = nullptr;  // the rasteriser with draws in its queue

}  // namespace

Rasterizer::Rasterizer() = default;

Rasterizer::~Rasterizer() { flush(); }

void Rasterizer::triangle(const PixelPipeline& pipe, const ScreenVertex& v0, const ScreenVertex& v1,
                          const ScreenVertex& v2)
{
    const std::int64_t area = doubled_area(v0, v1, v2);
    if (area <= 0) return;
    // A real depth test needs the draws before it done first.
    if (pipe.depth && !(v0.z == v1.z && v1.z == v2.z && v0.z <= pipe.depth->floor())) flush();
    auto* item = new (arena_.take(sizeof(TriangleItem))) TriangleItem(pipe, v0, v1, v2, area);
    submit(item, item->depth_per_pixel());
}

void Rasterizer::rectangle(const PixelPipeline& pipe, const ScreenRect& rect)
{
    // A lit quad is shaded as one where its texels are scaled at one depth; else as the
    // triangles it is made of.
    if (rect.shaded &&
        !(pipe.texture && PixelOps(pipe).scales_texel() && !(pipe.depth && rect.z > pipe.depth->floor()))) {
        for (int k = 0; k < 2; ++k) triangle(pipe, rect.triangles[k][0], rect.triangles[k][1], rect.triangles[k][2]);
        return;
    }
    if (pipe.depth && rect.z > pipe.depth->floor()) flush();
    auto* item = new (arena_.take(sizeof(RectItem))) RectItem(pipe, rect, arena_);
    if (!rect.shaded || item->depth_per_pixel() || item->y0 > item->y1) {
        submit(item, item->depth_per_pixel());
        return;
    }
    auto* row = static_cast<QuadRow*>(row_);
    if (row && row->takes(*item)) {
        row->add(item);
        return;
    }
    row = new (arena_.take(sizeof(QuadRow))) QuadRow(pipe, item, quadParts_);
    submit(row, false);
    if (!queue_.empty()) row_ = row;
}

void Rasterizer::clear(Image* target, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                       std::uint32_t color)
{
    if (x1 >= x2) return;
    PixelPipeline pipe;
    pipe.target = target;
    submit(new (arena_.take(sizeof(ClearItem))) ClearItem(pipe, x1, y1, x2, y2, color), false);
}

void Rasterizer::submit(Item* item, bool now)
{
    row_ = nullptr;
    if (item->y0 > item->y1) {
        item->~Item();
        return;
    }
    if (g_waiting && g_waiting != this) g_waiting->flush();
    g_waiting = this;
    if (queue_.empty()) target_ = item->target(), oneTarget_ = true;
    oneTarget_ = oneTarget_ && item->target() == target_;
    item->order = queue_.size();
    queue_.push_back(item);
    // A program that never shows its frames must not pile them up.
    if (now || queue_.size() > 65536) flush();
}

// Row by row over the whole queue, each row's draws in the order they came: every pixel sees
// the same operations in the same order as when drawn one by one (less those whose result a
// later draw replaces unseen), but the picture and the textures are read along their rows,
// the way memory likes to be read.
void Rasterizer::flush()
{
    if (queue_.empty()) return;
    byStart_.assign(queue_.begin(), queue_.end());
    std::stable_sort(byStart_.begin(), byStart_.end(), [](const Item* a, const Item* b) { return a->y0 < b->y0; });
    active_.clear();
    std::size_t next = 0;
    std::int64_t y = byStart_.front()->y0;
    while (next < byStart_.size() || !active_.empty()) {
        if (active_.empty()) y = std::max(y, byStart_[next]->y0);
        const std::size_t before = active_.size();
        while (next < byStart_.size() && byStart_[next]->y0 <= y) active_.push_back(byStart_[next++]);
        if (active_.size() != before)
            std::sort(active_.begin(), active_.end(), [](const Item* a, const Item* b) { return a->order < b->order; });
        draw_row(y);
        std::erase_if(active_, [y](const Item* item) { return item->y1 <= y; });
        ++y;
    }
    for (Item* item : queue_) item->~Item();
    queue_.clear();
    row_ = nullptr;
    arena_.reset();
    if (g_waiting == this) g_waiting = nullptr;
}

// One row of the draws on it. Going back from the last draw, the columns that later draws set
// outright are taken out of the earlier ones: what those would put there is never seen.
void Rasterizer::draw_row(std::int64_t y)
{
    parts_.clear();
    covered_.clear();
    shown_.clear();
    for (std::size_t k = active_.size(); k-- > 0;) {
        Item& item = *active_[k];
        if (hides(covered_, item.bounds)) continue;
        if (!item.prepared) item.prepare(arena_), item.prepared = true;
        item.firstPart = parts_.size();
        const Span columns = item.fixedColumns ? item.bounds : item.start_row(y);
        uncovered(columns, covered_, parts_);
        item.partCount = parts_.size() - item.firstPart;
        if (item.partCount == 0) continue;
        shown_.push_back(&item);
        if (!oneTarget_) continue;
        if (item.setsAll) {
            cover(covered_, columns);
            continue;
        }
        opaque_.clear();
        item.opaque(y, opaque_);
        for (const Span& s : opaque_) cover(covered_, s);
    }
    for (std::size_t k = shown_.size(); k-- > 0;) {
        Item* item = shown_[k];
        const Span* parts = parts_.data() + item->firstPart;
        if (!item->copy) {
            item->draw_row(y, parts, item->partCount);
            continue;
        }
        const Item::Copy& c = *item->copy;
        Image& target = *item->target();
        std::uint32_t* line = target.pixels.data() + y * target.width;
        const std::int64_t row = c.rows[y - item->y0] * c.pitch + c.offset;
        for (std::size_t i = 0; i < item->partCount; ++i) {
            const std::int64_t b = parts[i].begin, n = parts[i].end - b;
            if (c.tint)
                tint_opaque(line + b, c.texels + row + b, n, c.scale);
            else
                copy_texels(line + b, c.texels + row + b, n);
        }
    }
}

void flush_waiting_draws()
{
    if (g_waiting) g_waiting->flush();
}

void DepthBuffer::clear(std::uint16_t z)
{
    covers_.clear();
    triangles_.clear();
    made_ = false;
    base_ = floor_ = z;
}

void DepthBuffer::clear_rect(int x1, int y1, int x2, int y2, std::uint16_t z)
{
    for (int y = y1; y < y2; ++y) std::fill(row(y) + x1, row(y) + x2, z);
    lower_floor(z);
}

void DepthBuffer::cover_rect(std::int64_t xl, std::int64_t xr, std::int64_t yt, std::int64_t yb, std::uint16_t z)
{
    // Within the picture, so they fit.
    covers_.push_back({std::int32_t(xl), std::int32_t(xr), std::int32_t(yt), std::int32_t(yb), z, false});
    lower_floor(z);
    if (covers_.size() > 4096) make_values();  // a game that never clears the depth
}

void DepthBuffer::cover_triangle(const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2,
                                 std::uint16_t z)
{
    covers_.push_back({std::int32_t(triangles_.size()), 0, 0, 0, z, true});
    triangles_.push_back({v0, v1, v2});
    lower_floor(z);
    if (covers_.size() > 4096) make_values();
}

std::uint16_t* DepthBuffer::row(std::int64_t y)
{
    if (!made_ || !covers_.empty()) make_values();
    return values_.data() + y * width_;
}

void DepthBuffer::make_values()
{
    if (!made_) values_.assign(static_cast<std::size_t>(width_) * height_, base_);
    made_ = true;
    for (const Cover& c : covers_) {
        if (!c.triangle) {
            for (std::int64_t y = c.yt; y <= c.yb; ++y)
                std::fill(values_.begin() + y * width_ + c.xl, values_.begin() + y * width_ + c.xr + 1, c.z);
            continue;
        }
        const auto& v = triangles_[std::size_t(c.xl)];
        Coverage cover(width_, height_, v[0], v[1], v[2]);
        std::int64_t xl, xr;
        for (std::int64_t y = cover.yMin; !cover.empty() && y <= cover.yMax; ++y)
            if (cover.span(y, xl, xr))
                std::fill(values_.begin() + y * width_ + xl, values_.begin() + y * width_ + xr + 1, c.z);
    }
    covers_.clear();
    triangles_.clear();
}

}  // namespace d3d9
