#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/config/task_config.h"
#include "zelkan/asset/asset_loader.h"

namespace game::ui {

/// The card of the current star task: its reward, how far it has come, and a button to play or to claim.
class TaskGraphic : public engine::Component {
public:
    engine::Event<> onGoto;
    engine::Event<> onClaim;

    /// Changes nothing when every task has been claimed.
    void Refresh(zelkan::asset::AssetLoader& assetLoader);

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void ShowReward(const config::RewardData& reward, zelkan::asset::AssetLoader& assetLoader);
    void ShowCompleted(bool isCompleted);

    engine::Ref<engine::GameObject> _checkCompleted;
    engine::Ref<engine::Image> _icon, _fillProgress;
    engine::Ref<engine::Text> _textReward, _textProgress, _textDescription, _textDescriptionCompleted;
    engine::Ref<engine::Text> _textButtonGoto, _textButtonClaim;
    engine::Ref<engine::Button> _buttonGoto, _buttonClaim;
};

}  // namespace game::ui
