// The two entry points of the SDL module (window, drawing, sound): the module defines them,
// the executable finds them by name when a run needs a window or a picture.
#pragma once

#include <filesystem>


namespace Zorvikon::App {

class Session;
struct ArtPaths;
struct Options;

using RunWindowEntry = int (*)(Session& session, const Options& options, const ArtPaths& art);
// The session's world frame and UI as they are now.
using SaveOffscreenImageEntry = bool (*)(Session& session, const ArtPaths& art, const std::filesystem::path& file);

inline constexpr const char* kSdlModuleFile = "libzorvikon_window.so";
inline constexpr const char* kRunWindowEntryName = "ZorvikonRunWindow";
inline constexpr const char* kSaveOffscreenImageEntryName = "ZorvikonSaveOffscreenImage";

}  // namespace Zorvikon::App
