// The shop: floor, shelves and counter, the customers and their spawner, taps on the floor,
// the crate button, the weight slider and the recorder panel.
#include "demos/shop_floor_demo.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "agents/action_pick_queue_position.h"
#include "agents/behaviour_agent.h"
#include "agents/behaviour_target_subscribe.h"
#include "agents/behaviour_transform_playback.h"
#include "agents/behaviour_transform_recorder.h"
#include "agents/finger_recording.h"
#include "agents/manager_agents.h"
#include "blocks/behaviour_collectable.h"
#include "blocks/behaviour_explosion.h"
#include "blocks/behaviour_generic_life.h"
#include "blocks/behaviour_player_attract.h"
#include "blocks/behaviour_simple_spawner.h"
#include "blocks/behaviour_stackeable.h"
#include "core/behaviour_id.h"
#include "core/game_manager.h"
#include "demos/demo_elements.h"
#include "engine/ai/behaviour_tree_runner.h"
#include "engine/camera/camera.h"
#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/navigation/destination_setter.h"
#include "engine/navigation/move_to.h"
#include "engine/navigation/path_agent.h"
#include "engine/navigation/path_finder.h"
#include "engine/number_text.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "engine/ui/slider.h"

namespace Zorvikon::Demos {

using GhostFingerRecorder::Behaviour_RecordFinger;
using GhostFingerRecorder::Behaviour_ReplayFinger;
using GhostFingerRecorder::Data_FingerRecord;
using GhostRecorder::Behaviour_TransformPlayback;
using GhostRecorder::Behaviour_TransformRecorder;
using GhostRecorder::Data_TransformRecord;

// Runs a small shop in which customers queue or wander, a keeper collects coins, and the player
// places targets, drops crates, sets off a blast and replays recordings. This state is the meeting
// point: Build fills in its handles, the components raise its counters and prune its lists, and
// the panel and Summary read it. Touches reach either the floor, where FloorTaps works, or the
// buttons, which call ShopPanel. The layer, tags and ids shared by the blocks, crates, keeper and
// queue have to agree, since the parts find each other through them. Build starts by resetting the
// state, so whatever holds its records has to be made after that.
struct ShopFloorState {
    Handle<Manager_Agents> agents;
    Handle<PathFinder> finder;
    Handle<Slider> weight;
    Handle<Object> selected;  // the target the slider weighs
    Handle<Behaviour_TransformRecorder> recorder;
    Handle<Behaviour_TransformPlayback> playback;
    Handle<Behaviour_RecordFinger> fingerRecorder;
    Handle<Behaviour_ReplayFinger> fingerReplayer;
    // Shared between recorder and playback: what the one writes, the other plays without any
    // copying.
    std::shared_ptr<Data_TransformRecord> path = std::make_shared<Data_TransformRecord>();
    std::shared_ptr<Data_FingerRecord> fingers = std::make_shared<Data_FingerRecord>();
    // Pruned every frame by CustomerSpawner, so its size is the number of customers in the shop.
    std::vector<Handle<Object>> customers;
    // Pruned only when the floor is tapped, so readers have to check each handle first.
    std::vector<Handle<Object>> targets;
    Handle<Object> keeper;
    Handle<Behaviour_Explosion> blast;
    int arrivals = 0;
    int served = 0;
    // Counts the crates that found a spot, not the presses of the button.
    int crates = 0;
    // Only grows, so each customer's name gets a new number.
    int spawned = 0;
    int delivered = 0;
    int explosions = 0;
};

namespace {

constexpr Color kBackground{0.13f, 0.12f, 0.16f, 1.0f};
constexpr Color kInk{0.95f, 0.95f, 0.97f, 1.0f};
constexpr Color kSoftInk{0.80f, 0.80f, 0.86f, 1.0f};
constexpr Color kFloor{0.40f, 0.41f, 0.46f, 1.0f};
constexpr Color kFloorDark{0.35f, 0.36f, 0.41f, 1.0f};
constexpr Color kShelf{0.55f, 0.40f, 0.28f, 1.0f};
constexpr Color kCounter{0.30f, 0.62f, 0.55f, 1.0f};
constexpr Color kCrate{0.80f, 0.62f, 0.32f, 1.0f};
constexpr Color kWanderer{0.98f, 0.55f, 0.30f, 1.0f};
constexpr Color kBuyer{0.40f, 0.62f, 0.98f, 1.0f};
constexpr Color kTarget{0.98f, 0.85f, 0.25f, 1.0f};
constexpr Color kGhost{0.80f, 0.95f, 1.0f, 1.0f};
constexpr Color kButton{0.28f, 0.45f, 0.80f, 1.0f};
constexpr Color kKeeper{0.45f, 0.85f, 0.45f, 1.0f};
constexpr Color kCoin{1.0f, 0.80f, 0.15f, 1.0f};
constexpr Color kBox{0.70f, 0.50f, 0.30f, 1.0f};
constexpr Color kHeart{0.95f, 0.30f, 0.35f, 1.0f};

// The floor is centred on the origin and runs from -15 to 15 both ways. The path grid has as many
// nodes along each side.
constexpr int kSide = 30;
// The side must divide evenly by this: 30 / 2 gives 15 tiles a row, 225 in all.
constexpr int kTile = 2;
// In the path finder's obstacle mask and in the blast's mask alike, so what blocks the way is also
// what an explosion looks for.
constexpr int kObstacleLayer = 3;
constexpr int kCustomers = 20;
// A share of the full shop: 0.3 of 20 customers is 6 buyers.
constexpr float kBuyerShare = 0.3f;
constexpr float kSpawnSeconds = 0.6f;
constexpr float kServeSeconds = 1.5f;
constexpr float kRecordSeconds = 10.0f;
constexpr float kTiltDegrees = 58.0f;
constexpr glm::vec3 kDoor{0.0f, 0.5f, -14.0f};
// Just in front of the counter, whose near side is at 13.2 - 0.6 = 12.6.
constexpr glm::vec3 kQueueHead{0.0f, 0.0f, 11.5f};
constexpr const char* kQueueId = "counter";
constexpr glm::vec3 kUnloading{3.0f, 0.5f, 11.5f};
constexpr int kBoxesCarried = 5;
// Also the number of hearts that Build puts on the screen, one for each point.
constexpr float kKeeperLife = 3.0f;

MeshRenderer& Draw(Object& object, PrimitiveType mesh, Color color)
{
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material.color = color;
    return renderer;
}

// A solid box the agents walk around.
Object& Block(Engine& engine, const char* name, glm::vec3 centre, glm::vec3 size, Color color)
{
    Object& block = engine.CreateObject(name);
    block.transform().SetPosition(centre);
    block.transform().SetLocalScale(size);
    // The layer is what makes the box an obstacle to the next scan of the grid.
    block.SetLayer(kObstacleLayer);
    block.AddComponent<BoxCollider>();
    Draw(block, PrimitiveType::Box, color);
    return block;
}

// Served at the head of the queue: waits there, then leaves the queue and the shop. Not
// at the head, it fails, so the tree takes its place again.
class BeServed : public Node {
public:
    // Keeps a reference to the node that holds the queue place. Both must belong to the same tree,
    // so that they live equally long.
    BeServed(Action_PickQueuePosition& place, std::shared_ptr<ShopFloorState> state) : place_(place), state_(std::move(state)) {}

protected:
    // The node can be started again after a failure, and each wait counts from zero.
    void OnStart(TreeContext&) override { waited_ = 0.0f; }
    NodeStatus OnUpdate(TreeContext& context) override
    {
        const Action_PickQueuePosition::Queue* queue = place_.list();
        // Checked on every update and not just at the start, so losing the head of the queue in
        // the middle of a wait also fails.
        if (!queue || queue->empty() || queue->front().Get() != &context.self) return NodeStatus::Failure;
        waited_ += context.self.engine().time().DeltaTime();
        if (waited_ < kServeSeconds) return NodeStatus::Running;
        // The customer leaves the queue before it is destroyed, so the next in line becomes the
        // head and the line does not wait for one who is gone.
        place_.RemoveFromQueue();
        ++state_->served;
        context.self.engine().Destroy(context.self);
        return NodeStatus::Success;
    }

private:
    Action_PickQueuePosition& place_;
    std::shared_ptr<ShopFloorState> state_;
    float waited_ = 0.0f;
};

// Makes one customer at the door. A buyer is driven by a behaviour tree, a wanderer by
// Behaviour_Agent, and other code tells the two kinds apart by which of these components it finds.
Object& Customer(Engine& engine, ShopFloorState& state, std::shared_ptr<ShopFloorState> shared, bool buyer)
{
    Object& customer = engine.CreateObject((buyer ? "Buyer " : "Wanderer ") + std::to_string(++state.spawned));
    customer.transform().SetPosition(kDoor);
    customer.transform().SetLocalScale({0.7f, 0.5f, 0.7f});
    Draw(customer, PrimitiveType::Capsule, buyer ? kBuyer : kWanderer);
    auto& walker = customer.AddComponent<PathAgent>();
    walker.maxSpeed = engine.random().Range(2.2f, 3.4f);
    if (buyer) {
        auto& runner = customer.AddComponent<BehaviourTreeRunner>();
        // The order is the buyer's visit: take a place, walk to it, be served. The sequence owns
        // its nodes, and the references that Emplace returns stay good while it lives, also after
        // it moves into the runner.
        auto root = std::make_unique<Sequence>();
        auto& place = root->Emplace<Action_PickQueuePosition>();
        place.id = kQueueId;
        root->Emplace<MoveTo>();
        root->Emplace<BeServed>(place, std::move(shared));
        runner.root = std::move(root);
    } else {
        customer.AddComponent<DestinationSetter>();
        auto& agent = customer.AddComponent<Behaviour_Agent>();
        // The agent and the walker get the same random speed.
        agent._moveSpeed = walker.maxSpeed;
        agent._distanceMoveRandom = engine.random().Range(5.0f, 13.0f);
        agent._probabilityToFollow = 25.0f;
        agent._followTargetTime = 8.0f;
        agent._reachedCoolDownDuration = 3.0f;
        Handle<Behaviour_Agent> self(agent);
        // Counts an arrival only if the place reached carries Behaviour_TargetSubscribe, as the
        // tapped targets do; the end of a random stroll does not count. The listener keeps a plain
        // reference to the state, which must therefore outlive the agent.
        agent.onReachTarget().AddListener(Delegate<void()>::Owned(agent, [self, &state] {
            const Object* reached = self ? self->Destination() : nullptr;
            if (reached && reached->GetComponent<Behaviour_TargetSubscribe>()) ++state.arrivals;
        }));
    }
    state.customers.emplace_back(customer);
    return customer;
}

// Keeps the shop at kCustomers, one new customer through the door at a time.
class CustomerSpawner : public Component {
public:
    std::shared_ptr<ShopFloorState> state;

protected:
    void OnFrame() override
    {
        // Customers about to be destroyed go too, so they no longer fill a place. The loop below
        // relies on this and uses the handles without checking them.
        std::erase_if(state->customers, [](const Handle<Object>& customer) { return !customer || customer->IsPendingDestroy(); });
        // Keeps running below zero while the shop is full, so a customer who leaves later than
        // that is replaced at once. From an empty shop, the twentieth customer comes in about 19 *
        // 0.6 = 11.4 seconds after the first.
        untilNext_ -= engine().time().DeltaTime();
        if (untilNext_ > 0.0f || static_cast<int>(state->customers.size()) >= kCustomers) return;
        untilNext_ = kSpawnSeconds;
        // Buyers leave once served and wanderers stay, so the share is kept by count.
        int buyers = 0;
        for (const Handle<Object>& customer : state->customers) buyers += customer->GetComponent<BehaviourTreeRunner>() ? 1 : 0;
        // An empty shop first gets six buyers and then wanderers, and a buyer who was served is
        // made good by a new buyer.
        Customer(engine(), *state, state, static_cast<float>(buyers) < kBuyerShare * static_cast<float>(kCustomers));
    }

private:
    float untilNext_ = 0.0f;
};

// Keeps the whole floor in view between the texts at the top and the panel at the bottom,
// at any screen shape: the camera backs off along its tilted view until the floor's
// corners fit.
class FloorCamera : public Component {
public:
    Handle<RectTransform> above;  // the lowest element at the top of the screen
    Handle<RectTransform> below;  // the highest of the panel

protected:
    void OnLateFrame() override
    {
        const Camera* camera = GetComponent<Camera>();
        // The band is given in viewport heights, 0 at the bottom and 1 at the top, like the corner
        // positions it is compared with below. It is taken anew every frame, so the view follows a
        // change of the screen's shape.
        const auto [bottom, top] = BandBetween(engine(), below.Get(), above.Get(), 0.3f, 0.85f);
        if (!camera || top <= 0.0f) return;
        const glm::quat rotation = glm::angleAxis(glm::radians(kTiltDegrees), glm::vec3(1, 0, 0));
        const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
        const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
        // The height the camera sees at a distance of 1. At 45 degrees it is 2 * tan(22.5), about
        // 0.83, so at a distance of 40 it sees about 33 units.
        const float worldPerViewport = 2.0f * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
        // Has to be set before the tests below, which project points with the camera as it stands.
        transform().SetRotation(rotation);
        // At a distance, the camera slides along its up until the floor sits in the middle of
        // the band; the distance is the nearest at which the floor then fits.
        const auto fits = [&](float distance) {
            float shift = 0.0f;
            float low = 0.0f;
            float high = 0.0f;
            float left = 0.0f;
            float right = 0.0f;
            // One correction is not exact, because the corners lie at different depths and move by
            // different amounts when the camera slides. Repeating it brings the floor's middle
            // closer to the band's middle.
            for (int pass = 0; pass < 4; ++pass) {
                // With no shift the camera looks straight at the origin, the middle of the floor.
                transform().SetPosition(-forward * distance + up * shift);
                low = left = 1e9f;
                high = right = -1e9f;
                // The two bits of the number pick the sides: 0 is (-15, -15), 1 is (15, -15), 3 is
                // (15, 15). The corners are enough, since a flat rectangle in front of the camera
                // reaches its extremes on screen there.
                for (int corner = 0; corner < 4; ++corner) {
                    const float half = kSide * 0.5f;
                    const glm::vec3 point((corner & 1) ? half : -half, 0.0f, (corner & 2) ? half : -half);
                    const glm::vec3 viewport = camera->WorldToViewportPoint(point);
                    low = std::min(low, viewport.y);
                    high = std::max(high, viewport.y);
                    left = std::min(left, viewport.x);
                    right = std::max(right, viewport.x);
                }
                // A floor that sits too low moves the camera down, which lifts the floor in the
                // picture. With the band's middle at 0.58, the floor's at 0.50 and a distance of
                // 40, the shift changes by -0.08 * 40 * 0.83, about -2.7.
                shift -= ((top + bottom) * 0.5f - (low + high) * 0.5f) * distance * worldPerViewport;
            }
            // Judges the last pass, whose position the camera still has. Two percent of the width
            // stays free on either side.
            return left >= 0.02f && right <= 0.98f && low >= bottom && high <= top;
        };
        float near = 5.0f;
        float far = 200.0f;
        // Halves the range each time, keeping a distance that fits in far and one that does not in
        // near. This counts on a floor that fits also fitting from further away. Twenty halvings
        // bring 195 units down to less than a thousandth.
        for (int step = 0; step < 20; ++step) {
            const float middle = (near + far) * 0.5f;
            (fits(middle) ? far : near) = middle;
        }
        // Called for its effect, not its answer: the last distance tried may have been one that
        // did not fit, and this moves the camera to the one that does. If nothing fitted, far is
        // still 200.
        fits(far);
    }
};

// The floor point under a screen position, if the ray meets the floor inside the shop.
bool FloorPoint(Engine& engine, glm::vec2 screen, glm::vec3& point)
{
    const Camera* camera = Camera::Main(engine);
    if (!camera) return false;
    const Ray ray = camera->ScreenPointToRay(screen);
    // A ray that is level or points upward does not meet the floor ahead, and the division below
    // would be by zero or nearly so.
    if (ray.direction.y >= -1e-4f) return false;
    // Goes along the ray until its height is used up: from a height of 20 with a direction of -0.8
    // in y, that is 25 units.
    point = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
    // The point is written even when it lies outside, so callers may use it only when the result
    // is true.
    return std::abs(point.x) < kSide * 0.5f && std::abs(point.z) < kSide * 0.5f;
}

// Taps on the floor place a target, or remove the one under the finger.
class FloorTaps : public Component {
public:
    std::shared_ptr<ShopFloorState> state;

protected:
    void OnEnabled() override { KeepUntilDisabled(TouchInput::Of(engine()).OnFingerTap().Subscribe({this, &FloorTaps::Tap})); }

private:
    void Tap(const Finger& finger)
    {
        glm::vec3 point;
        // A press on a button or the slider must not also place a target behind it. The order
        // matters too, as the point has no value until FloorPoint returns true.
        if (finger.StartedOverGui || !FloorPoint(engine(), finger.ScreenPosition, point)) return;
        // Done before the loop, which uses the handles unchecked.
        std::erase_if(state->targets, [](const Handle<Object>& target) { return !target || target->IsPendingDestroy(); });
        // Measured on the ground plane, so the target's height does not count. The first one
        // within 1.2 is removed and ends the tap, so one tap never both removes and places.
        for (const Handle<Object>& target : state->targets)
            if (glm::distance(glm::vec2(target->transform().Position().x, target->transform().Position().z),
                              glm::vec2(point.x, point.z)) < 1.2f) {
                engine().Destroy(*target.Get());
                return;
            }
        Object& target = engine().CreateObject("Target " + std::to_string(state->targets.size() + 1));
        target.transform().SetPosition({point.x, 0.4f, point.z});
        Draw(target, PrimitiveType::Sphere, kTarget);
        auto& subscribe = target.AddComponent<Behaviour_TargetSubscribe>();
        // Without a slider the weight is 10, the value the slider also starts with.
        const int weight = state->weight ? static_cast<int>(state->weight->Value()) : 10;
        subscribe.SetWeight(weight);
        // The size shows the weight: 10 gives about 0.67, 60 gives 1.5 and 100 about 2.17. Weigh
        // uses the same formula, and both must change together.
        target.transform().SetLocalScale(glm::vec3(0.5f + static_cast<float>(weight) / 60.0f));
        state->targets.emplace_back(target);
        // From now on the slider changes this target and leaves the earlier ones as they are.
        state->selected = target;
    }
};

// The buttons' work and the texts that follow the shop.
class ShopPanel : public Component {
public:
    std::shared_ptr<ShopFloorState> state;
    Handle<Text> status;
    Handle<Text> weightLabel;
    Handle<Text> recorderLabel;
    Handle<Text> keeperLabel;
    std::vector<Handle<Image>> hearts;

