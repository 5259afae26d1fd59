// A sprite drawn in the element's rectangle, whole or partly filled.
#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace Zorvikon {

enum class ImageType { Simple, Filled };
// Horizontal fills from the left, vertical from the bottom, radial clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

class Image : public Graphic {
public:
    std::string sprite;  // resource name of the sprite; empty draws a plain rectangle
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;

    // Fraction shown when filled, in [0, 1]; a value that is not a number reads as 0.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace Zorvikon
