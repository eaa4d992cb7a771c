/*
 * Turns a screen's open and close into a fixed order of hooks that derived classes fill in; a
 * language change repeats only the text step.
 */
#include "game/ui/game_ui_base.h"

#include "game/core/game.h"
#include "game/localization/localization_manager.h"

namespace game::ui {

void GameUIBase::OnOpen() {
    OnOpenExtended();
    OnLocalize(false);
    OnAddListener();
    Game::GetLocalizationManager().onLanguageChange.Add(this, &GameUIBase::OnLanguageChange);
}

void GameUIBase::OnClose() {
    Game::GetLocalizationManager().onLanguageChange.Remove(this, &GameUIBase::OnLanguageChange);
    OnRemoveListener();
    OnCloseExtended();
}

}  // namespace game::ui
