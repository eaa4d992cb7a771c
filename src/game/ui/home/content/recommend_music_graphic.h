#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/config/level_config.h"
#include "zelkan/asset/asset_loader.h"

namespace game::ui {

/// The card that offers a song which an ad would unlock.
class RecommendMusicGraphic : public engine::Component {
public:
    engine::Event<const config::LevelConfigData&> onClick;

    void Display(const config::LevelConfigData& levelConfigData, zelkan::asset::AssetLoader& assetLoader);
    /// The song shown, or null before the first.
    const config::LevelConfigData* Shown() const { return _data; }

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;

    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _textName;
    engine::Ref<engine::Button> _button;
    const config::LevelConfigData* _data = nullptr;
};

}  // namespace game::ui
