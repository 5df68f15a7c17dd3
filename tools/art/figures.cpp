/*
 * Runs the six group builders and joins their pictures.
 */
#include "figures.h"

PictureList figure_pictures()
{
    PictureList all;
    // This order becomes the result's order; pictures are moved, not copied.
    for (PictureList (*group)() : {fig::hudPictures, fig::heroPictures, fig::effectPictures, fig::itemPictures,
                                   fig::monsterPictures, fig::decorationPictures})
        for (Picture& p : group()) all.push_back(std::move(p));
    return all;
}
