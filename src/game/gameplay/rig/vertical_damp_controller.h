#pragma once

#include "engine/scene/component.h"

namespace game::gameplay {

/// Lets an object drift after the height of another, up to a ceiling. In a chain of them each link's
/// ceiling is a share of the one before.
class VerticalDampController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Outlines the range of heights.
    void DrawDebugLines() const;

private:
    void Start() override;
    void LateUpdate() override;

    engine::Ref<engine::GameObject> followTarget;
    float maxHeight = 1.8f;
    float verticalDamp = 0.5f;  ///< The share of the gap that it closes in a second.
    float heightReductionFactor = 0.9f;
};

}  // namespace game::gameplay
