// Pictures and the font of the data folder outside the device's textures (the start dialog,
// the window icon, screen text), read and checked the way the textures are.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <vector>

// A PNG, JPEG or BMP picture, a game path under the data folder; null, reported once, when it
// is missing, refused or damaged. The caller frees the surface.
SDL_Surface* platform_load_picture(const char* gamePath);

// The screen font at that size; its file's bytes stay in fontFile while the font is open.
// Null, reported once, when the font is missing or damaged.
TTF_Font* platform_open_font(int pixels, std::vector<std::uint8_t>& fontFile);
