// Selecting, storing and restoring one option among several.
#include "visuals/behaviour_select_option.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace Zorvikon {

void Option::Select()
{
    if (Object* shown = optionObject()) shown->SetActive(true);
    // A listener may change the list this option lives in: raise copies.
    const Event<Option> actions = OnSelectAction;
    const WiredEvent<> wired = onSelectOption;
    actions.Raise();
    wired.Invoke();
}

void Behaviour_SelectOption::OnEnabled()
{
    if (!_loadOnEnable) return;
    _currentOptionID = engine().settings().GetString(_saveKey);
    // Shows the object directly rather than through Select, so restoring tells no listeners and
    // writes nothing back.
    if (Option* stored = GetOption(_currentOptionID))
        if (Object* shown = stored->optionObject()) shown->SetActive(true);
}

void Behaviour_SelectOption::Select(int index)
{
    Option* option = GetOption(index);
    if (!option) {
        Log::Warning("\"" + Name() + "\" has no option at position " + std::to_string(index) + " of " +
                     std::to_string(_options.size()) + "; nothing is selected.");
        return;
    }
    // The id is copied first because `option` points into `_options`, and must not be used once a
    // listener may have changed that list.
    std::string id = option->id();
    option->Select();  // its listeners may change the options
    // Until here the option's own listeners still read the former id; those of OnNewOptionSelected
    // find the new one, already stored.
    _currentOptionID = std::move(id);
    engine().settings().SetString(_saveKey, _currentOptionID);
    OnNewOptionSelected.Invoke();
}

// The pointer leads into the list and holds only until the list changes; of options with the same
// id the first is returned.
Option* Behaviour_SelectOption::GetOption(const std::string& id)
{
    for (Option& option : _options)
        if (option.id() == id) return &option;
    return nullptr;
}

Option* Behaviour_SelectOption::GetOption(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= _options.size()) return nullptr;
    return &_options[static_cast<std::size_t>(index)];
}

Option* Behaviour_SelectOption::GetOption(const Object* optionObject)
{
    // Without this check a null object would match an option that has no object.
    if (!optionObject) return nullptr;
    for (Option& option : _options)
        if (option.optionObject() == optionObject) return &option;
    return nullptr;
}

}  // namespace Zorvikon
