// The one place the project includes the coroutine support of the standard library.
#pragma once

#include <coroutine>
