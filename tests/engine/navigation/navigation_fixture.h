// A 10 x 10 path finder of unit nodes at the origin, blocked by solid colliders on one
// layer, and a helper that places obstacles. Node (x, z) has its centre at
// (x - 4.5, 0, z - 4.5).
#pragma once

#include <glm/glm.hpp>

#include "engine/layer_mask.h"
#include "engine/navigation/path_finder.h"
#include "engine/physics/collider.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {

class NavigationTest : public EngineTest {
protected:
    static constexpr int kObstacleLayer = 3;

    NavigationTest()
    {
        finder.width = 10;
        finder.depth = 10;
        finder.obstacleLayers = LayerMask::Of({kObstacleLayer});
    }

    template <class C = BoxCollider>
    C& Place(const char* name, glm::vec3 position, int layer = kObstacleLayer)
    {
        Object& object = engine().CreateObject(name);
        object.transform().SetPosition(position);
        object.SetLayer(layer);
        return object.AddComponent<C>();
    }

    // Along x = 0 (node column 5), open only in the last row.
    void Wall()
    {
        for (int z = 0; z < 9; ++z) Place("wall", {0.5f, 1.0f, static_cast<float>(z) - 4.5f});
    }

    PathFinder& finder = engine().CreateObject("Path Finder").AddComponent<PathFinder>();
};

}  // namespace Zorvikon::Testing
