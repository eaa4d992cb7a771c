#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/tween.h"
#include "engine/scene/scene_manager.h"
#include "game/gameplay/gameplay_parameters.h"
#include "game/gameplay/rig/music_cue.h"
#include "zelkan/asset/asset_loader.h"

namespace zelkan::routine {
class CoroutineUpdater;
}
namespace game::ui {
class GameplayUI;
}

namespace game::gameplay {

class Ball;
class BaseBall;
class BaseElement;
class CameraUtility;
class GameMap;
class LevelBorad;
class MapData;
class Railway;
class ThemeController;
class Tile;

enum class GameplayEndType { Win, Fail, GiveUp };

/// Owns everything of one level, from the load of its theme scene through any number of runs to its disposal.
///
///     Initialize ─► ready ─ StartRun ─► playing ─► finish ───────────────┐
///                    ▲                  │    ▲                           ▼
///                    │               OnDrop  ReviveStart            CompleteLevel
///                    │                  ▼    │                        ▲    │
///                    │               fail screen ─ give up ───────────┘    │
///                    └──────────────────── ResetLevel ─────────────────────┘
class GameplayController : public engine::Object {
public:
    /// The result of a run.
    struct GameplayData {
        int Score = 0;
        int Coin = 0;
        float Progress = 0;  ///< The ball's z as a share of `MaxLength`.
        float MaxLength = 0;
        int ReviveTime = 0;
        bool IsSuccess = false;
        bool IsIfiniteMode = false;
        int IfiniteCount = 0;  ///< Laps of the endless mode.
    };

    /// How often each grade was given in this run.
    struct GradeCounts {
        int perfect = 0;
        int great = 0;
        int miss = 0;
    };

    static constexpr int ENDLESS_LAPS = 3;
    /// From "FinishJump" to the end platform, or to the start of the next lap.
    static constexpr float LAP_GAP = 5;

    GameplayController(zelkan::asset::AssetLoader assetLoader, GameplayParameters gameplayParameters);

    // The level's life, driven by the game state

    /// Loads the player's theme scene, builds the level in it and opens the in-level screen.
    engine::Routine Initialize();
    void Update(float deltaTime);
    void Dispose();

    // Before a run

    /// Rebuilds the level in that theme's scene, with input blocked meanwhile. Changes that overlap run one
    /// after another, and the last one asked for wins.
    engine::Routine ChangeTheme(int newThemeId, engine::Action<> onComplete = {});
    /// Swaps the ball for that role's.
    void CreateNewRole(int roleId);
    void AddLife(int addValue);
    void SetIfiniteMode(bool on);

    // A run

    void StartRun();
    void Pause();
    void Resume();
    /// Goes on from the revive point.
    void ReviveStart();
    /// Ends the run and opens the end screen. A run ends once.
    void CompleteLevel(GameplayEndType endType);
    /// Builds the track anew for another run.
    void ResetLevel();
    /// Stops the run and its music.
    void ResetGameState();

    // What the track and the ball report

    void Perfect(std::string_view name, bool isTheme);
    void Great();
    void Miss();
    void OnPickCoin();
    /// Takes a life, unless the ball is invincible, and makes it so for a while.
    void ReduceHP();
    /// Gives the track the look of one of the scene's three themes.
    void ThemeChange(int index);
    void TriggerMidShotAni();
    void UpdateFollows(const engine::GameObject& go);
    void SetRoleVisible(bool visible);
    void OnNormalLevelFinish();
    void OnIfiniteLevelStart();
    void OnIfiniteLevelFinish() { ++_currentGameplayData.IfiniteCount; }
    void RefreshUserDelayLength();

    // State

    /// The rig, the ball and the map advance.
    bool Playing() const { return _isPlaying; }
    /// Play time counts and falls are tested.
    bool Running() const { return _isRunning; }
    bool IsLoadingSong() const { return _isLoadingSong; }
    /// The tutorial had yet to be completed when the level was entered.
    bool IsGuideLevel() const { return _isGuideLevel; }
    const GameplayData& CurrentGameplayData() const { return _currentGameplayData; }
    const GradeCounts& Grades() const { return _grades; }
    int Hp() const { return _hp; }
    bool HasMoreHp() const { return _hp > 1; }
    /// Revives in this run.
    int FuHuoCiShuAD() const { return _currentGameplayData.ReviveTime; }
    /// Which of the scene's three themes shows.
    int Theme() const;

    bool MuteAudio() const { return _isAudioMuted; }
    void SetMuteAudio(bool mute) { _isAudioMuted = mute; }
    /// Which way the role turns on its next hold: 0 or 1.
    int RoleRotateNum() const { return _roleRotateNum; }
    void SetRoleRotateNum(int num) { _roleRotateNum = num; }

