// Showing a progression: the four texts, the slider's fall and rise (and a fall during a
// rise), the filled image, and which progression a view follows.
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "progression/view_progression.h"
#include "tests/progression/progression_fixture.h"

namespace Zorvikon::Testing {
namespace {

using Progression::View_Progression;

class ViewProgressionTest : public ProgressionTest {
protected:
    // A view of `id` in that mode, on an object with a text, a slider and a filled image.
    View_Progression& MakeView(ExhibitionMode mode, const std::string& id = "XP")
    {
        Engine::BuildScope build(engine());
        Object& object = engine().CreateObject("View");
        text = &object.AddComponent<Text>();
        slider = &object.AddComponent<Slider>();
        image = &object.AddComponent<Image>();
        image->type = ImageType::Filled;
        auto& view = object.AddComponent<View_Progression>();
        view._exhibitionMode = mode;
        view._progressionId = id;
        return view;
    }

    Text* text = nullptr;
    Slider* slider = nullptr;
    Image* image = nullptr;
};

TEST_F(ViewProgressionTest, TextModesShowWhatRemainsWhatWasMadeAndTheLevel)
{
    struct Case {
        ExhibitionMode mode;
        bool asLevel;
        const char* shown;
    };
    for (const Case& c : std::vector<Case>{{ExhibitionMode::TextRemaining, false, "250"},
                                           {ExhibitionMode::TextCurrent, false, "50"},
                                           {ExhibitionMode::TextCurrent, true, "3"},
                                           {ExhibitionMode::TextRemainingAndTotal, false, "250 / 300"},
                                           {ExhibitionMode::TextCurrentAndTotal, false, "50 / 300"}}) {
        Restart();
        Behaviour_Progression& xp = MakeProgression("XP", LevelList({100, 300, 600}));
        View_Progression& view = MakeView(c.mode);
        view._currentAsLevel = c.asLevel;
        Frames(1);
        xp.AddProgress(350);
        EXPECT_EQ(text->text, c.shown) << static_cast<int>(c.mode) << (c.asLevel ? " as level" : "");
    }
}

TEST_F(ViewProgressionTest, LargeNumbersKeepEveryDigit)
{
    Behaviour_Progression& xp = MakeProgression("XP", LevelList({}));
    MakeView(ExhibitionMode::TextCurrent);
    Frames(1);
    xp.AddProgress(std::int64_t{4'560'000});
    EXPECT_EQ(text->text, "4560000");
    // One past the integers a double holds exactly.
    xp.AddProgress(std::int64_t{9'007'199'254'740'993} - 4'560'000);
    EXPECT_EQ(text->text, "9007199254740993");
}

TEST_F(ViewProgressionTest, TheSliderFallsAtOnceAndRisesOverATenthOfASecond)
{
    Behaviour_Progression& xp = MakeProgression("XP", LevelList({100}, LevelProgressAutoType::DOUBLE));
    MakeView(ExhibitionMode::Slider);
    Frames(1);
    xp.AddProgress(20);
    Frames(1, 0.05f);
    EXPECT_GT(slider->Value(), 0.0f);
    EXPECT_LT(slider->Value(), 0.2f) << "rising";
    Frames(2, 0.05f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.2f);

    xp.AddProgress(40);
    Frames(1, 0.05f);
    EXPECT_GT(slider->Value(), 0.2f);
    EXPECT_LT(slider->Value(), 0.6f);
    Frames(2, 0.05f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.6f);

    xp.AddProgress(20);
    Frames(3, 0.05f);
    ASSERT_FLOAT_EQ(slider->Value(), 0.8f);
    xp.AddProgress(30);  // level 2, 10 of 100
    EXPECT_FLOAT_EQ(slider->Value(), 0.1f) << "at once";
}

TEST_F(ViewProgressionTest, AFallDuringARiseStaysWhereItFell)
{
    Behaviour_Progression& xp = MakeProgression("XP", LevelList({100}, LevelProgressAutoType::DOUBLE));
    MakeView(ExhibitionMode::Slider);
    Frames(1);
    xp.AddProgress(90);
    Frames(1, 0.02f);
    ASSERT_GT(slider->Value(), 0.0f);
    xp.AddProgress(15);  // level 2, 5 of 100, while the rise to 0.9 runs
    Frames(10, 0.02f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.05f);
}

TEST_F(ViewProgressionTest, TheImageFillsAsFarAsTheLevelAndEmptyWithNothingToMake)
{
    Behaviour_Progression& xp = MakeProgression("XP", LevelList({100, 300, 600}));
    MakeView(ExhibitionMode::Image);
    Frames(1);
    xp.AddProgress(350);
    EXPECT_FLOAT_EQ(image->FillAmount(), 50.0f / 300.0f);
    xp.ResetProgress();
    xp.SetDataProgress(LevelList({}));
    xp.AddProgress(0);  // level 1 of an empty list: nothing to make
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
}

TEST_F(ViewProgressionTest, FollowsTheFirstProgressionWithItsIdAndShowsItAtTheEndOfItsFirstFrame)
{
    Behaviour_Progression& coins = MakeProgression("Coins", LevelList({}));
    Behaviour_Progression& xp = MakeProgression("XP", LevelList({100, 300, 600}));
    View_Progression& view = MakeView(ExhibitionMode::TextCurrent);
    Frames(1);
    EXPECT_EQ(view._progression.Get(), &xp) << "adopted at the load's update";
    EXPECT_EQ(text->text, "0");
    coins.AddProgress(77);
    EXPECT_EQ(text->text, "0");

    // A view with its progression set shows it by itself, even with no update to hear.
    text->text.clear();
    View_Progression& second = MakeView(ExhibitionMode::TextRemaining, "");
    second._progression = xp;
    EXPECT_TRUE(text->text.empty());
    Frames(1);
    EXPECT_EQ(text->text, "100");

    // One with nothing set or found shows nothing.
    MakeView(ExhibitionMode::TextRemaining, "Nobody");
    Frames(1);
    xp.AddProgress(1);
    EXPECT_TRUE(text->text.empty());
}

}  // namespace
}  // namespace Zorvikon::Testing
