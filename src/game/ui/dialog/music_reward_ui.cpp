/*
 * Shows a song's name and poster and lets the player start it. Open packs the id and the callback
 * into Params; OnOpenExtended copies them into fields, because the start button needs them later.
 */
#include "game/ui/dialog/music_reward_ui.h"

#include "game/config/config_simple_accessor.h"
#include "game/generated/i18n_script.h"
#include "game/state/gameplay_entry_util.h"
#include "game/ui/localized.h"
#include "zelkan/ui/ui_manager.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(MusicRewardUI);

MusicRewardUI& MusicRewardUI::Open(int id, Action<> levelEnterCallback) {
    return Game::GetUIManager().Open<MusicRewardUI>({id, std::move(levelEnterCallback)});
}

void MusicRewardUI::Describe(Fields& fields) {
    DialogAnimUIAbstract::Describe(fields);
    fields("_textTitle", _textTitle);
    fields("_textMusicName", _textMusicName);
    fields("_textButtonStart", _textButtonStart);
    fields("_musicImage", _musicImage);
    fields("_buttonStart", _buttonStart);
    fields("_buttonClose", _buttonClose);
}

void MusicRewardUI::OnInit() {
    _assetLoader = Game::GetAssetManager().CreateAssetLoader();
}

void MusicRewardUI::OnOpenExtended() {
    const auto params = GetParam<Params>();
    _id = params.id;
    _levelEnterCallback = params.levelEnterCallback;
    // An id without a config entry leaves the name and the picture as they were.
    if (const auto* song = config::ConfigSimpleAccessor::GetLevelConfig().Find(_id)) {
        _textMusicName->SetText(song->MusicName());
        _musicImage->SetSprite(_assetLoader.LoadAsset<Texture>(song->MusicPosterIconPath()));
    }
}

// The song's name is not written here, as it comes from the config and not from a localisation
// key.
void MusicRewardUI::OnLocalize(bool) {
    _textTitle->SetText(Localized(I18NScript::title_new_song));
    _textButtonStart->SetText(Localized(I18NScript::menu_button_start));
}

void MusicRewardUI::OnAddListener() {
    _buttonClose->onClick.Add(this, &MusicRewardUI::OnButtonClose);
    _buttonStart->onClick.Add(this, &MusicRewardUI::OnButtonStart);
}

void MusicRewardUI::OnRemoveListener() {
    _buttonClose->onClick.Remove(this, &MusicRewardUI::OnButtonClose);
    _buttonStart->onClick.Remove(this, &MusicRewardUI::OnButtonStart);
}

void MusicRewardUI::OnButtonStart() {
    using EnterLevelType = analytics::GameAnalytics::Level::EnterLevelType;
    // Closing comes before the attempt, so the dialog goes away even when the level cannot be
    // entered. In that case the callback is not run.
    Close();
    if (state::GameplayEntryUtil::EnterLevel(_id, EnterLevelType::StarTask)) _levelEnterCallback();
}

}  // namespace game::ui
