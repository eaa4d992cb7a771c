#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Scales a root canvas so that a layout made for one resolution suits any screen.
class CanvasScaler : public Component {
public:
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution);

    /// 0 keeps the reference width, 1 the reference height.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);

    /// Pixels to a canvas unit on a screen of that size. With `expand` set in content the match is not used,
    /// and the canvas is never smaller than the reference in either direction.
    float ScaleFor(Vec2 screenSize) const;

    void Describe(Fields& fields) override;

private:
    void Refit() const;

    Vec2 _referenceResolution{1080, 1920};
    float _match = 0;
    bool _expand = false;
};

}  // namespace engine
