// The shop-floor demo: customers walk a 30 x 30 shop between shelves. Wanderers stroll to
// random points and now and then head for a target drawn by weight; buyers queue at the
// counter (a behaviour tree: take a place, walk there, be served at the head) and leave.
// A spawner keeps the shop at its number of customers. A tap on the floor places a target
// or removes the one under it; the slider sets the weight of the last one placed. "Drop
// crate" drops a crate on the floor and the grid is scanned again. The recorder panel
// records a customer for 10 s and plays a ghost copy back, and records the fingers for
// 10 s and replays them. The keeper (the player) gathers coins that fly to it, stacks a box
// for each and unloads five at the counter; "Explode" scatters the crates, which cost the
// keeper a heart when they hit it. Headless, a script places targets, drops crates,
// explodes, records and replays, and the summary reports arrivals, customers served,
// coins, boxes delivered and the ghost's end.
#pragma once

#include <memory>

#include "demos/demo.h"
#include "engine/handle.h"

namespace Zorvikon {
class Object;
class PathFinder;
}  // namespace Zorvikon

namespace Zorvikon::Demos {

struct ShopFloorState;

class ShopFloorDemo final : public Demo {
public:
    ShopFloorDemo();
    ~ShopFloorDemo() override;

    void Build(Engine& engine) override;
    Color Background() const override;
    // Customers in the shop and served, arrivals at targets, targets, crates, scans, and the
    // recorded path's end beside the ghost's.
    nlohmann::json Summary() const override;
    void ScriptFrame(Engine& engine, int frame, int cadence) override;

    ShopFloorState& state() const { return *state_; }

private:
    std::shared_ptr<ShopFloorState> state_;
};

}  // namespace Zorvikon::Demos
