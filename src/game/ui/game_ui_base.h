#pragma once

#include "zelkan/ui/ui_base.h"

namespace game::ui {

/// The base of every screen and home page. An open fills the screen, writes its fixed texts and hooks its
/// listeners; a close undoes that in the mirror order. While it is open it follows the language.
class GameUIBase : public zelkan::ui::UIBase {
protected:
    /// Reads the open arguments and fills the screen.
    virtual void OnOpenExtended() = 0;
    /// Stops what the screen has started.
    virtual void OnCloseExtended() = 0;
    /// Writes the fixed texts, and nothing else.
    virtual void OnLocalize(bool fromLanguageChange) = 0;
    virtual void OnAddListener() = 0;
    virtual void OnRemoveListener() = 0;

private:
    void OnOpen() final;
    void OnClose() final;
    void OnLanguageChange() { OnLocalize(true); }
};

}  // namespace game::ui
