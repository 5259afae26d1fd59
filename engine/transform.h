// Position, rotation and scale of a scene object, local to its parent and in the world.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Zorvikon {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return owner_; }
    Transform* Parent() const;

    glm::vec3 LocalPosition() const { return localPosition_; }
    glm::quat LocalRotation() const { return localRotation_; }
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(glm::vec3 position)
    {
        localPosition_ = position;
        NoteChanged();
    }
    void SetLocalRotation(glm::quat rotation)
    {
        localRotation_ = glm::normalize(rotation);
        NoteChanged();
    }
    void SetLocalScale(glm::vec3 scale)
    {
        localScale_ = scale;
        NoteChanged();
    }

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    // World scale as the product of the scales up the chain (exact without skew).
    glm::vec3 LossyScale() const;
    void SetPosition(glm::vec3 position);
    void SetRotation(glm::quat rotation);

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;
    glm::vec3 Forward() const { return Rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1.0f, 0.0f, 0.0f); }

private:
    // Tells the engine that placements changed, so the physics world knows to sync.
    void NoteChanged();

    Object& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

}  // namespace Zorvikon
