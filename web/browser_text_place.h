// The page's local storage as a text place, for the browser build.
#pragma once

#include <memory>
#include <string>

#include "web/text_place.h"

namespace Zorvikon::Web {

// False under Node and in pages whose storage is switched off.
bool HasBrowserStorage();
std::unique_ptr<TextPlace> BrowserTextPlace(std::string name);

}  // namespace Zorvikon::Web
