/*
 * Fills the task card from the task model and hands its button clicks on to whoever listens.
 * Refresh is the way in: it takes the current task, shows its first reward, its progress and its
 * wording, and then picks the finished or the unfinished look. The card keeps no copy of the task,
 * so it shows a change only when Refresh is called again.
 */
#include "game/ui/home/content/task_graphic.h"

#include "engine/core/fields.h"
#include "engine/core/text_format.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "game/config/config_simple_accessor.h"
#include "game/config/role_config.h"
#include "game/generated/asset_script.h"
#include "game/generated/i18n_script.h"
#include "game/model/models.h"
#include "game/ui/localized.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(TaskGraphic);

namespace {

// Coins share one fixed icon. Any other reward type is taken to be a role and looked up by its id,
// and an unknown id throws instead of leaving a blank picture.
std::string_view IconPathOf(const config::RewardData& reward) {
    if (reward.GetRewardType() == config::RewardType::Coin)
        return AssetScript::Asset::UI_Icon_Common_icon_coin_lv1_svg;
    const auto* role = config::ConfigSimpleAccessor::GetRoleConfig().Find(reward.RoleId());
    if (!role) throw std::out_of_range("no role has the id " + std::to_string(reward.RoleId()));
    return role->IconPath();
}

}  // namespace

void TaskGraphic::Describe(Fields& fields) {
    fields("_checkCompleted", _checkCompleted);
    fields("_icon", _icon);
    fields("_fillProgress", _fillProgress);
    fields("_textReward", _textReward);
    fields("_textProgress", _textProgress);
    fields("_textDescription", _textDescription);
    fields("_textDescriptionCompleted", _textDescriptionCompleted);
    fields("_textButtonGoto", _textButtonGoto);
    fields("_textButtonClaim", _textButtonClaim);
    fields("_buttonGoto", _buttonGoto);
    fields("_buttonClaim", _buttonClaim);
}

void TaskGraphic::Awake() {
    // The click handlers only raise the card's own events, so the owner decides what going and
    // claiming do.
    _buttonGoto->onClick.Add(this, [this] { onGoto(); });
    _buttonClaim->onClick.Add(this, [this] { onClaim(); });
}

void TaskGraphic::Refresh(zelkan::asset::AssetLoader& assetLoader) {
    const model::TaskModel& tasks = Game::GetModels().GetTaskModel();
    const auto task = tasks.TryGetCurrentTask();
    if (!task) return;

    // Only the first reward is shown. With an empty list the icon and the amount stay as they
    // were.
    if (!task->row->Rewards().empty()) ShowReward(task->row->Rewards().front(), assetLoader);
    // The cast keeps the fraction: 3 of 10 fills 0.3, where whole-number division would give 0. A
    // requirement of 0 or less counts as full and avoids dividing by zero.
    _fillProgress->SetFillAmount(task->requirement > 0 ? float(task->progress) / task->requirement : 1);
    _textProgress->SetText(FormatText("{0}/{1}", task->progress, task->requirement));
    const std::string description = Localized(I18NScript::task_txt_1, task->requirement);
    _textDescription->SetText(description);
    _textDescriptionCompleted->SetText(description);
    _textButtonGoto->SetText(Localized(I18NScript::menu_button_go));
    _textButtonClaim->SetText(Localized(I18NScript::menu_button_claim));
    ShowCompleted(tasks.IsCompleted());
}

void TaskGraphic::ShowReward(const config::RewardData& reward, zelkan::asset::AssetLoader& assetLoader) {
    _icon->SetSprite(assetLoader.LoadAsset<Texture>(IconPathOf(reward)));
    // The amount is visible for coins alone. For a role the text is still set, but its object is
    // off.
    _textReward->Owner().SetActive(reward.GetRewardType() == config::RewardType::Coin);
    _textReward->SetText(std::to_string(reward.CoinAmount()));
}

// Each object belongs to one of two opposite sets, so exactly one description and one button are
// active after any call.
void TaskGraphic::ShowCompleted(bool isCompleted) {
    _checkCompleted->SetActive(isCompleted);
    _textDescriptionCompleted->Owner().SetActive(isCompleted);
    _buttonClaim->Owner().SetActive(isCompleted);
    _textDescription->Owner().SetActive(!isCompleted);
    _buttonGoto->Owner().SetActive(!isCompleted);
}

}  // namespace game::ui
