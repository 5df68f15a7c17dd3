/*
 * Cuts the stones sheet into cell-sized frames and loads the backdrop at one fixed size, leaving
 * the placing to the caller.
 */
#include "scene/level_bilder.h"

#include "level/feld.h"

namespace {

constexpr D3DCOLOR kFarbschluessel = 0xFFFF00FF;
constexpr UINT kHintergrundBreite = 640, kHintergrundHoehe = 560;

}  // namespace

void LadeLevelBilder(Sprite& steine, Sprite& hintergrund, const LevelFile& level)
{
    steine.LoadSprite2D(FELD_ZELLE, FELD_ZELLE, StonesPicture(level.stones), kFarbschluessel);
    const char* bild = BackdropPicture(level.backdrop);
    // Tested before the cast, since a negative count would become a huge UINT.
    if (level.backdropCells > 0)
        hintergrund.LoadSprite2DGrid(kHintergrundBreite, kHintergrundHoehe, bild, kFarbschluessel,
                                     UINT(level.backdropCells));
    else
        hintergrund.LoadSprite2D(kHintergrundBreite, kHintergrundHoehe, bild, kFarbschluessel);
}
