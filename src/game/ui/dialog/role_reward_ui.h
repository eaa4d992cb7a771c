#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/dialog_anim_ui_abstract.h"
#include "zelkan/asset/asset_loader.h"

namespace game::ui {

/// Presents a role that a star task has paid out, and offers to use it.
class RoleRewardUI : public DialogAnimUIAbstract {
public:
    struct Params {
        int roleId;
    };

    /// The trigger that puts a role into its idle animation.
    static constexpr std::string_view IdleAnimationHash = "Idle";

    static RoleRewardUI& Open(int roleId);

    void Describe(engine::Fields& fields) override;

private:
    void OnInit() override;
    void OnOpenExtended() override;
    void OnCloseExtended() override {}
    void OnLocalize(bool fromLanguageChange) override;
    void OnAddListener() override;
    void OnRemoveListener() override;

    void DisplayRole(int roleId);
    void OnButtonUse();
    void OnButtonClose() { Close(); }

    engine::Ref<engine::Text> _textTitle, _textButtonUse;
    engine::Ref<engine::RectTransform> _rolePoint;
    engine::Ref<engine::Button> _buttonUse, _buttonClose;

    zelkan::asset::AssetLoader _assetLoader;
    int _roleId = 0;
    engine::Ref<engine::GameObject> _currentRoleModel;
};

}  // namespace game::ui
