#pragma once

#include <optional>
#include <vector>

#include "engine/scene/game_object.h"

/// What a player would see and could tap, for scripted play and tests. Positions are screen pixels from the
/// bottom left. None of it needs drawing.
namespace engine::ui_query {

/// The middle of the object's rectangle.
Vec2 ScreenCenter(const GameObject& object);

/// Active, below enabled canvases, not faded out or scaled to nothing, and at least partly on the screen and
/// inside its masks. Something else may still cover it.
bool IsVisible(const GameObject& object);

/// The graphic that a pointer there would hit, or null.
GameObject* HitAt(Vec2 point);

/// The object that a tap there would press or click, or null.
GameObject* TapTargetAt(Vec2 point);

/// The middle of the object's visible part, when it is visible and a tap there reaches it: the hit is the
/// object or lies below it, or the object is part of the control that takes the tap.
std::optional<Vec2> TapPoint(const GameObject& object);

/// Every object that responds to a tap at its TapPoint now, in drawing order. None while input is blocked.
std::vector<GameObject*> Clickables();

}  // namespace engine::ui_query
