/*
 * Keeps the object tree consistent as objects change parent, scene, layer, active flag or
 * components. Parent and child links are plain pointers that SetParent updates on both sides,
 * while components are owned by their object. Changes are stored first and the engine is told
 * afterwards, so it sees the new state. A subtree moved under a parent in another scene, or kept
 * across scene loads, has its scene pointer changed throughout.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/layer_mask.h"
#include "engine/log.h"

namespace Zorvikon {

Object::Object(Engine& engine, Scene& scene, std::string name)
    : engine_(engine), scene_(&scene), name_(std::move(name))
{
}

// Defined here, where Component is a complete type; the header only declares it, and destroying
// the owned components needs the full type.
Object::~Object() = default;

bool Object::ActiveInHierarchy() const
{
    // One inactive ancestor is enough to make the object inactive, whatever its own flag says.
    for (const Object* object = this; object; object = object->parent_)
        if (!object->activeSelf_) return false;
    return true;
}

void Object::SetActive(bool active)
{
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    engine_.RefreshHierarchy(*this);
}

void Object::SetLayer(int layer)
{
    if (!LayerMask::IsValidLayer(layer)) {
        Log::Warning("The object \"" + name_ + "\" cannot go on layer " + std::to_string(layer) +
                     "; layers run from 0 to 31.");
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    engine_.NotePlacementChanged(*this, PlacementChange::Layer);
}

bool Object::IsDescendantOf(const Object& ancestor) const
{
    // Starts at the parent, so an object is not its own descendant; SetParent therefore tests for
    // itself separately.
    for (const Object* object = parent_; object; object = object->parent_)
        if (object == &ancestor) return true;
    return false;
}

int Object::SiblingIndex() const
{
    // Roots have no parent to list them, so the scene is asked; the local copy keeps the reference
    // below valid.
    const std::vector<Object*> roots = parent_ ? std::vector<Object*>{} : scene_->RootObjects();
    const std::vector<Object*>& siblings = parent_ ? parent_->children_ : roots;
    const auto place = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<int>(place - siblings.begin());
}

void Object::SetAsLastSibling()
{
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto place = std::find(siblings.begin(), siblings.end(), this);
    // Rotating keeps the order of the others: moving A in A, B, C gives B, C, A.
    std::rotate(place, place + 1, siblings.end());
}

namespace {
// The scene pointer is private to Object, so member functions pass in the assignment as a lambda
// that has access to it.
void MoveToScene(Object& object, Scene& scene, void (*assign)(Object&, Scene&))
{
    assign(object, scene);
    for (Object* child : object.Children()) MoveToScene(*child, scene, assign);
}
}  // namespace

void Object::SetParent(Object* parent, bool keepWorldPose)
{
    if (parent == parent_) return;
    // A cycle would make the walks up the parents, such as ActiveInHierarchy, run forever.
    if (parent == this || (parent && parent->IsDescendantOf(*this))) {
        Log::Warning("The object \"" + name_ + "\" cannot become a child of itself or of its own descendant.");
        return;
    }
    // The world pose has to be read while the old parent is still in place, since it is restored
    // after the switch.
    const glm::vec3 position = transform_.Position();
    const glm::quat rotation = transform_.Rotation();
    const glm::vec3 scale = transform_.LossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        if (&parent->scene() != scene_)
            MoveToScene(*this, parent->scene(), [](Object& object, Scene& scene) { object.scene_ = &scene; });
    }
    engine_.NotePlacementChanged(*this, PlacementChange::Reparented);
    if (keepWorldPose) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        // The local scale is the world scale divided by the new parent's: 2 under a parent of 4
        // becomes 0.5. An axis where the parent's scale is zero keeps the world value instead of
        // dividing by it.
        const glm::vec3 parentScale = parent ? parent->transform().LossyScale() : glm::vec3(1.0f);
        const auto divide = [](float value, float by) { return by != 0.0f ? value / by : value; };
        transform_.SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                                  divide(scale.z, parentScale.z)});
    }
    // Needed even though the object's own flag is unchanged, because the new ancestors can make it
    // active or inactive.
    engine_.RefreshHierarchy(*this);
}

Object* Object::FindChild(std::string_view name) const
{
    for (Object* child : children_) {
        if (child->name_ == name) return child;
        // Searches the child's whole subtree before its next sibling, so a deep match under the
        // first child wins over a direct second child.
        if (Object* found = child->FindChild(name)) return found;
    }
    return nullptr;
}

void Object::SurviveSceneLoads()
{
    // Climbs to the root first, so the whole tree moves and no child stays behind in a scene other
    // than its parent's.
    Object* root = this;
    while (root->parent_) root = root->parent_;
    MoveToScene(*root, engine_.scenes().SurvivorScene(), [](Object& object, Scene& scene) { object.scene_ = &scene; });
}

bool Object::SurvivesSceneLoads() const { return scene_ == &engine_.scenes().SurvivorScene(); }

void Object::Attach(std::unique_ptr<Component> component)
{
    // Taken before the pointer is moved into the list, which leaves the parameter empty; the
    // component itself stays where it is in memory.
    Component& attached = *component;
    attached.object_ = this;
    // Room for two at once, the usual element's layout and graphic: the smallest block the
    // heap hands out holds two anyway, so objects of one component (most of a big scene)
    // take no more memory and stay as close together in it.
    if (components_.capacity() == 0) components_.reserve(2);
    components_.push_back(std::move(component));
    // Comes last, so the engine meets a component that knows its object and is already in the
    // list.
    engine_.OnComponentAttached(attached);
}

}  // namespace Zorvikon
