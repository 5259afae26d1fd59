// The plaza's exhibits, built by code: meshes, their effects, and the small parts that turn
// an effect's values into something to see.
#include "demos/effects_exhibits.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/look_rotation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "visuals/behaviour_control_liquid_shader_wobble.h"
#include "visuals/behaviour_expression_changer.h"
#include "visuals/behaviour_ghost_trail.h"
#include "visuals/behaviour_material_color_tween.h"
#include "visuals/behaviour_material_offset_move.h"

namespace Zorvikon::Demos {
namespace {

constexpr Color kSkin{0.98f, 0.80f, 0.62f, 1.0f};
constexpr Color kInk{0.16f, 0.12f, 0.14f, 1.0f};
// Used for both the first delay and the repeat, so the starting face is held as long as the
// others.
constexpr float kSecondsPerExpression = 2.5f;
// Expressions in the order the face shows them; "Default" is the changer's own.
constexpr const char* kExpressions[] = {"Default", "Happy", "Angry", "Surprised"};

// An empty child that only marks a place. The builders hang it on an exhibit's unscaled root, so
// the position is in world-sized units and is not stretched by a part's scale.
Object& Tag(Engine& engine, Object& parent, glm::vec3 position)
{
    Object& tag = engine.CreateObject("Tag", &parent);
    tag.transform().SetLocalPosition(position);
    return tag;
}

// ---- the face ------------------------------------------------------------------------------

// A mouth as a ribbon of quads across x facing -z, with its shapes: "Smile" lifts the corners,
// "Frown" drops them, "Open" drops the lower lip in the middle.
std::shared_ptr<const Mesh> MouthMesh()
{
    // Ten segments need eleven columns of vertices, hence the `<=` in the loop: 22 vertices and 20
    // triangles in all.
    constexpr int kSegments = 10;
    constexpr float kHalfHeight = 0.05f;
    auto mesh = std::make_shared<Mesh>();
    BlendShape smile{"Smile", {}};
    BlendShape frown{"Frown", {}};
    BlendShape open{"Open", {}};
    for (int i = 0; i <= kSegments; ++i) {
        const float x = -0.5f + static_cast<float>(i) / kSegments;
        // The parabola 4x² weights each shape along the mouth: x = -0.5 gives 1, x = -0.25 gives
        // 0.25 and x = 0 gives 0.
        const float edge = 4.0f * x * x;  // 0 in the middle, 1 at the corners
        // The upper vertex goes in before the lower one, which the triangle indices below rely on.
        // Each shape gets one delta per vertex in the same pass, so its list stays parallel to the
        // vertices.
        for (const float y : {kHalfHeight, -kHalfHeight}) {
            mesh->vertices.push_back({x, y, 0.0f});
            smile.deltas.push_back({0.0f, 0.28f * edge, 0.0f});
            // The middle rises by 0.16 while the corners drop by 0.12, which bends the ribbon
            // downwards without moving the whole mouth far.
            frown.deltas.push_back({0.0f, 0.28f * (1.0f - edge) - 0.12f, 0.0f});
            // Both lips move apart in the middle, the upper by 0.06 and the lower by 0.38, and the
            // corners stay joined where the weight falls to 0.
            open.deltas.push_back({0.0f, y > 0.0f ? 0.06f * (1.0f - edge) : -0.38f * (1.0f - edge), 0.0f});
        }
    }
    for (std::uint32_t i = 0; i < kSegments; ++i) {
        // Column i owns vertices 2i and 2i + 1. For i = 3 the quad uses 6 and 7 on the left, 8 and
        // 9 on the right.
        const std::uint32_t top = 2 * i, bottom = 2 * i + 1, nextTop = 2 * i + 2, nextBottom = 2 * i + 3;
        // Both triangles are wound so that their normals point to -z, the side the face looks
        // towards; swapping two indices would turn that half of the quad away.
        mesh->triangles.push_back({top, nextTop, bottom});
        mesh->triangles.push_back({nextTop, nextBottom, bottom});
    }
    mesh->blendShapes = {smile, frown, open};
    mesh->RecalculateBounds();
    return mesh;
}

// A pair of brows, each a thin box tilted by `tilt` degrees (inner ends down when positive).
Object& Brows(Engine& engine, Object& face, const std::string& name, float height, float tilt)
{
    // The pair hangs under one parent, so switching that object on or off shows or hides both
    // brows together.
    Object& brows = engine.CreateObject(name, &face);
    for (const float side : {-1.0f, 1.0f}) {
        MeshRenderer& brow = Part(engine, name + (side < 0 ? " L" : " R"), &brows, PrimitiveType::Box,
                                  {side * 0.22f, height, -0.43f}, {0.26f, 0.05f, 0.05f}, kInk);
        // Multiplying by the side mirrors the tilt: 24 turns the left brow by -24 degrees and the
        // right by 24, so both inner ends go down.
        brow.transform().SetLocalRotation(glm::angleAxis(glm::radians(tilt * side), glm::vec3(0, 0, 1)));
    }
    return brows;
}

// ---- the crates ----------------------------------------------------------------------------

// Stripes on the belt, placed by the belt's texture offset, so the belt runs as its
// offset scrolls.
class BeltStripes : public Component {
public:
    Handle<MeshRenderer> belt;
    std::vector<Handle<Object>> stripes;
    float length = 1.0f;

protected:
    void OnFrame() override
    {
        const MeshRenderer* source = belt.Get();
        if (!source || stripes.empty()) return;
        // The offset counts belt lengths, so a change of 0.05 on a belt 6 long moves the stripes
        // by 0.3.
        const float offset = source->material.GetTextureOffset("_MainTex").x;
        const float spacing = length / static_cast<float>(stripes.size());
        for (std::size_t i = 0; i < stripes.size(); ++i) {
            Object* stripe = stripes[i].Get();
            // A lost stripe leaves its slot empty; the others keep their index and therefore their
            // spacing.
            if (!stripe) continue;
            // With 12 stripes on a length of 6 the spacing is 0.5. At offset 0.25, stripe 11 comes
            // to 5.5 + 1.5 = 7, wraps to 1 and lands at x = -2.
            const float along = std::fmod(static_cast<float>(i) * spacing + offset * length, length);
            glm::vec3 position = stripe->transform().LocalPosition();
            // fmod keeps the sign of its first argument, so a belt scrolling backwards gives a
            // negative remainder. One added length is enough, as the remainder is always shorter
            // than the belt. The last term centres the run on the belt's middle.
            position.x = (along < 0.0f ? along + length : along) - length * 0.5f;
            stripe->transform().SetLocalPosition(position);
        }
    }
};

// ---- the bottle ----------------------------------------------------------------------------

// The liquid inside the bottle: a box whose top face tilts by the bottle's "_WobbleX" and
// "_WobbleZ", rebuilt each frame from them.
class LiquidLook : public Component {
public:
    Handle<MeshRenderer> glass;
    float fill = 0.55f;      // of the glass's height
    float tiltScale = 6.0f;  // surface rise across the glass per unit of wobble

protected:
    void OnFrame() override
    {
        const MeshRenderer* source = glass.Get();
        // The liquid's own renderer sits on this object, while the wobble is read from the glass's
        // material. If either is missing, the last mesh stays as it was.
        MeshRenderer* liquid = GetComponent<MeshRenderer>();
        if (!source || !liquid) return;
        const float wobbleX = source->material.GetFloat("_WobbleX");
        const float wobbleZ = source->material.GetFloat("_WobbleZ");
        // Starts from a fresh copy of the box each frame, so tilts never add up and the shared
        // primitive is left unchanged.
        auto mesh = std::make_shared<Mesh>(PrimitiveMesh(PrimitiveType::Box));
        for (glm::vec3& vertex : mesh->vertices)
            if (vertex.y > 0.0f) {
                // At rest a fill of 0.55 puts the surface at 0.05 in the box's own units. A
                // _WobbleX of 0.04 raises the edge at x = 0.5 by 0.5 * 0.04 * 6 = 0.12, to 0.17,
                // and lowers the opposite edge to -0.07.
                const float surface = fill - 0.5f + (vertex.x * wobbleX + vertex.z * wobbleZ) * tiltScale;
                // The lower limit keeps the surface just above the bottom face at -0.5, so a
                // strong tilt cannot turn the box inside out; the upper one keeps it within the
                // box.
                vertex.y = std::clamp(surface, -0.48f, 0.5f);
            }
        mesh->RecalculateBounds();
        liquid->customMesh = std::move(mesh);
    }
};

// ---- the walker ----------------------------------------------------------------------------

void Append(Mesh& into, const Mesh& part, const glm::mat4& place)
{
    // Taken before any vertex is added, since the part's indices count from 0. If 8 vertices are
    // already there, its triangle {0, 1, 2} becomes {8, 9, 10}.
    const auto first = static_cast<std::uint32_t>(into.vertices.size());
    for (const glm::vec3& vertex : part.vertices) into.vertices.push_back(glm::vec3(place * glm::vec4(vertex, 1.0f)));
    for (const auto& triangle : part.triangles)
        into.triangles.push_back({first + triangle[0], first + triangle[1], first + triangle[2]});
}

// Walks its object round a circle. The figure is one mesh, rebuilt each frame with its
// legs and arms swung, so a still copy of it keeps the stride it was taken in.
class Stroll : public Component {
public:
    float radius = 1.1f;
    float secondsPerLap = 6.0f;

protected:
    // Treats the starting position as angle 0, the circle's +x end. The centre is fixed in world
    // space from then on, so moving the parent later does not move the path.
    void OnFirstFrame() override { centre_ = transform().Position() - glm::vec3(radius, 0.0f, 0.0f); }

