/*
 * Turns the registered renderers into one list of screen triangles per frame. Install hooks Render
 * to the Draw phase; Render has Build fill the list when there is a main camera, hands it to the
 * backend, then lets the debug lines age. Build sorts the faces before it appends lines, because
 * the list's order alone says what covers what. Geometry is cut at the near plane only, so
 * triangles may reach past the screen's edges.
 */
#include "engine/render/world_view.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/engine.h"
#include "engine/render/debug_lines.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/screen.h"

namespace Zorvikon {
namespace {

constexpr float kDebugLinePixels = 2.0f;

// What the camera does to points, worked out once per frame.
struct Projection {
    glm::mat4 view;
    glm::mat4 projection;
    glm::vec2 screen;
    float nearPlane;
    glm::vec3 eye;

    glm::vec2 ToScreen(glm::vec3 cameraSpace) const
    {
        const glm::vec4 clip = projection * glm::vec4(cameraSpace, 1.0f);
        // Maps -1..1 to 0..screen: on a screen 1920 wide, 0 lands at 960 and 0.5 at 1440. The
        // division by w relies on callers having clipped to the near plane first.
        return {(clip.x / clip.w + 1.0f) * 0.5f * screen.x, (clip.y / clip.w + 1.0f) * 0.5f * screen.y};
    }
    // Screen pixels per world unit at that distance in front of the camera.
    float PixelsPerUnit(float depth) const { return projection[1][1] * 0.5f * screen.y / depth; }
};

// The part of the polygon in front of the near plane (camera space, z forward).
std::vector<glm::vec3> ClipToNear(const std::vector<glm::vec3>& polygon, float nearPlane)
{
    std::vector<glm::vec3> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec3 a = polygon[i];
        const glm::vec3 b = polygon[(i + 1) % polygon.size()];
        const bool aIn = a.z >= nearPlane;
        const bool bIn = b.z >= nearPlane;
        if (aIn) kept.push_back(a);
        // Adds the point where the edge crosses the plane: from z 1 to z 5 with the plane at 2, a
        // quarter of the way along. The ends lie on different sides, so the divisor is not zero. A
        // triangle comes out with no corners, three or four.
        if (aIn != bIn) kept.push_back(a + (b - a) * ((nearPlane - a.z) / (b.z - a.z)));
    }
    return kept;
}

Color Shade(Color color, float light) { return {color.r * light, color.g * light, color.b * light, color.a}; }

// Facing and light are worked out in world space before clipping, so a cut triangle keeps the
// shade of the whole one.
void AddMesh(const MeshRenderer& renderer, const Projection& camera, const WorldView& view, RenderList& list)
{
    const Mesh& mesh = renderer.SourceMesh();
    const glm::mat4 model = renderer.transform().LocalToWorld();
    // A mirroring scale turns the winding, and so the normals, inside out.
    const float turn = glm::determinant(glm::mat3(model)) < 0.0f ? -1.0f : 1.0f;
    std::vector<glm::vec3> world;
    renderer.DrawnVertices(world);
    for (glm::vec3& vertex : world) vertex = glm::vec3(model * glm::vec4(vertex, 1.0f));
    for (const auto& triangle : mesh.triangles) {
        // Custom meshes and DrawnVertices overrides may supply fewer vertices than the triangles
        // refer to.
        if (triangle[0] >= world.size() || triangle[1] >= world.size() || triangle[2] >= world.size()) continue;
        const glm::vec3 a = world[triangle[0]];
        const glm::vec3 b = world[triangle[1]];
        const glm::vec3 c = world[triangle[2]];
        const glm::vec3 cross = glm::cross(b - a, c - a) * turn;
        const float area = glm::length(cross);
        // Written as a negation so that a NaN is skipped along with flat triangles; the normal
        // divides by this length.
        if (!(area > 0.0f)) continue;
        const glm::vec3 normal = cross / area;
        if (glm::dot(normal, camera.eye - a) <= 0.0f) continue;
        std::vector<glm::vec3> polygon = {glm::vec3(camera.view * glm::vec4(a, 1.0f)),
                                          glm::vec3(camera.view * glm::vec4(b, 1.0f)),
                                          glm::vec3(camera.view * glm::vec4(c, 1.0f))};
        // Taken before clipping, so all pieces of a cut triangle sort at one depth.
        const float depth = (polygon[0].z + polygon[1].z + polygon[2].z) / 3.0f;
        polygon = ClipToNear(polygon, camera.nearPlane);
        if (polygon.size() < 3) continue;
        // Ambient is the floor and the light fills the rest: ambient 0.3 and a cosine of 0.5 give
        // 0.65, and a face turned away stays at 0.3. The light direction is the way light travels,
        // hence the minus.
        const float lit = view.ambient + (1.0f - view.ambient) * std::max(0.0f, glm::dot(normal, -view.lightDirection));
        const Color color = Shade(renderer.material.color, lit);
        // A fan around the first corner: four corners make two triangles.
        for (std::size_t i = 1; i + 1 < polygon.size(); ++i)
            list.triangles.push_back(
                {{camera.ToScreen(polygon[0]), camera.ToScreen(polygon[i]), camera.ToScreen(polygon[i + 1])}, color, depth,
                 renderer.sortingOrder});
    }
}

// A segment as a band `pixels(depth)` wide across the screen.
template <class Width>
void AddSegment(glm::vec3 from, glm::vec3 to, Color color, Width pixels, const Projection& camera, RenderList& list)
{
    glm::vec3 a = glm::vec3(camera.view * glm::vec4(from, 1.0f));
    glm::vec3 b = glm::vec3(camera.view * glm::vec4(to, 1.0f));
    // Past this check at most one end is behind the plane, so only one of the moves below applies
    // and its divisor is not zero.
    if (a.z < camera.nearPlane && b.z < camera.nearPlane) return;
    if (a.z < camera.nearPlane) a = a + (b - a) * ((camera.nearPlane - a.z) / (b.z - a.z));
    if (b.z < camera.nearPlane) b = b + (a - b) * ((camera.nearPlane - b.z) / (a.z - b.z));
    const glm::vec2 sa = camera.ToScreen(a);
    const glm::vec2 sb = camera.ToScreen(b);
    const glm::vec2 along = sb - sa;
    const float length = glm::length(along);
    if (!(length > 0.0f)) return;
    const glm::vec2 across = glm::vec2(-along.y, along.x) / length;
    // Each end takes half the width at its own depth to either side, so a line with a world width
    // tapers as it recedes.
    const glm::vec2 wa = across * (pixels(a.z) * 0.5f);
    const glm::vec2 wb = across * (pixels(b.z) * 0.5f);
    list.triangles.push_back({{sa - wa, sb - wb, sb + wb}, color, 0.0f});
    list.triangles.push_back({{sa - wa, sb + wb, sa + wa}, color, 0.0f});
}

}  // namespace

