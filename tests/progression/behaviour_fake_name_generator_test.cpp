// Fake names from the default list or a given one, drawn with the engine's seed, and the
// guards for lists with nothing to draw.
#include "progression/behaviour_fake_name_generator.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/input/key_input.h"
#include "engine/ui/text.h"
#include "progression/data_name_list.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using FakeNameTest = EngineTest;

// Makes a shared list for a test to assign to a generator before its first draw or frame. An empty
// list still counts as a list, unlike a null one, which the generator replaces with the default in
// its first frame.
std::shared_ptr<Data_NameList> List(std::vector<std::string> names)
{
    auto list = std::make_shared<Data_NameList>();
    list->names = std::move(names);
    return list;
}

TEST_F(FakeNameTest, WithoutAListTheDefaultListIsUsed)
{
    auto& generator = engine().CreateObject("names").AddComponent<Behaviour_FakeNameGenerator>();
    Frames(1);
    ASSERT_NE(generator._fakeNamesAsset, nullptr);
    const std::vector<std::string>& names = generator._fakeNamesAsset->names;
    EXPECT_GE(names.size(), 20u);
    EXPECT_EQ(std::count(names.begin(), names.end(), ""), 0);
    const std::string name = generator.GetRandomName();
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end());
}

// Sixty draws from three names make a missing name very unlikely, and the fixed seed makes the
// outcome repeat from run to run. Restart brings the random sequence back to its beginning, so a
// new generator must draw the same sixty names in the same order.
TEST_F(FakeNameTest, EveryNameOfTheListComesUpAndTheSeedDecidesTheOrder)
{
    const auto drawMany = [this] {
        auto& generator = engine().CreateObject("names").AddComponent<Behaviour_FakeNameGenerator>();
        generator._fakeNamesAsset = List({"Ann", "Bo", "Cy"});
        std::vector<std::string> drawn;
        for (int i = 0; i < 60; ++i) drawn.push_back(generator.GetRandomName());
        return drawn;
    };
    const std::vector<std::string> first = drawMany();
    for (const char* name : {"Ann", "Bo", "Cy"}) EXPECT_NE(std::count(first.begin(), first.end(), name), 0) << name;
    Restart();
    EXPECT_EQ(drawMany(), first);
}

// Two warnings are expected because there are two draws: the view's own in its first frame and the
// direct call below. The empty result of the first is not written to the text, which keeps what it
// had.
TEST_F(FakeNameTest, NoNamesToDrawFromGiveAnEmptyNameAndAWarning)
{
    auto& view = engine().CreateObject("label").AddComponent<View_FakeNameGenerator>();
    view.GetComponent<Text>();  // none yet
    auto& text = view.object().AddComponent<Text>();
    text.text = "unchanged";
    view._fakeNamesAsset = List({});
    Frames(1);
    EXPECT_EQ(view.GetRandomName(), "");
    EXPECT_EQ(text.text, "unchanged");
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"label\" has no names to choose from."), 2u);
}

TEST_F(FakeNameTest, ADefaultListThatIsNoNameListLeavesNoList)
{
    // An int stands under the default path, so the lookup finds a resource of the wrong type. It
    // has to be registered before the frame in which the generator looks for its list.
    engine().resources().Register<int>(Data_NameList::DEFAULT_RESOURCE_PATH, std::make_shared<int>(7));
    auto& generator = engine().CreateObject("names").AddComponent<Behaviour_FakeNameGenerator>();
    Frames(1);
    EXPECT_EQ(generator._fakeNamesAsset, nullptr);
    EXPECT_EQ(generator.GetRandomName(), "");
}

TEST_F(FakeNameTest, TheViewShowsOneNameOfTheList)
{
    auto& view = engine().CreateObject("label").AddComponent<View_FakeNameGenerator>();
    auto& text = view.object().AddComponent<Text>();
    view._fakeNamesAsset = List({"Ann", "Bo"});
    Frames(1);
    EXPECT_TRUE(text.text == "Ann" || text.text == "Bo") << text.text;
}

// A list with one name makes the logged text predictable, so the count of "Ann" is the count of
// draws. The repeated Space and the Enter add nothing to the one real press.
TEST_F(FakeNameTest, InADevelopmentBuildEachFirstPressOfSpaceLogsAName)
{
    engine().application().SetIsDevelopmentBuild(true);
    auto& generator = engine().CreateObject("names").AddComponent<Behaviour_FakeNameGenerator>();
    generator._fakeNamesAsset = List({"Ann"});
    KeyInput::Of(engine()).InjectDown(Key::Space);
    KeyInput::Of(engine()).InjectDown(Key::Space, true);  // auto-repeat
    KeyInput::Of(engine()).InjectDown(Key::Enter);
    Frames(1);
    EXPECT_EQ(log.Count(LogLevel::Info, "Ann"), 1u);
    generator.SetEnabled(false);
    // The key must go up first, or the next down would not be a new press and the check would not
    // show that disabling is what silences it.
    KeyInput::Of(engine()).InjectUp(Key::Space);
    KeyInput::Of(engine()).InjectDown(Key::Space);
    Frames(1);
    EXPECT_EQ(log.Count(LogLevel::Info, "Ann"), 1u);
}

// The same press as in a development build, with only the build flag changed, must log nothing.
TEST_F(FakeNameTest, APlayersBuildLogsNoNames)
{
    engine().application().SetIsDevelopmentBuild(false);
    auto& generator = engine().CreateObject("names").AddComponent<Behaviour_FakeNameGenerator>();
    generator._fakeNamesAsset = List({"Ann"});
    KeyInput::Of(engine()).InjectDown(Key::Space);
    Frames(1);
    EXPECT_EQ(log.Count(LogLevel::Info, "Ann"), 0u);
}

TEST_F(FakeNameTest, ANameListIsAnObjectWithOnlyItsNames)
{
    auto list = Data_NameList::LoadFromJson(nlohmann::json::parse(R"({"names": ["Ann", "Bo"]})"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->names, (std::vector<std::string>{"Ann", "Bo"}));
    // Each text breaks one rule: not an object, an entry that is no text, names that are no list,
    // and a key besides "names". Each is refused whole, with one error of its own, which makes
    // four.
    for (const char* bad : {R"([])", R"({"names": ["Ann", 3]})", R"({"names": "Ann"})", R"({"names": [], "more": 1})"}) {
        EXPECT_EQ(Data_NameList::LoadFromJson(nlohmann::json::parse(bad)), nullptr) << bad;
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "The name list is rejected: it must be an object with only a list of texts \"names\"."), 4u);
}

}  // namespace
}  // namespace Zorvikon::Testing
