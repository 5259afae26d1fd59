// Every entry of a settings store as one JSON document, to carry progress to another
// machine, and the strict reading of such a document back:
//   {"format": "zorvikon-settings", "version": 1,
//    "entries": [{"key": "coins", "float": 300.5}, {"key": "ProgressLvl", "int": 4},
//                {"key": "Last Game Open Date", "text": "12/23/2025 14:05:01"}]}
// Each entry names its type, so an integer stays an integer and a float a float; floats
// are written in their shortest form (0.1, not 0.10000000149011612).
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "engine/settings_values.h"

namespace Zorvikon {

inline constexpr std::size_t kMaxTransferredEntries = 100000;
inline constexpr std::size_t kMaxTransferredKeyBytes = 4096;

std::string WriteSettingsDocument(const std::map<std::string, SettingValue>& entries);

struct SettingsDocument {
    std::map<std::string, SettingValue> entries;
    std::string error;  // empty when the whole document is valid; nothing is taken otherwise
};
SettingsDocument ReadSettingsDocument(std::string_view text);

}  // namespace Zorvikon
