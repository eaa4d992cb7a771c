/*
 * Shows a song's cover, name and price label and starts its music, all in one call to Preview.
 */
#include "game/ui/home/content/music_preview.h"

#include "engine/core/fields.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "game/audio/level_music_previewer.h"
#include "game/ui/home/content/song_price.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(MusicPreview);

void MusicPreview::Describe(Fields& fields) {
    fields("_image", _image);
    fields("_textName", _textName);
    fields("_labelAd", _labelAd);
    fields("_labelCoin", _labelCoin);
    fields("_rotate", _rotate);
}

void MusicPreview::Preview(const config::LevelConfigData& data, zelkan::asset::AssetLoader& assetLoader) {
    _image->SetSprite(assetLoader.LoadAsset<Texture>(data.MusicPosterIconPath()));
    _rotate->SetEnabled(true);
    _textName->SetText(data.MusicName());
    // At most one label shows, and neither for an unlocked or free song. The price is read at this
    // call, so a later unlock shows only after the next Preview.
    _labelAd->SetActive(PriceOf(data) == SongPrice::Ad);
    _labelCoin->SetActive(PriceOf(data) == SongPrice::Coins);
    audio::LevelMusicPreviewer::Instance().Play(data);
}

}  // namespace game::ui
