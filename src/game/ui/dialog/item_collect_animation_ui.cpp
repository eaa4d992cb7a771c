/*
 * Flies pooled icons from one point to another. PlayCollectAnimation starts a routine that brings
 * both world points into the parent's local space, launches all the icons at once with different
 * durations, waits for the longest and runs the callback. Each icon is moved by one tween sequence
 * that has its Item as target. Update looks for active items whose tweens have ended and gives
 * them back to the pool, so the sequence itself releases nothing.
 */
#include "game/ui/dialog/item_collect_animation_ui.h"

#include "engine/ui/ui_tweens.h"
#include "game/audio/audio_play_util.h"
#include "game/core/game.h"
#include "game/core/vibration_manager.h"
#include "zelkan/util/random_util.h"

namespace game::ui {

using namespace engine;
using zelkan::util::RandomUtil;

REGISTER_COMPONENT(Item);
REGISTER_COMPONENT(ItemCollectAnimationUI);

namespace {

constexpr size_t POOL_CAPACITY = 10;
/// The share of the whole duration over which the arrivals are spread.
constexpr float ARRIVAL_SPREAD = 0.5f;

}  // namespace

void Item::Describe(Fields& fields) {
    fields("rectTransform", rectTransform);
    fields("image", image);
}

void ItemCollectAnimationUI::Describe(Fields& fields) {
    GameUIBase::Describe(fields);
    fields("_itemTemplate", _itemTemplate);
    fields("_itemParent", _itemParent);
    fields("_splitOffset", _splitOffset);
    fields("_defaultDuration", _defaultDuration);
    fields("_splitDurationRatio", _splitDurationRatio);
    fields("_displayDurationRatio", _displayDurationRatio);
    fields("_trailLifeTime", _trailLifeTime);
    fields("_animationCurves", _animationCurves);
}

void ItemCollectAnimationUI::OnInit() {
    _assetLoader = Game::GetAssetManager().CreateAssetLoader();
    _itemTemplate->Owner().SetActive(false);
    _itemPool.emplace(*_itemParent, *_itemTemplate, POOL_CAPACITY);
}

void ItemCollectAnimationUI::OnCloseExtended() {
    // A routine stopped here does not get to its callback, so closing the overlay early means the
    // caller is not called back.
    StopAllRoutines();
    // The tweens are killed before an item goes back, or an old flight would go on moving an icon
    // that has been taken again.
    _itemPool->ReleaseAll([](Item& item) { KillTweens(&item); });
}

void ItemCollectAnimationUI::Update() {
    // The pool exists only once OnInit has run.
    if (!_itemPool) return;
    const auto& items = _itemPool->ActiveElements();
    // Runs from the end, so that taking out element i leaves the lower indexes still to be visited
    // valid.
    for (size_t i = items.size(); i-- > 0;) {
        if (!IsTweening(items[i])) _itemPool->Release(*items[i]);
    }
}

RoutineHandle ItemCollectAnimationUI::PlayCollectAnimation(Vec3 fromWorldPos, Vec3 toWorldPos, int count,
                                                           Style style, std::optional<float> duration,
                                                           Action<> callback) {
    return StartRoutine(
        DoCollectAnimation(fromWorldPos, toWorldPos, count, std::move(style), duration, std::move(callback)));
}

Routine ItemCollectAnimationUI::DoCollectAnimation(Vec3 startWorldPos, Vec3 endWorldPos, int count,
                                                   Style style, std::optional<float> duration,
                                                   Action<> callback) {
    const Vec2 start(_itemParent->InverseTransformPoint(startWorldPos));
    const Vec2 end(_itemParent->InverseTransformPoint(endWorldPos));
    const float longest = duration.value_or(_defaultDuration);
    // The first icon takes the whole time and each later one a little less, so the last launched
    // arrives first. With longest = 1 and count = 4 the durations are 1, 0.875, 0.75 and 0.625. A
    // count of zero skips the loop, and with it the division, but the wait and the callback still
    // follow.
    for (int i = 0; i < count; ++i)
        PlayItemAnimation(start, end, style, longest - longest / count * ARRIVAL_SPREAD * i);
    co_await WaitForSeconds(longest);
    callback();
}

void ItemCollectAnimationUI::PlayItemAnimation(Vec2 startLocalPos, Vec2 endLocalPos, const Style& style,
                                               float duration) {
    const float scatterTime = style.split ? _splitDurationRatio * duration : 0;
    const float holdTime = style.split ? _displayDurationRatio * duration : 0;
    // The flight gets what the other two phases leave. For a duration of 1 with ratios of 0.2 and
    // 0.3 it is 0.5; without a split it is the whole duration. The ratios must add up to less than
    // 1.
    const float flightTime = duration - holdTime - scatterTime;
    const Vec2 offset = style.split ? Random::Shared().InsideUnitCircle() * _splitOffset : Vec2(0);
    // The axes draw their curves separately. Two different curves bend the path; if both draws
    // give the same one, the icon flies straight.
    const AnimationCurve easeX = RandomUtil::Select(_animationCurves);
    const AnimationCurve easeY = RandomUtil::Select(_animationCurves);

    Item& item = TakeItem(startLocalPos, style);
    GameObject& object = item.Owner();
    Sequence::Create(&item)
        .Append(TweenLocalMove(object, Vec3(startLocalPos + offset, 0), scatterTime))
        .AppendInterval(holdTime)
        .Append(TweenLocalMoveX(object, endLocalPos.x, flightTime).SetEase(easeX))
        .Join(TweenLocalMoveY(object, endLocalPos.y, flightTime).SetEase(easeY))
        .Join(TweenSizeDelta(*item.rectTransform, style.endSize, flightTime))
        .AppendCallback([audioPath = style.audioPath] {
            // The path is the lambda's own copy, since `style` is a reference and need not live
            // until the icon arrives.
            audio::AudioPlayUtil::PlaySFX(audioPath);
            VibrationManager::Instance().Selection();
        });
}

Item& ItemCollectAnimationUI::TakeItem(Vec2 localPos, const Style& style) {
    // A pooled item still carries the state of its last flight, so picture, size and position are
    // all set again below.
    Item& item = _itemPool->Get();
    const auto sprite = style.iconPath.empty() ? nullptr : _assetLoader.LoadAsset<Texture>(style.iconPath);
    // Without a sprite an image would fly as a white block.
    item.image->SetEnabled(sprite != nullptr);
    item.image->SetSprite(sprite);
    item.rectTransform->SetSizeDelta(style.startSize);
    item.Owner().SetLocalPosition(Vec3(localPos, 0));
    return item;
}

}  // namespace game::ui
