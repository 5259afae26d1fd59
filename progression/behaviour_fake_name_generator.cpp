// Drawing fake names.
#include "progression/behaviour_fake_name_generator.h"

#include "engine/engine.h"
#include "engine/input/key_input.h"
#include "engine/log.h"
#include "engine/ui/text.h"
#include "progression/data_name_list.h"

void Behaviour_FakeNameGenerator::Setup()
{
    // A list that is already set wins over the default, so calling this again changes nothing once
    // a list is there.
    if (!_fakeNamesAsset) _fakeNamesAsset = engine().resources().Load<Data_NameList>(Data_NameList::DEFAULT_RESOURCE_PATH);
}

std::string Behaviour_FakeNameGenerator::GetRandomName()
{
    if (!_fakeNamesAsset || _fakeNamesAsset->names.empty()) {
        Zorvikon::Log::Warning("\"" + Name() + "\" has no names to choose from.");
        return "";
    }
    const std::vector<std::string>& names = _fakeNamesAsset->names;
    // The upper end of the range is left out: with 3 names the draw gives index 0, 1 or 2. An
    // empty list would leave no index to draw, hence the check above.
    return names[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(names.size())))];
}

void Behaviour_FakeNameGenerator::OnEnabled()
{
    // The subscription ends when the component is disabled, so enabling it again does not log two
    // names for one press.
    if (engine().application().IsDevelopmentBuild())
        KeepUntilDisabled(Zorvikon::KeyInput::Of(engine()).OnKeyDown().Subscribe({this, &Behaviour_FakeNameGenerator::OnKeyDown}));
}

void Behaviour_FakeNameGenerator::OnKeyDown(const Zorvikon::KeyPress& press)
{
    // A name logged here also moves the engine's shared generator on, which changes what later
    // draws give.
    if (press.key == Zorvikon::Key::Space && !press.repeat) Zorvikon::Log::Info(GetRandomName());
}

void View_FakeNameGenerator::OnFirstFrame()
{
    // This override replaces the base class's first-frame call, so the list has to be loaded here,
    // before a name is drawn.
    Setup();
    _text = GetComponent<Zorvikon::Text>();
    SetRandomName();
}

void View_FakeNameGenerator::SetRandomName()
{
    std::string name = GetRandomName();
    // An empty entry in the list is treated like a missing name.
    if (name.empty()) return;
    if (Zorvikon::Text* text = _text.Get()) text->text = std::move(name);
}
