// The 3D world's figures: a ray and an overlap through N colliders, the sync a moved
// collider costs, and the world view's frame of N boxes.
//   Raycast/N: the closest hit of a ray across a square of N boxes, beside a plain loop
//     testing the ray against every box's slabs (no acceleration) in the same run;
//   RaycastAfterAMove/N: the same ray with one box moved before each, so every query syncs it;
//   OverlapSphere/N: the fixed-capacity overlap (one answer, as IsPositionInCollider asks),
//     beside the allocating form in the same run;
//   WorldViewBuild/N: projecting, shading and sorting N boxes under a tilted camera.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/camera/camera.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_view.h"

namespace {

using namespace Zorvikon;
using Stopwatch = std::chrono::steady_clock;

double Seconds(Stopwatch::duration elapsed) { return std::chrono::duration<double>(elapsed).count(); }

// N unit boxes on a square grid two units apart, in the x-z plane.
std::vector<Object*> Boxes(Engine& engine, int count)
{
    std::vector<Object*> boxes;
    const int side = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
    for (int i = 0; i < count; ++i) {
        Object& box = engine.CreateObject("box");
        box.transform().SetPosition({2.0f * static_cast<float>(i % side), 0.0f, 2.0f * static_cast<float>(i / side)});
        box.AddComponent<BoxCollider>();
        boxes.push_back(&box);
    }
    return boxes;
}

// Distance along the ray to the unit box at `centre`, or infinity.
float SlabDistance(const Ray& ray, glm::vec3 centre)
{
    float near = 0.0f;
    float far = kUnlimited;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = (centre[axis] - 0.5f - ray.origin[axis]) / ray.direction[axis];
        const float high = (centre[axis] + 0.5f - ray.origin[axis]) / ray.direction[axis];
        near = std::max(near, std::min(low, high));
        far = std::min(far, std::max(low, high));
    }
    return near <= far ? near : kUnlimited;
}

// Across the square, low enough to pass through one row of boxes.
Ray AcrossTheSquare() { return Ray({-3.0f, 0.0f, 0.3f}, {1.0f, 0.0f, 0.05f}); }

void Raycast(benchmark::State& state)
{
    Log::SetPrintLevel(LogLevel::Error);
    Engine engine;
    std::vector<Object*> boxes = Boxes(engine, static_cast<int>(state.range(0)));
    PhysicsWorld& world = PhysicsWorld::Of(engine);
    const Ray ray = AcrossTheSquare();
    RaycastHit hit;
    world.Raycast(ray, hit);
    Stopwatch::time_point start = Stopwatch::now();
    for (auto _ : state) benchmark::DoNotOptimize(world.Raycast(ray, hit));
    const double worldSeconds = Seconds(Stopwatch::now() - start);
    std::vector<glm::vec3> centres;
    for (Object* box : boxes) centres.push_back(box->transform().Position());
    start = Stopwatch::now();
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) {
        float closest = kUnlimited;
        for (glm::vec3 centre : centres) closest = std::min(closest, SlabDistance(ray, centre));
        benchmark::DoNotOptimize(closest);
    }
    const double loopSeconds = Seconds(Stopwatch::now() - start);
    const double queries = static_cast<double>(state.iterations());
    state.counters["ray_us"] = worldSeconds * 1e6 / queries;
    state.counters["ratio_to_plain_loop"] = worldSeconds / loopSeconds;
}

void RaycastAfterAMove(benchmark::State& state)
{
    Log::SetPrintLevel(LogLevel::Error);
    Engine engine;
    std::vector<Object*> boxes = Boxes(engine, static_cast<int>(state.range(0)));
    PhysicsWorld& world = PhysicsWorld::Of(engine);
    const Ray ray = AcrossTheSquare();
    RaycastHit hit;
    Transform& moved = boxes.back()->transform();
    float lift = 0.0f;
    for (auto _ : state) {
        lift = lift > 0.5f ? 0.0f : lift + 0.01f;
        moved.SetLocalPosition({moved.LocalPosition().x, lift, moved.LocalPosition().z});
        benchmark::DoNotOptimize(world.Raycast(ray, hit));
    }
}

void OverlapSphere(benchmark::State& state)
{
    Log::SetPrintLevel(LogLevel::Error);
    Engine engine;
    Boxes(engine, static_cast<int>(state.range(0)));
    PhysicsWorld& world = PhysicsWorld::Of(engine);
    std::array<Collider*, 1> one{};
    const glm::vec3 centre{2.0f, 0.0f, 2.0f};
    world.OverlapSphereNonAlloc(centre, 1.5f, one);
    Stopwatch::time_point start = Stopwatch::now();
    for (auto _ : state) benchmark::DoNotOptimize(world.OverlapSphereNonAlloc(centre, 1.5f, one));
    const double fixedSeconds = Seconds(Stopwatch::now() - start);
    start = Stopwatch::now();
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i)
        benchmark::DoNotOptimize(world.OverlapSphere(centre, 1.5f));
    const double allocatingSeconds = Seconds(Stopwatch::now() - start);
    state.counters["overlap_us"] = fixedSeconds * 1e6 / static_cast<double>(state.iterations());
    state.counters["ratio_to_allocating"] = fixedSeconds / allocatingSeconds;
}

void WorldViewBuild(benchmark::State& state)
{
    Log::SetPrintLevel(LogLevel::Error);
    Engine engine;
    std::vector<Object*> boxes = Boxes(engine, static_cast<int>(state.range(0)));
    for (Object* box : boxes) box->AddComponent<MeshRenderer>();
    Object& eye = engine.CreateObject("camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({10.0f, 25.0f, -20.0f});
    eye.transform().SetRotation(glm::angleAxis(glm::radians(50.0f), glm::vec3(1, 0, 0)));
    const Camera& camera = eye.AddComponent<Camera>();
    const WorldView& view = WorldView::Of(engine);
    RenderList list;
    for (auto _ : state) {
        view.Build(camera, {1080.0f, 1920.0f}, list);
        benchmark::DoNotOptimize(list.triangles.data());
    }
    state.counters["faces"] = static_cast<double>(list.faceCount);
}

BENCHMARK(Raycast)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(RaycastAfterAMove)->Arg(100)->Arg(1000);
BENCHMARK(OverlapSphere)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(WorldViewBuild)->Arg(100)->Arg(1000);

}  // namespace
