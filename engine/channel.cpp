// Out-of-line reporting for channels, so the header stays free of text formatting.
#include "engine/channel.h"

namespace Zorvikon::ChannelDetail {

void ReportTooDeep(const std::string& name)
{
    Log::Error("Channel `" + (name.empty() ? std::string("(unnamed)") : name) +
               "` was raised inside its own raise more than " + std::to_string(kMaxNestedRaises) +
               " times deep; this raise is skipped.");
}

}  // namespace Zorvikon::ChannelDetail
