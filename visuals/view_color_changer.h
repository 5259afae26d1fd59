// Recolours labelled slots of scene objects from a palette: UI widgets by colour, models
// (mesh renderers) by material. The engine has no 2D sprite renderer: a sprite slot is
// skipped with a warning.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/callback_list.h"
#include "engine/color.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/render/material.h"

class Data_ColorData;

namespace Zorvikon {
class Object;
}

namespace Zorvikon::ColorChanger {

// One slot: which palette label goes onto which object, and how.
class ColoObject {
public:
    // `image` colours the object's UI graphic: its image, or else its text.
    enum class Type { image = 0, model = 1, sprite = 2 };

    ColoObject() = default;
    ColoObject(std::string label, Type typeColor, Object* objectReference)
        : _label(std::move(label)), _typeColor(typeColor), _objectReference(objectReference) {}

    const std::string& label() const { return _label; }
    Type typeColor() const { return _typeColor; }
    Object* objectReference() const { return _objectReference.Get(); }
    void SetObjectReference(Object* object) { _objectReference = object; }

private:
    std::string _label;
    Type _typeColor = Type::image;
    Handle<Object> _objectReference;
};

class View_ColorChanger : public Component {
public:
    // What a label missing from the palette shows: a magenta that makes the miss visible.
    static constexpr Color kMissingLabelColor{1.0f, 0.0f, 0.97f, 1.0f};

    bool _getRandomColor = false;
    std::shared_ptr<Data_ColorData> _colorData;
    std::vector<ColoObject> _objectsToChangeColor;

    const std::shared_ptr<Data_ColorData>& colorData() const { return _colorData; }

    // Raised after a palette was applied, for whatever shows colours of this palette too.
    Event<View_ColorChanger> OnColorsApplied;

    // Draws a random palette first when asked to and a manager exists; then, with a palette,
    // applies it to every slot. A slot without its object, or whose object lacks what its
    // type recolours, is skipped with a warning.
    void ApplyColors();
    // Uses this palette from now on, instead of a random one, and applies it.
    void ChangeColorData(std::shared_ptr<Data_ColorData> data);

protected:
    void OnFirstFrame() override { ApplyColors(); }

private:
    Color ColorOf(const std::string& label) const;
    Material MaterialOf(const std::string& label) const;
    void Apply(const ColoObject& slot) const;
};

}  // namespace Zorvikon::ColorChanger
