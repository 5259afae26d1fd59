// Facial expressions, shown in one of two ways, each with its own list:
// - by objects: each expression is an object (a mouth, brows) switched on while it shows,
//   with the default expression's object switched off, and optionally a colour for the
//   character (set at once) and for the expression's own renderer (tweened);
// - by blend shapes: each expression is a blend shape of the head meshes, faded in from 0
//   to 100 while every shape showing fades out from 100, with optionally a colour tween
//   on one mesh.
// "Default" is the name of the default expression in both.
//
//   changer.ChangeExpressionObject("Happy");      // an object expression by name
//   changer.ChangeExpressionBlendShape("Angry");  // a blend-shape expression by name
#pragma once

#include <string>
#include <vector>

#include "engine/callback_list.h"
#include "engine/color.h"
#include "engine/component.h"

namespace Zorvikon {

class MeshRenderer;
class SkinnedMeshRenderer;

class ExpressionObject {
public:
    ExpressionObject() = default;
    ExpressionObject(std::string name, Object* sceneObject, MeshRenderer* renderer, Color materialColor);

    const std::string& name() const { return _name; }
    Object* sceneObject() const { return _sceneObject.Get(); }
    MeshRenderer* renderer() const { return _renderer.Get(); }
    Color materialColor() const { return _materialColor; }

private:
    std::string _name;
    Handle<Object> _sceneObject;
    Handle<MeshRenderer> _renderer;
    Color _materialColor;
};

class ExpressionBlendShape {
public:
    ExpressionBlendShape() = default;
    ExpressionBlendShape(std::string name, int index, Color materialColor)
        : _name(std::move(name)), _index(index), _materialColor(materialColor) {}

    const std::string& name() const { return _name; }
    int index() const { return _index; }
    Color materialColor() const { return _materialColor; }

private:
    std::string _name;
    int _index = 0;
    Color _materialColor = Color::Clear();
};

class Behaviour_ExpressionChanger : public Component {
public:
    static constexpr const char* kDefaultExpression = "Default";

    bool _changeMaterialColor = false;
    float _materialColorAnimDuration = 0.0f;
    Color _defaultColor;
    Handle<Object> _defaultExpression;
    Handle<MeshRenderer> _characterDefaultRenderer;
    std::vector<ExpressionObject> _expressionsObject;
    std::vector<Handle<SkinnedMeshRenderer>> _headSkinnedMeshs;
    Handle<MeshRenderer> _meshToChangeMaterial;
    float _blenshapeAnimAnimDuration = 0.0f;
    std::vector<ExpressionBlendShape> _expressionsBlendShape;
    WiredEvent<> ExpressionChange;
    WiredEvent<> ExpressionChangeDefault;

    const std::string& activeExpression() const { return _activeExpression; }

    // A name that matches no entry is a warning and changes nothing.
    void ChangeExpressionObject(const std::string& expressionName);
    void ChangeExpressionObjectDefault();
    // A name that matches no entry shows blend shape 0, tweening the colour to clear black.
    void ChangeExpressionBlendShape(const std::string& expressionName);
    void ChangeExpressionBlendShapeDefault();

protected:
    void OnFirstFrame() override;

private:
    void DisableAllOtherExpressionsObject();
    void DisableAllOtherExpressionsBlendShape();
    void TweenColor(MeshRenderer* renderer, Color to);
    void TweenBlendShape(int index, float from, float to);

    std::string _activeExpression = kDefaultExpression;
};

}  // namespace Zorvikon
