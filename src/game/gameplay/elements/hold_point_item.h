#pragma once

#include <vector>

#include "game/gameplay/elements/base_element.h"

namespace engine {
class ParticleSystem;
}

namespace game::gameplay {

/// What a hold point shows in one theme.
struct HoldLightEffect {
    engine::Ref<engine::ParticleSystem> goEffectG;  ///< For a Great.
    engine::Ref<engine::ParticleSystem> goEffectP;  ///< For a Perfect.

    void Describe(engine::Fields& fields);
};

/// A point along a hold, graded once as the ball slides over it.
class HoldPointItem : public BaseElement {
public:
    void Describe(engine::Fields& fields) override;

    void TriggerEnter(BaseBall& ball) override;
    void ResetElement() override;

private:
    engine::Ref<engine::GameObject> goModel;
    std::vector<HoldLightEffect> holdLightEffects;
};

}  // namespace game::gameplay
