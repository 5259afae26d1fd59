// A remembered choice among options: selecting, storing, restoring and guarded positions.
#include "visuals/behaviour_select_option.h"

#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Builds a choice of three options and follows what selecting, refusing and restoring do to the
// marks, the stored setting and the listeners. Choice prepares the component on an inactive object
// and activates it last, so restoring happens with the key and options in place. The journal
// collects the calls made to listeners in order, and Shown reads the marks in option order. A
// stored value must therefore be written before Choice is called.
constexpr const char* kKey = "Theme";

class SelectOptionTest : public EngineTest {
protected:
    std::vector<Object*> marks;
    std::vector<std::string> journal;

    // Options "a", "b", "c", each with an inactive mark object.
    Behaviour_SelectOption& Choice(bool loadOnEnable = true)
    {
        Object& root = engine().CreateObject("choice");
        // Inactive while it is being filled, so enabling happens at the SetActive(true) below and
        // not when the component is added.
        root.SetActive(false);
        auto& choice = root.AddComponent<Behaviour_SelectOption>();
        choice._saveKey = kKey;
        choice._loadOnEnable = loadOnEnable;
        for (const char* id : {"a", "b", "c"}) {
            Object& mark = engine().CreateObject(std::string("mark ") + id);
            mark.SetActive(false);
            marks.push_back(&mark);
            choice._options.emplace_back(id, &mark);
        }
        // Attached before activation, so an event raised by restoring would also land in the
        // journal.
        choice.OnNewOptionSelected.AddListener([this, &choice] { journal.push_back("new " + choice.currentOptionID()); });
        root.SetActive(true);
        return choice;
    }
    std::vector<bool> Shown() const
    {
        std::vector<bool> shown;
        // Reads the mark's own flag, the one that selecting switches.
        for (const Object* mark : marks) shown.push_back(mark->ActiveSelf());
        return shown;
    }
};

TEST_F(SelectOptionTest, SelectingShowsTellsAndStoresInThatOrder)
{
    Behaviour_SelectOption& choice = Choice();
    Option& b = *choice.GetOption(1);
    // Reads the setting from inside the action: the empty string in the journal shows that nothing
    // had been stored by then.
    b.OnSelectAction.Subscribe([&] { journal.push_back("action, stored \"" + engine().settings().GetString(kKey) + "\""); });
    b.onSelectOption.AddListener([&] {
        journal.push_back("wired");
        // Growing from 3 to 40 can move the options in memory, so Select must not rely on a
        // reference into the list after this call, and b is not used again here either.
        choice._options.resize(40);  // a listener may change the list the option lives in
    });
    // Shown beforehand, to tell whether selecting b hides the other marks.
    marks[0]->SetActive(true);
    choice.Select(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"action, stored \"\"", "wired", "new b"}));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));  // the others are left as they were
    EXPECT_EQ(choice.currentOptionID(), "b");
    EXPECT_EQ(engine().settings().GetString(kKey), "b");
}

TEST_F(SelectOptionTest, APositionOutsideTheOptionsIsRefused)
{
    Behaviour_SelectOption& choice = Choice();
    // A valid choice comes first, so that a refused one has an id and a stored value it could
    // wrongly overwrite.
    choice.Select(0);
    journal.clear();
    // The first position past the end, one further out, and a negative one.
    for (int index : {3, 7, -1}) {
        choice.Select(index);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"choice\" has no option at position " + std::to_string(index) +
                                                        " of 3; nothing is selected."));
    }
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(choice.currentOptionID(), "a");
    EXPECT_EQ(engine().settings().GetString(kKey), "a");
    EXPECT_EQ(choice.GetOption(3), nullptr);
}

TEST_F(SelectOptionTest, EnablingShowsTheStoredOption)
{
    struct Case {
        const char* what;
        const char* stored;  // nullptr: nothing stored
        bool loadOnEnable;
        const char* expectedId;
        std::vector<bool> shown;
    };
    for (const Case& test : {Case{"stored c", "c", true, "c", {false, false, true}},
                             Case{"fresh install", nullptr, true, "", {false, false, false}},
                             Case{"unknown id", "gone", true, "gone", {false, false, false}},
                             Case{"not loading", "c", false, "", {false, false, false}}}) {
        // Each case starts on its own settings; the fresh install case needs the "c" stored by the
        // case before it to be gone.
        Restart();
        // Choice appends three marks per call, so without this Shown would return six flags in the
        // second case.
        marks.clear();
        if (test.stored) engine().settings().SetString(kKey, test.stored);
        Behaviour_SelectOption& choice = Choice(test.loadOnEnable);
        // An unknown stored id is kept as the current id although no option carries it; what it
        // does not do is show a mark.
        EXPECT_EQ(choice.currentOptionID(), test.expectedId) << test.what;
        EXPECT_EQ(Shown(), test.shown) << test.what;
        // Restoring shows the mark without raising the event that a selection raises.
        EXPECT_TRUE(journal.empty()) << test.what;
    }
}

TEST_F(SelectOptionTest, OptionsAreFoundByIdPositionOrObject)
{
    Behaviour_SelectOption& choice = Choice();
    // The result points into _options itself, so it holds only until the list changes its size.
    EXPECT_EQ(choice.GetOption(std::string("b")), &choice._options[1]);
    EXPECT_EQ(choice.GetOption(std::string("z")), nullptr);
    EXPECT_EQ(choice.GetOption(2), &choice._options[2]);
    EXPECT_EQ(choice.GetOption(marks[0]), &choice._options[0]);
    EXPECT_EQ(choice.GetOption(static_cast<const Object*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace Zorvikon::Testing
