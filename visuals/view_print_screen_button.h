// A button's work to save what the screen shows as "screenshot_N.png" (store images,
// sharing): each picture takes the next number whose file does not exist yet, so earlier
// runs' pictures are never overwritten.
//
// `dir` names the folder: empty, the "pictures" folder inside the data folder; relative,
// a folder inside the data folder; absolute, itself. The picture is taken at the frame's
// Draw point; OnScreenshotTaken then says where it went, or that it failed (with an error
// line), and an info line names the saved file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {

class RectTransform;

class View_PrintScreenButton : public Component {
public:
    static constexpr const char* kDefaultFolder = "pictures";

    std::string dir;
    std::vector<Handle<RectTransform>> _canvasRoots;
    int index = 0;  // the number to try first

    Event<View_PrintScreenButton, const std::filesystem::path&, bool> OnScreenshotTaken;

    void TakeScreenShot();
    // Lays out every vertical layout under the canvas roots now, so a picture taken in the
    // middle of a frame shows them up to date.
    void UpdateCanvas();

    // Where the pictures go; empty when there is no data folder to put them in.
    std::filesystem::path Folder() const;
};

}  // namespace Zorvikon
