// The code screen the hidden button opens ("Zorvikon/ZorvikSecretCode"): a card over a
// dimmed screen with the code field, an OK button and a Close button. Enter in the field
// or OK tries the code; Close (or nothing at all) leaves it.
#pragma once

#include "engine/object_template.h"

namespace Zorvikon {

ObjectTemplate SecretCodeScreenTemplate();

}  // namespace Zorvikon
