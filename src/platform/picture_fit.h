// How the 800 x 600 picture fits into a window: where it goes, how it is scaled there, and
// which way of showing it costs least on the machine at hand.
#pragma once

#include <cstdint>
#include <string_view>

// The picture's place in the window, in the window's pixels; the rest is black.
struct PictureRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PictureRect&) const = default;
};

// The biggest 4:3 rectangle that fits, centred. With wholeFactor the picture is only ever
// enlarged by a whole factor (2 x, 3 x ...), so that nearest-pixel scaling keeps every pixel
// the same size; a window smaller than the picture gets it reduced to fit.
PictureRect letterbox(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight, bool wholeFactor);

// Nearest-pixel scaling of 0x??RRGGBB pixels into dstW x dstH (pitches in pixels); the copies
// come out opaque.
void scale_nearest(const std::uint32_t* src, int srcW, int srcH, int srcPitch, std::uint32_t* dst, int dstW, int dstH,
                   int dstPitch);

// True when the picture is cheaper shown through the window's own surface (shared-memory
// images on X11) than through the renderer SDL chose: when that renderer draws in software,
// SDL's own or OpenGL on a software rasteriser, whose scaling costs more than the game's frame.
// glRenderer: the OpenGL renderer's GL_RENDERER string, empty for other renderers.
bool show_through_window_surface(std::string_view videoDriver, std::string_view renderer, bool accelerated,
                                 std::string_view glRenderer);
