// A session in a resizable, phone-shaped window: mouse, touch and keys become input, and the
// world (for sessions that show one) and the UI over it are drawn.
//
// The loop costs little while nothing happens: a frame is drawn only when it would look
// different from the last one drawn (or the window asks to be drawn again), and while
// nothing moves the loop sleeps until an event comes or a quarter second has passed (the
// game's clock still counts every second: idle selfies come on time). While the player
// plays it runs at the target frame rate; animations nobody started run at a sixth of it.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <iostream>

#include "app/display_check.h"
#include "app/frame_fingerprint.h"
#include "app/front_ends.h"
#include "app/progress_store.h"
#include "app/save_notice.h"
#include "app/screenshot.h"
#include "app/sdl_audio_device.h"
#include "app/sdl_keys.h"
#include "app/sdl_rumble_device.h"
#include "app/session.h"
#include "app/texture_cache.h"
#include "app/ui_renderer.h"
#include "app/world_renderer.h"
#include "engine/connection.h"
#include "engine/frame_phase.h"
#include "engine/input/desktop_gestures.h"
#include "engine/input/key_input.h"
#include "engine/input/text_input.h"
#include "engine/input/touch_input.h"
#include "engine/log.h"
#include "engine/screen_capture.h"
#include "engine/tween/tweens.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_input.h"

namespace Zorvikon::App {
namespace {

constexpr int kWindowWidth = 450;
constexpr int kWindowHeight = 800;
// Below this the counters' numbers would be too small to read.
constexpr int kMinimumWidth = 300;
constexpr int kMinimumHeight = 480;
// After the last input the loop keeps full speed this long, so effects finish smoothly.
constexpr double kBusySecondsAfterInput = 3.0;
// The longest sleep while nothing moves; longer frames would be cut short (see Run).
constexpr Uint32 kIdleWaitMilliseconds = 250;
constexpr float kLongestFrameSeconds = 0.25f;

// Store pages and the like open in the browser; SDL hands the address to the desktop's
// opener as one argument, never through a shell. Only web addresses are opened: a
// downloaded link to a local file or a program's own scheme could start anything.
void OpenInBrowser(const std::string& url)
{
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        Log::Warning("Only web addresses are opened; " + url + " is not one.");
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("The browser did not open " + url + ": " + SDL_GetError());
}

class WindowLoop {
public:
    WindowLoop(Session& session, SDL_Window* window, SDL_Renderer* renderer, const ArtPaths& art)
        : session_(session), window_(window), renderer_(renderer), textures_(renderer, art.sprites, art.font),
          ui_(renderer, textures_), world_(renderer), rumble_(std::make_shared<SdlRumbleDevice>()), gestures_(session.engine())
    {
        // Before the first frame, so the music it starts is heard.
        session_.UseDevices(std::make_shared<SdlAudioDevice>(), rumble_);
        UpdateScreenSize();
        // Pictures asked for during a frame show that frame, drawn at its Draw point.
        ScreenCapture::Of(session_.engine()).SetWriter([this](const std::filesystem::path& file) {
            DrawFrame();
            return SaveRendererImage(renderer_, file);
        });
        // The frame is drawn at its Draw point, inside the tick: what comes after it in the
        // frame (end-of-frame routines, the apply point) shows in the next picture.
        draw_ = session_.engine().AddPhaseHandler(FramePhase::Draw, [this] { DrawAtDrawPoint(); });
        SDL_StopTextInput();
        session_.engine().application().SetUrlOpener(&OpenInBrowser);
    }

    ~WindowLoop()
    {
        session_.engine().application().SetUrlOpener({});
        // The capture and the devices' places belong to the session, which outlives this loop.
        ScreenCapture::Of(session_.engine()).SetWriter({});
        session_.UseDevices(nullptr, nullptr);
    }
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    void Run(const Options& options, const FrameHook& beforeFrame)
    {
        Uint64 last = SDL_GetPerformanceCounter();
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        for (int frame = 0; !quit_ && !StopRequested() && (!options.frames || frame < *options.frames); ++frame) {
            const Uint64 frameStart = SDL_GetPerformanceCounter();
            if (beforeFrame) beforeFrame(frame);
            if (!Busy()) WaitForEvent();
            PumpEvents();
            const Uint64 now = SDL_GetPerformanceCounter();
            const float seconds = static_cast<float>(static_cast<double>(now - last) / frequency);
            last = now;
            gestures_.Update(session_.engine().time().RealTime() + seconds);
            const bool ending = quit_ || StopRequested() || (options.frames && frame + 1 == *options.frames);
            finalShot_ = ending && options.screenshot ? &*options.screenshot : nullptr;
            session_.Tick(std::min(seconds, kLongestFrameSeconds));
            finalShot_ = nullptr;
            FollowTextInput();
            Pace(frameStart, frequency);
        }
    }

private:
    // The frame the last tick described: the background, the world's render list, the UI.
    void DrawFrame(const std::vector<UiDrawItem>& items)
    {
        ui_.Clear(session_.Background());
        if (const RenderList* world = session_.WorldFrame()) world_.Draw(*world);
        ui_.Draw(items);
        DrawSaveNotice(renderer_, textures_, Screen::Of(session_.engine()), notice_);
    }
    void DrawFrame()
    {
        notice_ = CannotSaveNotice(session_.engine().settings().Status());
        DrawFrame(Ui::DrawList(session_.engine()));
    }

