#pragma once

#include <memory>
#include <vector>

#include "engine/core/object_pool.h"
#include "engine/scene/prefab.h"
#include "game/gameplay/theme/feedback.h"

namespace game::gameplay {

/// The hit effects of one family: a pool for each theme and grade, and the effects that show now.
class EffectInfo {
public:
    /// How long an effect shows, in seconds.
    static constexpr float LIFETIME = 1.5f;

    void Describe(engine::Fields& fields);

    TileTriggerParticalType EffectType() const { return effectType; }

    /// Idle effects wait under `poolRoot`.
    void Init(engine::GameObject& poolRoot);
    /// Shows an effect at `effectPoint`; nothing when that is null or the family has none for the case.
    void Allocate(engine::GameObject* effectPoint, bool isPerfect, int theme);
    /// Takes back the effects whose time is up.
    void OnUpdate();
    void OnDestory();

private:
    using Pool = engine::ObjectPool<engine::Ref<engine::GameObject>>;

    struct CountTimeCls {
        engine::Ref<engine::GameObject> go;
        bool isPerfect;
        int theme;
        float time = 0;
    };

    std::vector<Pool>& PoolsFor(bool isPerfect) { return isPerfect ? _allPerfectPool : _allGreatPool; }
    void Release(const CountTimeCls& shown);

    TileTriggerParticalType effectType = TileTriggerParticalType::Jump1;
    std::vector<std::shared_ptr<engine::Prefab>> effectsGreat;  ///< By theme.
    std::vector<std::shared_ptr<engine::Prefab>> effectsPerfect;

    std::vector<Pool> _allGreatPool;
    std::vector<Pool> _allPerfectPool;
    std::vector<CountTimeCls> _countTimeList;
};

}  // namespace game::gameplay