    void DropCrate()
    {
        PathFinder* finder = state->finder.Get();
        if (!finder) return;
        // Spots are drawn at random until one is free. After 40 misses the press does nothing, so
        // a crowded floor cannot hold up the frame.
        for (int attempt = 0; attempt < 40; ++attempt) {
            const glm::ivec2 node(engine().random().Range(1, kSide - 1), engine().random().Range(1, kSide - 1));
            const glm::vec3 at = finder->Graph().PositionOf(node);
            // Keep the door and the queue's lane free.
            if (!finder->Graph().IsWalkable(node) || std::abs(at.x) < 2.0f) continue;
            // At half its height above the floor, the crate stands on it. Block also gives it the
            // collider and the obstacle layer.
            Object& crate = Block(engine(), "Crate", {at.x, 0.5f, at.z}, {1.6f, 1.0f, 1.6f}, kCrate);
            crate.transform().SetRotation(glm::angleAxis(engine().random().Range(0.0f, 1.5f), glm::vec3(0, 1, 0)));
            // The tag that the keeper's life asks for before a collision costs it a heart.
            crate.SetTag("Crate");
            crate.AddComponent<Rigidbody>();  // an explosion scatters it
            ++state->crates;
            // Comes last, once the crate has its final place and turn, so the new scan sees it as
            // it stands.
            if (Manager_Agents* agents = state->agents.Get()) agents->NewScan();
            return;
        }
    }

