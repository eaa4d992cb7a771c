#pragma once

#include "game/gameplay/elements/base_element.h"
#include "game/gameplay/elements/drop_in.h"
#include "zelkan/asset/asset_loader.h"

namespace engine {
class ParticleSystem;
}

namespace game::gameplay {

/// A character that stands in a follow section. Touched, it is a Perfect and joins the ball's tail; passed,
/// it is a Miss.
class FollowMid : public BaseElement {
public:
    void Describe(engine::Fields& fields) override;

    /// Dresses it as a role picked at random. `goRole` is the railway.
    void Init(engine::GameObject& goRole);
    void TriggerEnter(BaseBall& ball) override;
    void ResetElement() override;

    void StartAnimator();
    void InitGenerate();
    void ChangeMaterial(int index);
    /// The ball has reached the element before this one. The characters show nothing for that.
    void PlayParticle() {}

private:
    void OnEnable() override;
    void Update() override;

    void PrepareDropIn();
    void StartCheering();

    engine::Ref<engine::ParticleSystem> goEffect_P5;
    float distence = 0;  ///< How far the railway may pass it before it counts as missed.

    engine::Ref<engine::GameObject> goRole;
    engine::Ref<engine::GameObject> _mModel;
    bool isUse = false;  ///< Touched or missed.
    DropIn _dropIn;
    zelkan::asset::AssetLoader _assetLoader;
};

}  // namespace game::gameplay
