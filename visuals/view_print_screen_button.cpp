// Numbering, placing and requesting screenshots.
#include "visuals/view_print_screen_button.h"

#include <system_error>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/platform_services.h"
#include "engine/screen_capture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout.h"

namespace Zorvikon {
namespace {

std::filesystem::path ShotFile(const std::filesystem::path& folder, int number)
{
    return folder / ("screenshot_" + std::to_string(number) + ".png");
}

// A name that cannot be looked at counts as free: writing it fails and says so.
bool Exists(const std::filesystem::path& file)
{
    // The overload with an error code returns false on failure instead of throwing.
    std::error_code error;
    return std::filesystem::exists(file, error);
}

}  // namespace

std::filesystem::path View_PrintScreenButton::Folder() const
{
    const std::filesystem::path chosen(dir);
    // An absolute folder is settled first, so it works even in a run without a data folder.
    if (chosen.is_absolute()) return chosen;
    const std::filesystem::path& data = PlatformServices::Of(engine()).DataDirectory();
    if (data.empty()) return {};
    return dir.empty() ? data / kDefaultFolder : data / chosen;
}

void View_PrintScreenButton::TakeScreenShot()
{
    const std::filesystem::path folder = Folder();
    if (folder.empty()) {
        Log::Error("\"" + Name() + "\" takes no screenshot: this run has no data folder to save it in.");
        return;
    }
    // Starts the search at 0 for a negative index. If index is 0 and files 0 and 1 exist, this
    // picture becomes screenshot_2.png and index ends at 3.
    if (index < 0) index = 0;
    while (Exists(ShotFile(folder, index))) ++index;
    const std::filesystem::path file = ShotFile(folder, index);
    // Moves on before the picture is written: a second call in the same frame would still find
    // this file missing and pick the same name.
    ++index;
    ScreenCapture::Of(engine()).Request(file, ScreenCapture::Done::Owned(*this, [this](const std::filesystem::path& taken, bool saved) {
        if (saved) Log::Info("Screenshot saved to " + taken.string());
        // Listeners hear of failures too, with saved false.
        OnScreenshotTaken.Raise(taken, saved);
    }));
}

void View_PrintScreenButton::UpdateCanvas()
{
    // Empty handles are skipped. TakeScreenShot does not call this, so a caller that needs fresh
    // layouts must run it first.
    for (const Handle<RectTransform>& root : _canvasRoots)
        if (const RectTransform* rect = root.Get())
            for (VerticalLayout* layout : rect->object().GetComponentsInChildren<VerticalLayout>()) layout->Rebuild();
}

}  // namespace Zorvikon
