/*
 * Plays the feedback for a landing: CueFor turns the grade and the count into an animator state
 * and an effect name, SetCombo plays both, and Update puts effects back once their time is up.
 * Init must run first, since an effect without a pool is skipped. The pools are keyed by node
 * name, and each copy bears its node's name, which leads it back to the right pool.
 */
#include "game/ui/level/combo_feedback.h"

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "engine/scene/prefab.h"
#include "game/core/utilitys.h"

namespace game::ui {

using namespace engine;

namespace {

constexpr int PERFECTS_PER_TIER = 5;
constexpr int TIER_COUNT = 6;
constexpr size_t MAX_EFFECTS = 5;
constexpr float EFFECT_LIFETIME = 1;

}  // namespace

ComboFeedback::Cue ComboFeedback::CueFor(bool isPrefact, int number) {
    if (!isPrefact) return {"Great", "Great"};
    // Perfects 1 to 5 give tier 1, 6 to 10 give tier 2, and from 26 on it stays at 6.
    const int tier = std::min((number - 1) / PERFECTS_PER_TIER + 1, TIER_COUNT);
    const std::string name = fmt::format("Perfect{}", tier);
    // Every fifth Perfect gets a cue of its own: the 10th is in tier 2 and gives the state
    // "Perfect25" with the effect "Perfect2x5", while the 9th gives "Perfect2" for both.
    if (number % PERFECTS_PER_TIER != 0) return {name, name};
    return {name + "5", name + "x5"};
}

void ComboFeedback::Describe(Fields& fields) {
    fields("_combo", _combo);
    fields("_comboAnimator", _comboAnimator);
    fields("_comboTextAnimator", _comboTextAnimator);
    fields("_comboTextNodes", _comboTextNodes);
    fields("_comboNodes", _comboNodes);
    fields("_comboTexts", _comboTexts);
}

void ComboFeedback::Init() {
    for (const Ref<GameObject>& node : _comboNodes) {
        // The node is captured by value, so the pool can still copy it after the loop. If two
        // nodes share a name, the first keeps the pool.
        _comboNodePool.try_emplace(node->Name(),
                                   EffectPool::Settings{
                                       .create = [this, node] { return Ref(CreateEffect(*node)); },
                                       .onTake = {},
                                       .onRelease = [](Ref<GameObject>& effect) { effect->SetActive(false); },
                                       .onDestroy = [](Ref<GameObject>& effect) { Destroy(effect.Get()); },
                                       .capacity = MAX_EFFECTS,
                                   });
    }
    _activeGoList.reserve(MAX_EFFECTS);
}

Vec3 ComboFeedback::TargetPosition() const {
    return Ref(_comboAnimator->Owner().Find("ComboTarget"))->Position();
}

GameObject& ComboFeedback::CreateEffect(GameObject& node) const {
    GameObject& effect = Instantiate(node, &_comboAnimator->Owner());
    effect.SetPosition(TargetPosition());
    // Release looks up the pool by this name, so it must match the node's exactly.
    effect.SetName(node.Name());
    effect.SetActive(false);
    return effect;
}

void ComboFeedback::SetCombo(bool isPrefact, int number) {
    const Cue cue = CueFor(isPrefact, number);
    PlayComboNodeFromPool(cue.effect);
    PlayState(cue.state);
    // A Great leaves the count texts untouched.
    if (!isPrefact) return;

    const std::string count = fmt::format("x{}", number);
    for (const Ref<Text>& text : _comboTexts) Utilitys::SetSpriteStr(*text, count);
}

void ComboFeedback::PlayState(std::string_view state) {
    _comboAnimator->Play(state, 0);
    _comboTextAnimator->Play(state, 0);
}

void ComboFeedback::PlayComboNodeFromPool(std::string_view name) {
    const auto pool = _comboNodePool.find(name);
    // The limit holds for all pools together. Beyond it the burst is dropped, while the animators
    // still play.
    if (_activeGoList.size() >= MAX_EFFECTS || pool == _comboNodePool.end()) return;

    // An idle effect is inactive, and its animation starts over as it wakes.
    const Ref<GameObject> effect = pool->second.Get();
    effect->SetActive(true);
    _activeGoList.push_back({effect});
}

void ComboFeedback::Update(float deltaTime) {
    // While the combo is hidden, effects do not age, so they keep their remaining time.
    if (!_combo->IsActiveSelf()) return;
    for (ActiveComboFxInfo& info : _activeGoList) info.time += deltaTime;
    // Effects are appended at time 0 and age alike, so the oldest is in front and the loop can
    // stop at the first that is still young. Release comes before erase because it reads the
    // record.
    while (!_activeGoList.empty() && _activeGoList.front().time >= EFFECT_LIFETIME) {
        Release(_activeGoList.front());
        _activeGoList.erase(_activeGoList.begin());
    }
}

void ComboFeedback::Release(const ActiveComboFxInfo& info) {
    const auto pool = _comboNodePool.find(info.effectGo->Name());
    if (pool == _comboNodePool.end()) return Destroy(info.effectGo.Get());
    pool->second.Release(info.effectGo);
}

void ComboFeedback::ResetCombo() {
    PlayState("Normal");
    // Running effects go back to their pools, which are kept for the next combo.
    ClearComboNodePool(false);

    const Vec3 target = TargetPosition();
    for (const auto* nodes : {&_comboNodes, &_comboTextNodes}) {
        for (const Ref<GameObject>& node : *nodes) {
            node->SetActive(false);
            node->SetPosition(target);
        }
    }
    for (const Ref<Text>& text : _comboTexts) {
        text->SetText("");
        text->Owner().SetPosition(target);
    }
}

void ComboFeedback::ClearComboNodePool(bool isClearPool) {
    for (const ActiveComboFxInfo& info : _activeGoList) Release(info);
    _activeGoList.clear();
    if (!isClearPool) return;
    for (auto& [name, pool] : _comboNodePool) pool.Clear();
}

}  // namespace game::ui
