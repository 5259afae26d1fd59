// A remembered choice among options (a theme, a language): selecting one shows its object,
// tells its listeners and stores its id as text under the save key; enabling shows the
// stored one again.
//
// Selecting does not hide the other options' objects; an option's own callbacks do that
// where a choice needs it. With no stored id, or one that names no option, enabling shows
// nothing and `currentOptionID` holds what was read, so the owner can pick a default.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {

class Object;

class Option {
public:
    Option() = default;
    Option(std::string id, Object* optionObject) : _id(std::move(id)), _optionObject(optionObject) {}

    const std::string& id() const { return _id; }
    Object* optionObject() const { return _optionObject.Get(); }
    void SetOptionObject(Object* object) { _optionObject = object; }

    // Shows the option's object, then raises OnSelectAction and onSelectOption.
    void Select();

    Event<Option> OnSelectAction;
    WiredEvent<> onSelectOption;

private:
    std::string _id;
    Handle<Object> _optionObject;
};

class Behaviour_SelectOption : public Component {
public:
    std::string _saveKey;
    bool _loadOnEnable = true;
    std::vector<Option> _options;
    WiredEvent<> OnNewOptionSelected;

    const std::string& currentOptionID() const { return _currentOptionID; }

    // A position outside the options is refused with a warning.
    void Select(int index);
    Option* GetOption(const std::string& id);
    Option* GetOption(int index);
    Option* GetOption(const Object* optionObject);

protected:
    void OnEnabled() override;

private:
    std::string _currentOptionID;
};

}  // namespace Zorvikon
