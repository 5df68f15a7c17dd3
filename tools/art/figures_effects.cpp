#include "figures.h"

namespace fig {
PictureList effectPictures() { return {}; }
}  // namespace fig
