// Copying a UI picture and tweening the copy's scale and alpha.
#include "visuals/view_scale_fade_ui_image.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zorvikon {
namespace {

// A copy of the picture beside it (last among its siblings, so drawn on top): the rect
// transform, the image and the scale; children stay behind. The copy lets fingers through.
Object& CopyPicture(Engine& engine, const Object& source)
{
    Object& copy = engine.CreateObject(source.Name() + " Pulse", source.Parent());
    copy.transform().SetLocalScale(source.transform().LocalScale());
    if (const RectTransform* rect = source.GetComponent<RectTransform>()) {
        auto& copied = copy.AddComponent<RectTransform>();
        copied.anchorMin = rect->anchorMin;
        copied.anchorMax = rect->anchorMax;
        copied.pivot = rect->pivot;
        copied.sizeDelta = rect->sizeDelta;
        copied.anchoredPosition = rect->anchoredPosition;
    }
    if (const Image* image = source.GetComponent<Image>()) {
        auto& copied = copy.AddComponent<Image>();
        copied.sprite = image->sprite;
        copied.type = image->type;
        copied.fillMethod = image->fillMethod;
        copied.SetFillAmount(image->FillAmount());
        copied.color = image->color;
        copied.raycastTarget = false;
    }
    return copy;
}

}  // namespace

void View_ScaleFadeUIImage::Play()
{
    const Object* source = _cloneTarget.Get();
    if (!source) {
        Log::Warning("\"" + Name() + "\" has no picture to pulse.");
        return;
    }
    Object& copy = CopyPicture(engine(), *source);
    Image* image = copy.GetComponent<Image>();
    if (image && _imgColorReference) image->color = _imgColorReference->color;
    copy.SetActive(true);
    Handle<Object> pulse(copy);
    Tweens::Scale(copy.transform(), _targetScale, _animationTime).OnComplete([pulse] {
        if (Object* done = pulse.Get()) done->engine().Destroy(*done);
    });
    if (image) {
        const Color start = image->color;
        Color end = start;
        end.a = 0.0f;
        Handle<Image> fading(image);
        Tweens::Value<Color>(*image, start, end, _animationTime, [fading](Color color) { fading->color = color; });
    }
}

}  // namespace Zorvikon
