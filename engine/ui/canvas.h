// The root of a screen-space UI: maps its canvas units to screen pixels by a scale factor.
//
// A canvas covers the whole screen, or, with `maxAspect` set, at most a centred column of
// that width-to-height ratio: a portrait layout on a landscape screen keeps its shape, and
// what lies beside the column is left to canvases drawn behind it.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/ui/rect.h"

namespace Zorvikon {

class Engine;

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
    // The widest the canvas may be, as width over height (9/16 for a portrait phone
    // layout); 0, or a value that is no positive number, for the whole screen.
    float maxAspect = 0.0f;
    // Canvases draw in rising order; equal orders keep their creation order.
    int sortingOrder = 0;

    // The part of the screen the canvas covers, in screen pixels.
    Rect ScreenArea() const;
    // Screen pixels per canvas unit (1 when the settings make no sense).
    float ScaleFactor() const;
    // The covered area and the safe part of it, in canvas units from its lower-left corner.
    glm::vec2 Size() const;
    Rect SafeArea() const;
    // A canvas under another canvas is laid out as a plain element of the outer one.
    bool IsRootCanvas() const;

    // The engine's canvases that are active and enabled, in creation order, without
    // searching the scene.
    static const std::vector<Canvas*>& Enabled(Engine& engine);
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