    void Explode()
    {
        Behaviour_Explosion* blast = state->blast.Get();
        if (!blast) return;
        blast->AddExplosion();
        ++state->explosions;
        // Scanned again once the crates have landed.
        CallLater("Rescan", 2.5f, [this] {
            // Until this runs, the grid still has the crates where they were before the blast. The
            // manager is looked up again because it may be gone by then.
            if (Manager_Agents* agents = state->agents.Get()) agents->NewScan();
        });
    }

    void RecordCustomer()
    {
        Behaviour_TransformRecorder* recorder = state->recorder.Get();
        if (!recorder || recorder->IsRecording()) return;
        // Takes the first wanderer in the list. Buyers are passed over by the test for
        // Behaviour_Agent, since they leave the shop once served. With no wanderer there, nothing
        // starts and the earlier recording stays.
        for (const Handle<Object>& customer : state->customers)
            if (customer && !customer->IsPendingDestroy() && customer->GetComponent<Behaviour_Agent>()) {
                // Clears the old path before the new one begins, so the ghost does not play two
                // walks in a row.
                recorder->EraseAllData();
                recorder->_targetTransform = *customer.Get();
                recorder->StartRecording();
                CallLater("Stop recording", kRecordSeconds, [this] {
                    if (Behaviour_TransformRecorder* running = state->recorder.Get()) running->StopRecording();
                });
                return;
            }
    }

