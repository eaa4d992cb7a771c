#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/gameplay/theme/feedback.h"

namespace game::gameplay {

class GameplayController;

/// The marker on a theme point.
class ThemeIcon : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(GameplayController& gameplayController, float yOffset);
    /// The theme point has fired. Only the first call counts.
    void Trigger();
    /// Shows a marker that has fired as spent, for a revive nearby.
    void ChangeToFinish();
    void ChangeMaterial(int index);
    void TrggerPerfectOrGreat(TileTriggerParticalType effectType, bool isPerfect);

private:
    void Play(std::string_view state);

    std::string aniStateName = "Start";
    std::string aniStateLoop = "Loop";

    engine::Ref<GameplayController> _gameplayController;
    bool isTrigger = false;
};

}  // namespace game::gameplay
