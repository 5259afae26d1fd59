// Navigation's figures on a 100 x 100 grid with a fifth of its nodes blocked:
//   GridPathQuery: one A* search between two random walkable nodes, beside a plain
//     breadth-first search over the same eight neighbours for the same pairs in the same
//     run (which finds fewest steps, not shortest length, and looks at every node nearer
//     than the goal);
//   AgentsRepathing/N: one engine frame of N path agents whose destinations jump every
//     frame, so each one searches a new path every frame, beside the same frame with the
//     agents standing still.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/navigation/grid_graph.h"
#include "engine/navigation/grid_path_search.h"
#include "engine/navigation/path_agent.h"
#include "engine/navigation/path_finder.h"
#include "engine/physics/collider.h"
#include "engine/random.h"

namespace {

using namespace Zorvikon;
using Stopwatch = std::chrono::steady_clock;

// Times path searches in two settings, each against a cheaper baseline that repeats the same
// number of iterations after the measured loop. GridPathQuery runs A* over a fixed list of node
// pairs, then sends the same list through BreadthFirst. AgentsRepathing ticks a Crowd whose agents
// keep getting new destinations, then ticks the same crowd with the destinations cleared. The
// random seeds are fixed, so the layout and the queries don't change between the two halves.
constexpr int kSide = 100;
constexpr float kBlockedShare = 0.2f;

double Seconds(Stopwatch::duration elapsed) { return std::chrono::duration<double>(elapsed).count(); }

GridGraph ScatteredGrid()
{
    GridGraph graph(kSide, kSide, 1.0f);
    Random random(42);
    for (std::size_t i = 0; i < graph.NodeCount(); ++i)
        if (random.Value() < kBlockedShare) graph.SetWalkable(graph.NodeAt(i), false);
    return graph;
}

// Draws nodes until one is walkable, so a graph with no walkable node would never return. The two
// ends of a pair may be the same node, or have no path between them.
std::vector<std::pair<glm::ivec2, glm::ivec2>> WalkablePairs(const GridGraph& graph, int count)
{
    Random random(7);
    const auto walkable = [&] {
        for (;;) {
            const glm::ivec2 node(random.Range(0, kSide), random.Range(0, kSide));
            if (graph.IsWalkable(node)) return node;
        }
    };
    std::vector<std::pair<glm::ivec2, glm::ivec2>> pairs;
    for (int i = 0; i < count; ++i) pairs.emplace_back(walkable(), walkable());
    return pairs;
}

// Fewest steps over the same moves A* takes; the number of steps, or -1.
int BreadthFirst(const GridGraph& graph, glm::ivec2 start, glm::ivec2 goal, std::vector<int>& steps,
                 std::deque<std::uint32_t>& open)
{
    // The step count doubles as the visited mark: -1 means not reached yet. The caller passes in
    // both containers so that their memory can be reused from query to query.
    steps.assign(graph.NodeCount(), -1);
    open.clear();
    steps[graph.IndexOf(start)] = 0;
    open.push_back(static_cast<std::uint32_t>(graph.IndexOf(start)));
    const std::size_t goalIndex = graph.IndexOf(goal);
    while (!open.empty()) {
        const std::uint32_t current = open.front();
        open.pop_front();
        // Nodes leave the queue in order of their step count, so the first time the goal comes out
        // its count is the smallest. A start equal to the goal returns 0.
        if (current == goalIndex) return steps[current];
        const glm::ivec2 at = graph.NodeAt(current);
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx) {
                const glm::ivec2 next = at + glm::ivec2(dx, dz);
                // From (0, 0) this also asks about (-1, -1), so IsWalkable has to answer false off
                // the grid before IndexOf is reached.
                if ((dx == 0 && dz == 0) || !graph.IsWalkable(next)) continue;
                // A diagonal move may not cut a corner: from (4, 4) to (5, 5), both (5, 4) and (4,
                // 5) must be walkable.
                if (dx != 0 && dz != 0 &&
                    (!graph.IsWalkable(glm::ivec2(at.x + dx, at.y)) || !graph.IsWalkable(glm::ivec2(at.x, at.y + dz))))
                    continue;
                // Marking a node when it is queued, not when it is taken out, keeps it from
                // entering the queue twice.
                int& reached = steps[graph.IndexOf(next)];
                if (reached >= 0) continue;
                reached = steps[current] + 1;
                open.push_back(static_cast<std::uint32_t>(graph.IndexOf(next)));
            }
    }
    return -1;
}

