#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

class Painter;

/// What an object inherits from those above it on a canvas.
struct CanvasScope {
    Color tint;
    std::optional<Rect> clip;  ///< In screen pixels.
    bool isHidden = false;
    bool blocksRaycasts = true;
};

/// A component's part in the two walks over a canvas, drawing and hit testing. Only enabled components take
/// part.
class ICanvasElement {
public:
    /// For its own object and everything below.
    virtual void ModifyScope(CanvasScope& /*scope*/) const {}
    /// The same while it is disabled, for a component that works as a switch.
    virtual void ModifyScopeWhileDisabled(CanvasScope& /*scope*/) const {}
    /// Whether it stops a pointer there, masks aside.
    virtual bool IsHitBy(Vec2 /*screenPoint*/) const { return false; }
    virtual void Draw(Painter& /*painter*/) {}

protected:
    ~ICanvasElement() = default;
};

}  // namespace engine
