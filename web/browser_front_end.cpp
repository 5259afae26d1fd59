// The game in a browser page: the session driven by the page's animation frames, its UI
// drawn on a canvas by the page's script (index.html), pointers and touches as fingers, the
// page's visibility as the app's pause and focus, keys as the engine's keys, sounds through
// Web Audio, and progress in the page's local storage.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/frame_fingerprint.h"
#include "app/game_session.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/haptics/haptics.h"
#include "engine/input/key_input.h"
#include "engine/input/touch_input.h"
#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

// The page's drawing and sound, in index.html (Module.glowpost). Positions are canvas pixels
// from the upper-left corner; colours 0 to 1.
EM_JS(void, glowpost_begin, (float r, float g, float b), { Module.glowpost.begin(r, g, b); });
EM_JS(void, glowpost_clip, (float x, float y, float w, float h), { Module.glowpost.clip(x, y, w, h); });
EM_JS(void, glowpost_unclip, (), { Module.glowpost.unclip(); });
EM_JS(void, glowpost_rect, (float x, float y, float w, float h, float r, float g, float b, float a),
      { Module.glowpost.rect(x, y, w, h, r, g, b, a); });
EM_JS(void, glowpost_sprite,
      (const char* name, float x, float y, float w, float h, float r, float g, float b, float a, int type, int fill,
       float amount, float border, float drawnBorder),
      { Module.glowpost.sprite(UTF8ToString(name), x, y, w, h, r, g, b, a, type, fill, amount, border, drawnBorder); });
EM_JS(void, glowpost_text,
      (const char* text, float x, float y, float w, float h, float size, int column, int row, int wrap, float r,
       float g, float b, float a, float outline, float or_, float og, float ob, float oa),
      {
          Module.glowpost.text(UTF8ToString(text), x, y, w, h, size, column, row, wrap, r, g, b, a, outline, or_, og, ob,
                               oa);
      });
EM_JS(void, glowpost_play, (double voice, const char* file, int loop, float volume),
      { Module.glowpost.play(voice, UTF8ToString(file), loop, volume); });
EM_JS(void, glowpost_stop, (double voice), { Module.glowpost.stop(voice); });
EM_JS(void, glowpost_listener_volume, (float volume), { Module.glowpost.listenerVolume(volume); });

namespace Zorvikon::Web {
namespace {

class WebAudioDevice final : public AudioDevice {
public:
    void Play(VoiceId voice, const AudioClip& clip, bool loop, float volume) override
    {
        // The clip's file lies in the page's resources, beside index.html.
        std::string file = clip.File().string();
        if (!file.empty() && file.front() == '/') file.erase(0, 1);
        glowpost_play(static_cast<double>(voice), file.c_str(), loop ? 1 : 0, volume);
    }
    void Stop(VoiceId voice) override { glowpost_stop(static_cast<double>(voice)); }
    void SetListenerVolume(float volume) override { glowpost_listener_volume(volume); }
};

struct Page {
    std::unique_ptr<App::GameSession> session;
    double lastFrame = 0.0;
    // A frame that looks as the one on the canvas is not drawn again (a phone's battery).
    std::uint64_t shown = 0;
    bool redraw = true;  // the canvas changed size, or a sprite finished loading
};

Page& ThePage()
{
    static Page page;
    return page;
}

// Canvas pixels from the upper-left corner of a rectangle the engine counts from the lower-left.
Rect FromBottom(const Rect& rect, float screenHeight) { return {rect.x, screenHeight - rect.y - rect.height, rect.width, rect.height}; }

void DrawItem(const UiDrawItem& item, float screenHeight)
{
    const Rect area = FromBottom(item.screenRect, screenHeight);
    const Color& color = item.color;
    if (color.a <= 0.0f || area.width <= 0.0f || area.height <= 0.0f) return;
    if (item.clip) {
        const Rect clip = FromBottom(*item.clip, screenHeight);
        glowpost_clip(clip.x, clip.y, clip.width, clip.height);
    }
    const float scale = item.canvas ? item.canvas->ScaleFactor() : 1.0f;
    if (const Image* image = item.As<Image>()) {
        if (image->type == ImageType::Simple && (image->sprite.empty() || image->sprite == "white"))
            glowpost_rect(area.x, area.y, area.width, area.height, color.r, color.g, color.b, color.a);
        else
            glowpost_sprite(image->sprite.c_str(), area.x, area.y, area.width, area.height, color.r, color.g, color.b,
                            color.a, static_cast<int>(image->type), static_cast<int>(image->fillMethod),
                            image->FillAmount(), image->spriteBorder,
                            std::min({image->borderSize * scale, area.width / 2.0f, area.height / 2.0f}));
    } else if (const Text* text = item.As<Text>()) {
        const int column = static_cast<int>(text->alignment) % 3;
        const int row = static_cast<int>(text->alignment) / 3;
        const Color& rim = text->outlineColor;
        glowpost_text(text->text.c_str(), area.x, area.y, area.width, area.height,
                      std::max(1.0f, std::round(static_cast<float>(text->fontSize) * scale)), column, row,
                      text->wrap ? 1 : 0, color.r, color.g, color.b, color.a, text->outlineWidth * scale, rim.r, rim.g,
                      rim.b, rim.a * color.a);
    }
    if (item.clip) glowpost_unclip();
}

// The engine's key for the page's KeyboardEvent.code ("Space", "KeyA", "Digit7", "F5").
Key KeyFromCode(std::string_view code)
{
    static constexpr std::pair<std::string_view, Key> kNamed[] = {
        {"Space", Key::Space},       {"Enter", Key::Enter},         {"NumpadEnter", Key::Enter},
        {"Escape", Key::Escape},     {"Backspace", Key::Backspace}, {"Tab", Key::Tab},
        {"ArrowLeft", Key::Left},    {"ArrowRight", Key::Right},    {"ArrowUp", Key::Up},
        {"ArrowDown", Key::Down}};
    for (const auto& [name, key] : kNamed)
        if (code == name) return key;
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
        return static_cast<Key>(static_cast<int>(Key::A) + (code[3] - 'A'));
    if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (code[5] - '0'));
    if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') {
        const int number = std::atoi(std::string(code.substr(1)).c_str());
        if (number >= 1 && number <= 12) return static_cast<Key>(static_cast<int>(Key::F1) + number - 1);
    }
    return Key::Unknown;
}

