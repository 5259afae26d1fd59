// Random fake names for competitors, drawn with the engine's generator (one seed, one
// sequence) from a name list: the one set, or the default list "Zorvikon/FakeNamesListDefault".
//
// A debugging aid of development builds: each first press of Space logs a random name.
#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"

class Data_NameList;

namespace Zorvikon {
class Text;
struct KeyPress;
}  // namespace Zorvikon

class Behaviour_FakeNameGenerator : public Zorvikon::Component {
public:
    std::shared_ptr<Data_NameList> _fakeNamesAsset;

    // A name of the list, or "" with a warning when there is no list or it is empty.
    std::string GetRandomName();

protected:
    // Loads the default list when none is set (none if it is not a name list).
    void Setup();
    void OnFirstFrame() override { Setup(); }
    void OnEnabled() override;

private:
    void OnKeyDown(const Zorvikon::KeyPress& press);
};

// Shows one random name in the text widget of its own object.
class View_FakeNameGenerator : public Behaviour_FakeNameGenerator {
public:
    // Leaves the text as it is when there is no name to show.
    void SetRandomName();

protected:
    void OnFirstFrame() override;

private:
    Zorvikon::Handle<Zorvikon::Text> _text;
};
