// Adds the services' start hooks to an engine: the advertising-identifier request before
// the first scene, and the ads, analytics, stats, social and review hooks after it loaded.
#pragma once

namespace Zorvikon {

class Engine;

void RegisterServiceStartHooks(Engine& engine);

}  // namespace Zorvikon