void Frame()
{
    Page& page = ThePage();
    const double now = emscripten_get_now();
    // A frame after the page was hidden for long counts as a short one, as on the desktop.
    const float seconds = static_cast<float>(std::clamp((now - page.lastFrame) / 1000.0, 0.0, 0.25));
    page.lastFrame = now;
    page.session->Tick(seconds);

    Engine& engine = page.session->engine();
    const float height = Screen::Of(engine).Height();
    const Color background = page.session->Background();
    const std::vector<UiDrawItem> items = Ui::DrawList(engine);
    const std::uint64_t fingerprint = App::FrameFingerprint(items, background);
    if (!page.redraw && fingerprint == page.shown) return;
    page.shown = fingerprint;
    page.redraw = false;
    glowpost_begin(background.r, background.g, background.b);
    for (const UiDrawItem& item : items) DrawItem(item, height);
}

}  // namespace
}  // namespace Zorvikon::Web

using Zorvikon::Web::ThePage;

// Called by the page's script.
extern "C" {

EMSCRIPTEN_KEEPALIVE void glowpost_resize(float width, float height, float top, float right, float bottom, float left)
{
    if (!ThePage().session) return;
    Zorvikon::Screen& screen = Zorvikon::Screen::Of(ThePage().session->engine());
    screen.SetSize(width, height);
    screen.SetSafeArea({left, bottom, std::max(1.0f, width - left - right), std::max(1.0f, height - top - bottom)});
    ThePage().redraw = true;
}

EMSCRIPTEN_KEEPALIVE void glowpost_redraw() { ThePage().redraw = true; }

// phase: 0 down, 1 move, 2 up. finger: the touch's index, or -1 for the mouse.
EMSCRIPTEN_KEEPALIVE void glowpost_pointer(int phase, int finger, float x, float y)
{
    if (!ThePage().session) return;
    Zorvikon::Engine& engine = ThePage().session->engine();
    const glm::vec2 where{x, Zorvikon::Screen::Of(engine).Height() - y};
    Zorvikon::TouchInput& touch = Zorvikon::TouchInput::Of(engine);
    if (phase == 0) touch.InjectDown(finger, where);
    if (phase == 1) touch.InjectMove(finger, where);
    if (phase == 2) touch.InjectUp(finger, where);
}

// down: 1 pressed, 0 released; repeat: held down and repeating.
EMSCRIPTEN_KEEPALIVE void glowpost_key(int down, const char* code, int repeat)
{
    if (!ThePage().session) return;
    const Zorvikon::Key key = Zorvikon::Web::KeyFromCode(code);
    if (key == Zorvikon::Key::Unknown) return;
    Zorvikon::KeyInput& keys = Zorvikon::KeyInput::Of(ThePage().session->engine());
    if (down)
        keys.InjectDown(key, repeat != 0);
    else
        keys.InjectUp(key);
}

EMSCRIPTEN_KEEPALIVE void glowpost_visible(int visible)
{
    if (!ThePage().session) return;
    Zorvikon::Engine& engine = ThePage().session->engine();
    engine.NotifyAppFocus(visible != 0);
    engine.NotifyAppPause(visible == 0);
}

// The session's summary, as the headless game prints it (for the page's check).
EMSCRIPTEN_KEEPALIVE const char* glowpost_summary()
{
    static std::string text;
    text = ThePage().session ? ThePage().session->Summary().dump() : std::string("{}");
    return text.c_str();
}
}

int main()
{
    Zorvikon::App::SessionConfig config;
    // The settings "file" is the page's local storage entry of this name.
    config.dataDir = "/glowpost";
    config.resourcesDir = "/resources";
    Zorvikon::Web::Page& page = ThePage();
    page.session = std::make_unique<Zorvikon::App::GameSession>(config);
    page.session->UseDevices(std::make_shared<Zorvikon::Web::WebAudioDevice>(), nullptr);
    page.lastFrame = emscripten_get_now();
    EM_ASM({ Module.glowpost.started(); });
    // The page's animation frames drive the loop; main returns and the page lives on.
    emscripten_set_main_loop(&Zorvikon::Web::Frame, 0, 0);
    return 0;
}
