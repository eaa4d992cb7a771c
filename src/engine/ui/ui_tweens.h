#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

/// Tween shortcuts for UI. The target of each is at first the component given, not its object.
namespace engine {

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds);
Tween TweenAnchoredPositionX(RectTransform& rect, float to, float seconds);
Tween TweenAnchoredPositionY(RectTransform& rect, float to, float seconds);
Tween TweenAnchorMin(RectTransform& rect, Vec2 to, float seconds);
Tween TweenAnchorMax(RectTransform& rect, Vec2 to, float seconds);
Tween TweenSizeDelta(RectTransform& rect, Vec2 to, float seconds);

Tween TweenAlpha(CanvasGroup& group, float to, float seconds);
Tween TweenAlpha(Graphic& graphic, float to, float seconds);

}  // namespace engine
