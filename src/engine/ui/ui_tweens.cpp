/*
 * Binds UI properties to TweenProperty: every function passes the component, a way to read the
 * property, a way to write it, the end value and the seconds, and hands back the tween. No start
 * value is asked of the caller.
 */
#include "engine/ui/ui_tweens.h"

namespace engine {

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds) {
    return TweenProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to,
                         seconds);
}

Tween TweenAnchoredPositionX(RectTransform& rect, float to, float seconds) {
    // AnchoredPosition gives a Vec2, so this takes x out of it to match the float in `to`. It
    // captures nothing, and so holds no reference to `rect` or to this call.
    const auto get = [](const RectTransform& subject) { return subject.AnchoredPosition().x; };
    return TweenProperty(rect, get, &RectTransform::SetAnchoredPositionX, to, seconds);
}

Tween TweenAnchoredPositionY(RectTransform& rect, float to, float seconds) {
    const auto get = [](const RectTransform& subject) { return subject.AnchoredPosition().y; };
    return TweenProperty(rect, get, &RectTransform::SetAnchoredPositionY, to, seconds);
}

Tween TweenAnchorMin(RectTransform& rect, Vec2 to, float seconds) {
    return TweenProperty(rect, &RectTransform::AnchorMin, &RectTransform::SetAnchorMin, to, seconds);
}

Tween TweenAnchorMax(RectTransform& rect, Vec2 to, float seconds) {
    return TweenProperty(rect, &RectTransform::AnchorMax, &RectTransform::SetAnchorMax, to, seconds);
}

Tween TweenSizeDelta(RectTransform& rect, Vec2 to, float seconds) {
    return TweenProperty(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, seconds);
}

Tween TweenAlpha(CanvasGroup& group, float to, float seconds) {
    return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds);
}

Tween TweenAlpha(Graphic& graphic, float to, float seconds) {
    // Alpha is read out of the colour but written through SetAlpha, so the tween carries no red,
    // green or blue.
    const auto get = [](const Graphic& subject) { return subject.GetColor().a; };
    return TweenProperty(graphic, get, &Graphic::SetAlpha, to, seconds);
}

}  // namespace engine
