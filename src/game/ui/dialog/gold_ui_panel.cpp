/*
 * Opens a panel through the UI manager and hooks its close button while it is open. OnInit stores
 * the panel in a slot of the world, from which ins() reads it back.
 */
#include "game/ui/dialog/gold_ui_panel.h"

#include "engine/core/fields.h"
#include "engine/scene/world.h"
#include "game/core/game.h"
#include "zelkan/ui/ui_manager.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(Gold_UIPanel);

namespace {

struct LastPanel {
    Ref<Gold_UIPanel> panel;
};

}  // namespace

Gold_UIPanel* Gold_UIPanel::ins() {
    return World::Get<LastPanel>().panel;
}

Gold_UIPanel& Gold_UIPanel::Open() {
    return Game::GetUIManager().Open<Gold_UIPanel>();
}

void Gold_UIPanel::Describe(Fields& fields) {
    GameUIBase::Describe(fields);
    fields("_closeButton", _closeButton);
}

void Gold_UIPanel::OnInit() {
    // Written on init and not on open, so a second panel replaces the first here as soon as it is
    // initialised.
    World::Get<LastPanel>().panel = this;
}

void Gold_UIPanel::OnAddListener() {
    if (_closeButton) _closeButton->onClick.Add(this, &Gold_UIPanel::OnClickClose);
}

void Gold_UIPanel::OnRemoveListener() {
    if (_closeButton) _closeButton->onClick.Remove(this, &Gold_UIPanel::OnClickClose);
}

}  // namespace game::ui
