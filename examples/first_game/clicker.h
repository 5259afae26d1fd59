// The clicker: a counter the player raises by pressing a button, a helper that presses it
// every few seconds, and a label that shows the total. The total is kept in the settings
// store, so it is still there the next time the game runs.
#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "app/session.h"
#include "engine/channel.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/handle.h"
#include "engine/ui/text.h"

namespace FirstGame {

using namespace Zorvikon;

// Adds one per click, writes the total to the settings store and raises `clicked` with it.
class ClickCounter : public Component {
public:
    static constexpr const char* kTotalKey = "FirstGame.Clicks";

    std::shared_ptr<Channel<int>> clicked;

    void Click();
    int Total() const { return total_; }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    int total_ = 0;
};

// Clicks the counter once every `intervalSeconds` of game time while it is enabled, from a
// routine.
class AutoClicker : public Component {
public:
    Handle<ClickCounter> counter;
    float intervalSeconds = 3.0f;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Routine ClickForever();
};

// Shows the latest total of `clicked` in its text.
class ClickLabel : public Component {
public:
    std::shared_ptr<Channel<int>> clicked;
    Handle<Text> text;

protected:
    void OnEnabled() override;

private:
    void Show(int total);
};

// Builds the clicker's scene in code: a canvas, the title, the total and the button.
void BuildClickerScene(Engine& engine);

// One run of the game on the framework's front-ends.
class ClickerSession final : public App::Session {
public:
    explicit ClickerSession(const App::SessionConfig& config);

    Engine& engine() override { return *engine_; }
    std::string Title() const override { return "First game"; }
    Color Background() const override { return {0.10f, 0.12f, 0.20f, 1.0f}; }
    // The last line of a headless run: {"clicks": N, "frames": F, "label": "..."}.
    nlohmann::json Summary() const override;

private:
    std::unique_ptr<Engine> engine_;
};

}  // namespace FirstGame
