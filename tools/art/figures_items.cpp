#include "figures.h"

namespace fig {
PictureList itemPictures() { return {}; }
}  // namespace fig
