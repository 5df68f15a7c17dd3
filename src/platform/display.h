// Where the device's finished frames go: the window (scaled, letterboxed, paced to 60 Hz),
// the virtual clock, and the copy kept for --screenshot.
#pragma once

#include <cstdint>

constexpr int kPictureWidth = 800;
constexpr int kPictureHeight = 600;

// Shows one frame of 0xAARRGGBB pixels (pitch in pixels) and counts it.
void platform_present_frame(const std::uint32_t* pixels, int width, int height, int pitch);
