// The palettes demo: eight shapes stand in a ring around a camera that slowly turns. Each
// shape draws a palette no other shape holds, which colours the shape (its material) and
// its indicator, a dot that sits at the screen's edge toward the shape while it is out of
// view. A tap (headless: one every 30 moves) gives every palette back and deals them anew.
#pragma once

#include <memory>
#include <vector>

#include "demos/demo.h"
#include "engine/handle.h"

class Data_ColorData;

namespace Zorvikon {
class Object;
class View_IndicatorArrow;
namespace ColorChanger {
class Manager_ColorChanger;
class View_ColorChanger;
}  // namespace ColorChanger
}  // namespace Zorvikon

namespace Zorvikon::Demos {

class PalettesDemo final : public Demo {
public:
    void Build(Engine& engine) override;
    Color Background() const override;
    // The palettes dealt (distinct ones), the indicators showing, the camera's turn and the
    // deals so far.
    nlohmann::json Summary() const override;
    void ScriptFrame(Engine& engine, int frame, int cadence) override;

    const std::vector<Handle<ColorChanger::View_ColorChanger>>& shapes() const { return shapes_; }
    const std::vector<Handle<View_IndicatorArrow>>& indicators() const { return indicators_; }

private:
    Handle<ColorChanger::Manager_ColorChanger> palettes_;
    std::vector<Handle<ColorChanger::View_ColorChanger>> shapes_;
    std::vector<Handle<View_IndicatorArrow>> indicators_;
    Handle<Object> camera_;
    std::shared_ptr<int> deals_ = std::make_shared<int>(1);
};

}  // namespace Zorvikon::Demos
