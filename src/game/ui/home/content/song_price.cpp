/*
 * Works out what a song costs now, from the player's unlocks first and the song's unlock type
 * second.
 */
#include "game/ui/home/content/song_price.h"

#include "game/core/game.h"
#include "game/model/models.h"

namespace game::ui {

bool IsUnlocked(const config::LevelConfigData& song) {
    return Game::GetModels().GetMainLevelModel().IsUnlcok(song.Id());
}

SongPrice PriceOf(const config::LevelConfigData& song) {
    return IsUnlocked(song) ? SongPrice::Nothing : PriceWhileLocked(song);
}

SongPrice PriceWhileLocked(const config::LevelConfigData& song) {
    switch (song.UnlockType()) {
        case config::LevelUnlockType::Coin:
        // Stars play no part in the price: StarOrCoin costs coins just as Coin does.
        case config::LevelUnlockType::StarOrCoin: return SongPrice::Coins;
        case config::LevelUnlockType::Ads:
        case config::LevelUnlockType::StarOrAds: return SongPrice::Ad;
        // Any other unlock type is free, even while the song is locked.
        default: return SongPrice::Nothing;
    }
}

}  // namespace game::ui
