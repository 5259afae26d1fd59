// The two entry points of the SDL module (window, drawing, sound): the module defines them,
// the executable finds them by name when a run needs a window or a picture.
#pragma once

#include <filesystem>

#include "engine/color.h"

namespace Zorvikon::App {

class GameSession;
struct ArtPaths;
struct Options;

using RunWindowEntry = int (*)(GameSession& session, const Options& options, const ArtPaths& art);
using SaveOffscreenImageEntry = bool (*)(const ArtPaths& art, const Color& background, const std::filesystem::path& file);

inline constexpr const char* kSdlModuleFile = "libglowpost_sdl.so";
inline constexpr const char* kRunWindowEntryName = "GlowpostRunWindow";
inline constexpr const char* kSaveOffscreenImageEntryName = "GlowpostSaveOffscreenImage";

}  // namespace Zorvikon::App
