#include "game/ui/home/content/home_content.h"

#include <optional>

#include "game/ad/ad_model.h"
#include "game/core/game.h"
#include "game/model/models.h"
#include "game/state/gameplay_entry_util.h"
#include "game/ui/dialog/get_coin_ui.h"
#include "game/ui/dialog/music_reward_ui.h"
#include "game/ui/home/content/song_price.h"

namespace game::ui {

using namespace engine;

using analytics::GameAnalytics;
using config::LevelConfigData;
using LevelUnlock = GameAnalytics::LevelUnlock;

namespace {

/// Reports how an attempt to pay for a song went, and unlocks the song when it was paid. Without
/// `onLevelEntered` the song is not offered in the new-song dialog.
void Settle(const LevelConfigData& song, bool isPaid, LevelUnlock::UnlockType way,
            LevelUnlock::UnlockScene scene, const std::optional<Action<>>& onLevelEntered) {
    if (!isPaid) return LevelUnlock::Failed(song.Id(), song.MusicName(), way, scene);
    LevelUnlock::Success(song.Id(), song.MusicName(), way, scene);
    Game::GetModels().GetMainLevelModel().UnlockLevel(song.Id());
    if (onLevelEntered) MusicRewardUI::Open(song.Id(), *onLevelEntered);
}

}  // namespace

void HomeContent::HandleMusicItemClick(const zelkan::ui::UIBase& screen, const LevelConfigData& data,
                                       Action<> onLevelEnteredCallback, ad::ADAnalytics::Rewarded::Type type,
                                       LevelUnlock::UnlockScene unlockScene,
                                       GameAnalytics::Level::EnterLevelType enterType,
                                       GameAnalytics::Prop::ItemUseScene useScene) {
    model::Models& models = Game::GetModels();
    switch (PriceOf(data)) {
        case SongPrice::Coins: {
            const bool isPaid =
                models.GetPropModel().ConsumeProp(game::data::PropType::Coin, data.CoinCost(),
                                                  GameAnalytics::Prop::ItemUsePoint::UnlockLevel, useScene);
            Settle(data, isPaid, LevelUnlock::UnlockType::Coin, unlockScene, onLevelEnteredCallback);
            if (!isPaid) GetCoinUI::Open();
            break;
        }
        case SongPrice::Ad:
            models.GetADModel().ShowRewarded_UnlockMusic(
                type, [=, song = &data, offeredBy = Ref<const zelkan::ui::UIBase>(&screen)](bool isEarned) {
                    // The reward comes a few frames after the ad has closed. A player who has left the screen
                    // by then, for a level perhaps, must not find the new-song dialog over what came next.
                    const bool isOfferUp = offeredBy && offeredBy->IsUp();
                    Settle(*song, isEarned, LevelUnlock::UnlockType::AD, unlockScene,
                           isOfferUp ? std::optional(onLevelEnteredCallback) : std::nullopt);
                });
            break;
        case SongPrice::Nothing:
            if (!IsUnlocked(data)) models.GetMainLevelModel().UnlockLevel(data.Id());
            state::GameplayEntryUtil::EnterLevel(data.Id(), enterType);
            onLevelEnteredCallback();
            break;
    }
}

}  // namespace game::ui
