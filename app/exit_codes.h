// What the game's exit code tells a script or a launcher (the usage text lists them too).
#pragma once

namespace Zorvikon::App {

inline constexpr int kExitDone = 0;
inline constexpr int kExitCannotRun = 1;        // no window, a missing module, a failed picture
inline constexpr int kExitBadCommandLine = 2;   // also: a save file that cannot be imported
inline constexpr int kExitNotSaved = 3;         // the session's progress (or an import) did not reach the disk
inline constexpr int kExitFolderInUse = 4;      // another copy of the game holds the data folder

}  // namespace Zorvikon::App
