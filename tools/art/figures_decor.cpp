#include "figures.h"

namespace fig {
PictureList decorationPictures() { return {}; }
}  // namespace fig
