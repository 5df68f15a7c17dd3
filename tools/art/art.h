// The picture generator's catalogue: every picture the game opens, drawn with Cairo.
//
// Art direction (one look for the whole game)
// - A storybook cartoon: clean dark outlines (kOutline, about 2 px at 40 px figure size,
//   thinner on small sprites, thicker on full-screen pictures), soft gradient shading,
//   saturated colours, readable silhouettes at the real on-screen size.
// - Light comes from the top left: highlights up-left, shade and a soft drop shadow down-right.
// - Characters are built from round shapes: a body ellipse, big white eyes with dark pupils,
//   small limbs; Tromsel is a small round hero with a pointed cap and a glittering club wand.
//   Monsters are more funny than frightening.
// - Each world has its own palette (style.h): world 1 warm cellar reds and browns, world 2
//   steel blue, brass, acid green and violet sparks, world 3 blue-grey rock with torch orange,
//   the bonus worlds pastel sherbet and 16-colour home-computer blue.
// - Backgrounds are calm backdrops, lower in contrast than stones and figures, so they never
//   look like platforms.
// - Everything is drawn on a transparent surface with antialiased edges; magenta is never drawn.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

struct Picture {
    std::string path;  // relative to the data directory, e.g. "bilder/steine.png"; .jpg writes JPEG
    int width = 0;     // the whole image
    int height = 0;
    std::function<void(cairo_t*)> draw;  // draws on a cleared, transparent surface of that size
    int frameWidth = 0;                  // frame grid for the contact sheet (0 = the whole image)
    int frameHeight = 0;
};

using PictureList = std::vector<Picture>;

// Each group of pictures lives in its own file and returns its list.
PictureList figure_pictures();  // HUD, hero, effects, items, monsters, decorations
PictureList scene_pictures();   // stones, backgrounds, worlds 2 and 3, bonus worlds, map, menus,
                                // intro and ending, the program's own pictures
