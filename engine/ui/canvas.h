// The root of a screen-space UI: maps its canvas units to screen pixels by a scale factor.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/ui/rect.h"

namespace Zorvikon {

enum class CanvasScaleMode {
    ConstantPixelSize,    // scale factor = constantScaleFactor
    ScaleWithScreenSize,  // scale factor follows the screen against the reference resolution
};

class Canvas : public Component {
public:
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    // 0 follows the screen's width, 1 its height, in between a geometric blend of both.
    float matchWidthOrHeight = 0.5f;
    float constantScaleFactor = 1.0f;
    // Canvases draw in rising order; equal orders keep their creation order.
    int sortingOrder = 0;

    // Screen pixels per canvas unit (1 when the settings make no sense).
    float ScaleFactor() const;
    // The screen and its safe area, in canvas units.
    glm::vec2 Size() const;
    Rect SafeArea() const;
    // A canvas under another canvas is laid out as a plain element of the outer one.
    bool IsRootCanvas() const;

    // Canvases that are active and enabled, in creation order, without searching the scene.
    static const std::vector<Canvas*>& Enabled();
    // Rises with every canvas made: orders canvases of equal sorting order by creation.
    std::uint64_t CreationSerial() const { return creationSerial_; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::uint64_t creationSerial_ = 0;
};

}  // namespace Zorvikon
