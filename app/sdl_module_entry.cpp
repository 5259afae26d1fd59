// The module's side of the entry points.
#include "app/sdl_module_entry.h"

#include "app/front_ends.h"
#include "app/screenshot.h"
#include "app/session.h"

using namespace Zorvikon;
using namespace Zorvikon::App;

extern "C" int ZorvikonRunWindow(Session& session, const Options& options, const ArtPaths& art)
{
    return RunWindow(session, options, art);
}

extern "C" bool ZorvikonSaveOffscreenImage(Session& session, const ArtPaths& art, const std::filesystem::path& file)
{
    return SaveOffscreenImage(session.engine(), art, session.Background(), session.WorldFrame(), file);
}

// Checked at compile time: the definitions above match what the executable looks up.
static_assert(std::is_same_v<decltype(&ZorvikonRunWindow), RunWindowEntry>);
static_assert(std::is_same_v<decltype(&ZorvikonSaveOffscreenImage), SaveOffscreenImageEntry>);
