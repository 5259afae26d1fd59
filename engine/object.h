// Scene objects: a name, a tag, a layer, a transform in a hierarchy, an active flag and
// components.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/handle.h"
#include "engine/transform.h"

namespace Zorvikon {

class Component;
class Engine;
class Scene;

class Object : public Tracked {
public:
    ~Object();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // A text content uses to tell objects apart.
    static constexpr std::string_view kUntagged = "Untagged";
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // The layer (0 to 31) physics queries and masks test; other values are refused with a
    // warning. Children do not follow their parent's layer.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return engine_; }
    Scene& scene() const { return *scene_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Object* Parent() const { return parent_; }
    const std::vector<Object*>& Children() const { return children_; }
    // Moves the object under a new parent (nullptr: the scene root). With keepWorldPose the
    // world position, rotation and scale stay; otherwise the local ones do.
    void SetParent(Object* parent, bool keepWorldPose = true);
    bool IsDescendantOf(const Object& ancestor) const;
    // The place among the parent's children, from 0; a root's place among its scene's roots
    // (in creation order). Content keys and orders things by it.
    int SiblingIndex() const;
    // Moves the object after its siblings, so it draws over them, without leaving its parent
    // (nothing on it is disabled or enabled). A root keeps its place.
    void SetAsLastSibling();
    // First descendant (depth first) with that name.
    Object* FindChild(std::string_view name) const;

    // Keeps the object (its root, in fact) alive across scene loads.
    void SurviveSceneLoads();
    bool SurvivesSceneLoads() const;
    bool IsPendingDestroy() const { return destroyRequested_; }

    template <class T, class... A>
    T& AddComponent(A&&... arguments)
    {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto component = std::make_unique<T>(std::forward<A>(arguments)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (const auto& component : components_)
            if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
        return found;
    }
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Object* child : children_)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then its parents up to the root.
    template <class T>
    T* GetComponentInParent() const
    {
        for (const Object* object = this; object; object = object->parent_)
            if (T* found = object->GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Engine;
    Object(Engine& engine, Scene& scene, std::string name);

    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const
    {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& component : components_)
            if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
        for (Object* child : children_) child->CollectInChildren(found, includeInactive);
    }

    Engine& engine_;
    Scene* scene_;
    std::string name_;
    std::string tag_{kUntagged};
    int layer_ = 0;
    Transform transform_{*this};
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    std::size_t slot_ = 0;  // index in the engine's object list
};

}  // namespace Zorvikon