    bool IfiniteMode() const { return _currentGameplayData.IsIfiniteMode; }
    bool IfiniteFinish() const { return false; }
    /// Another lap follows "FinishJump".
    bool HasLapsLeft() const { return IfiniteMode() && _currentGameplayData.IfiniteCount < ENDLESS_LAPS; }

    /// The player's audio delay, in seconds...
    float UserDelayTime() const;
    /// ...and, when it is negative, as the distance by which the run starts further back.
    float UserDelayLength() const { return _userDelayLength; }

    // Its parts. While the theme scene is being swapped there is no map and no ball, and the rest raise.

    const GameplayParameters& GetGameplayParameters() const { return _gameplayParameters; }
    const config::LevelConfigData& Level() const { return *_gameplayParameters.levelConfigData; }
    const std::string& MusicName() const { return Level().MusicName(); }
    GameMap* GetGameMap() const { return _gameMap; }
    Ball* MainBall() const { return _mainRole; }
    LevelBorad& GetLevelBorad() const { return *_levelBoard; }
    Railway& GetRailway() const;
    ThemeController& GetThemeController() const { return *_themeController; }
    CameraUtility& GetCameraUtility() const;
    engine::GameObject& EndPlatform() const;

    /// The scene of that theme, or else of the first. Raises when there is neither.
    static const std::string& GetThemeName(int themeId);
    /// Adds the role's bonus to `coinCount`, rounding up.
    static void DoRoleBuff(int roleId, int& coinCount);
    static int GetStarCount(float progress);

private:
    // gameplay_controller.cpp: scenes and loading
    engine::Routine EnterThemeScene(std::string sceneName);
    engine::Routine SwapThemeScenes();
    std::shared_ptr<engine::SceneOperation> LeaveThemeScene();
    void RefreshVolume();
    void Load();
    void BuildMap();
    void ResetRun();
    void RefreshUserDelayTime();
    void SetStartCubeData(float distance);
    void ReleseCurrentLevel();
    void SetTrailingVisible(bool visible);

    // gameplay_controller_run.cpp: the step, grading and the end of a run
    void SetOff(Tile& from);
    void DelayPlay(float delay);
    void UpdateProgress();
    void HoldTutorialUntilTouched();
    void OnEndJumpTrigger();
    engine::Routine PlayFinish();
    void ReportEnd(GameplayEndType endType) const;
    float SpeedAdd(int lap) const;

    // gameplay_controller_lives.cpp: falls and revives
    void CheckFall();
    /// Lands a ball that is falling onto a tile at that height, as the tile itself would.
    void EndJump(BaseBall& ball, float tileY);
    void SetHp(int hp);
    void SetInvincible(bool isInvincible);
    void EndInvincibility();
    void OnDrop();
    /// Once it has, the ball can only go on to the finish.
    bool HasTakenTheFinishJump() const;
    void KeepAFallShortOfTheEnd();
    void OnRevive(bool isByAds);
    void Revive();
    void ReviveCube(Tile& element);
    void RestartMusic();

    zelkan::asset::AssetLoader _assetLoader;
    engine::Ref<zelkan::routine::CoroutineUpdater> _coroutineUpdater;
    GameplayParameters _gameplayParameters;
    bool _isGuideLevel = false;
    bool _isLoadingSong = false;

    std::string _currentThemeSceneName;
    std::string _wantedThemeSceneName;
    std::shared_ptr<engine::SceneOperation> _sceneLoad;
    engine::RoutineHandle _themeSwap;

    engine::Ref<LevelBorad> _levelBoard;
    engine::Ref<ThemeController> _themeController;
    std::shared_ptr<MapData> _mapSrc;
    engine::Ref<GameMap> _gameMap;
    engine::Ref<Ball> _mainRole;
    int _mainRoleId = 0;
    engine::Ref<ui::GameplayUI> _gameplayUI;
    MusicCue _music;
    bool _isAudioMuted = false;
    float _baseUserDelayTime = 0;  ///< As a distance.
    float _lapStart = 0;           ///< Where the start jump of this lap stood.
    float _userDelayLength = 0;

    bool _isPlaying = false;
    bool _isRunning = false;
    bool _isCompleted = false;
    GameplayData _currentGameplayData;
    GradeCounts _grades;
    int _doubleHitNumber = 0;  ///< Perfects in a row.
    float _playDuration = 0;
    int _roleRotateNum = 0;
    engine::RoutineHandle _finish;

    int _hp = 0;
    bool _isAddHp = false;  ///< Lives were bought for this run.
    engine::Tween _invincibility;
    engine::Ref<Tile> _reviveTile;
    engine::Vec3 _revivePos;
};

}  // namespace game::gameplay