    void PlayGhost()
    {
        Behaviour_TransformPlayback* playback = state->playback.Get();
        Behaviour_TransformRecorder* recorder = state->recorder.Get();
        // Playing while the recorder still writes would read a path that is changing, as both use
        // the same record. An empty path is refused as well.
        if (!playback || playback->IsPlaying() || (recorder && recorder->IsRecording()) || state->path->transforms.empty())
            return;
        // Build leaves the ghost inactive, so it has to be switched on before the playback starts.
        playback->object().SetActive(true);
        playback->StartPlayback();
    }

    void RecordFingers()
    {
        Behaviour_RecordFinger* recorder = state->fingerRecorder.Get();
        // The flag serves as the recorder's on switch and also tells that a recording is running,
        // so a second press during those ten seconds does not clear what was caught so far.
        if (!recorder || recorder->_recordFromStart) return;
        state->fingers->ClearFinger();
        recorder->_recordFromStart = true;
        CallLater("Stop fingers", kRecordSeconds, [this] {
            if (Behaviour_RecordFinger* running = state->fingerRecorder.Get()) running->_recordFromStart = false;
        });
    }

    void ReplayFingers()
    {
        Behaviour_ReplayFinger* replayer = state->fingerReplayer.Get();
        const Behaviour_RecordFinger* recorder = state->fingerRecorder.Get();
        // Refused during a recording for the same reason as the ghost: recorder and replayer share
        // one list.
        if (!replayer || (recorder && recorder->_recordFromStart) || state->fingers->recordedFingers().empty()) return;
        replayer->_replayFromStart = true;
        replayer->Replay();
    }

