// The text form of the last-open date: "MM/dd/yyyy HH:mm:ss" in local time, one fixed form
// on every device so an entry written by one run always reads back in the next.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/date_time.h"

namespace Zorvikon {

std::string FormatOpenDate(const DateTime& moment);
// Accepts exactly the form FormatOpenDate writes, with a real calendar date; empty otherwise.
std::optional<DateTime> ParseOpenDate(std::string_view text);

}  // namespace Zorvikon
