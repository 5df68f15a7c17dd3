#include "figures.h"

namespace fig {
PictureList monsterPictures() { return {}; }
}  // namespace fig
