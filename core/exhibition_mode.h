// How a progress display shows its value: a slider, a filled image, or one of four texts.
// Each display that takes a mode says how it renders them.
#pragma once

namespace Zorvikon {

enum class ExhibitionMode {
    Slider = 0,
    Image = 1,
    TextRemaining = 2,
    TextCurrent = 3,
    TextRemainingAndTotal = 4,
    TextCurrentAndTotal = 5,
};

}  // namespace Zorvikon