    void OnFrame() override
    {
        // Scaled by the frame time, so a lap takes secondsPerLap at any frame rate; that value
        // must not be 0.
        angle_ += glm::two_pi<float>() * engine().time().DeltaTime() / secondsPerLap;
        transform().SetPosition(centre_ + glm::vec3(std::cos(angle_), 0.0f, std::sin(angle_)) * radius);
        // Facing along the path, the circle's tangent.
        if (auto facing = LookRotation({-std::sin(angle_), 0.0f, std::cos(angle_)})) transform().SetRotation(*facing);
        // Swings 14 times per lap, up to 0.6 radians each way. Tying the swing to the angle keeps
        // the legs in step with the distance walked when the lap time changes. A new mesh is
        // assigned rather than the old one edited, so whoever still holds the old one keeps its
        // pose.
        if (MeshRenderer* look = GetComponent<MeshRenderer>()) look->customMesh = Figure(std::sin(angle_ * 14.0f) * 0.6f);
    }

private:
    static std::shared_ptr<const Mesh> Figure(float swing)
    {
        const Mesh& box = PrimitiveMesh(PrimitiveType::Box);
        auto figure = std::make_shared<Mesh>();
        // Scales first and then moves, so `at` is the block's centre and is not itself scaled.
        const auto block = [](glm::vec3 at, glm::vec3 size) { return glm::scale(glm::translate(glm::mat4(1.0f), at), size); };
        Append(*figure, box, block({0, 1.25f, 0}, {0.55f, 0.8f, 0.35f}));
        Append(*figure, PrimitiveMesh(PrimitiveType::Sphere), block({0, 2.0f, 0}, glm::vec3(0.5f)));
        // Legs from the hips, arms from the shoulders; each side swings against the other.
        const glm::vec3 joints[] = {{-0.14f, 0.85f, 0}, {0.14f, 0.85f, 0}, {-0.36f, 1.6f, 0}, {0.36f, 1.6f, 0}};
        for (int i = 0; i < 4; ++i) {
            const float length = i < 2 ? 0.85f : 0.65f;
            // Arms turn against the leg of their own side and a little less: a swing of 0.6 gives
            // legs of 0.6 and -0.6, arms of -0.48 and 0.48.
            const float turn = (i % 2 == 0 ? swing : -swing) * (i < 2 ? 1.0f : -0.8f);
            const glm::mat4 joint = glm::rotate(glm::translate(glm::mat4(1.0f), joints[i]), turn, glm::vec3(1, 0, 0));
            // The limb is lowered by half its length before the joint turns it, so it pivots at
            // its upper end. A leg of 0.85 from a hip at 0.85 just reaches the ground when
            // straight.
            Append(*figure, box, joint * block({0, -length / 2.0f, 0}, {0.15f, length, 0.15f}));
        }
        figure->RecalculateBounds();
        return figure;
    }

