// Applying a palette to the slots of a colour changer.
#include "visuals/view_color_changer.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "visuals/color_data.h"
#include "visuals/manager_color_changer.h"

namespace Zorvikon::ColorChanger {
namespace {

// Words for the warning in Apply about a target that lacks the needed component. The final return
// covers a value outside the enum.
const char* TypeName(ColoObject::Type type)
{
    switch (type) {
    case ColoObject::Type::image: return "UI image or text";
    case ColoObject::Type::model: return "mesh renderer";
    case ColoObject::Type::sprite: return "sprite renderer";
    }
    return "renderer";
}

// The image wins when an object carries both; null when it has neither.
Graphic* UiGraphicOf(const Object& object)
{
    if (Image* image = object.GetComponent<Image>()) return image;
    return object.GetComponent<Text>();
}

}  // namespace

void View_ColorChanger::ApplyColors()
{
    // Each call draws anew while the flag is set. Without a manager, or with all palettes out, the
    // palette already held stays in use.
    if (_getRandomColor) {
        if (Manager_ColorChanger* manager = Manager_ColorChanger::instance.Get(*this))
            if (std::shared_ptr<Data_ColorData> drawn = manager->GetRandomColorData()) _colorData = std::move(drawn);
    }
    // ColorOf and MaterialOf dereference the palette unchecked, so nothing may reach them without
    // one. No event is raised in this case.
    if (!_colorData) return;
    for (const ColoObject& slot : _objectsToChangeColor) Apply(slot);
    OnColorsApplied.Raise();
}

void View_ColorChanger::ChangeColorData(std::shared_ptr<Data_ColorData> data)
{
    _colorData = std::move(data);
    // Cleared before applying, or ApplyColors could replace the given palette with a random one.
    // Passing null applies nothing, and the slots keep the colours they show.
    _getRandomColor = false;
    ApplyColors();
}

// Returns the entry's colour whatever its type says; the slot, not the palette entry, decides
// between colour and material.
Color View_ColorChanger::ColorOf(const std::string& label) const
{
    if (const SerializableColorData* entry = _colorData->GetColorData(label)) return entry->color();
    Log::Error("Label not found or incorrect");
    return kMissingLabelColor;
}

// A label missing from the palette leaves the renderer its default material.
Material View_ColorChanger::MaterialOf(const std::string& label) const
{
    if (const SerializableColorData* entry = _colorData->GetColorData(label)) return entry->material();
    Log::Error("Label not found or incorrect");
    return {};
}

void View_ColorChanger::Apply(const ColoObject& slot) const
{
    const Object* target = slot.objectReference();
    if (!target) {
        Log::Warning("The colour slot \"" + slot.label() + "\" of \"" + Name() + "\" has no object; it is skipped.");
        return;
    }
    // At most one of the two pointers is set, as each is looked up only for its own slot type. A
    // sprite slot leaves both null and so reaches the warning at the end.
    Graphic* graphic = slot.typeColor() == ColoObject::Type::image ? UiGraphicOf(*target) : nullptr;
    MeshRenderer* model = slot.typeColor() == ColoObject::Type::model ? target->GetComponent<MeshRenderer>() : nullptr;
    if (graphic)
        graphic->color = ColorOf(slot.label());
    else if (model)
        model->material = MaterialOf(slot.label());
    else
        Log::Warning("The colour slot \"" + slot.label() + "\" of \"" + Name() + "\" names \"" + target->Name() +
                     "\", which has no " + TypeName(slot.typeColor()) + "; it is skipped.");
}

}  // namespace Zorvikon::ColorChanger
