// Tells a liquid shader how full its container is: on the first frame the material gets
// the mesh's top and bottom ("_ObjectHeight", the bounds' highest y, and "_BottomOffSet",
// the lowest), and every frame "_Fill" gets `_fill`. The material is number
// `_materialIndex` of the mesh renderer on its object, which has one (index 0); another
// index, or no renderer, is an error and the component does nothing.
#pragma once

#include "engine/component.h"

namespace Zorvikon {

class MeshRenderer;
struct Material;
struct Mesh;

class Behaviour_SetShaderFillBound : public Component {
public:
    int _materialIndex = 0;
    float _fill = 0.5f;

    float objectHeight() const { return _objectHeight; }
    float bottomOffset() const { return _bottomOffset; }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Material* FoundMaterial() const;

    Handle<MeshRenderer> _renderer;  // whose mesh and material it works on
    float _objectHeight = 0.0f;
    float _bottomOffset = 0.0f;
};

}  // namespace Zorvikon