    glm::vec3 centre_{0.0f};
    float angle_ = 0.0f;
};

}  // namespace

// Returns the renderer for further set-up; callers reach the new object through its object().
// Position and scale are relative to the parent, so a scaled parent also scales the part.
MeshRenderer& Part(Engine& engine, const std::string& name, Object* parent, PrimitiveType mesh, glm::vec3 position,
                   glm::vec3 scale, Color color)
{
    Object& part = engine.CreateObject(name, parent);
    part.transform().SetLocalPosition(position);
    part.transform().SetLocalScale(scale);
    auto& renderer = part.AddComponent<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material.color = color;
    return renderer;
}

// ---- FaceDirector --------------------------------------------------------------------------

void FaceDirector::OnFirstFrame()
{
    CallRepeating("Next", kSecondsPerExpression, kSecondsPerExpression, [this] { Next(); });
}

void FaceDirector::Next()
{
    // Wraps round after the last entry: with four expressions, (3 + 1) % 4 leads back to 0.
    shown_ = (shown_ + 1) % static_cast<int>(std::size(kExpressions));
    Show();
}

const char* FaceDirector::Expression() const { return kExpressions[shown_]; }

// Brows and mouth are driven by separate lists in the changer, so both calls are needed or the two
// would show different expressions. Without a changer the face stays as it is, though Expression()
// still reports the new name.
void FaceDirector::Show()
{
    Behaviour_ExpressionChanger* face = changer.Get();
    if (!face) return;
    const std::string name = Expression();
    // The default has its own pair of calls because BuildFace adds no entry named for it to either
    // list.
    if (name == Behaviour_ExpressionChanger::kDefaultExpression) {
        face->ChangeExpressionObjectDefault();
        face->ChangeExpressionBlendShapeDefault();
    } else {
        face->ChangeExpressionObject(name);
        face->ChangeExpressionBlendShape(name);
    }
}

// ---- the builders --------------------------------------------------------------------------

FaceExhibit BuildFace(Engine& engine, glm::vec3 position)
{
    Object& root = engine.CreateObject("Face");
    root.transform().SetPosition(position);
    Part(engine, "Pedestal", &root, PrimitiveType::Box, {0, 0.4f, 0}, {1.4f, 0.8f, 1.4f},
                                  {0.55f, 0.57f, 0.66f, 1});
    Object& head = engine.CreateObject("Head", &root);
    head.transform().SetLocalPosition({0, 1.9f, 0});
    // Everything under the head is in its units, doubled in the scene: a brow height of 0.3 lies
    // 0.6 from the head's centre.
    head.transform().SetLocalScale(glm::vec3(2.0f));
    // Chin up, towards a camera that looks down on the plaza.
    head.transform().SetLocalRotation(glm::angleAxis(glm::radians(35.0f), glm::vec3(1, 0, 0)));
    auto& skin = head.AddComponent<MeshRenderer>();
    skin.mesh = PrimitiveType::Sphere;
    skin.material.color = kSkin;
    for (const float side : {-1.0f, 1.0f})
        Part(engine, side < 0 ? "Eye L" : "Eye R", &head, PrimitiveType::Sphere, {side * 0.2f, 0.1f, -0.44f},
             glm::vec3(0.11f), kInk);

    Object& mouth = engine.CreateObject("Mouth", &head);
    mouth.transform().SetLocalPosition({0, -0.18f, -0.5f});
    mouth.transform().SetLocalScale({0.45f, 0.45f, 0.45f});
    auto& lips = mouth.AddComponent<SkinnedMeshRenderer>();
    // Set before the loop below asks the renderer for shape indices by name, as those names come
    // from this mesh.
    lips.customMesh = MouthMesh();
    lips.material.color = {0.72f, 0.20f, 0.28f, 1};

    auto& changer = root.AddComponent<Behaviour_ExpressionChanger>();
    changer._changeMaterialColor = true;
    changer._materialColorAnimDuration = 0.4f;
    changer._blenshapeAnimAnimDuration = 0.35f;
    changer._characterDefaultRenderer = skin;
    changer._meshToChangeMaterial = lips;
    changer._headSkinnedMeshs = {lips};
    changer._defaultExpression = Brows(engine, head, "Brows Default", 0.3f, 0.0f);
    struct Look {
        const char* name;
        float browHeight, browTilt;
        const char* shape;
        Color skin, lips;
    };
    // These names must match kExpressions, since Show passes one of those on to the changer.
    const Look looks[] = {{"Happy", 0.34f, -12.0f, "Smile", {1.0f, 0.78f, 0.58f, 1}, {0.85f, 0.25f, 0.32f, 1}},
                          {"Angry", 0.27f, 24.0f, "Frown", {0.96f, 0.52f, 0.44f, 1}, {0.45f, 0.10f, 0.14f, 1}},
                          {"Surprised", 0.4f, -4.0f, "Open", {0.98f, 0.86f, 0.74f, 1}, {0.30f, 0.08f, 0.12f, 1}}};
    for (const Look& look : looks) {
        Object& brows = Brows(engine, head, std::string("Brows ") + look.name, look.browHeight, look.browTilt);
        // Only the default brows stay active, otherwise four pairs would overlap when the scene
        // starts.
        brows.SetActive(false);
        changer._expressionsObject.emplace_back(look.name, &brows, nullptr, look.skin);
        changer._expressionsBlendShape.emplace_back(look.name, lips.GetBlendShapeIndex(look.shape), look.lips);
    }

    FaceExhibit exhibit;
    exhibit.root = &root;
    // Hung on the root, so the head's tilt and scale do not move the tag.
    exhibit.tag = &Tag(engine, root, {0, 3.2f, 0});
    exhibit.director = &root.AddComponent<FaceDirector>();
    exhibit.director->changer = changer;
    return exhibit;
}

Exhibit BuildCrates(Engine& engine, glm::vec3 centre)
{
    constexpr float kBeltLength = 6.0f;
    constexpr int kStripes = 12;
    Object& root = engine.CreateObject("Crates");
    root.transform().SetPosition(centre);
    MeshRenderer& belt = Part(engine, "Belt", &root, PrimitiveType::Box, {0, 0.15f, 0}, {kBeltLength, 0.3f, 1.4f},
                              {0.22f, 0.23f, 0.28f, 1});
    auto& scroll = belt.object().AddComponent<Behaviour_MaterialOffsetMove>();
    scroll.speed = 0.05f;
    scroll.directions = {1.0f, 0.0f};
    // Sits on the root with the stripes as its siblings under it; as children of the belt they
    // would be stretched by the belt's scale.
    auto& stripes = root.AddComponent<BeltStripes>();
    stripes.belt = belt;
    stripes.length = kBeltLength;
    // All stripes are created at x = 0 and spread out by BeltStripes in its first frame. At height
    // 0.31 and 0.02 thick, they rest on the belt's top at 0.3.
    for (int i = 0; i < kStripes; ++i)
        stripes.stripes.emplace_back(Part(engine, "Stripe " + std::to_string(i), &root, PrimitiveType::Box,
                                          {0, 0.31f, 0}, {0.12f, 0.02f, 1.3f}, {0.95f, 0.80f, 0.25f, 1})
                                         .object());

    // Each crate cycles its own way: in order and again, in order once, or at random.
    const std::vector<Color> warm = {{0.95f, 0.36f, 0.30f, 1}, {0.98f, 0.65f, 0.25f, 1}, {0.97f, 0.88f, 0.35f, 1}};
    const std::vector<Color> cool = {{0.30f, 0.70f, 0.95f, 1}, {0.45f, 0.48f, 0.95f, 1}, {0.30f, 0.85f, 0.65f, 1}};
    // Points to the local colour lists, so a Way is only usable inside this function; each crate
    // is given the list's contents instead.
    struct Way {
        bool loop, randomize;
        const std::vector<Color>* colours;
    };
    const Way ways[] = {{true, false, &warm}, {false, false, &cool}, {false, true, &warm}, {true, false, &cool},
                        {false, true, &cool}};
    // The count must equal the number of ways. Centres run from -2.2 to 2.2 in steps of 1.1,
    // leaving gaps of 0.3 between crates 0.8 wide.
    for (int i = 0; i < 5; ++i) {
        MeshRenderer& crate = Part(engine, "Crate " + std::to_string(i), &root, PrimitiveType::Box,
                                   {-2.2f + 1.1f * static_cast<float>(i), 0.7f, 0}, glm::vec3(0.8f), Color::Gray());
        auto& cycle = crate.object().AddComponent<Behaviour_MaterialColorTween>();
        cycle._startChangeOnStart = true;
        cycle._loop = ways[i].loop;
        cycle._randomize = ways[i].randomize;
        // Waits of 0.5, 0.65, 0.8, 0.95 and 1.1 seconds keep the crates from changing in unison.
        cycle._waitTime = 0.5f + 0.15f * static_cast<float>(i);
        cycle._tweenTime = 0.6f;
        cycle._tweenEase = Ease::InOutQuad;
        cycle._renderers = {crate};
        cycle._colors = *ways[i].colours;
    }
    return {&root, &Tag(engine, root, {0, 1.6f, 0})};
}

BottleExhibit BuildBottle(Engine& engine, glm::vec3 position)
{
    Object& root = engine.CreateObject("Bottle");
    root.transform().SetPosition(position);
    Object& glassObject = engine.CreateObject("Glass", &root);
    glassObject.transform().SetLocalPosition({0, 1.0f, 0});
    glassObject.transform().SetLocalScale({0.9f, 2.0f, 0.9f});
    auto& glass = glassObject.AddComponent<MeshRenderer>();
    glass.material.color = {0.75f, 0.90f, 1.0f, 0.28f};
    glass.sortingOrder = 1;  // over the liquid inside it
    // Placed on the glass object because LiquidLook reads the wobble values from that object's
    // material.
    auto& wobble = glassObject.AddComponent<Behaviour_ControlLiquidShaderWobble>();
    wobble._maxWobble = 0.04f;
    wobble._wobbleSpeed = 1.2f;
    wobble._recovery = 1.5f;
    Object& neck = engine.CreateObject("Neck", &root);
    neck.transform().SetLocalPosition({0, 2.25f, 0});
    neck.transform().SetLocalScale({0.35f, 0.5f, 0.35f});
    auto& neckLook = neck.AddComponent<MeshRenderer>();
    // Copied from the glass, so the glass's colour has to be set first.
    neckLook.material.color = glass.material.color;
    neckLook.sortingOrder = 1;

    Object& liquidObject = engine.CreateObject("Liquid", &root);
    liquidObject.transform().SetLocalPosition({0, 1.0f, 0});
    // Slightly smaller than the glass on every side: it spans 0.05 to 1.95 in height inside a
    // glass from 0 to 2, so their faces never coincide.
    liquidObject.transform().SetLocalScale({0.8f, 1.9f, 0.8f});
    liquidObject.AddComponent<MeshRenderer>().material.color = {0.35f, 0.85f, 0.45f, 1};
    liquidObject.AddComponent<LiquidLook>().glass = glass;

    BottleExhibit exhibit;
    exhibit.root = &root;
    exhibit.tag = &Tag(engine, root, {0, 3.2f, 0});
    exhibit.wobble = &wobble;
    return exhibit;
}

WalkerExhibit BuildWalker(Engine& engine, glm::vec3 centre)
{
    Object& root = engine.CreateObject("Walker Ring");
    root.transform().SetPosition(centre);

    Object& walker = engine.CreateObject("Walker", &root);
    // Must equal Stroll's radius, which is subtracted again to find the centre; with another value
    // the circle would not be centred on the ring.
    walker.transform().SetLocalPosition({1.1f, 0, 0});
    // Added before the trail, which dereferences the Animator below without a check. The visible
    // stride comes from the meshes Stroll builds.
    walker.AddComponent<Animator>().Play("Walk");
    walker.AddComponent<MeshRenderer>().material.color = {0.45f, 0.55f, 0.95f, 1};
    walker.AddComponent<Stroll>();

    auto& trail = walker.AddComponent<Behaviour_GhostTrail>();
    trail._targetModel = *walker.GetComponent<Animator>();
    trail._ghostCreationTime = 0.25f;
    trail._ghostActiveTime = 1.25f;
    trail._ghostMaterial.color = {0.60f, 0.80f, 1.0f, 0.35f};

    WalkerExhibit exhibit;
    exhibit.root = &root;
    // Belongs to the ring rather than the walker, so it stays over the middle while the walker
    // circles.
    exhibit.tag = &Tag(engine, root, {0, 3.0f, 0});
    exhibit.trail = &trail;
    return exhibit;
}

}  // namespace Zorvikon::Demos
