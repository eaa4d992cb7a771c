#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/gameplay/map_data.h"
#include "game/gameplay/theme_cursor.h"
#include "game/gameplay/track_cursor.h"

namespace game::gameplay {

class BaseElement;
class Elements;
class FollowGround;
class FollowMid;
class GameplayController;
class Jump;
class MidShotItem;
class Tile;

/// The live track of one run. Every element is below its object and lives exactly as long as the map does,
/// which is why plain pointers will do here.
class GameMap : public engine::Component {
public:
    // Set-up, in this order.

    /// Makes the elements, from the templates of `elements` or else of the scene's registry.
    void PreInitialize(const MapData& data, GameplayController& gameplayController,
                       Elements* elements = nullptr, bool isEditor = false);
    /// Adds the end platform, and indexes and initialises everything.
    void Initialize();
    void InitFollowMid(engine::GameObject& railway);
    /// Puts what lies near a rig at `railwayZ` in its place at once. A retry lets the grounds drop in.
    void InitGenerate(float railwayZ, bool withFollowGrounds);

    // Each step of a run.

    /// Moves the elements that are approaching a ball at `roleZ`. In the endless mode it also sends on to the
    /// next lap, one a call, what the ball has left far behind.
    void UpdateMap(float roleZ);
    /// Drops in what has come near a rig at `railwayZ`.
    void StartAnimators(float railwayZ);

    /// Gives the track from a little behind `railwayZ` on the look of a theme.
    void ChangeTheme(int index, float railwayZ);
    /// Has the set pieces in sight of `railwayZ` answer a big moment.
    void TriggerMidShotAni(float railwayZ);
    /// Tells the follow character after `go` that it is next.
    void UpdateFollows(const engine::GameObject& go);

    void OnRevive(Tile& tile);
    /// Places the end platform, after one lap or after the endless mode's three.
    void ResetIfiniteMode(bool ifiniteMode);
    void ResetMap();
    void Release();

    /// One more than there are theme points.
    int GetThemeChangePointCount() const;

    Jump& GetStart() const { return *_start; }
    /// The z of "FinishJump".
    float MaxLength() const { return _maxLength; }
    const std::shared_ptr<engine::MusicAsset>& GetMusicAsset() const { return _musicAsset; }
    float ForwardSpeed() const { return _forwardSpeed; }
    float DelayTime() const { return _delayTime; }

    /// In the order of the records.
    std::span<BaseElement* const> GetAll() const { return _all; }
    // These are in order along the track.
    std::span<Tile* const> GetAllCube() const { return _allCube; }
    std::span<Jump* const> GetJumps() const { return _jumps; }
    std::span<engine::GameObject* const> GetAllFollows() const { return _allFollows; }
    // And these in the order in which they were made.
    std::span<FollowMid* const> GetFollowMids() const { return _followMids; }
    std::span<MidShotItem* const> GetAllMidShotItem() const { return _allMidShotItem; }
    std::span<FollowGround* const> GetFollowGrounds() const { return _followGrounds; }

    // A track has no automatic jumps, pick-ups to count or convert, or delay of its own.
    std::span<BaseElement* const> GetAllAutoJumps() const { return {}; }
    int PackableCount() const { return 0; }
    float GetUserDelay() const { return 0; }
    void ConverCoins(int /*from*/, int /*max*/, float /*speed*/) {}

private:
    void IndexElements();
    void RewindCursors();
    /// Gives what has come near a rig at `railwayZ` the look of the theme, before it arrives.
    void DressArrivals(float railwayZ);
    void RecycleForNextLap(float roleZ);

    engine::Ref<GameplayController> _gameplayController;
    std::shared_ptr<engine::MusicAsset> _musicAsset;
    float _forwardSpeed = 0;
    float _delayTime = 0;
    float _maxLength = 0;

    Jump* _start = nullptr;
    engine::GameObject* _end = nullptr;
    std::vector<BaseElement*> _all;
    std::vector<BaseElement*> _needUpdate;  ///< Those with an approach motion.
    std::vector<Tile*> _allCube;            ///< The tiles that drop in and change their look.
    std::vector<Jump*> _jumps;
    std::vector<FollowMid*> _followMids;
    std::vector<FollowGround*> _followGrounds;
    std::vector<MidShotItem*> _allMidShotItem;
    std::vector<engine::GameObject*> _allFollows;

    TrackCursor<BaseElement> _approaching;
    TrackCursor<Tile> _arrivingTiles;
    TrackCursor<FollowGround> _arrivingGrounds;
    TrackCursor<FollowMid> _arrivingCharacters;
    TrackCursor<MidShotItem> _setPiecesInSight;
    ThemeCursor<Tile> _tileLooks;
    ThemeCursor<FollowMid> _characterLooks;

    bool _ifiniteMode = false;
    int _ifiniteCount = 0;
    std::vector<BaseElement*> _bases;  ///< What the endless mode moves on a lap, in order along the track.
    size_t _resetIndex = 0;
};

}  // namespace game::gameplay
