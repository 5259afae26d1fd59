// Pixels made while the program runs (the frames of a video), for widgets to show. Header
// only, so the video module writes frames without linking the engine.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zorvikon {

class PixelImage {
public:
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Red, green, blue and alpha bytes, rows from the top, Width() * 4 bytes a row.
    const std::vector<std::uint8_t>& Rgba() const { return rgba_; }
    // Rises with every change, so a renderer uploads the pixels only when they changed.
    std::uint64_t Version() const { return version_; }
    bool IsEmpty() const { return width_ <= 0 || height_ <= 0; }

    // The buffer for a picture of that size, to be written whole; then call Changed().
    std::uint8_t* Resize(int width, int height)
    {
        width_ = std::max(0, width);
        height_ = std::max(0, height);
        rgba_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u);
        return rgba_.data();
    }
    void Changed() { ++version_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgba_;
    std::uint64_t version_ = 0;
};

}  // namespace Zorvikon
