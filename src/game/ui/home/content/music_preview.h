#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/config/level_config.h"
#include "game/ui/component/rotate.h"
#include "zelkan/asset/asset_loader.h"

namespace game::ui {

/// The selected song: its cover spins as a record while its music plays.
class MusicPreview : public engine::Component {
public:
    void Preview(const config::LevelConfigData& data, zelkan::asset::AssetLoader& assetLoader);

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _textName;
    engine::Ref<engine::GameObject> _labelAd, _labelCoin;
    engine::Ref<Rotate> _rotate;
};

}  // namespace game::ui
