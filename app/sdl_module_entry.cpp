// The module's side of the entry points.
#include "app/sdl_module_entry.h"

#include "app/front_ends.h"
#include "app/screenshot.h"

using namespace Zorvikon;
using namespace Zorvikon::App;

extern "C" int GlowpostRunWindow(GameSession& session, const Options& options, const ArtPaths& art)
{
    return RunWindow(session, options, art);
}

extern "C" bool GlowpostSaveOffscreenImage(const ArtPaths& art, const Color& background, const std::filesystem::path& file)
{
    return SaveOffscreenImage(art, background, file);
}

// Checked at compile time: the definitions above match what the executable looks up.
static_assert(std::is_same_v<decltype(&GlowpostRunWindow), RunWindowEntry>);
static_assert(std::is_same_v<decltype(&GlowpostSaveOffscreenImage), SaveOffscreenImageEntry>);
