// The path finder of a scene: a grid graph centred on its object (the world origin, where
// scenes put it), scanned for obstacles through the physics world, and the searches agents
// ask of it.
//
// A scan marks blocked every node whose column (from `groundClearance` above the grid's
// plane up to `obstacleHeight`, `collisionDiameter` nodes wide) touches a solid collider on
// `obstacleLayers`; triggers never block. Keep the floor below the clearance and the agents
// themselves off those layers. The grid is scanned at its first use and again on Scan()
// (after obstacles moved); a scan raises Version(), so agents repath.
//
//   PathFinder& finder = engine.CreateObject("Path Finder").AddComponent<PathFinder>();
//   finder.width = 30; finder.depth = 30; finder.obstacleLayers = LayerMask::Of({kCrateLayer});
//   NavigationPath path = finder.FindPath(from, to);
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/layer_mask.h"
#include "engine/navigation/grid_graph.h"
#include "engine/navigation/grid_path_search.h"

namespace Zorvikon {

struct NavigationPath {
    std::vector<glm::vec3> points;  // node centres from the start's to the end's, at the grid's height
    // Ends on the destination's own node (walkable, on the grid): the walk may go on to the
    // destination itself. Otherwise the path ends as near to it as it can.
    bool complete = false;
};

class PathFinder : public Component {
public:
    int width = 30;
    int depth = 30;
    float nodeSize = 1.0f;
    LayerMask obstacleLayers;
    float groundClearance = 0.1f;
    float obstacleHeight = 2.0f;
    float collisionDiameter = 0.9f;
    // How far (in nodes) a blocked destination is moved to the nearest walkable node.
    int destinationSnapNodes = 8;

    // The first path finder of the engine's scenes, if there is one.
    static PathFinder* Find(Engine& engine);

    // Scans the grid again, at the object's current place, with the current settings.
    void Scan();
    const GridGraph& Graph();
    std::uint64_t Version() const { return version_; }
    int ScanCount() const { return scans_; }

    // The way from one world point to another over walkable nodes. A blocked destination
    // counts as the walkable node nearest to it (within destinationSnapNodes); one that is
    // walled off gives the way to the reachable node nearest to it, incomplete.
    NavigationPath FindPath(glm::vec3 from, glm::vec3 to);

private:
    GridGraph graph_;
    GridPathSearch search_;
    std::uint64_t version_ = 0;
    int scans_ = 0;
};

}  // namespace Zorvikon
