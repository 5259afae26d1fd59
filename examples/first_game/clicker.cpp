#include "clicker.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace FirstGame {

void ClickCounter::OnCreated() { total_ = engine().settings().GetInt(kTotalKey); }

// Late listeners get the total too: the channel keeps its latest value.
void ClickCounter::OnFirstFrame()
{
    if (clicked) clicked->Raise(total_);
}

void ClickCounter::Click()
{
    ++total_;
    // Written to disk at the end of this frame, with every other setting the frame changed.
    engine().settings().SetInt(kTotalKey, total_);
    if (clicked) clicked->Raise(total_);
}

// A routine goes on while its component is disabled (only deactivating the object or
// destroying the component ends it), so the helper stops it itself and clicks only while
// it is enabled.
void AutoClicker::OnEnabled() { StartRoutine(ClickForever()); }
void AutoClicker::OnDisabled() { StopAllRoutines(); }

Routine AutoClicker::ClickForever()
{
    for (;;) {
        co_await WaitSeconds(intervalSeconds);
        if (ClickCounter* target = counter.Get()) target->Click();
    }
}

// The connection is dropped when this component is disabled.
void ClickLabel::OnEnabled()
{
    if (clicked) KeepUntilDisabled(clicked->Register(Channel<int>::ValueCallback{this, &ClickLabel::Show}));
}

void ClickLabel::Show(int total)
{
    if (Text* label = text.Get()) label->text = "Clicks: " + std::to_string(total);
}

namespace {

Object& Element(Engine& engine, const char* name, Object& parent, glm::vec2 anchor, glm::vec2 size, glm::vec2 position)
{
    Object& object = engine.CreateObject(name, &parent);
    object.AddComponent<RectTransform>().Place(anchor, size, position);
    return object;
}

Text& AddText(Object& object, int fontSize, std::string text)
{
    Text& label = object.AddComponent<Text>();
    label.fontSize = fontSize;
    label.color = Color::White();
    label.text = std::move(text);
    return label;
}

}  // namespace

void BuildClickerScene(Engine& engine)
{
    // One channel for the whole session, kept by path: objects built later get the same one.
    auto clicked = engine.resources().Obtain<Channel<int>>(
        "FirstGame/Channels/Clicked", [] { return std::make_shared<Channel<int>>("Clicked"); });

    Object& screen = engine.CreateObject("Screen");
    Canvas& canvas = screen.AddComponent<Canvas>();
    canvas.referenceResolution = {1080.0f, 1920.0f};
    // A portrait column, also on a landscape window.
    canvas.maxAspect = 9.0f / 16.0f;
    screen.AddComponent<RectTransform>().Stretch();

    Object& title = Element(engine, "Title", screen, {0.5f, 1.0f}, {1000.0f, 140.0f}, {0.0f, -200.0f});
    AddText(title, 80, "First game");

    Object& total = Element(engine, "Total", screen, {0.5f, 0.5f}, {1000.0f, 120.0f}, {0.0f, 300.0f});
    Text& totalText = AddText(total, 64, "");

    // In the middle of the screen, where a headless run taps.
    Object& button = Element(engine, "Button", screen, {0.5f, 0.5f}, {560.0f, 220.0f}, {0.0f, 0.0f});
    button.AddComponent<Image>().color = Color{0.30f, 0.55f, 0.95f, 1.0f};
    Button& press = button.AddComponent<Button>();
    AddText(Element(engine, "Label", button, {0.5f, 0.5f}, {540.0f, 200.0f}, {0.0f, 0.0f}), 64, "Click!");

    Object& game = engine.CreateObject("Clicker");
    ClickCounter& counter = game.AddComponent<ClickCounter>();
    counter.clicked = clicked;
    press.onClick.AddAuthored({&counter, &ClickCounter::Click});

    AutoClicker& helper = game.AddComponent<AutoClicker>();
    helper.counter = &counter;

    ClickLabel& label = total.AddComponent<ClickLabel>();
    label.clicked = clicked;
    label.text = &totalText;
}

ClickerSession::ClickerSession(const App::SessionConfig& config) : engine_(App::MakeSessionEngine(config))
{
    engine_->scenes().Register("Clicker", BuildClickerScene);
    engine_->scenes().LoadScene("Clicker");
}

nlohmann::json ClickerSession::Summary() const
{
    const ClickCounter* counter = engine_->FindComponentOfType<ClickCounter>();
    const Object* total = engine_->FindObject("Total");
    const Text* label = total ? total->GetComponent<Text>() : nullptr;
    return {{"clicks", counter ? counter->Total() : -1},
            {"frames", engine_->time().FrameCount()},
            {"label", label ? label->text : ""}};
}

}  // namespace FirstGame
