// The exhibits of the camera-and-effects plaza, each built by code with the components it
// shows: a face that changes its expression by objects and by blend shapes, a row of crates
// cycling their colours on a scrolling belt, a bottle whose liquid sloshes when dragged,
// and a walker leaving a ghost trail.
#pragma once

#include <glm/glm.hpp>

#include <string>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/render/primitive_mesh.h"

namespace Zorvikon {
class Behaviour_ControlLiquidShaderWobble;
class Behaviour_ExpressionChanger;
class Behaviour_GhostTrail;
class MeshRenderer;
}  // namespace Zorvikon

namespace Zorvikon::Demos {

// Shows the face's expressions in turn (both ways at once: the brows by objects, the mouth
// by blend shapes), a new one every few seconds and on Next().
class FaceDirector : public Component {
public:
    Handle<Behaviour_ExpressionChanger> changer;

    void Next();
    const char* Expression() const;

protected:
    void OnFirstFrame() override;

private:
    void Show();

    int shown_ = 0;
};

struct Exhibit {
    Object* root = nullptr;
    Object* tag = nullptr;  // where its name tag floats
};

struct FaceExhibit : Exhibit {
    FaceDirector* director = nullptr;
};

struct BottleExhibit : Exhibit {
    Behaviour_ControlLiquidShaderWobble* wobble = nullptr;
};

struct WalkerExhibit : Exhibit {
    Behaviour_GhostTrail* trail = nullptr;
};

// A part of a model: a primitive mesh at a place and size under `parent`, in a colour.
MeshRenderer& Part(Engine& engine, const std::string& name, Object* parent, PrimitiveType mesh, glm::vec3 position,
                   glm::vec3 scale, Color color);

FaceExhibit BuildFace(Engine& engine, glm::vec3 position);
Exhibit BuildCrates(Engine& engine, glm::vec3 centre);
BottleExhibit BuildBottle(Engine& engine, glm::vec3 position);
WalkerExhibit BuildWalker(Engine& engine, glm::vec3 centre);

}  // namespace Zorvikon::Demos
