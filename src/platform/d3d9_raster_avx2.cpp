// The lit pixel loops eight pixels at a time. This file alone is compiled for AVX2; nothing in it
// runs unless the processor said at start-up that it has it.
#include "platform/d3d9_raster_avx2.h"

#include <algorithm>

#ifdef TROMSEL_AVX2
#include <immintrin.h>
#endif

namespace d3d9::avx2 {

#ifdef TROMSEL_AVX2
bool supported()
{
    __builtin_cpu_init();  // may run before the library's own start-up has
    return __builtin_cpu_supports("avx2");
}
#else
bool supported() { return false; }
#endif

bool used = supported();

#ifdef TROMSEL_AVX2
namespace {

// mul8 of 16-bit lanes, as the SSE2 loops do it: (257 (a b + 128)) >> 16.
inline __m256i mul8_lanes(__m256i a, __m256i b)
{
    return _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(a, b), _mm256_set1_epi16(128)),
                              _mm256_set1_epi16(257));
}

// The colours of eight pixels of one triangle, their 16.16 values in 32-bit lanes, pixels k and
// k + 4 to a register (blue, green, red, alpha each), so that their whole parts pack into the
// order of the unpacked texels: pixels 0, 1 | 4, 5 and 2, 3 | 6, 7. Exact on the triangle's own
// pixels, whose values lie in 0 .. 255.
class LaneColours {
public:
    // The colours of pixels x .. x + 7; x may lie before the triangle's first column.
    LaneColours(const RowColours& c, std::int64_t x)
    {
        const std::int64_t at = x - c.origin;
        const __m128i p = _mm_setr_epi32(int(c.at[0] + at * c.step[0]), int(c.at[1] + at * c.step[1]),
                                         int(c.at[2] + at * c.step[2]), 255 << 16);
        const __m128i d = _mm_setr_epi32(c.step[0], c.step[1], c.step[2], 0);
        const __m256i dd = _mm256_broadcastsi128_si256(d);
        acc_[0] = _mm256_add_epi32(_mm256_broadcastsi128_si256(p),
                                   _mm256_inserti128_si256(_mm256_setzero_si256(), _mm_slli_epi32(d, 2), 1));
        for (int k = 1; k < 4; ++k) acc_[k] = _mm256_add_epi32(acc_[k - 1], dd);
        step_ = _mm256_slli_epi32(dd, 3);
        whole();
    }

    // Eight opaque texels tinted by the eight pixels' colours.
    __m256i tint(__m256i texels) const
    {
        const __m256i zero = _mm256_setzero_si256();
        return _mm256_packus_epi16(mul8_lanes(_mm256_unpacklo_epi8(texels, zero), whole_[0]),
                                   mul8_lanes(_mm256_unpackhi_epi8(texels, zero), whole_[1]));
    }

    // On eight pixels.
    void step()
    {
        for (__m256i& a : acc_) a = _mm256_add_epi32(a, step_);
        whole();
    }

    // These colours for pixels before `from`, next's from there on.
    void take_from(const LaneColours& next, std::int64_t from)
    {
        // The pixel of each lane.
        const __m256i lanes[2] = {_mm256_setr_epi16(0, 0, 0, 0, 1, 1, 1, 1, 4, 4, 4, 4, 5, 5, 5, 5),
                                  _mm256_setr_epi16(2, 2, 2, 2, 3, 3, 3, 3, 6, 6, 6, 6, 7, 7, 7, 7)};
        const __m256i before = _mm256_set1_epi16(short(from - 1));
        for (int pair = 0; pair < 2; ++pair)
            whole_[pair] = _mm256_blendv_epi8(whole_[pair], next.whole_[pair], _mm256_cmpgt_epi16(lanes[pair], before));
    }

private:
    void whole()
    {
        for (int pair = 0; pair < 2; ++pair)
            whole_[pair] = _mm256_packs_epi32(_mm256_srai_epi32(acc_[2 * pair], 16),
                                              _mm256_srai_epi32(acc_[2 * pair + 1], 16));
    }

    __m256i acc_[4], step_, whole_[2];
};

// mul8 of every byte of eight texels with the bytes of eight scales.
inline __m256i mul8_pixels(__m256i texels, __m256i scales)
{
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(mul8_lanes(_mm256_unpacklo_epi8(texels, zero), _mm256_unpacklo_epi8(scales, zero)),
                               mul8_lanes(_mm256_unpackhi_epi8(texels, zero), _mm256_unpackhi_epi8(scales, zero)));
}