    void DrawAtDrawPoint()
    {
        if (!DrawIfChanged(finalShot_ != nullptr)) return;
        // Read before presenting: after it the drawn picture may be gone.
        if (finalShot_) SaveRendererImage(renderer_, *finalShot_);
        SDL_RenderPresent(renderer_);
    }

    // Draws the frame unless it would look as the one on screen does (a world is drawn every
    // frame, and a change of the save notice redraws too); true when it drew, and then the
    // caller presents it.
    bool DrawIfChanged(bool force)
    {
        const std::vector<UiDrawItem> items = Ui::DrawList(session_.engine());
        const std::uint64_t fingerprint = FrameFingerprint(items, session_.Background());
        std::string notice = CannotSaveNotice(session_.engine().settings().Status());
        if (!force && !redraw_ && fingerprint == shown_ && notice == notice_ && !session_.WorldFrame()) return false;
        notice_ = std::move(notice);
        DrawFrame(items);
        shown_ = fingerprint;
        redraw_ = false;
        return true;
    }

    bool Busy() const
    {
        const double sinceInput = session_.engine().time().RealTime() - lastInputTime_;
        return sinceInput < kBusySecondsAfterInput || Tweens::ActiveCount(session_.engine()) > 0 || session_.Busy() ||
               !TouchInput::Of(session_.engine()).Fingers().empty() || VideoShowing();
    }

    bool VideoShowing() const { return session_.ShowsVideo(); }

    // The null event leaves what arrived in SDL's queue for PumpEvents to handle; a real one here
    // would take it off.
    void WaitForEvent() { SDL_WaitEventTimeout(nullptr, static_cast<int>(kIdleWaitMilliseconds)); }

    void UpdateScreenSize()
    {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        int windowWidth = 0;
        int windowHeight = 0;
        SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
        pixelsPerPoint_ = windowWidth > 0 ? static_cast<float>(width) / static_cast<float>(windowWidth) : 1.0f;
        if (width > 0 && height > 0) Screen::Of(session_.engine()).SetSize(static_cast<float>(width), static_cast<float>(height));
    }

    glm::vec2 FromWindow(float x, float y) const
    {
        return {x * pixelsPerPoint_, Screen::Of(session_.engine()).Height() - y * pixelsPerPoint_};
    }

    void NoteInput() { lastInputTime_ = session_.engine().time().RealTime(); }

