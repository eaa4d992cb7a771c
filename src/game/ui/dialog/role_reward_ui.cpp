/*
 * Shows the model of a role and switches the player to that role on request. Open passes the id as
 * Params, OnOpenExtended keeps it and has DisplayRole build the model, and OnButtonUse hands the
 * same id to the player model. Nothing is torn down on close; the next DisplayRole destroys the
 * former model.
 */
#include "game/ui/dialog/role_reward_ui.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/config/config_simple_accessor.h"
#include "game/gameplay/ball/ball.h"
#include "game/generated/i18n_script.h"
#include "game/model/models.h"
#include "game/ui/localized.h"
#include "zelkan/ui/ui_manager.h"
#include "zelkan/util/object_extensions.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(RoleRewardUI);

RoleRewardUI& RoleRewardUI::Open(int roleId) {
    return Game::GetUIManager().Open<RoleRewardUI>({roleId});
}

void RoleRewardUI::Describe(Fields& fields) {
    DialogAnimUIAbstract::Describe(fields);
    fields("_textTitle", _textTitle);
    fields("_textButtonUse", _textButtonUse);
    fields("_rolePoint", _rolePoint);
    fields("_buttonUse", _buttonUse);
    fields("_buttonClose", _buttonClose);
}

void RoleRewardUI::OnInit() {
    _assetLoader = Game::GetAssetManager().CreateAssetLoader();
}

void RoleRewardUI::OnOpenExtended() {
    _roleId = GetParam<Params>().roleId;
    DisplayRole(_roleId);
}

void RoleRewardUI::OnLocalize(bool) {
    _textTitle->SetText(Localized(I18NScript::title_new_character));
    _textButtonUse->SetText(Localized(I18NScript::menu_button_use));
}

void RoleRewardUI::OnAddListener() {
    _buttonUse->onClick.Add(this, &RoleRewardUI::OnButtonUse);
    _buttonClose->onClick.Add(this, &RoleRewardUI::OnButtonClose);
}

void RoleRewardUI::OnRemoveListener() {
    _buttonUse->onClick.Remove(this, &RoleRewardUI::OnButtonUse);
    _buttonClose->onClick.Remove(this, &RoleRewardUI::OnButtonClose);
}

void RoleRewardUI::DisplayRole(int roleId) {
    // The field is emptied before the early returns below, so an unknown role or a failed load
    // leaves it null and not pointing at a destroyed object.
    Destroy(std::exchange(_currentRoleModel, nullptr).Get());
    const auto* role = config::ConfigSimpleAccessor::GetRoleConfig().Find(roleId);
    if (!role) return;
    _currentRoleModel = _assetLoader.Instantiate(role->ModelPath(), &_rolePoint->Owner(), false);
    if (!_currentRoleModel) return;

    // A layer belongs to a single object, so the children of the model need it as well as its
    // root.
    zelkan::util::ObjectLayerExtensions::SetLayerRecursively(*_currentRoleModel, UI_LAYER);
    // Clears any offset and rotation that the model brings along, so that it sits exactly on
    // _rolePoint.
    _currentRoleModel->SetLocalPosition({});
    _currentRoleModel->SetLocalEulerAngles({});
    const auto* ball = _currentRoleModel->GetComponent<gameplay::Ball>();
    // A model without a ball or an animator is still shown, only without the trigger.
    if (ball && ball->RoleAnimator()) ball->RoleAnimator()->SetTrigger(IdleAnimationHash);
}

void RoleRewardUI::OnButtonUse() {
    Game::GetModels().GetPlayerModel().ChangeRole(_roleId);
    Close();
}

}  // namespace game::ui