// Eight texels over eight pixels with the texels' alpha, rounded as the SSE2 loops do it:
// t a + d (255 - a) + 128 taken as (t - d) a + 255 d + 128, one multiply, exact modulo 2^16
// where the sum lies.
inline __m256i blend_pixels(__m256i texels, __m256i pixels)
{
    const __m256i zero = _mm256_setzero_si256();
    // Each unpacked texel's alpha (its 16-bit lane 3) into all four of its lanes.
    const __m256i alphaOf = _mm256_broadcastsi128_si256(
        _mm_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15));
    const auto blend = [&](__m256i t, __m256i d) {
        const __m256i y = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(t, d), _mm256_shuffle_epi8(t, alphaOf)),
                                           _mm256_add_epi16(_mm256_sub_epi16(_mm256_slli_epi16(d, 8), d),
                                                            _mm256_set1_epi16(128)));
        return _mm256_mulhi_epu16(y, _mm256_set1_epi16(257));
    };
    return _mm256_packus_epi16(blend(_mm256_unpacklo_epi8(texels, zero), _mm256_unpacklo_epi8(pixels, zero)),
                               blend(_mm256_unpackhi_epi8(texels, zero), _mm256_unpackhi_epi8(pixels, zero)));
}

// Lanes 0 .. n - 1 set.
inline __m256i first_lanes(std::int64_t n)
{
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(int(n)), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// The texels the column table picks from texRow for pixels x .. x + n - 1 (n 1 .. 8), and
// nothing past them.
inline __m256i texels_at(const std::uint32_t* texRow, const std::int32_t* cols, std::int64_t x, std::int64_t n = 8)
{
    const std::int32_t c0 = cols[x];
    const __m256i side = _mm256_add_epi32(_mm256_set1_epi32(c0), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    if (n == 8) {
        // Neighbouring texels (the usual case) in one load.
        const __m256i picked = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cols + x));
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(picked, side)) == -1)
            return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texRow + c0));
        return _mm256_setr_epi32(int(texRow[c0]), int(texRow[cols[x + 1]]), int(texRow[cols[x + 2]]),
                                 int(texRow[cols[x + 3]]), int(texRow[cols[x + 4]]), int(texRow[cols[x + 5]]),
                                 int(texRow[cols[x + 6]]), int(texRow[cols[x + 7]]));
    }
    const __m256i in = first_lanes(n), picked = _mm256_maskload_epi32(cols + x, in);
    const auto* texels = reinterpret_cast<const int*>(texRow);
    if (_mm256_testc_si256(_mm256_cmpeq_epi32(picked, side), in)) return _mm256_maskload_epi32(texels + c0, in);
    return _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), texels, picked, in, 4);
}

inline void put(std::uint32_t* dst, __m256i pixels) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), pixels); }

// The first n (1 .. 7) of eight pixels: nothing past them is written.
inline void put_first(std::uint32_t* dst, std::int64_t n, __m256i pixels)
{
    __m128i part = _mm256_castsi256_si128(pixels);
    if (n >= 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), part);
        part = _mm256_extracti128_si256(pixels, 1), dst += 4, n -= 4;
    }
    if (n >= 2) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(dst), part);
        part = _mm_srli_si128(part, 8), dst += 2, n -= 2;
    }
    if (n > 0) *dst = std::uint32_t(_mm_cvtsi128_si32(part));
}

// The texels of a row's pixels: side by side from src (indexed by pixel column), or picked from
// texRow through the column table cols.
class RowTexels {
public:
    explicit RowTexels(const std::uint32_t* src) : src_(src) {}
    RowTexels(const std::uint32_t* texRow, const std::int32_t* cols) : texRow_(texRow), cols_(cols) {}

    // Those of pixels x .. x + 7; picked ones are put together in registers, not through memory.
    __m256i eight(std::int64_t x) const
    {
        if (src_) return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src_ + x));
        return _mm256_setr_epi32(int(texRow_[cols_[x]]), int(texRow_[cols_[x + 1]]), int(texRow_[cols_[x + 2]]),
                                 int(texRow_[cols_[x + 3]]), int(texRow_[cols_[x + 4]]), int(texRow_[cols_[x + 5]]),
                                 int(texRow_[cols_[x + 6]]), int(texRow_[cols_[x + 7]]));
    }
    // Those of the first n (1 .. 7) of them, and nothing past.
    __m256i first(std::int64_t x, std::int64_t n) const
    {
        const __m256i in = first_lanes(n);
        if (src_) return _mm256_maskload_epi32(reinterpret_cast<const int*>(src_ + x), in);
        return _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), reinterpret_cast<const int*>(texRow_),
                                           _mm256_maskload_epi32(cols_ + x, in), in, 4);
    }

private:
    const std::uint32_t* src_ = nullptr;
    const std::uint32_t* texRow_ = nullptr;
    const std::int32_t* cols_ = nullptr;
};

