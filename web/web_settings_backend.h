// Settings for the browser build: every entry in one JSON object ({"key": 3, "other": 2.5,
// "name": "text"}: integers, floats written with a fraction or exponent, texts), stored
// whole in a text place at each commit, so a commit is all or nothing. A text that is not
// such an object is kept aside under a new name with an error line, and a fresh store
// begins; an entry that is no number nor text is skipped with a warning, and numbers
// beyond an entry's range are brought into it by the store, as with the SQLite file.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/settings_store.h"
#include "web/text_place.h"

namespace Zorvikon::Web {

class WebSettingsBackend final : public SettingsBackend {
public:
    explicit WebSettingsBackend(std::unique_ptr<TextPlace> place);

    std::map<std::string, StoredValue> ReadAll() override { return stored_; }
    WriteOutcome Write(const std::vector<SettingChange>& changes, bool clearFirst) override;
    std::string Describe() const override { return place_->Describe(); }

    // The text stored for these entries.
    static std::string TextOf(const std::map<std::string, StoredValue>& entries);

private:
    std::unique_ptr<TextPlace> place_;
    std::map<std::string, StoredValue> stored_;  // what the place holds
};

}  // namespace Zorvikon::Web