void GridPathQuery(benchmark::State& state)
{
    const GridGraph graph = ScatteredGrid();
    const auto pairs = WalkablePairs(graph, 256);
    GridPathSearch search;
    std::size_t next = 0;
    std::size_t expanded = 0;
    Stopwatch::time_point start = Stopwatch::now();
    for (auto _ : state) {
        const auto& [from, to] = pairs[next++ % pairs.size()];
        benchmark::DoNotOptimize(search.Find(graph, from, to));
        expanded += search.LastExpanded();
    }
    const double astarSeconds = Seconds(Stopwatch::now() - start);

    std::vector<int> steps;
    std::deque<std::uint32_t> open;
    // Starting over at the first pair gives the breadth-first search the same queries in the same
    // order.
    next = 0;
    start = Stopwatch::now();
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) {
        const auto& [from, to] = pairs[next++ % pairs.size()];
        benchmark::DoNotOptimize(BreadthFirst(graph, from, to, steps, open));
    }
    const double bfsSeconds = Seconds(Stopwatch::now() - start);

    const auto iterations = static_cast<double>(state.iterations());
    state.counters["astar_queries_per_s"] = iterations / astarSeconds;
    state.counters["bfs_queries_per_s"] = iterations / bfsSeconds;
    // Below 1 A* is the quicker one: 0.25 means it took a quarter of the breadth-first time.
    state.counters["ratio_to_bfs"] = astarSeconds / bfsSeconds;
    state.counters["astar_expanded"] = static_cast<double>(expanded) / iterations;
}
BENCHMARK(GridPathQuery);

// A scene of `count` agents on a kSide grid, with crates standing on about a fifth of it
// (in clusters of one node).
struct Crowd {
    explicit Crowd(int count)
    {
        finder = &engine.CreateObject("Path Finder").AddComponent<PathFinder>();
        finder->width = kSide;
        finder->depth = kSide;
        // Has to name the layer the crates are put on below, or the scan would not take them for
        // obstacles.
        finder->obstacleLayers = LayerMask::Of({3});
        Random random(42);
        for (int z = 0; z < kSide; ++z)
            for (int x = 0; x < kSide; ++x) {
                if (random.Value() >= kBlockedShare) continue;
                Object& crate = engine.CreateObject("crate");
                crate.SetLayer(3);
                crate.transform().SetPosition(finder->Graph().PositionOf({x, z}) + glm::vec3(0, 1, 0));
                crate.AddComponent<BoxCollider>();
            }
        // The scan comes after the crates, which it has to find, and before the walkers, whose
        // places are picked by asking the graph what is walkable.
        finder->Scan();
        for (int i = 0; i < count; ++i) {
            Object& walker = engine.CreateObject("walker");
            walker.transform().SetPosition(Walkable(*finder, random));
            agents.push_back(&walker.AddComponent<PathAgent>());
        }
    }

    static glm::vec3 Walkable(PathFinder& finder, Random& random)
    {
        for (;;) {
            const glm::ivec2 node(random.Range(0, kSide), random.Range(0, kSide));
            if (finder.Graph().IsWalkable(node)) return finder.Graph().PositionOf(node);
        }
    }

    Engine engine;
    PathFinder* finder = nullptr;
    std::vector<PathAgent*> agents;
};

void AgentsRepathing(benchmark::State& state)
{
    Log::SetPrintLevel(LogLevel::Error);
    Crowd crowd(static_cast<int>(state.range(0)));
    Random random(3);
    std::vector<glm::vec3> destinations;
    for (int i = 0; i < 64; ++i) destinations.push_back(Crowd::Walkable(*crowd.finder, random));
    // One frame before the clock starts keeps the first tick's work out of the figures.
    crowd.engine.Tick(1.0f / 60.0f);
    std::size_t next = 0;
    const auto frame = [&] {
        // The counter runs on across agents and frames. With 200 agents and 64 destinations, the
        // first agent gets number 0, then 200 % 64 = 8, then 16, so its goal moves each frame. A
        // crowd that is a multiple of 64 would give each agent the same destination every time.
        for (PathAgent* agent : crowd.agents) agent->SetDestination(destinations[next++ % destinations.size()]);
        crowd.engine.Tick(1.0f / 60.0f);
    };
    Stopwatch::time_point start = Stopwatch::now();
    for (auto _ : state) frame();
    const double repathSeconds = Seconds(Stopwatch::now() - start);

    // The agents stay where the measured frames left them, so the second loop pays for the same
    // crowd without the searches.
    for (PathAgent* agent : crowd.agents) agent->ClearDestination();
    start = Stopwatch::now();
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) crowd.engine.Tick(1.0f / 60.0f);
    const double standingSeconds = Seconds(Stopwatch::now() - start);

    const auto iterations = static_cast<double>(state.iterations());
    state.counters["frame_ms"] = repathSeconds / iterations * 1e3;
    state.counters["standing_frame_ms"] = standingSeconds / iterations * 1e3;
    state.counters["ratio_to_standing"] = repathSeconds / standingSeconds;
}
BENCHMARK(AgentsRepathing)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