// Pixels [x, e) of opaque texels tinted by colours standing at x.
void tint_run(LaneColours& colours, const RowTexels& texels, std::uint32_t* dst, std::int64_t x, std::int64_t e)
{
    for (; x + 8 <= e; x += 8, colours.step()) put(dst + x, colours.tint(texels.eight(x)));
    if (x < e) put_first(dst + x, e - x, colours.tint(texels.first(x, e - x)));
}

}  // namespace

void gouraud(const RowColours& colours, std::uint32_t alphaScale, std::uint32_t* dst, const std::uint32_t* texRow,
             const std::int32_t* cols, std::int64_t xl, std::int64_t xr)
{
    // The 16.16 colours stepped in 32-bit lanes, a channel to a register.
    const __m256i pixel = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i acc[3], step8[3];
    for (int c = 0; c < 3; ++c) {
        acc[c] =
            _mm256_add_epi32(_mm256_set1_epi32(colours.at[c] + std::int32_t(xl - colours.origin) * colours.step[c]),
                             _mm256_mullo_epi32(pixel, _mm256_set1_epi32(colours.step[c])));
        step8[c] = _mm256_set1_epi32(8 * colours.step[c]);
    }
    const __m256i alpha = _mm256_set1_epi32(int(0xFF000000u)), scaleAlpha = _mm256_set1_epi32(int(alphaScale));
    // The first n of the eight pixels from x on.
    const auto draw = [&](std::int64_t x, std::int64_t n) {
        const __m256i scales = _mm256_or_si256(_mm256_or_si256(scaleAlpha,
                                                               _mm256_slli_epi32(_mm256_srai_epi32(acc[2], 16), 16)),
                                               _mm256_or_si256(_mm256_slli_epi32(_mm256_srai_epi32(acc[1], 16), 8),
                                                               _mm256_srai_epi32(acc[0], 16)));
        for (int c = 0; c < 3; ++c) acc[c] = _mm256_add_epi32(acc[c], step8[c]);
        const __m256i scaled = mul8_pixels(texels_at(texRow, cols, x, n), scales);
        const __m256i opaque = _mm256_cmpeq_epi32(_mm256_and_si256(scaled, alpha), alpha);
        if (n == 8)
            put(dst + x, _mm256_movemask_epi8(opaque) == -1
                             ? scaled
                             : blend_pixels(scaled, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + x))));
        else {
            const __m256i in = first_lanes(n);
            put_first(dst + x, n,
                      _mm256_testc_si256(opaque, in)
                          ? scaled
                          : blend_pixels(scaled, _mm256_maskload_epi32(reinterpret_cast<const int*>(dst + x), in)));
        }
    };
    std::int64_t x = xl;
    for (; x + 7 <= xr; x += 8) draw(x, 8);
    if (x <= xr) draw(x, xr + 1 - x);  // nothing past the row is read or written
}

void solid_quad_row(const RowColours& left, const RowColours& right, std::int64_t rx, std::uint32_t* dst,
                    const std::uint32_t* texRow, const std::int32_t* cols, std::int64_t b, std::int64_t e,
                    bool neighbouring)
{
    if (b >= e) return;
    const RowTexels texels = neighbouring ? RowTexels(texRow + cols[b] - b) : RowTexels(texRow, cols);
    LaneColours colours(b < rx ? left : right, b);
    std::int64_t x = b;
    if (b < rx) {
        for (; x + 8 <= std::min(rx, e); x += 8, colours.step()) put(dst + x, colours.tint(texels.eight(x)));
        if (x >= e) return;
        // The eight pixels that reach the right triangle: its colours from rx on.
        const LaneColours next(right, x);
        colours.take_from(next, rx - x);
        if (x + 8 > e) return tint_run(colours, texels, dst, x, e);
        put(dst + x, colours.tint(texels.eight(x)));
        colours = next;
        colours.step();
        x += 8;
    }
    tint_run(colours, texels, dst, x, e);
}

void gouraud_solid(const RowColours& colours, std::uint32_t* dst, const std::uint32_t* src, std::int64_t n)
{
    LaneColours lanes(colours, colours.origin);
    tint_run(lanes, RowTexels(src), dst, 0, n);
}

void tint_opaque(std::uint32_t* dst, const std::uint32_t* src, std::int64_t n, std::uint32_t scale)
{
    const __m256i scales = _mm256_set1_epi32(int(scale));
    const auto eight = [&](std::int64_t at) {
        put(dst + at, mul8_pixels(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + at)), scales));
    };
    std::int64_t i = 0;
    for (; i + 8 <= n; i += 8) eight(i);
    // The last one to seven as the last eight again: a pixel's new value does not depend on
    // what was there, so setting it twice gives it the same.
    if (i < n) eight(n - 8);
}
#endif

}  // namespace d3d9::avx2
