// World placement derived from the chain of parents.
#include "engine/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/engine.h"
#include "engine/object.h"

namespace Zorvikon {

// World values here are computed on demand and never cached: each getter recurses through
// Parent(), which is null at a root, so the cost of a read grows with depth. SetPosition and
// SetRotation go the other way, turning a world value into one local to the parent before storing
// it. Both end in NoteChanged(), after the new value is in place.
Transform* Transform::Parent() const
{
    Object* parent = owner_.Parent();
    return parent ? &parent->transform() : nullptr;
}

glm::mat4 Transform::LocalMatrix() const
{
    // Scale applies to a point first, then rotation, then translation: with scale 2, no rotation
    // and position (1, 0, 0), the point (1, 0, 0) lands at (3, 0, 0).
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), localPosition_);
    matrix *= glm::mat4_cast(localRotation_);
    return glm::scale(matrix, localScale_);
}

glm::mat4 Transform::LocalToWorld() const
{
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::Position() const
{
    const Transform* parent = Parent();
    return parent ? glm::vec3(parent->LocalToWorld() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
}

glm::quat Transform::Rotation() const
{
    const Transform* parent = Parent();
    return parent ? glm::normalize(parent->Rotation() * localRotation_) : localRotation_;
}

glm::vec3 Transform::LossyScale() const
{
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(glm::vec3 position)
{
    const Transform* parent = Parent();
    // Under an unrotated parent at (5, 0, 0) with scale 2, world (9, 0, 0) is stored as local (2,
    // 0, 0). The inverse needs a nonzero parent scale on every axis.
    localPosition_ = parent ? glm::vec3(glm::inverse(parent->LocalToWorld()) * glm::vec4(position, 1.0f)) : position;
    NoteChanged();
}

void Transform::SetRotation(glm::quat rotation)
{
    const Transform* parent = Parent();
    localRotation_ = glm::normalize(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
    NoteChanged();
}

void Transform::NoteChanged() { owner_.engine().NotePlacementChanged(owner_, PlacementChange::Moved); }

}  // namespace Zorvikon
