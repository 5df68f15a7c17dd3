// Triangles and axis-aligned quads into the back buffer: coverage, interpolation, stage 0
// texturing, depth test and blending. See d3d9_raster.h for the number formats.
#include "platform/d3d9_raster.h"

#include <algorithm>

namespace d3d9 {
namespace {

using Wide = __int128;

template <class T>
T floor_div(T n, T d)  // d > 0
{
    T q = n / d;
    if (n % d != 0 && n < 0) --q;
    return q;
}

std::int64_t ceil_div(std::int64_t n, std::int64_t d) { return -floor_div(-n, d); }

// a * b / 255, rounded to nearest; exact for 255 (x * 255 -> x).
inline std::uint32_t mul8(std::uint32_t a, std::uint32_t b) { return (a * b + 127) / 255; }

inline std::uint32_t byte_at(std::uint32_t c, int shift) { return (c >> shift) & 0xFFu; }

class PixelOps {
public:
    explicit PixelOps(const PixelPipeline& p) : p_(p)
    {
        standardBlend_ = p.blend && p.srcBlend == D3DBLEND_SRCALPHA && p.dstBlend == D3DBLEND_INVSRCALPHA;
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

    // When the shaded colour is the texel with its alpha scaled by some s and the blend is the
    // usual source-alpha one, the quad loop can skip, copy or blend per texel: returns s, else -1.
    int pass_through_alpha(std::uint32_t diffuse) const
    {
        if (!standardBlend_ || !p_.texture) return -1;
        const bool rgbIsTexel =
            (p_.colorOp == D3DTOP_SELECTARG1 && p_.colorArg1 == D3DTA_TEXTURE) ||
            (p_.colorOp == D3DTOP_SELECTARG2 && p_.colorArg2 == D3DTA_TEXTURE) ||
            (p_.colorOp == D3DTOP_MODULATE && (diffuse & 0xFFFFFFu) == 0xFFFFFFu &&
             (p_.colorArg1 == D3DTA_TEXTURE) != (p_.colorArg2 == D3DTA_TEXTURE));
        if (!rgbIsTexel) return -1;
        if ((p_.alphaOp == D3DTOP_SELECTARG1 && p_.alphaArg1 == D3DTA_TEXTURE) ||
            (p_.alphaOp == D3DTOP_SELECTARG2 && p_.alphaArg2 == D3DTA_TEXTURE))
            return 255;
        if (p_.alphaOp == D3DTOP_MODULATE && (p_.alphaArg1 == D3DTA_TEXTURE) != (p_.alphaArg2 == D3DTA_TEXTURE))
            return static_cast<int>(diffuse >> 24);
        return -1;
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

// value = floor((k N + bias) / d), N = w0 v0 + w1 v1 + w2 v2 with the edge values w as
// barycentric weights (their sum is the doubled area), stepped one pixel to the right.
class Attribute {
public:
    void setup(const Edge (&e)[3], std::int64_t area, std::int64_t v0, std::int64_t v1, std::int64_t v2,
               std::int64_t k, std::int64_t bias, std::int64_t d)
    {
        v_[0] = v0, v_[1] = v1, v_[2] = v2;
        k_ = k, bias_ = bias, d_ = d;
        flat_ = v0 == v1 && v1 == v2;
        if (flat_) {
            split(Wide(k) * area * v0 + bias, q, r);
            dq_ = dr_ = 0;
        } else {
            split(Wide(k) * (Wide(e[0].a) * v0 + Wide(e[1].a) * v1 + Wide(e[2].a) * v2), dq_, dr_);
        }
    }
    void start(const std::int64_t (&w)[3])
    {
        if (!flat_) split(Wide(k_) * (Wide(w[0]) * v_[0] + Wide(w[1]) * v_[1] + Wide(w[2]) * v_[2]) + bias_, q, r);
    }
    void step()
    {
        q += dq_;
        r += dr_;
        if (r >= d_) r -= d_, ++q;
    }
    bool flat() const { return flat_; }

    std::int64_t q = 0, r = 0;

private:
    void split(Wide n, std::int64_t& quot, std::int64_t& rem) const
    {
        const Wide qq = floor_div<Wide>(n, d_);
        quot = static_cast<std::int64_t>(qq);
        rem = static_cast<std::int64_t>(n - qq * d_);
    }

    std::int64_t v_[3] = {};
    std::int64_t k_ = 1, bias_ = 0, d_ = 1, dq_ = 0, dr_ = 0;
    bool flat_ = true;
};

// Moves texture positions by whole texture periods so the smallest lies in the first period.
void wrap_near_zero(std::int64_t* values, int count, int size)
{
    const std::int64_t period = std::int64_t(size) * kSubTexel;
    const std::int64_t shift = floor_div(*std::min_element(values, values + count), period) * period;
    for (int i = 0; i < count; ++i) values[i] -= shift;
}

inline std::uint32_t fetch(const Image& tex, std::int64_t s, std::int64_t t)
{
    const std::int64_t x = s & (tex.width - 1), y = t & (tex.height - 1);
    return tex.pixels[static_cast<std::size_t>(y * tex.width + x)];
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

void draw_triangle(const PixelPipeline& pipe, const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2)
{
    Image& target = *pipe.target;
    const std::int64_t area = doubled_area(v0, v1, v2);
    if (area <= 0) return;

    const std::int64_t xMin = std::max<std::int64_t>(0, ceil_div(std::min({v0.x, v1.x, v2.x}), kSubPixel));
    const std::int64_t xMax = std::min<std::int64_t>(target.width - 1, floor_div<std::int64_t>(std::max({v0.x, v1.x, v2.x}), kSubPixel));
    const std::int64_t yMin = std::max<std::int64_t>(0, ceil_div(std::min({v0.y, v1.y, v2.y}), kSubPixel));
    const std::int64_t yMax = std::min<std::int64_t>(target.height - 1, floor_div<std::int64_t>(std::max({v0.y, v1.y, v2.y}), kSubPixel));
    if (xMin > xMax || yMin > yMax) return;

    const Edge edges[3] = {make_edge(v1, v2), make_edge(v2, v0), make_edge(v0, v1)};

    // Colours and depth rounded to nearest, texture positions floored to whole texels.
    Attribute color[4], depth, s, t;
    for (int c = 0; c < 4; ++c) {
        const int shift = 24 - 8 * c;
        color[c].setup(edges, area, byte_at(v0.color, shift), byte_at(v1.color, shift), byte_at(v2.color, shift), 2,
                       area, 2 * area);
    }
    depth.setup(edges, area, v0.z, v1.z, v2.z, 2, area, 2 * area);
    const Image* tex = pipe.texture;
    if (tex) {
        std::int64_t ss[3] = {v0.s, v1.s, v2.s}, ts[3] = {v0.t, v1.t, v2.t};
        wrap_near_zero(ss, 3, tex->width);
        wrap_near_zero(ts, 3, tex->height);
        s.setup(edges, area, ss[0], ss[1], ss[2], 1, 0, area * kSubTexel);
        t.setup(edges, area, ts[0], ts[1], ts[2], 1, 0, area * kSubTexel);
    }

    DepthBuffer* zb = pipe.depth;
    const bool depthTrivial = zb && depth.flat() && depth.q <= zb->floor;
    const PixelOps ops(pipe);

    for (std::int64_t y = yMin; y <= yMax; ++y) {
        std::int64_t xl = xMin, xr = xMax;
        bool empty = false;
        for (const Edge& e : edges) {
            const std::int64_t row = e.b * y + e.c;
            if (e.a > 0)
                xl = std::max(xl, ceil_div(e.bias - row, e.a));
            else if (e.a < 0)
                xr = std::min(xr, floor_div(row - e.bias, -e.a));
            else if (row < e.bias)
                empty = true;
        }
        if (empty || xl > xr) continue;

        const std::int64_t w[3] = {edges[0].a * xl + edges[0].b * y + edges[0].c,
                                   edges[1].a * xl + edges[1].b * y + edges[1].c,
                                   edges[2].a * xl + edges[2].b * y + edges[2].c};
        for (Attribute& c : color) c.start(w);
        depth.start(w);
        if (tex) s.start(w), t.start(w);

        std::uint32_t* dst = target.pixels.data() + y * target.width;
        std::uint16_t* zrow = zb ? zb->values.data() + y * target.width : nullptr;
        if (depthTrivial) std::fill(zrow + xl, zrow + xr + 1, static_cast<std::uint16_t>(depth.q));
        for (std::int64_t x = xl; x <= xr; ++x) {
            bool visible = true;
            if (zb && !depthTrivial) {
                visible = depth.q <= zrow[x];
                if (visible) zrow[x] = static_cast<std::uint16_t>(depth.q);
            }
            if (visible) {
                const std::uint32_t texel = tex ? fetch(*tex, s.q, t.q) : 0xFFFFFFFFu;
                const std::uint32_t diffuse = static_cast<std::uint32_t>(color[0].q << 24 | color[1].q << 16 |
                                                                         color[2].q << 8 | color[3].q);
                dst[x] = ops.write(dst[x], ops.shade(texel, diffuse));
            }
            for (Attribute& c : color) c.step();
            depth.step();
            if (tex) s.step(), t.step();
        }
    }
    if (zb) {
        const std::int32_t zLow = std::min({v0.z, v1.z, v2.z});
        zb->floor = static_cast<std::uint16_t>(std::min<std::int32_t>(zb->floor, zLow));
    }
}

namespace {

// One row of a quad whose shaded colour is the texel with its alpha scaled: fully transparent
// texels leave the pixel, opaque ones are copied, the rest blended.
template <bool kScaled, bool kDepthTest>
void quad_row(std::uint32_t* dst, std::uint16_t* zrow, std::uint16_t z, const std::uint32_t* texRow,
              const std::int32_t* cols, int count, std::uint32_t scale)
{
    for (int i = 0; i < count; ++i) {
        if constexpr (kDepthTest) {
            if (z > zrow[i]) continue;
            zrow[i] = z;
        }
        std::uint32_t texel = texRow[cols[i]];
        std::uint32_t a = texel >> 24;
        if constexpr (kScaled) {
            a = mul8(a, scale);
            texel = (texel & 0xFFFFFFu) | (a << 24);
        }
        if (a == 0) continue;
        dst[i] = a == 255 ? texel : blend_src_alpha(dst[i], texel);
    }
}

// Texel index along one axis for pixels first .. first + count - 1: position p0 at edge e0 and
// p1 at edge e1 (1/16 pixel), sampled at the pixel centres.
void axis_texels(std::vector<std::int32_t>& out, std::int64_t first, int count, std::int32_t e0, std::int32_t e1,
                 std::int64_t p0, std::int64_t p1, int size)
{
    std::int64_t ends[2] = {p0, p1};
    wrap_near_zero(ends, 2, size);
    const Wide denom = Wide(e1 - e0) * kSubTexel;
    out.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::int64_t pos = (first + i) * kSubPixel;
        const Wide numer = Wide(ends[0]) * (e1 - pos) + Wide(ends[1]) * (pos - e0);
        out[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(floor_div(numer, denom) & (size - 1));
    }
}

}  // namespace

void draw_rectangle(const PixelPipeline& pipe, const ScreenRect& rect)
{
    Image& target = *pipe.target;
    const std::int64_t xl = std::max<std::int64_t>(0, ceil_div(rect.x0, kSubPixel));
    const std::int64_t xr = std::min<std::int64_t>(target.width - 1, ceil_div(rect.x1, kSubPixel) - 1);
    const std::int64_t yt = std::max<std::int64_t>(0, ceil_div(rect.y0, kSubPixel));
    const std::int64_t yb = std::min<std::int64_t>(target.height - 1, ceil_div(rect.y1, kSubPixel) - 1);
    if (xl > xr || yt > yb) return;
    const int width = static_cast<int>(xr - xl + 1);

    thread_local std::vector<std::int32_t> cols, rows;
    const Image* tex = pipe.texture;
    if (tex) {
        axis_texels(cols, xl, width, rect.x0, rect.x1, rect.s0, rect.s1, tex->width);
        axis_texels(rows, yt, static_cast<int>(yb - yt + 1), rect.y0, rect.y1, rect.t0, rect.t1, tex->height);
    }

    DepthBuffer* zb = pipe.depth;
    const auto z = static_cast<std::uint16_t>(rect.z);
    const bool depthTrivial = zb && z <= zb->floor;
    const bool depthPerPixel = zb && !depthTrivial;
    const PixelOps ops(pipe);
    const int scale = ops.pass_through_alpha(rect.color);

    for (std::int64_t y = yt; y <= yb; ++y) {
        std::uint32_t* dst = target.pixels.data() + y * target.width + xl;
        std::uint16_t* zrow = zb ? zb->values.data() + y * target.width + xl : nullptr;
        if (depthTrivial) std::fill(zrow, zrow + width, z);
        if (scale >= 0) {
            const std::uint32_t* texRow = tex->pixels.data() + static_cast<std::size_t>(rows[y - yt]) * tex->width;
            const auto sc = static_cast<std::uint32_t>(scale);
            if (scale == 255)
                depthPerPixel ? quad_row<false, true>(dst, zrow, z, texRow, cols.data(), width, sc)
                              : quad_row<false, false>(dst, zrow, z, texRow, cols.data(), width, sc);
            else
                depthPerPixel ? quad_row<true, true>(dst, zrow, z, texRow, cols.data(), width, sc)
                              : quad_row<true, false>(dst, zrow, z, texRow, cols.data(), width, sc);
            continue;
        }
        for (int i = 0; i < width; ++i) {
            if (depthPerPixel) {
                if (z > zrow[i]) continue;
                zrow[i] = z;
            }
            const std::uint32_t texel =
                tex ? tex->pixels[static_cast<std::size_t>(rows[y - yt]) * tex->width + cols[i]] : 0xFFFFFFFFu;
            dst[i] = ops.write(dst[i], ops.shade(texel, rect.color));
        }
    }
    if (zb) zb->floor = std::min(zb->floor, z);
}

}  // namespace d3d9
