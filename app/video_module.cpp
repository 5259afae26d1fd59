/*
 * Opens videos through a decoder made by a shared library that is loaded on the first Open; the
 * decoder, or the reason it failed to load, is kept for later calls.
 */
#include "app/video_module.h"

#include "app/module_file.h"
#include "app/video_module_entry.h"

namespace Zorvikon::App {

VideoDecoder* ModuleVideoDecoder::Loaded()
{
    if (tried_) return decoder_.get();
    // Set before any step that can fail, so a failed load is not retried and later calls report
    // the same loadError_.
    tried_ = true;
    std::filesystem::path folder = folder_.empty() ? ExecutableFolder(loadError_) : folder_;
    if (folder.empty()) return nullptr;
    const std::filesystem::path file = folder / kVideoModuleFile;
    void* module = LoadModule(file, loadError_);
    if (!module) return nullptr;
    auto make = reinterpret_cast<MakeVideoDecoderEntry>(ModuleEntry(module, kMakeVideoDecoderEntryName));
    if (!make) {
        loadError_ = file.string() + " lacks the decoder's entry point";
        return nullptr;
    }
    // The module stays loaded, since the decoder's code lives in it.
    decoder_.reset(make());
    return decoder_.get();
}

std::unique_ptr<VideoStream> ModuleVideoDecoder::Open(std::shared_ptr<const std::string> bytes, std::string& error)
{
    VideoDecoder* decoder = Loaded();
    if (!decoder) {
        error = "the video decoder did not load (" + loadError_ + ")";
        return nullptr;
    }
    return decoder->Open(std::move(bytes), error);
}

}  // namespace Zorvikon::App
