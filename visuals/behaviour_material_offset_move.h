// Scrolls a texture of the renderer on its object: every frame its offset moves by
// `directions` times `speed` units a second (a conveyor belt, flowing water).
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/component.h"

namespace Zorvikon {

class MeshRenderer;

class Behaviour_MaterialOffsetMove : public Component {
public:
    std::string shaderTextureName = "_MainTex";
    float speed = 0.0f;
    glm::vec2 directions{0.0f};

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Handle<MeshRenderer> render;
};

}  // namespace Zorvikon