WorldView& WorldView::Of(Engine& engine)
{
    WorldView& view = engine.RunState<WorldView>();
    view.engine_ = &engine;
    return view;
}

void WorldView::Install(Engine& engine)
{
    WorldView& view = Of(engine);
    // A second handler would render and age the debug lines twice a frame.
    if (view.installed_) return;
    view.installed_ = true;
    engine.AddPhaseHandler(FramePhase::Draw, [&view] { view.Render(); });
}

void WorldView::Render()
{
    lastFrame_.Clear();
    lastFrame_.screenSize = Screen::Of(*engine_).Size();
    // Without a main camera the backend still gets a list, empty but with the current screen size.
    if (const Camera* camera = Camera::Main(*engine_)) Build(*camera, lastFrame_.screenSize, lastFrame_);
    Backend().Draw(lastFrame_);
    // Must come after Build: it erases lines whose time is up, among them the zero-second ones
    // this frame has to show.
    DebugLines::Of(*engine_).AfterDraw(engine_->time().GameTime());
}

// Does not mark debug lines as shown, so building a list for another camera or size uses none of
// them up.
void WorldView::Build(const Camera& camera, glm::vec2 screenSize, RenderList& list) const
{
    list.Clear();
    list.screenSize = screenSize;
    // The lower limit keeps the depths that PixelsPerUnit divides by above zero, even for a near
    // plane of 0.
    Projection projection{camera.WorldToCameraMatrix(), camera.ProjectionMatrix(), screenSize,
                          std::max(camera.nearClipPlane, 1e-6f), camera.transform().Position()};
    for (const MeshRenderer* renderer : meshes_) AddMesh(*renderer, projection, *this, list);
    // Depths 5 and 9 in order 0 and depth 20 in order 1 come out as 9, 5, 20. The stable sort
    // keeps ties in the order they were added, so they do not swap between frames.
    std::stable_sort(list.triangles.begin(), list.triangles.end(), [](const RenderTriangle& a, const RenderTriangle& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.depth > b.depth;
    });
    // Read before the first line is added, as it marks where the faces end.
    list.faceCount = list.triangles.size();
    for (const LineRenderer* line : lines_) {
        const std::vector<glm::vec3> points = line->WorldPoints();
        const auto pixels = [&](float depth) { return line->width * projection.PixelsPerUnit(depth); };
        for (std::size_t i = 1; i < points.size(); ++i)
            AddSegment(points[i - 1], points[i], line->color, pixels, projection, list);
    }
    if (!drawDebugLines || !engine_) return;
    const double now = engine_->time().GameTime();
    for (const DebugLines::Line& line : DebugLines::Of(*engine_).Lines())
        if (DebugLines::Shows(line, now))
            AddSegment(line.from, line.to, line.color, [](float) { return kDebugLinePixels; }, projection, list);
}

}  // namespace Zorvikon
