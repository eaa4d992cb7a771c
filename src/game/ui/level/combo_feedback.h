#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/object_pool.h"
#include "engine/ui/text.h"

namespace game::ui {

/// The grade and the count that pop up at each landing, with a burst that grows wilder every five Perfects.
/// It is a part of GameplayUI, on whose template its fields are set.
class ComboFeedback {
public:
    /// What a grade plays.
    struct Cue {
        std::string state;   ///< Of both animators.
        std::string effect;  ///< The name of a combo node.
    };

    /// For the `number`th Perfect in a row, or for a Great.
    static Cue CueFor(bool isPrefact, int number);

    void Describe(engine::Fields& fields);

    /// Makes a pool of effects for each combo node.
    void Init();
    void SetVisible(bool visible) { _combo->SetActive(visible); }
    void SetCombo(bool isPrefact, int number);
    /// Ends the effects that have had their time.
    void Update(float deltaTime);
    void ResetCombo();
    /// Ends every effect, and with `isClearPool` destroys the idle ones too.
    void ClearComboNodePool(bool isClearPool);

private:
    struct ActiveComboFxInfo {
        engine::Ref<engine::GameObject> effectGo;
        float time = 0;
    };

    using EffectPool = engine::ObjectPool<engine::Ref<engine::GameObject>>;

    engine::Vec3 TargetPosition() const;
    engine::GameObject& CreateEffect(engine::GameObject& node) const;
    void PlayState(std::string_view state);
    void PlayComboNodeFromPool(std::string_view name);
    void Release(const ActiveComboFxInfo& info);

    engine::Ref<engine::GameObject> _combo;
    engine::Ref<engine::Animator> _comboAnimator, _comboTextAnimator;
    std::vector<engine::Ref<engine::GameObject>> _comboTextNodes, _comboNodes;
    std::vector<engine::Ref<engine::Text>> _comboTexts;

    std::map<std::string, EffectPool, std::less<>> _comboNodePool;
    std::vector<ActiveComboFxInfo> _activeGoList;  ///< Held by value, so the records need no pool.
};

}  // namespace game::ui
