#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/dialog_anim_ui_abstract.h"
#include "zelkan/asset/asset_loader.h"

namespace game::ui {

/// Presents a song that has just been unlocked, and offers to play it.
class MusicRewardUI : public DialogAnimUIAbstract {
public:
    struct Params {
        int id;
        engine::Action<> levelEnterCallback;
    };

    /// The callback, which may be empty, runs once the level has been entered from the dialog.
    static MusicRewardUI& Open(int id, engine::Action<> levelEnterCallback);

    void Describe(engine::Fields& fields) override;

private:
    void OnInit() override;
    void OnOpenExtended() override;
    void OnCloseExtended() override {}
    void OnLocalize(bool fromLanguageChange) override;
    void OnAddListener() override;
    void OnRemoveListener() override;

    void OnButtonStart();
    void OnButtonClose() { Close(); }

    engine::Ref<engine::Text> _textTitle, _textMusicName, _textButtonStart;
    engine::Ref<engine::Image> _musicImage;
    engine::Ref<engine::Button> _buttonStart, _buttonClose;

    zelkan::asset::AssetLoader _assetLoader;
    int _id = 0;
    engine::Action<> _levelEnterCallback;
};

}  // namespace game::ui
