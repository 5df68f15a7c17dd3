// Platform-internal: the rasteriser's lit pixel loops eight pixels at a time, for processors with
// AVX2 (d3d9_raster_avx2.cpp, the only file built for them). The rasteriser asks `used` at each
// row and otherwise runs its four-pixel SSE2 loops; both give the very pixels of the plain ones.
#pragma once

#include <cstdint>

namespace d3d9::avx2 {

// Whether the processor has AVX2 and this build the loops for it.
bool supported();
// Whether the rasteriser takes these loops: from start-up on where they are supported. Tests
// turn it off to run the SSE2 ones on the same processor.
extern bool used;

// One triangle's colours along a row: blue, green and red in 16.16 at pixel column `origin`,
// and their steps from one pixel to the next.
struct RowColours {
    std::int64_t origin;
    std::int32_t at[3], step[3];
};

// Columns [b, e) of a row of a lit quad whose texels are all opaque: the left triangle's pixels
// before column rx, the right one's from there on. cols is indexed by pixel column;
// neighbouring: the columns' texels lie side by side.
void solid_quad_row(const RowColours& left, const RowColours& right, std::int64_t rx, std::uint32_t* dst,
                    const std::uint32_t* texRow, const std::int32_t* cols, std::int64_t b, std::int64_t e,
                    bool neighbouring);

// n opaque neighbouring texels from src under an opaque Gouraud colour (origin 0 at src) into dst.
void gouraud_solid(const RowColours& colours, std::uint32_t* dst, const std::uint32_t* src, std::int64_t n);

// n >= 8 opaque texels with their colour scaled by `scale`.
void tint_opaque(std::uint32_t* dst, const std::uint32_t* src, std::int64_t n, std::uint32_t scale);

// Columns xl .. xr of a row of texels tabled along the axes (cols indexed by pixel column) under
// a Gouraud colour whose channels stay in 0 .. 255, the texels' alpha scaled by alphaScale:
// those left opaque replace the pixels, the rest are blended.
void gouraud(const RowColours& colours, std::uint32_t alphaScale, std::uint32_t* dst, const std::uint32_t* texRow,
             const std::int32_t* cols, std::int64_t xl, std::int64_t xr);

}  // namespace d3d9::avx2
