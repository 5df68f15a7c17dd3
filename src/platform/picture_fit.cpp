/*
 * Works out where a picture goes in a window, scales pixels by nearest neighbour, and picks the
 * way of showing the result. The functions keep no state between calls and do not call each other.
 */
#include "platform/picture_fit.h"

#include <algorithm>
#include <array>

PictureRect letterbox(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight, bool wholeFactor)
{
    // Also keeps the divisions below from dividing by zero.
    if (windowWidth <= 0 || windowHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0) return {};
    // 0 when the window is smaller than the picture in either direction, which sends even
    // wholeFactor to the proportional branches.
    const int factor = std::min(windowWidth / pictureWidth, windowHeight / pictureHeight);
    int w = 0, h = 0;
    // For 800 x 600 in 1920 x 1080 the factor is min(2, 1) = 1, so the picture stays 800 x 600 at
    // (560, 240). Without wholeFactor the height is the limit: 1440 x 1080 at (240, 0). The ratios
    // are compared by cross-multiplying in 64 bits, which avoids rounding and overflow.
    if (wholeFactor && factor >= 1) {
        w = pictureWidth * factor;
        h = pictureHeight * factor;
    } else if (static_cast<long long>(windowWidth) * pictureHeight <=
               static_cast<long long>(windowHeight) * pictureWidth) {
        w = windowWidth;
        h = static_cast<int>(static_cast<long long>(windowWidth) * pictureHeight / pictureWidth);
    } else {
        h = windowHeight;
        w = static_cast<int>(static_cast<long long>(windowHeight) * pictureWidth / pictureHeight);
    }
    return {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

void scale_nearest(const std::uint32_t* src, int srcW, int srcH, int srcPitch, std::uint32_t* dst, int dstW, int dstH,
                   int dstPitch)
{
    constexpr std::uint32_t kOpaque = 0xFF000000u;
    // Source row and column step exactly (floor(i * src / dst)) without a division per pixel.
    int sy = 0, restY = 0, lastSy = -1;
    for (int y = 0; y < dstH; ++y) {
        std::uint32_t* out = dst + static_cast<std::ptrdiff_t>(y) * dstPitch;
        // lastSy starts at -1, so the first row is always computed and the copy never reaches
        // above dst.
        if (sy == lastSy) {
            std::copy(out - dstPitch, out - dstPitch + dstW, out);  // a row repeated by the enlargement
        } else {
            const std::uint32_t* in = src + static_cast<std::ptrdiff_t>(sy) * srcPitch;
            if (dstW == srcW) {
                for (int x = 0; x < dstW; ++x) out[x] = in[x] | kOpaque;
            } else {
                int sx = 0, restX = 0;
                for (int x = 0; x < dstW; ++x) {
                    out[x] = in[sx] | kOpaque;
                    // restX carries the remainder: 2 columns to 3 read source columns 0, 0, 1.
                    // When reducing, the loop may step several columns at once.
                    for (restX += srcW; restX >= dstW; restX -= dstW) ++sx;
                }
            }
            lastSy = sy;
        }
        for (restY += srcH; restY >= dstH; restY -= dstH) ++sy;
    }
}

bool show_through_window_surface(std::string_view videoDriver, std::string_view renderer, bool accelerated,
                                 std::string_view glRenderer)
{
    // Only X11 gives a window a surface of its own; elsewhere SDL makes it from a renderer again.
    if (videoDriver != "x11") return false;
    if (renderer == "software" || !accelerated) return true;
    // Mesa's software rasterisers, by the names they give themselves.
    constexpr std::array<std::string_view, 3> kSoftwareGl{"llvmpipe", "softpipe", "Software Rasterizer"};
    // Searched as part of the string, since drivers add details such as versions to the name.
    return std::any_of(kSoftwareGl.begin(), kSoftwareGl.end(),
                       [&](std::string_view name) { return glRenderer.find(name) != std::string_view::npos; });
}
