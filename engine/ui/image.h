// A sprite drawn in the element's rectangle: whole, partly filled, or sliced.
#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace Zorvikon {

// Sliced keeps the sprite's corners at a fixed size and stretches only its edges and middle,
// so one rounded sprite makes cards and chips of any shape.
enum class ImageType { Simple, Filled, Sliced };
// Horizontal fills from the left, vertical from the bottom, radial clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

class Image : public Graphic {
public:
    std::string sprite;  // resource name of the sprite; empty draws a plain rectangle
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Sliced: how many pixels from each edge of the sprite are its border, and how many
    // canvas units that border takes on screen (cut to half the element where it is smaller).
    float spriteBorder = 0.0f;
    float borderSize = 0.0f;

    // Fraction shown when filled, in [0, 1]; a value that is not a number reads as 0.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace Zorvikon
