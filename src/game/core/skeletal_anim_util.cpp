/*
 * Starts animations on a graphic and ties callbacks to its events. The play methods first hand the
 * animations to track 0, then WhenComplete and WhenEvent attach handlers through SubscribeOnce.
 * The last two methods attach none and change what the graphic shows directly.
 */
#include "game/core/skeletal_anim_util.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace game {

using namespace engine;
using Entry = SkeletalAnimUtil::Entry;

namespace {

std::string NameOf(const SkeletonGraphic* graphic) {
    return graphic ? graphic->Owner().Name() : "null";
}

/// Runs `callback` for the first raise of `event` whose arguments `matches` accepts.
template <class... Args>
void SubscribeOnce(Event<Args...>& event, auto matches, auto callback) {
    // Serves only as the key under which the handler is added and removed. The handler holds a
    // share of it, so the key lives as long as the handler does.
    const auto subscription = std::make_shared<Object>();
    event.Add(subscription.get(), [&event, subscription, matches, callback](Args... args) {
        if (!matches(args...)) return;
        // Comes off before the callback runs, so a raise of the same event from inside the
        // callback cannot run it twice.
        event.RemoveAll(subscription.get());
        callback(args...);
    });
}

/// An animation that the graphic lacks counts as complete, so that nobody waits for it in vain.
void WhenComplete(SkeletonGraphic& graphic, const Entry& entry,
                  const SkeletalAnimUtil::OnComplete& onComplete) {
    // Tested before the loop check, so a missing animation is reported even when a loop was asked
    // for.
    if (!entry) return onComplete(nullptr);
    if (!onComplete || entry->IsLooping()) return;
    // The match is by animation name, not by entry: the first completion under that name counts.
    const auto matches = [name = entry->AnimationName()](const Entry& done) {
        return done->AnimationName() == name;
    };
    SubscribeOnce(graphic.onComplete, matches, onComplete);
}

void WhenEvent(SkeletonGraphic& graphic, std::string eventName, Action<> onEvent) {
    if (!onEvent) return;
    const auto matches = [eventName](const Entry&, std::string_view name) { return name == eventName; };
    SubscribeOnce(graphic.onEvent, matches, [onEvent](const Entry&, std::string_view) { onEvent(); });
}

}  // namespace

Entry SkeletalAnimUtil::PlayAnimation(SkeletonGraphic* graphic, std::string_view name, bool loop,
                                      OnComplete onComplete, bool addMode) {
    if (!graphic || name.empty()) {
        Log::Error("cannot play the animation \"{}\" on {}", name, NameOf(graphic));
        // Nothing has been attached yet, so the completion is called here directly. The null
        // result tells PlayAnimationOnEvent to leave its event alone.
        onComplete(nullptr);
        return nullptr;
    }
    Entry entry = addMode ? graphic->AddAnimation(0, name, loop) : graphic->SetAnimation(0, name, loop);
    WhenComplete(*graphic, entry, onComplete);
    return entry;
}

void SkeletalAnimUtil::PlayAnimations(SkeletonGraphic* graphic, std::span<const std::string> names,
                                      bool loopLast, OnComplete onComplete) {
    if (!graphic || names.empty()) {
        Log::Error("cannot play {} animations on {}", names.size(), NameOf(graphic));
        return onComplete(nullptr);
    }
    // Compares addresses, not text, so it must be given the span's own elements. With "idle",
    // "run", "idle" and loopLast, only the third one loops.
    const auto loops = [&](const std::string& name) { return loopLast && &name == &names.back(); };
    Entry last = graphic->SetAnimation(0, names.front(), loops(names.front()));
    for (const std::string& name : names.subspan(1)) {
        // An empty name is skipped and `last` keeps the entry before it, so "a", "", "b" plays a
        // and then b.
        if (!name.empty()) last = graphic->AddAnimation(0, name, loops(name));
    }
    if (!loopLast) WhenComplete(*graphic, last, onComplete);
}

void SkeletalAnimUtil::PlayAnimationOnEvent(SkeletonGraphic* graphic, std::string_view name,
                                            std::string eventName, Action<> onEvent, bool loop,
                                            Action<> onComplete) {
    // An entry comes back only if there was a graphic, which makes it valid to dereference below.
    if (PlayAnimation(graphic, name, loop, [onComplete](const Entry&) { onComplete(); }))
        WhenEvent(*graphic, std::move(eventName), std::move(onEvent));
}

void SkeletalAnimUtil::PlayAnimationsOnEvent(SkeletonGraphic* graphic, std::span<const std::string> names,
                                             std::string eventName, Action<> onEvent, bool loopLast,
                                             OnComplete onComplete) {
    PlayAnimations(graphic, names, loopLast, std::move(onComplete));
    // PlayAnimations returns nothing, so its check is repeated here before the graphic is
    // dereferenced.
    if (graphic && !names.empty()) WhenEvent(*graphic, std::move(eventName), std::move(onEvent));
}

void SkeletalAnimUtil::ResetSkeleton(SkeletonGraphic& graphic) {
    graphic.ClearTracks();
    graphic.SetToSetupPose();
    graphic.SetEmptyAnimation(0);
    graphic.Pose();
}

Entry SkeletalAnimUtil::SetAnimationImmediately(SkeletonGraphic* graphic, int trackIndex,
                                                std::string_view name, bool loop) {
    // Unlike PlayAnimation this logs nothing, and what is playing goes on undisturbed.
    if (!graphic || name.empty()) return nullptr;
    graphic->ClearTracks();
    graphic->SetToSetupPose();
    Entry entry = graphic->SetAnimation(trackIndex, name, loop);
    graphic->Pose();
    return entry;
}

}  // namespace game
