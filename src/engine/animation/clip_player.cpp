/*
 * Keeps a list of the clip players that have something to do and drives them through each step.
 * `RequestAdvance` marks a pose as due and lists the player; the scheduler advances it until
 * `TryAdvance` reports nothing left, then drops it. At the end of the step, poses still due are
 * applied with no time passing.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/puppet.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace engine {

/// Steps the players that are moving, and knows nothing of the others.
class ClipScheduler : public System {
public:
    void Add(ClipPlayer& player) { _players.emplace_back(player); }

    void Step(Phase phase) override {
        if (phase == Phase::Animators) AdvanceAll();
        // What was started late in the step must not be drawn in its old pose.
        if (phase == Phase::End) ApplyDue();
    }

private:
    void AdvanceAll() {
        // Callbacks may start other players here. The fixed count leaves those for `ApplyDue`, and
        // the index survives growth of the list.
        for (size_t i = 0, count = _players.size(); i < count; ++i) {
            ClipPlayer* player = _players[i];
            if (!player) continue;
            const float seconds = player->_isUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
            if (player->IsActiveAndEnabled() && player->TryAdvance(seconds)) continue;
            player->_isListed = false;
            // Emptied now and erased after the loop, so that the indices hold. With `_isListed`
            // cleared, a later request lists the player anew.
            _players[i] = nullptr;
        }
        std::erase_if(_players, [](const Ref<ClipPlayer>& player) { return !player; });
    }

    void ApplyDue() {
        for (size_t i = 0; i < _players.size(); ++i) {
            ClipPlayer* player = _players[i];
            if (player && player->_isPoseDue && player->IsActiveAndEnabled()) player->Apply();
        }
    }

    std::vector<Ref<ClipPlayer>> _players;
};

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Describe(Fields& fields) {
    fields("clips", _clips);
    fields("unscaled", _isUnscaled);
}

void ClipPlayer::Apply() {
    // A callback raised from inside `Advance` may call this; the flag stops it from advancing
    // again.
    if (!_isAdvancing) TryAdvance(0);
}

bool ClipPlayer::TryAdvance(float seconds) {
    bool isMoving = false;
    // Cleared before `Advance`, so that a request made during it survives and keeps the player
    // listed.
    _isPoseDue = false;
    _isAdvancing = true;
    LogExceptions([&] { isMoving = _clips.set && Advance(seconds); });
    _isAdvancing = false;
    return isMoving || _isPoseDue;
}

void ClipPlayer::RequestAdvance() {
    _isPoseDue = true;
    // While inactive, the player is not marked as listed, so a request after enabling can still
    // add it.
    if (IsActiveAndEnabled() && !std::exchange(_isListed, true)) World::Get<ClipScheduler>().Add(*this);
}

std::span<const AnimationClip> ClipPlayer::Clips() const {
    return _clips.set ? _clips.set->Clips() : std::span<const AnimationClip>();
}

const AnimationClip* ClipPlayer::FindClip(std::string_view name) const {
    return _clips.set ? _clips.set->Find(name) : nullptr;
}

const AnimationClip* ClipPlayer::ExpectClip(std::string_view name) const {
    const AnimationClip* clip = FindClip(name);
    if (!clip) Log::Warning("{} has no animation \"{}\"", Owner().Path(), name);
    return clip;
}

Puppet& ClipPlayer::GetPuppet() {
    if (!_puppet) _puppet = std::make_unique<Puppet>(Owner(), _clips.set);
    return *_puppet;
}

}  // namespace engine