    void PumpEvents()
    {
        TouchInput& touch = TouchInput::Of(session_.engine());
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
            case SDL_QUIT: quit_ = true; break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
                // Shown again, resized or uncovered: what is on screen may be gone.
                redraw_ = true;
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) session_.engine().NotifyAppFocus(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) session_.engine().NotifyAppFocus(false);
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) session_.engine().NotifyAppPause(true);
                if (event.window.event == SDL_WINDOWEVENT_RESTORED) session_.engine().NotifyAppPause(false);
                NoteInput();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Touches also arrive as mouse clicks; they are handled as fingers below.
                if (event.button.which == SDL_TOUCH_MOUSEID) break;
                const glm::vec2 at = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
                const bool down = event.type == SDL_MOUSEBUTTONDOWN;
                touch.InjectMouseButton(MouseButtonFromSdl(event.button.button), down, at);
                NoteInput();
                if (event.button.button != SDL_BUTTON_LEFT) break;
                if (down) {
                    touch.InjectDown(TouchInput::MouseIndex, at);
                    gestures_.PointerDown(at);
                } else {
                    touch.InjectUp(TouchInput::MouseIndex, at);
                    gestures_.PointerUp(at);
                }
                break;
            }
            case SDL_MOUSEMOTION: {
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                const glm::vec2 at = FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
                touch.InjectMousePosition(at);
                if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
                touch.InjectMove(TouchInput::MouseIndex, at);
                gestures_.PointerMove(at);
                NoteInput();
                break;
            }
            case SDL_MOUSEWHEEL: {
                if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
                int x = 0;
                int y = 0;
                SDL_GetMouseState(&x, &y);
                const float notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                                      : event.wheel.preciseY;
                const glm::vec2 at = FromWindow(static_cast<float>(x), static_cast<float>(y));
                // Over the UI the wheel scrolls what is there; over the world it pinches.
                if (Ui::IsOverUi(session_.engine(), at))
                    UiInput::Wheel(session_.engine(), at, notches);
                else
                    gestures_.Wheel(notches, at);
                NoteInput();
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Either Ctrl held mirrors the pressing pointer about the centre: a pinch.
                if (event.key.keysym.sym == SDLK_LCTRL || event.key.keysym.sym == SDLK_RCTRL)
                    gestures_.MirrorKey(event.type == SDL_KEYDOWN);
                const Key key = KeyFromSdl(event.key.keysym.sym);
                if (event.type == SDL_KEYDOWN)
                    KeyInput::Of(session_.engine()).InjectDown(key, event.key.repeat != 0);
                else
                    KeyInput::Of(session_.engine()).InjectUp(key);
                NoteInput();
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                const Screen& screen = Screen::Of(session_.engine());
                const glm::vec2 position{event.tfinger.x * screen.Width(), (1.0f - event.tfinger.y) * screen.Height()};
                const int index = static_cast<int>(event.tfinger.fingerId & 0x7fffffff);
                if (event.type == SDL_FINGERDOWN) touch.InjectDown(index, position);
                if (event.type == SDL_FINGERUP) touch.InjectUp(index, position);
                if (event.type == SDL_FINGERMOTION) touch.InjectMove(index, position);
                NoteInput();
                break;
            }
            case SDL_CONTROLLERDEVICEADDED: rumble_->Connected(event.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED: rumble_->Disconnected(event.cdevice.which); break;
            case SDL_TEXTINPUT:
                TextInput::Of(session_.engine()).InjectText(event.text.text);
                NoteInput();
                break;
            default: break;
            }
        }
    }

    // The platform's text input (and an on-screen keyboard where there is one) is on only
    // while a field is being edited, so keys typed over the game make no text.
    void FollowTextInput()
    {
        const bool wanted = TextInput::Of(session_.engine()).WantsText();
        if (wanted == textInputOn_) return;
        textInputOn_ = wanted;
        if (wanted)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }

    void Pace(Uint64 frameStart, double frequency) const
    {
        const int targetRate = session_.engine().application().TargetFrameRate();
        const int rate = targetRate > 0 ? targetRate : 60;
        const bool playing =
            session_.engine().time().RealTime() - lastInputTime_ < kBusySecondsAfterInput || VideoShowing();
        // Nobody watching closely: the game's own animations (an idle selfie and its hearts)
        // run at a sixth of the rate, each frame drawn costing what a played one does.
        const double target = playing ? 1.0 / rate : 6.0 / rate;
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
        if (spent < target) SDL_Delay(static_cast<Uint32>((target - spent) * 1000.0));
    }

    Session& session_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    TextureCache textures_;
    UiRenderer ui_;
    SdlWorldRenderer world_;
    std::shared_ptr<SdlRumbleDevice> rumble_;
    DesktopGestures gestures_;
    float pixelsPerPoint_ = 1.0f;
    double lastInputTime_ = 0.0;
    bool quit_ = false;
    bool textInputOn_ = false;
    bool redraw_ = true;
    std::uint64_t shown_ = 0;  // the fingerprint of the frame on screen
    std::string notice_;       // the save notice on screen (empty: none)
    const std::filesystem::path* finalShot_ = nullptr;  // the run's screenshot, in its last frame
    ScopedConnection draw_;
};

}  // namespace

int RunWindow(Session& session, const Options& options, const ArtPaths& art, const FrameHook& beforeFrame)
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "cannot open a window (" << SDL_GetError()
                  << "); run it with --headless on a machine without a display.\n";
        return 1;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (std::optional<std::string> invisible = InvisibleDriverReason(driver ? driver : "", ProcessEnvironment)) {
        std::cerr << "cannot open a window (" << *invisible
                  << "); run it with --headless on a machine without a display.\n";
        SDL_Quit();
        return 1;
    }
    const int width = std::max(kMinimumWidth, options.size ? options.size->width : kWindowWidth);
    const int height = std::max(kMinimumHeight, options.size ? options.size->height : kWindowHeight);
    SDL_Window* window = SDL_CreateWindow(session.Title().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) SDL_SetWindowMinimumSize(window, kMinimumWidth, kMinimumHeight);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::cerr << "cannot open a window (" << SDL_GetError()
                  << "); run it with --headless on a machine without a display.\n";
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    TTF_Init();
    IMG_Init(IMG_INIT_PNG);
    {
        WindowLoop loop(session, window, renderer, art);
        loop.Run(options, beforeFrame);
    }
    IMG_Quit();
    TTF_Quit();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace Zorvikon::App
