// A picture made at run time (a PixelImage, such as a video's current frame) drawn in the
// element's rectangle, stretched to it. Without pixels it draws a plain rectangle in its
// colour, so a video's place shows before its first frame.
#pragma once

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/pixel_image.h"

namespace Zorvikon {

class RawImage : public Graphic {
public:
    std::shared_ptr<const PixelImage> texture;
};

}  // namespace Zorvikon
