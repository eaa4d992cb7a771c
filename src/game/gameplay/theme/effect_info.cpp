/*
 * Plays short-lived effects out of object pools, with one pool per prefab and a separate list of
 * pools for each grade. Init builds the pools, Allocate moves an object from its pool to a point
 * in the scene and notes it in a shared list, and OnUpdate ages that list and hands objects back
 * through Release. Init has to come first, since Allocate does nothing without pools. A pool's
 * place in its list is its theme number, so the order of the prefabs matters.
 */
#include "game/gameplay/theme/effect_info.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"

namespace game::gameplay {

using namespace engine;

void EffectInfo::Describe(Fields& fields) {
    fields("effectType", effectType);
    fields("effectsGreat", effectsGreat);
    fields("effectsPerfect", effectsPerfect);
}

void EffectInfo::Init(GameObject& poolRoot) {
    _countTimeList.clear();
    // The family's idle effects wait under an object of its own, which keeps room for all that it made: so
    // that an effect whose time is up goes back without allocating.
    const Ref<GameObject> parentTrans = GameObject::Create(std::string(EnumName(effectType)), &poolRoot);
    // Both grades share this count because their idle objects share one parent: after 5 made for
    // one pool and 3 for another, the next creation reserves room for 9.
    const auto made = std::make_shared<size_t>(0);
    for (const bool isPerfect : {false, true}) {
        PoolsFor(isPerfect).clear();
        for (const std::shared_ptr<Prefab>& effect : isPerfect ? effectsPerfect : effectsGreat) {
            Pool::Settings settings{.capacity = 5};
            settings.create = [effect, parentTrans, made] {
                parentTrans->ReserveChildren(++*made);
                const Ref<GameObject> object = Instantiate(effect, parentTrans);
                object->SetActive(false);
                return object;
            };
            settings.onRelease = [parentTrans](Ref<GameObject>& object) {
                object->SetActive(false);
                object->SetParent(parentTrans, false);
            };
            settings.onDestroy = [](Ref<GameObject>& object) { Destroy(object.Get()); };
            PoolsFor(isPerfect).emplace_back(std::move(settings));
        }
    }
}

void EffectInfo::Allocate(GameObject* effectPoint, bool isPerfect, int theme) {
    std::vector<Pool>& pools = PoolsFor(isPerfect);
    // A family with two prefabs for a grade shows nothing for theme 2.
    if (!effectPoint || theme < 0 || theme >= std::ssize(pools)) return;

    const Ref<GameObject> effect = pools[theme].Get();
    effect->SetParent(effectPoint, false);
    effect->SetLocalPosition({});
    effect->SetLocalRotation({});
    effect->SetLocalScale(1);
    effect->SetActive(true);
    if (auto* particles = effect->GetComponent<ParticleSystem>()) particles->Play();
    _countTimeList.push_back({effect, isPerfect, theme});
}

void EffectInfo::OnUpdate() {
    for (CountTimeCls& shown : _countTimeList) {
        shown.time += Time::DeltaTime();
        if (shown.time >= LIFETIME) Release(shown);
    }
    // This test must match the one in the loop, or an entry already released would stay listed and
    // be released again next frame.
    std::erase_if(_countTimeList, [](const CountTimeCls& shown) { return shown.time >= LIFETIME; });
}

void EffectInfo::Release(const CountTimeCls& shown) {
    // An effect that was showing when its track was rebuilt has gone with that track.
    if (shown.go) PoolsFor(shown.isPerfect)[shown.theme].Release(shown.go);
}

// Effects on show are out of their pools, so they are destroyed from the list before the pools are
// cleared.
void EffectInfo::OnDestory() {
    for (const CountTimeCls& shown : std::exchange(_countTimeList, {})) Destroy(shown.go.Get());
    for (const bool isPerfect : {false, true}) {
        for (Pool& pool : std::exchange(PoolsFor(isPerfect), {})) pool.Clear();
    }
}

}  // namespace game::gameplay
