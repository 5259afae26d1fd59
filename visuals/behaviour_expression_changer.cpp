/*
 * Switches a character between named expressions along two separate paths, whole objects or blend
 * shapes, which share the active name, the default colour and the two events. Each change records
 * the name, swaps the old look for the new and raises its event last. Objects switch at once,
 * while colours and blend shapes may go through tweens that are still running when the event is
 * raised. OnFirstFrame reads the default colour, so it has to run before a change recolours the
 * character.
 */
#include "visuals/behaviour_expression_changer.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/tween/tweens.h"

namespace Zorvikon {

ExpressionObject::ExpressionObject(std::string name, Object* sceneObject, MeshRenderer* renderer, Color materialColor)
    : _name(std::move(name)), _sceneObject(sceneObject), _renderer(renderer), _materialColor(materialColor)
{
}

// The colour the character wears on its first frame replaces the configured `_defaultColor`, which
// holds only when there is no character renderer.
void Behaviour_ExpressionChanger::OnFirstFrame()
{
    if (const MeshRenderer* character = _characterDefaultRenderer.Get()) _defaultColor = character->material.color;
}

void Behaviour_ExpressionChanger::TweenColor(MeshRenderer* renderer, Color to)
{
    if (!renderer) return;
    // Starts from the colour worn at the call, not from the default one, and is tied to the
    // renderer whose colour it sets.
    Tweens::Value<Color>(*renderer, renderer->material.color, to, _materialColorAnimDuration,
                         [renderer](Color color) { renderer->material.color = color; });
}

void Behaviour_ExpressionChanger::TweenBlendShape(int index, float from, float to)
{
    // The tween keeps its own copy of the head list and looks each head up at every step, so a
    // head that goes away midway is skipped and a later change to the list does not reach it.
    Tweens::Float(*this, from, to, _blenshapeAnimAnimDuration, [meshes = _headSkinnedMeshs, index](float weight) {
        // A head without that shape is left alone, without a warning every step.
        for (const Handle<SkinnedMeshRenderer>& mesh : meshes)
            if (SkinnedMeshRenderer* alive = mesh.Get(); alive && index >= 0 && index < alive->BlendShapeCount())
                alive->SetBlendShapeWeight(index, weight);
    });
}

// ---- by objects --------------------------------------------------------------------------

void Behaviour_ExpressionChanger::DisableAllOtherExpressionsObject()
{
    // Callers set `_activeExpression` first, since an entry of that name is passed over; the rest
    // are hidden and, with colour changes on, get the default colour at once.
    for (const ExpressionObject& expression : _expressionsObject) {
        if (expression.name() == _activeExpression) continue;
        if (Object* shown = expression.sceneObject()) shown->SetActive(false);
        if (MeshRenderer* renderer = expression.renderer(); renderer && _changeMaterialColor)
            renderer->material.color = _defaultColor;
    }
}

void Behaviour_ExpressionChanger::ChangeExpressionObject(const std::string& expressionName)
{
    const auto entry = std::find_if(_expressionsObject.begin(), _expressionsObject.end(),
                                    [&](const ExpressionObject& expression) { return expression.name() == expressionName; });
    if (entry == _expressionsObject.end()) {
        Log::Warning("\"" + object().Name() + "\" has no expression object named \"" + expressionName +
                     "\"; its expression stays \"" + _activeExpression + "\".");
        return;
    }
    const ExpressionObject chosen = *entry;  // the list may change in what the callbacks do
    _activeExpression = expressionName;
    DisableAllOtherExpressionsObject();
    if (Object* standard = _defaultExpression.Get()) standard->SetActive(false);
    if (Object* shown = chosen.sceneObject()) shown->SetActive(true);
    if (_changeMaterialColor) {
        if (MeshRenderer* character = _characterDefaultRenderer.Get()) character->material.color = chosen.materialColor();
        TweenColor(chosen.renderer(), chosen.materialColor());
    }
    ExpressionChange.Invoke();
}

void Behaviour_ExpressionChanger::ChangeExpressionObjectDefault()
{
    // Has to come before the sweep, or the expression showing until now would be skipped as the
    // active one and stay visible.
    _activeExpression = kDefaultExpression;
    if (Object* standard = _defaultExpression.Get()) standard->SetActive(true);
    if (_changeMaterialColor) TweenColor(_characterDefaultRenderer.Get(), _defaultColor);
    DisableAllOtherExpressionsObject();
    ExpressionChangeDefault.Invoke();
}

// ---- by blend shapes ---------------------------------------------------------------------

void Behaviour_ExpressionChanger::DisableAllOtherExpressionsBlendShape()
{
    // Every shape showing on any head fades out, from full whatever it shows now.
    for (const ExpressionBlendShape& expression : _expressionsBlendShape)
        for (const Handle<SkinnedMeshRenderer>& mesh : _headSkinnedMeshs) {
            const SkinnedMeshRenderer* head = mesh.Get();
            if (!head || expression.index() < 0 || expression.index() >= head->BlendShapeCount()) continue;
            // A shape at 0 is left out, which spares it a flash to full weight and back.
            if (head->GetBlendShapeWeight(expression.index()) > 0.0f)
                TweenBlendShape(expression.index(), SkinnedMeshRenderer::kFullWeight, 0.0f);
        }
}

void Behaviour_ExpressionChanger::ChangeExpressionBlendShape(const std::string& expressionName)
{
    // The asked name becomes the active one even if no entry bears it, unlike in
    // ChangeExpressionObject, which returns first.
    _activeExpression = expressionName;
    DisableAllOtherExpressionsBlendShape();
    const auto entry = std::find_if(_expressionsBlendShape.begin(), _expressionsBlendShape.end(),
                                    [&](const ExpressionBlendShape& expression) { return expression.name() == expressionName; });
    if (entry == _expressionsBlendShape.end())
        Log::Warning("\"" + object().Name() + "\" has no blend-shape expression named \"" + expressionName +
                     "\"; blend shape 0 shows instead.");
    const ExpressionBlendShape chosen = entry != _expressionsBlendShape.end() ? *entry : ExpressionBlendShape();
    TweenBlendShape(chosen.index(), 0.0f, SkinnedMeshRenderer::kFullWeight);
    if (_changeMaterialColor) TweenColor(_meshToChangeMaterial.Get(), chosen.materialColor());
    ExpressionChange.Invoke();
}

// No shape is faded in here: the default face is the heads with the listed shapes back at 0.
void Behaviour_ExpressionChanger::ChangeExpressionBlendShapeDefault()
{
    _activeExpression = kDefaultExpression;
    DisableAllOtherExpressionsBlendShape();
    if (_changeMaterialColor) TweenColor(_meshToChangeMaterial.Get(), _defaultColor);
    ExpressionChangeDefault.Invoke();
}

}  // namespace Zorvikon
