#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "game/gameplay/theme/effect_info.h"
#include "game/gameplay/theme/theme_sequence.h"

namespace engine {
class Animator;
class Texture;
}  // namespace engine
namespace zelkan::asset {
class AssetLoader;
}
namespace game::config {
class LevelConfigData;
}

namespace game::gameplay {

class GameplayController;

/// Runs the scenery of a theme scene: which of its three themes shows, how lively it is as the stars come,
/// how it answers each grade, and the hit effects. It sits on the railway.
class ThemeController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Begins a run of `themeChangeCount` stretches.
    void ResetData(int themeChangeCount, GameplayController& gameplayController);
    /// Goes on to the next theme of the run.
    void ThemeChange();
    /// Swaps the scenery for that of the finish.
    void EndTheme();

    /// The star level is 0, 1 or 2, by thirds of the run. More of the scenery comes alive with each.
    void UpdateStarLevel(float progress);
    void ChangeStarLevel(int starLevel);
    int StarLevel() const { return _currentStarLevel; }

    void SetQuadType(QuadType type);
    /// From star level 1.
    void TriggerNoiseSpecialEffect();
    /// From star level 2.
    void TriggerBigJumpSpecialEffect();
    void TriggerHoldEffectShowHide(bool isShow);

    /// Shows a hit effect of the current theme at `effectPoint`, unless that is null.
    void GetEffectPlay(TileTriggerParticalType effectType, engine::GameObject* effectPoint, bool isPerfect);

    /// Puts the song's cover on the ball in the sky.
    void UpdateIconTexture(zelkan::asset::AssetLoader& assetLoader,
                           const config::LevelConfigData& levelConfigData);

    engine::Color GetThemeColor() const;
    std::shared_ptr<engine::Texture> GetSpriteButton() const;

private:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    static constexpr int STAR_LEVELS = 3;

    /// The named children of one theme's two roots; any may be missing.
    struct Scenery {
        std::array<engine::Ref<engine::GameObject>, STAR_LEVELS> starEffects;
        engine::Ref<engine::Animator> ballEffectAnimator;
        engine::Ref<engine::GameObject> bigJumpEffect;
        engine::Ref<engine::GameObject> holdEffect;
        engine::Ref<engine::GameObject> themeEffect;
    };

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void PrepareProperties();
    void ChangeExcute(bool isReset);
    void SwitchStarEffects();
    void ShowHoldEffects(bool isShow);

    Objects allThemes;        ///< A root for each theme...
    Objects allThemesTarget;  ///< ...and a second, which keeps level with the ball.
    Objects goEndTheme;
    std::vector<engine::Ref<engine::Animator>> allQuad;
    std::vector<engine::Color> themeColor;
    std::vector<std::shared_ptr<engine::Texture>> sceneButtonSprite;
    std::vector<EffectInfo> EffectList;

    engine::Ref<GameplayController> _gameplayController;
    std::array<Scenery, THEME_COUNT> _scenery;
    std::vector<int> themeChangeIndexList;
    size_t curChangeCount = 0;
    int index = 0;
    int _currentStarLevel = 0;
};

}  // namespace game::gameplay
