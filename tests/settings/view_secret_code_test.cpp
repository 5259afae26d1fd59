// The code screen as a player meets it: every attempt reported first and without the typed
// text, then tried; Enter and OK both try; the hidden button opens the screen.
#include <string>
#include <vector>

#include "engine/input/key_input.h"
#include "engine/input/text_input.h"
#include "engine/input/touch_input.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/canvas.h"
#include "services/zorvik_analytics.h"
#include "settings/view_secret_code.h"
#include "settings/zorvik_secret_code.h"
#include "tests/settings/settings_fixture.h"
#include "tests/support/ui_click.h"

namespace Zorvikon::Testing {
namespace {

// Drives the code screen with injected clicks, text and key presses and checks what follows from
// them. Analytics events and the unlocking action write to one shared list, so the order of its
// entries shows whether an attempt was reported before it was tried. The helpers run a frame after
// each injection, so a test can go straight on to its next step.
class ViewSecretCodeTest : public SettingsTest {
protected:
    ViewSecretCodeTest()
    {
        Analytics::ZorvikAnalytics::OnRegisterEvent().Add([this](const std::string& name) { heard.push_back("event " + name); });
        ZorvikSecretCode::AddSecretCode(Sha256Hex("letmein"), [this] { heard.push_back("unlocked"); });
    }

    // The field is looked up by type, so this counts on no other input field being in the engine.
    InputField& OpenScreen()
    {
        ZorvikSecretCode::InstanceSecretCodeScreen();
        InputField* field = engine().FindComponentOfType<InputField>();
        EXPECT_NE(field, nullptr);
        return *field;
    }

    void Click(const Object& object)
    {
        InjectClick(object);
        Frames(1);
    }

    void Type(const std::string& text)
    {
        TextInput::Of(engine()).InjectText(text);
        Frames(1);
    }

    std::vector<std::string> heard;
};

TEST_F(ViewSecretCodeTest, EnterReportsTheAttemptThenUnlocks)
{
    InputField& field = OpenScreen();
    // Injected text names no target, so the field is clicked first to receive it.
    Click(field.object());
    Type("letmein");
    KeyInput::Of(engine()).InjectDown(Key::Enter);
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"event secret_code:", "unlocked"}));
}

TEST_F(ViewSecretCodeTest, EveryAttemptIsReportedOnceAndNoneCarriesTheText)
{
    InputField& field = OpenScreen();
    Object* ok = field.object().Parent()->FindChild("OK");
    ASSERT_NE(ok, nullptr);
    Click(*ok);  // nothing typed: an attempt all the same
    Click(field.object());
    Type("wrong");
    Click(*ok);
    // Starts the field over so that the third attempt is not mixed with the text of the second.
    field.SetText("");
    Click(field.object());
    Type("letmein");
    Click(*ok);
    // Three presses of OK (empty, "wrong", "letmein") give three reports, and only the last adds
    // an unlock behind its own.
    EXPECT_EQ(heard, (std::vector<std::string>{"event secret_code:", "event secret_code:", "event secret_code:",
                                               "unlocked"}));
    // The count is asserted first because the loop below would pass on an empty list.
    ASSERT_EQ(doubles->analytics->custom.size(), 3u);
    for (const auto& event : doubles->analytics->custom) EXPECT_EQ(event.id, "secret_code:");
    for (const LogLine& line : log.Lines()) EXPECT_EQ(line.text.find("letmein"), std::string::npos) << line.text;
}

TEST_F(ViewSecretCodeTest, TheCloseButtonTakesTheScreenAway)
{
    InputField& field = OpenScreen();
    Object* close = field.object().Parent()->FindChild("Close");
    ASSERT_NE(close, nullptr);
    Click(*close);
    // One more frame than Click runs, so the removal is complete before the lookups.
    Frames(1);
    EXPECT_EQ(engine().FindObject("ZorvikSecretCode"), nullptr);
    EXPECT_EQ(engine().FindComponentOfType<InputField>(), nullptr);
}

TEST_F(ViewSecretCodeTest, TheHiddenButtonOpensTheScreen)
{
    StartWith([](Engine& game) {
        Object& canvas = game.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        Object& corner = game.CreateObject("Corner", &canvas);
        corner.AddComponent<RectTransform>().Place({0.0f, 1.0f}, {120.0f, 120.0f}, {60.0f, -60.0f});
        // Zero alpha makes the image invisible, yet the button has to take the click.
        corner.AddComponent<Image>().color = Color{1.0f, 1.0f, 1.0f, 0.0f};
        corner.AddComponent<Button>();
        corner.AddComponent<View_SecretCodeButton>();
    });
    // Lets the new scene start before its button is clicked.
    Frames(1);
    Click(*engine().FindObject("Corner"));
    EXPECT_NE(engine().FindObject("ZorvikSecretCode"), nullptr);
}

}  // namespace
}  // namespace Zorvikon::Testing
