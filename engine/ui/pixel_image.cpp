// Sizing the pixel buffer.
#include "engine/ui/pixel_image.h"

#include <algorithm>

namespace Zorvikon {

std::uint8_t* PixelImage::Resize(int width, int height)
{
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // Both factors are widened before multiplying, so the product is not computed in int; 2 x 3
    // pixels take 24 bytes.
    rgba_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u);
    return rgba_.data();
}

void PixelImage::Clear()
{
    Resize(0, 0);
    Changed();
}

}  // namespace Zorvikon
