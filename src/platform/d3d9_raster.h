// Platform-internal: the rasteriser of the software device.
//
// Everything after the vertex stage is exact integer arithmetic: positions snapped to 1/16
// pixel, texture positions to 1/256 texel, barycentric interpolation as exact fractions.
// Pixel centres sit on integer coordinates and the top-left rule decides shared edges, so
// the two triangles of a quad cover each pixel of it exactly once. Because the arithmetic is
// exact, the quad fast path (an axis-aligned rectangle of one colour, its texture stretched
// only along the axes) gives the very pixels the two triangles would.
#pragma once

#include "platform/d3d9.h"
#include "platform/d3d9_impl.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace d3d9 {

constexpr int kSubPixel = 16;   // position steps per pixel
constexpr int kSubTexel = 256;  // texture position steps per texel
constexpr std::int32_t kDepthMax = 65535;

struct ScreenVertex {
    std::int32_t x, y;    // 1/16 pixel
    std::int32_t z;       // 0 .. 65535
    std::uint32_t color;  // A8R8G8B8, after lighting
    std::int64_t s, t;    // 1/256 texel of the stage 0 texture
};

// An axis-aligned rectangle of one colour and depth whose texture position depends on x
// alone horizontally and on y alone vertically.
struct ScreenRect {
    std::int32_t x0, x1, y0, y1;  // 1/16 pixel, x0 < x1, y0 < y1
    std::int64_t s0, s1;          // texture column position at x0 and at x1
    std::int64_t t0, t1;          // texture row position at y0 and at y1
    std::int32_t z;
    std::uint32_t color;
    // A lit quad: the colours of its corners differ (not the alpha). The two triangles it is
    // made of, each clockwise as a triangle draw takes it, give each pixel the colour they would;
    // they are the caller's, read only during the call that takes the rectangle.
    bool shaded = false;
    const ScreenVertex (*triangles)[3] = nullptr;
};

// The D16 depth buffer, kept lazily: the game draws everything at one depth, so the LESSEQUAL
// test passes everywhere and nothing ever needs the stored values. A clear only notes its
// value; a draw at or above the smallest value present (`floor`) only notes what it covered.
// The values are made when a draw needs a real per-pixel test.
class DepthBuffer {
public:
    DepthBuffer(int width, int height) : width_(width), height_(height) {}

    void clear(std::uint16_t z);
    void clear_rect(int x1, int y1, int x2, int y2, std::uint16_t z);  // [x1, x2) x [y1, y2)
    std::uint16_t floor() const { return floor_; }
    // Covered pixels of a draw at constant depth z <= floor().
    void cover_rect(std::int64_t xl, std::int64_t xr, std::int64_t yt, std::int64_t yb, std::uint16_t z);
    void cover_triangle(const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2, std::uint16_t z);
    // Row y of the values, for a draw testing pixel by pixel; it must lower floor() itself.
    std::uint16_t* row(std::int64_t y);
    void lower_floor(std::uint16_t z) { floor_ = std::min(floor_, z); }

private:
    // Noted for every draw, so kept small: a triangle's corners are kept apart, at index xl.
    struct Cover {
        std::int32_t xl, xr, yt, yb;
        std::uint16_t z;
        bool triangle;
    };
    void make_values();

    int width_, height_;
    std::vector<std::uint16_t> values_;
    bool made_ = false;
    std::uint16_t base_ = kDepthMax, floor_ = kDepthMax;
    std::vector<Cover> covers_;
    std::vector<std::array<ScreenVertex, 3>> triangles_;
};

struct PixelPipeline {
    Image* target = nullptr;
    DepthBuffer* depth = nullptr;  // null: no depth test
    bool blend = false;
    DWORD srcBlend = D3DBLEND_ONE;
    DWORD dstBlend = D3DBLEND_ZERO;
    DWORD colorOp = D3DTOP_MODULATE, colorArg1 = D3DTA_TEXTURE, colorArg2 = D3DTA_CURRENT;
    DWORD alphaOp = D3DTOP_SELECTARG1, alphaArg1 = D3DTA_TEXTURE, alphaArg2 = D3DTA_CURRENT;
    const Image* texture = nullptr;    // null: opaque white
    Texture* textureObject = nullptr;  // what texture belongs to; kept alive while a draw waits
};

// Pixel columns [begin, end) of one row.
struct Span {
    std::int64_t begin, end;
};

// Memory for the draws in the queue and their texel index tables. It lives until the queue is
// done, in blocks kept from frame to frame, so that a draw allocates nothing.
class Arena {
public:
    void* take(std::size_t bytes);  // aligned for any object
    std::int32_t* take_table(std::size_t count)
    {
        return static_cast<std::int32_t*>(take(count * sizeof(std::int32_t)));
    }
    void reset() { block_ = 0, used_ = 0; }

private:
    struct Block {
        std::unique_ptr<std::byte[]> bytes;
        std::size_t size;
    };
    std::vector<Block> blocks_;
    std::size_t block_ = 0, used_ = 0;
};

// Draws and clears are queued and done together, row by row (see flush), at the end of the
// scene or earlier when something is about to look at or change what they use: Present, a
// lock or device context of the back buffer, a lock of a texture, a draw that needs a real
// depth test.
class Rasterizer {
public:
    Rasterizer();
    ~Rasterizer();
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

    // A triangle whose vertices run clockwise on screen (positive area).
    void triangle(const PixelPipeline& pipe, const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2);
    void rectangle(const PixelPipeline& pipe, const ScreenRect& rect);
    // Fills [x1, x2) x [y1, y2) of target with color.
    void clear(Image* target, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::uint32_t color);
    void flush();

    class Item;

private:
    void submit(Item* item, bool now);
    void draw_row(std::int64_t y);

    std::vector<Item*> queue_;  // made in arena_
    // The last of them when it is a row of lit quads that the next lit quad may join, else null.
    Item* row_ = nullptr;
    Arena arena_;
    // Whether all queued draws go to one picture, so that one can hide another's pixels.
    const Image* target_ = nullptr;
    bool oneTarget_ = true;
    // Reused by flush: the draws by first row, those on the current row, those of them with
    // something to draw (last first), the parts of the row each has to draw, the columns later
    // draws set outright, one lit quad's share of its row's parts.
    std::vector<Item*> byStart_, active_, shown_;
    std::vector<Span> parts_, covered_, opaque_, quadParts_;
};

// Finishes the draws waiting anywhere; textures and surfaces call it before they are touched.
void flush_waiting_draws();

// Twice the signed area in 1/256 pixel^2: positive when v0, v1, v2 run clockwise on screen.
inline std::int64_t doubled_area(const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2)
{
    return std::int64_t(v1.x - v0.x) * (v2.y - v0.y) - std::int64_t(v2.x - v0.x) * (v1.y - v0.y);
}

// Nearest integer, halves away from zero, without a library call.
inline std::int64_t round_to_int(double v)
{
    return v < 0 ? -static_cast<std::int64_t>(0.5 - v) : static_cast<std::int64_t>(v + 0.5);
}

// Exposed for the tests that hold the fast blend to the plain formula.
std::uint32_t blend_src_alpha(std::uint32_t dst, std::uint32_t src);

}  // namespace d3d9
