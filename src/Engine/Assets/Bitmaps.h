#pragma once

#include "Platform/Graphics.h"

namespace zorvan {

/// The pixels of `area`. Beyond the bitmap, its edges go on.
platform::Bitmap Cropped(const platform::Bitmap& bitmap, platform::PixelBox area);
/// The same picture with half as many pixels each way, rounded up.
platform::Bitmap Halved(const platform::Bitmap& bitmap);

}  // namespace zorvan
