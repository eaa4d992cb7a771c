/*
 * Shows one song on a card and raises onClick with that song when its button is pressed.
 */
#include "game/ui/home/content/recommend_music_graphic.h"

#include "engine/core/fields.h"
#include "engine/render/texture.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(RecommendMusicGraphic);

void RecommendMusicGraphic::Describe(Fields& fields) {
    fields("_image", _image);
    fields("_textName", _textName);
    fields("_button", _button);
}

void RecommendMusicGraphic::Awake() {
    _button->onClick.Add(this, [this] {
        // A press before the first Display is dropped, since there is no song to hand over.
        if (_data) onClick(*_data);
    });
}

void RecommendMusicGraphic::Display(const config::LevelConfigData& levelConfigData,
                                    zelkan::asset::AssetLoader& assetLoader) {
    // Only the address is kept, so the song must outlive its time on the card.
    _data = &levelConfigData;
    _textName->SetText(_data->MusicName());
    _image->SetSprite(assetLoader.LoadAsset<Texture>(_data->MusicPosterIconPath()));
}

}  // namespace game::ui