    // Called by the slider on each change. It updates the label and the target placed last, if
    // that still exists; later targets read the slider for themselves.
    void Weigh(float value)
    {
        const int weight = static_cast<int>(value);
        if (Text* label = weightLabel.Get()) label->text = "Weight of new targets " + std::to_string(weight);
        if (Object* target = state->selected.Get()) {
            if (auto* subscribe = target->GetComponent<Behaviour_TargetSubscribe>()) subscribe->SetWeight(weight);
            target->transform().SetLocalScale(glm::vec3(0.5f + static_cast<float>(weight) / 60.0f));
        }
    }

protected:
    void OnFrame() override
    {
        if (Text* text = status.Get())
            text->text = "Customers " + std::to_string(state->customers.size()) + "   served " +
                         std::to_string(state->served) + "   at targets " + std::to_string(state->arrivals);
        if (Text* text = keeperLabel.Get()) {
            const GameManager* game = GameManager::instance.Get(*this);
            text->text = "Keeper: coins " + std::to_string(game ? static_cast<int>(game->coins) : 0) +
                         "   boxes delivered " + std::to_string(state->delivered);
        }
        const Object* keeper = state->keeper.Get();
        const auto* life = keeper ? keeper->GetComponent<Behaviour_GenericLife>() : nullptr;
        // Heart i shows while the life is above i: with 2 points left, hearts 0 and 1 show and
        // heart 2 goes out. Without a keeper all go out.
        for (std::size_t i = 0; i < hearts.size(); ++i)
            if (Image* heart = hearts[i].Get()) {
                const bool shown = life && life->HP() > static_cast<float>(i);
                // Set only on a change, so the images are not switched again in every frame.
                if (heart->Enabled() != shown) heart->SetEnabled(shown);
            }
        if (Text* text = recorderLabel.Get()) text->text = RecorderText();
    }

private:
    std::string RecorderText() const
    {
        const Behaviour_TransformRecorder* recorder = state->recorder.Get();
        const Behaviour_TransformPlayback* playback = state->playback.Get();
        const Behaviour_RecordFinger* fingers = state->fingerRecorder.Get();
        const Behaviour_ReplayFinger* replay = state->fingerReplayer.Get();
        std::string ghost = "Ghost: none recorded";
        // What is going on now comes before what is stored: a running recording is named first,
        // then playing, and the length only when both are idle.
        if (recorder && recorder->IsRecording())
            ghost = "Ghost: recording";
        else if (playback && playback->IsPlaying())
            ghost = "Ghost: playing";
        else if (!state->path->transforms.empty())
            ghost = "Ghost: " + std::to_string(state->path->transforms[0].position.size()) + " steps";
        std::string taps = "Taps: none recorded";
        if (fingers && fingers->_recordFromStart)
            taps = "Taps: recording";
        else if (replay && replay->IsReplaying())
            taps = "Taps: replaying";
        else if (!state->fingers->recordedFingers().empty())
            taps = "Taps: " + std::to_string(state->fingers->recordedFingers().size()) + " frames";
        return ghost + "     " + taps;
    }
};

// The shop's keeper, the player: walks to the nearest coin (coins fly to it once it is
// near), carries a box on its stack for each, and takes a full stack to the counter. A
// flying crate costs it a heart; with none left it rests and gets them back.
class Keeper : public Component {
public:
    std::shared_ptr<ShopFloorState> state;

protected:
    void OnFrame() override
    {
        PathAgent* walker = GetComponent<PathAgent>();
        auto* stack = GetComponent<Behaviour_Stackeable>();
        if (!walker || !stack) return;
        const glm::vec3 at = transform().Position();
        // A full stack is dealt with first, and the return at the end of this branch keeps a
        // nearby coin from drawing the keeper off its way to the counter.
        if (stack->Count() >= kBoxesCarried) {
            walker->SetDestination(kUnloading);
            // Compared on the ground plane, since the keeper and the unloading point may differ in
            // height. Once the stack is empty, the next frame looks for coins again.
            if (glm::distance(glm::vec2(at.x, at.z), glm::vec2(kUnloading.x, kUnloading.z)) < 1.0f) {
                stack->RemoveAllStacks();
                ++state->delivered;
            }
            return;
        }
        const Object* nearest = nullptr;
        float best = 1e9f;
        // The nearest is judged in a straight line, not by the length of the path around shelves.
        // The search runs every frame because coins move, vanish and appear, so the goal can
        // change on the way.
        for (const Behaviour_Collectable* coin : engine().FindComponentsOfType<Behaviour_Collectable>()) {
            const float distance = glm::distance(coin->transform().Position(), at);
            if (distance < best) {
                best = distance;
                nearest = &coin->object();
            }
        }
        if (nearest)
            walker->SetDestination(nearest->transform().Position());
        else if (walker->HasDestination())
            walker->ClearDestination();
    }
};

Object& MakeKeeper(Engine& engine, const std::shared_ptr<ShopFloorState>& state)
{
    Object& keeper = engine.CreateObject("Keeper");
    keeper.SetTag("Player");
    keeper.transform().SetPosition({-3.0f, 0.55f, 10.0f});
    // The drawn body is a child, so its squashed scale does not reach the controller or the stack.
    Object& body = engine.CreateObject("Keeper Body", &keeper);
    body.transform().SetLocalScale({0.8f, 0.55f, 0.8f});
    Draw(body, PrimitiveType::Capsule, kKeeper);
    auto& controller = keeper.AddComponent<CharacterController>();
    controller.SetRadius(0.35f);
    controller.SetHeight(1.1f);
    auto& walker = keeper.AddComponent<PathAgent>();
    walker.maxSpeed = 4.0f;
    auto& life = keeper.AddComponent<Behaviour_GenericLife>();
    life.hp = kKeeperLife;
    // A collision costs life only if it is with something tagged as the crates are, so shelves and
    // customers do no harm.
    life.lostHpOnCollision = true;
    life.requiredCollisionTag = "Crate";
    life.OnDeath.AddAuthored(Delegate<void()>::Owned(life, [&life] {
        // Adds just what is missing: from 0 points it gives 3, which brings all the hearts back.
        // The delay belongs to the life component, which is also what the function refers to.
        life.CallLater("Heal", 3.0f, [&life] { life.ChangeHP(kKeeperLife - life.HP(), true); });
    }));
    Object& shoulders = engine.CreateObject("Stack Root", &keeper);
    shoulders.transform().SetLocalPosition({0.0f, 0.75f, 0.0f});
    auto& stack = keeper.AddComponent<Behaviour_Stackeable>();
    // The coins ask for this same id when they add a box.
    stack._id = "box";
    // The same constant that sends the keeper to unload. With a lower limit here the stack could
    // not reach that count, and the keeper would go on collecting.
    stack._stacklimit = kBoxesCarried;
    // A little more than the boxes' height of 0.28, so stacked boxes do not run into each other.
    stack._offset = {0.0f, 0.32f, 0.0f};
    stack._stackRoot = shoulders;
    stack._stackTemplate = ObjectTemplate("Box", [](Object& box) {
        box.transform().SetLocalScale({0.5f, 0.28f, 0.5f});
        Draw(box, PrimitiveType::Box, kBox);
    });
    keeper.AddComponent<Keeper>().state = state;
    // Looks up the game manager, which is why Build creates that before the keeper.
    if (GameManager* game = GameManager::instance.Get(engine)) game->SetPlayer(&keeper.transform());
    state->keeper = keeper;
    return keeper;
}

// Coins appear one at a time at free spots of the floor, up to six at once.
void MakeCoinSpawner(Engine& engine, const std::shared_ptr<ShopFloorState>& state)
{
    auto& spawner = engine.CreateObject("Coin Spawner").AddComponent<Behaviour_SimpleSpawner>();
    spawner.SetSpawnLimit(6);
    spawner.SetSpawnInterval(1.5f);
    // Describes how to build a coin. The function holds the shared state, so the state lives as
    // long as the template does.
    spawner._template = ObjectTemplate("Coin", [state](Object& coin) {
        coin.transform().SetLocalScale(glm::vec3(0.45f));
        Draw(coin, PrimitiveType::Sphere, kCoin);
        // A trigger notices the keeper without blocking it.
        coin.AddComponent<SphereCollider>().SetTrigger(true);
        auto& pay = coin.AddComponent<Behaviour_Collectable>();
        pay._collectableType = CollectableType::Coin;
        pay._collisionTag = "Player";
        pay.OnCollect.AddAuthored([state] {
            // The keeper is looked up when the coin is collected, not when it is made, so a coin
            // with no keeper around simply adds no box.
            if (Object* keeper = state->keeper.Get())
                if (auto* stack = keeper->GetComponent<Behaviour_Stackeable>()) stack->TryAddStack("box");
        });
        auto& attract = coin.AddComponent<ZorvikBase::Common::Scripts::Behaviours::Behaviour_PlayerAttract>();
        attract._range = 3.0f;
        // Faster than the keeper's top speed of 4, so a coin in range catches up with it even when
        // it walks away.
        attract._speed = 7.0f;
    });
    // Places each coin after it has been made. If 20 random nodes are all blocked, the coin stays
    // where the spawner put it.
    spawner.OnSpawnObject.AddAuthored([state](Object& coin) {
        PathFinder* finder = state->finder.Get();
        if (!finder) return;
        Random& random = coin.engine().random();
        for (int attempt = 0; attempt < 20; ++attempt) {
            const glm::ivec2 node(random.Range(1, kSide - 1), random.Range(1, kSide - 1));
            if (!finder->Graph().IsWalkable(node)) continue;
            coin.transform().SetPosition(finder->Graph().PositionOf(node) + glm::vec3(0.0f, 0.5f, 0.0f));
            return;
        }
    });
}

Button& AddButton(Engine& engine, Object& screen, const char* label, glm::vec2 anchor, glm::vec2 position)
{
    Object& button = Element(engine, std::string(label) + " Button", screen, anchor, {330.0f, 110.0f}, position);
    Image& face = button.AddComponent<Image>();
    face.color = kButton;
    auto& pressed = button.AddComponent<Button>();
    pressed.SetTargetGraphic(&face);
    Object& text = Element(engine, std::string(label) + " Label", button, {0.5f, 0.5f}, {320.0f, 100.0f}, {});
    // The label lies over the button's face and must not take the press from it.
    AddText(text, 40, kInk, label).raycastTarget = false;
    return pressed;
}

}  // namespace

ShopFloorDemo::ShopFloorDemo() : state_(std::make_shared<ShopFloorState>()) {}
ShopFloorDemo::~ShopFloorDemo() = default;

Color ShopFloorDemo::Background() const { return kBackground; }

void ShopFloorDemo::Build(Engine& engine)
{
    // The state is reset in place on the next line, so the demo keeps the same shared object while
    // its counters, lists and both records start anew.
    Engine::BuildScope build(engine);
    *state_ = ShopFloorState{};
    engine.CreateObject("Game").AddComponent<GameManager>();

    Object& managers = engine.CreateObject("Shop");
    auto& finder = managers.AddComponent<PathFinder>();
    finder.width = kSide;
    finder.depth = kSide;
    finder.obstacleLayers = LayerMask::Of({kObstacleLayer});
    auto& agents = managers.AddComponent<Manager_Agents>();
    // Makes the agents choose by weight, which is what the slider sets on the targets.
    agents._findMethod = Manager_Agents::FindMethod::Weight;
    agents._pathFinder = finder;
    state_->agents = agents;
    state_->finder = finder;
    // The state is handed over at once because the spawner uses it in every frame without a check,
    // as FloorTaps does on every tap.
    managers.AddComponent<CustomerSpawner>().state = state_;
    managers.AddComponent<FloorTaps>().state = state_;

    Object& eye = engine.CreateObject("Camera");
    eye.SetTag(std::string(Camera::kMainCameraTag));
    eye.AddComponent<Camera>().fieldOfView = 45.0f;
    auto& view = eye.AddComponent<FloorCamera>();

    // Tiles rather than one slab, so what stands on the floor is drawn after the tile
    // beneath it.
    Object& floor = engine.CreateObject("Floor");
    const glm::quat faceUp = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    for (int z = 0; z < kSide / kTile; ++z)
        for (int x = 0; x < kSide / kTile; ++x) {
            Object& tile = engine.CreateObject("Tile", &floor);
            // Puts each tile's centre half a tile in from its corner: the first is at 0.5 * 2 - 15
            // = -14 and the last at 14, so the edges meet -15 and 15.
            tile.transform().SetPosition({(static_cast<float>(x) + 0.5f) * kTile - kSide * 0.5f, 0.0f,
                                          (static_cast<float>(z) + 0.5f) * kTile - kSide * 0.5f});
            tile.transform().SetRotation(faceUp);
            tile.transform().SetLocalScale(glm::vec3(static_cast<float>(kTile)));
            Draw(tile, PrimitiveType::Quad, (x + z) % 2 == 0 ? kFloor : kFloorDark);
        }
    // Six shelves in three rows. Each is 7 long and centred 7 from the middle, so it begins at 3.5
    // and leaves an aisle 7 wide from the door to the counter.
    for (float z : {-7.0f, -1.0f, 5.0f})
        for (float x : {-7.0f, 7.0f}) Block(engine, "Shelf", {x, 0.8f, z}, {7.0f, 1.6f, 1.2f}, kShelf);
    Block(engine, "Counter", {0.0f, 0.6f, 13.2f}, {6.0f, 1.2f, 1.2f}, kCounter);
    // What crates land on: solid, but below the grid's clearance, so it blocks no node.
    Object& ground = engine.CreateObject("Ground");
    ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
    // One unit thick and centred at -0.5, so its top is level with the tiles at 0.
    ground.AddComponent<BoxCollider>().SetSize({kSide, 1.0f, kSide});
    auto& blast = engine.CreateObject("Blast").AddComponent<Behaviour_Explosion>();
    blast._force = 5.0f;
    blast._direction = {0.0f, 1.0f, 0.0f};
    blast._randomX = blast._randomZ = true;
    // Reaches the whole floor from the middle, whose corners are about 21.2 away.
    blast._radius = static_cast<float>(kSide);
    // The mask also takes in shelves and counter, but only the crates are given a Rigidbody.
    blast._layer = LayerMask::Of({kObstacleLayer});
    state_->blast = blast;
    MakeKeeper(engine, state_);
    MakeCoinSpawner(engine, state_);
    Object& head = engine.CreateObject("Queue Head");
    head.transform().SetPosition(kQueueHead);
    // The id under which the buyers' queue node looks for the head of the line.
    head.AddComponent<Behaviour_ID>(kQueueId);

    Object& recorders = engine.CreateObject("Recorders");
    auto& recorder = recorders.AddComponent<Behaviour_TransformRecorder>();
    // This and the playback below must get the same record, or the ghost would have nothing to
    // play.
    recorder._transformData = state_->path;
    state_->recorder = recorder;
    auto& fingerRecorder = recorders.AddComponent<Behaviour_RecordFinger>();
    fingerRecorder._fingers = state_->fingers;
    state_->fingerRecorder = fingerRecorder;
    auto& fingerReplayer = recorders.AddComponent<Behaviour_ReplayFinger>();
    fingerReplayer._fingers = state_->fingers;
    state_->fingerReplayer = fingerReplayer;
    Object& ghost = engine.CreateObject("Ghost");
    ghost.transform().SetLocalScale({0.7f, 0.5f, 0.7f});
    Draw(ghost, PrimitiveType::Capsule, kGhost);
    auto& playback = ghost.AddComponent<Behaviour_TransformPlayback>();
    playback._transformData = state_->path;
    playback._targetTransform = ghost;
    // The ghost keeps the scale set above, the same as a customer's, whatever was recorded.
    playback._playScale = false;
    state_->playback = playback;
    ghost.SetActive(false);

    Object& screen = engine.CreateObject("Screen");
    auto& canvas = screen.AddComponent<Canvas>();
    canvas.referenceResolution = {1080.0f, 1920.0f};
    // Leaning on the height keeps the panel low on a landscape screen.
    canvas.matchWidthOrHeight = 0.8f;
    screen.AddComponent<RectTransform>().Stretch();
    Object& title = Element(engine, "Title", screen, {0.5f, 1.0f}, {1040.0f, 90.0f}, {0.0f, -80.0f});
    AddText(title, 54, kInk, "Shop floor");
    Object& hint = Element(engine, "Hint", screen, {0.5f, 1.0f}, {1040.0f, 70.0f}, {0.0f, -150.0f});
    AddText(hint, 34, kSoftInk, "Tap the floor to place or remove a target");
    Object& status = Element(engine, "Status", screen, {0.5f, 1.0f}, {1040.0f, 70.0f}, {0.0f, -215.0f});
    Text& statusText = AddText(status, 36, kInk, "");

    auto& panel = screen.AddComponent<ShopPanel>();
    panel.state = state_;
    panel.status = statusText;
    Object& keeperLine = Element(engine, "Keeper Line", screen, {0.5f, 1.0f}, {1040.0f, 60.0f}, {-60.0f, -275.0f});
    panel.keeperLabel = AddText(keeperLine, 34, kSoftInk, "");
    // The camera fits the floor below this line. An element placed lower at the top of the screen
    // would have to take its place here.
    view.above = keeperLine.GetComponent<RectTransform>();
    for (int i = 0; i < static_cast<int>(kKeeperLife); ++i) {
        // The hearts stand in a row at x = 400, 448 and 496, level with the keeper's line, which
        // is moved 60 to the left.
        Object& heart = Element(engine, "Heart", screen, {0.5f, 1.0f}, {40.0f, 40.0f},
                                {400.0f + 48.0f * static_cast<float>(i), -275.0f});
        auto& picture = heart.AddComponent<Image>();
        picture.sprite = "disc";
        picture.color = kHeart;
        picture.raycastTarget = false;
        panel.hearts.emplace_back(picture);
    }

    Object& weightText = Element(engine, "Weight Label", screen, {0.5f, 0.0f}, {1000.0f, 60.0f}, {0.0f, 500.0f});
    panel.weightLabel = AddText(weightText, 36, kInk, "Weight of new targets 10");
    // The upper edge of the panel for the camera. The slider and the buttons all sit lower.
    view.below = weightText.GetComponent<RectTransform>();
    Object& bar = Element(engine, "Weight", screen, {0.5f, 0.0f}, {900.0f, 56.0f}, {0.0f, 430.0f});
    bar.AddComponent<Image>().color = Color{0.25f, 0.25f, 0.30f, 1.0f};
    auto& slider = bar.AddComponent<Slider>();
    slider.SetMinValue(1.0f);
    slider.SetMaxValue(100.0f);
    // Whole steps from 1 to 100, so the casts to int elsewhere lose nothing.
    slider.SetWholeNumbers(true);
    Object& fill = engine.CreateObject("Fill", &bar);
    fill.AddComponent<RectTransform>().Stretch();
    auto& fillImage = fill.AddComponent<Image>();
    fillImage.color = kTarget;
    fillImage.raycastTarget = false;
    slider.SetFillRect(fill.GetComponent<RectTransform>());
    // Set before the listener is added, so Weigh does not run for it. That is why the label above
    // is written with its 10 by hand.
    slider.SetValue(10.0f);
    slider.onValueChanged.AddListener({&panel, &ShopPanel::Weigh});
    state_->weight = slider;

    // Two rows of three: the columns are 360 apart and the buttons 330 wide, which leaves 30
    // between them.
    AddButton(engine, screen, "Drop crate", {0.5f, 0.0f}, {-360.0f, 320.0f}).onClick.AddListener({&panel, &ShopPanel::DropCrate});
    AddButton(engine, screen, "Record 10 s", {0.5f, 0.0f}, {0.0f, 320.0f}).onClick.AddListener({&panel, &ShopPanel::RecordCustomer});
    AddButton(engine, screen, "Play ghost", {0.5f, 0.0f}, {360.0f, 320.0f}).onClick.AddListener({&panel, &ShopPanel::PlayGhost});
    AddButton(engine, screen, "Explode", {0.5f, 0.0f}, {-360.0f, 190.0f}).onClick.AddListener({&panel, &ShopPanel::Explode});
    AddButton(engine, screen, "Record taps", {0.5f, 0.0f}, {0.0f, 190.0f}).onClick.AddListener({&panel, &ShopPanel::RecordFingers});
    AddButton(engine, screen, "Replay taps", {0.5f, 0.0f}, {360.0f, 190.0f}).onClick.AddListener({&panel, &ShopPanel::ReplayFingers});
    Object& recorderText = Element(engine, "Recorder", screen, {0.5f, 0.0f}, {1040.0f, 60.0f}, {0.0f, 90.0f});
    panel.recorderLabel = AddText(recorderText, 32, kSoftInk, "");
}

nlohmann::json ShopFloorDemo::Summary() const
{
    const ShopFloorState& state = *state_;
    int targets = 0;
    // Counts the live targets only, since removed ones stay in the list until the next tap on the
    // floor.
    for (const Handle<Object>& target : state.targets) targets += target && !target->IsPendingDestroy() ? 1 : 0;
    const PathFinder* finder = state.finder.Get();
    nlohmann::json summary = {{"customers", state.customers.size()}, {"served", state.served},
                              {"arrivals", state.arrivals},          {"targets", targets},
                              {"crates", state.crates},              {"scans", finder ? finder->ScanCount() : 0},
                              {"fingerFrames", state.fingers->recordedFingers().size()},
                              {"delivered", state.delivered},        {"explosions", state.explosions}};
    // The coins and the life are left out of the summary, not set to 0, when there is no keeper to
    // ask.
    if (const Object* keeper = state.keeper.Get()) {
        if (const GameManager* game = GameManager::instance.Get(*keeper)) summary["coins"] = static_cast<int>(game->coins);
        if (const auto* life = keeper->GetComponent<Behaviour_GenericLife>()) summary["keeperHp"] = life->HP();
    }
    // The recorded entries appear only once there is a path with at least one step, because its
    // last position is read.
    if (!state.path->transforms.empty() && !state.path->transforms[0].position.empty()) {
        const glm::vec3 end = state.path->transforms[0].position.back();
        summary["recordedSteps"] = state.path->transforms[0].position.size();
        summary["recordedEnd"] = {end.x, end.z};
    }
    // The ghost's object is active only after a first playback, so these entries are missing
    // before that. Its place can be compared with the recorded end to see whether it got there.
    if (const Behaviour_TransformPlayback* playback = state.playback.Get(); playback && playback->object().ActiveSelf()) {
        const glm::vec3 at = playback->transform().Position();
        summary["ghostEnd"] = {at.x, at.z};
        summary["ghostPlaying"] = playback->IsPlaying();
    }
    return summary;
}

void ShopFloorDemo::ScriptFrame(Engine& engine, int frame, int /*cadence*/)
{
    TouchInput& touch = TouchInput::Of(engine);
    const Camera* camera = Camera::Main(engine);
    // Found by its type, and the script then calls the same methods as the buttons do.
    ShopPanel* panel = engine.FindComponentOfType<ShopPanel>();
    if (!camera || !panel) return;
    // Turns a point on the floor into the pixel that shows it and taps there, so the touch comes
    // back through FloorPoint as a finger's would.
    const auto tapFloor = [&](glm::vec3 point) {
        const glm::vec2 pixel(camera->WorldToScreenPoint(point));
        touch.InjectDown(0, pixel);
        touch.InjectUp(0, pixel);
    };
    switch (frame) {
    case 30: tapFloor({-10.0f, 0.0f, 2.0f}); break;
    case 60: tapFloor({10.0f, 0.0f, -4.0f}); break;
    case 90:
        // Goes through the slider, so Weigh also gives the target placed at frame 60 the new
        // weight and size. The one placed at frame 180 then starts with 60.
        if (Slider* weight = state_->weight.Get()) weight->SetValue(60.0f);
        break;
    case 120: panel->DropCrate(); break;
    case 150: panel->RecordFingers(); break;
    case 180: tapFloor({9.0f, 0.0f, 9.0f}); break;
    case 240: panel->RecordCustomer(); break;
    case 300: tapFloor({9.0f, 0.0f, 9.0f}); break;  // recorded: removes the target again
    case 400: panel->DropCrate(); break;
    case 450: panel->Explode(); break;
    // Late enough for the recordings to be over. At 60 frames a second, ten seconds from frames
    // 150 and 240 end at 750 and 840, and during a recording both replay calls would be refused.
    case 900: panel->PlayGhost(); break;
    case 960: panel->ReplayFingers(); break;
    default: break;
    }
}

}  // namespace Zorvikon::Demos
