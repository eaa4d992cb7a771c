/*
 * Plays queues of clips on numbered tracks and poses a figure from them. The Set and Add methods
 * fill the queues through Enqueue, which also requests an advance. Advance moves each track's
 * front entry on, raising events and completions and handing over to the next entry when it is
 * due; Pose then samples the front entries into the puppet. Callbacks run in the middle of an
 * advance and may change the tracks, so AdvanceTrack looks again after raising them.
 */
#include "engine/animation/skeleton_graphic.h"

#include <algorithm>

#include "engine/animation/puppet.h"

namespace engine {

REGISTER_COMPONENT(SkeletonGraphic);

void SkeletonGraphic::Describe(Fields& fields) {
    ClipPlayer::Describe(fields);
    fields("startingAnimation", _startingAnimation);
}

void SkeletonGraphic::Awake() {
    // Leaves track 0 alone if something was put on it before this ran.
    if (_startingAnimation.empty() || Current(0)) return;
    if (const AnimationClip* clip = ExpectClip(_startingAnimation)) Enqueue(0, *clip, clip->loop, 0);
}

std::shared_ptr<TrackEntry> SkeletonGraphic::SetAnimation(int track, std::string_view name, bool loop) {
    // With an unknown name the track keeps playing, and AddAnimation returns null.
    if (HasClip(name)) _tracks[track].clear();
    return AddAnimation(track, name, loop);
}

std::shared_ptr<TrackEntry> SkeletonGraphic::AddAnimation(int track, std::string_view name, bool loop,
                                                          float delay) {
    const AnimationClip* clip = ExpectClip(name);
    return clip ? Enqueue(track, *clip, loop, delay) : nullptr;
}

std::shared_ptr<TrackEntry> SkeletonGraphic::SetEmptyAnimation(int track) {
    // Static because the entry keeps a pointer to its clip.
    static const AnimationClip EMPTY;
    _tracks[track].clear();
    return Enqueue(track, EMPTY, false, 0);
}

std::shared_ptr<TrackEntry> SkeletonGraphic::Enqueue(int track, const AnimationClip& clip, bool loop,
                                                     float delay) {
    RequestAdvance();
    return _tracks[track].emplace_back(std::make_shared<TrackEntry>(track, clip, loop, delay));
}

std::shared_ptr<TrackEntry> SkeletonGraphic::Current(int track) const {
    const auto found = _tracks.find(track);
    return found == _tracks.end() || found->second.empty() ? nullptr : found->second.front();
}

void SkeletonGraphic::ClearTracks() {
    for (auto& [index, track] : _tracks) track.clear();
}

void SkeletonGraphic::SetToSetupPose() {
    // Committing with nothing sampled returns what was animated to rest. The advance requested
    // next lets tracks that still play pose it again.
    if (HasPuppet()) GetPuppet().Commit();
    RequestAdvance();
}

bool SkeletonGraphic::Advance(float seconds) {
    for (const auto& [index, track] : _tracks) AdvanceTrack(index, seconds);
    Pose();
    // True while something is left to do: a queue, a loop, or an entry that has not reached its
    // end.
    return std::ranges::any_of(_tracks, [](const auto& numbered) {
        const Track& track = numbered.second;
        return track.size() > 1 || (!track.empty() && (track[0]->_loop || !track[0]->_isComplete));
    });
}

void SkeletonGraphic::AdvanceTrack(int index, double seconds) {
    // Holds its own share of the entry, which must outlive a callback that clears the track.
    const std::shared_ptr<TrackEntry> entry = Current(index);
    if (!entry) return;
    Track& track = _tracks[index];
    const AnimationClip& clip = *entry->_clip;

    const double from = entry->_time;
    double to = from + seconds * clip.speed;
    std::optional<double> secondsForNext;
    if (track.size() > 1) {
        // Clip time, so the delay is scaled by the speed: length 2, delay 0.5 and speed 2 give 3.
        // The maximum keeps time from running backwards when the next one was queued late.
        const double handOver = std::max<double>(from, clip.length + track[1]->_delay * clip.speed);
        if (to >= handOver) {
            // Going from 2.8 for 0.3 seconds at speed 2 reaches 3.4; past a hand-over at 3, that
            // leaves 0.2 seconds for the next. An exact hit skips the division, as the speed may
            // be 0.
            secondsForNext = to > handOver ? (to - handOver) / clip.speed : 0;
            to = handOver;
        }
    }
    // Stored before the callbacks, so that a Pose called from one shows the new time.
    entry->_time = to;

    const auto raise = [&](std::string_view name) { onEvent(entry, name); };
    clip.ForEachEvent(from, to, entry->_loop, raise, secondsForNext.has_value());
    // A loop completes whenever the count of whole rounds grows: with length 2, going from 3.9 to
    // 4.1 takes it from 1 to 2.
    const bool wraps = entry->_loop && clip.length > 0;
    // One of no length completes once time has passed or the next takes over, and not before its events.
    if (wraps ? std::floor(to / clip.length) > std::floor(from / clip.length)
              : to >= clip.length && (to > from || secondsForNext) && !entry->_isComplete) {
        entry->_isComplete = true;
        onComplete(entry);
    }

    // A callback may have put something else on the track.
    if (secondsForNext && Current(index) == entry) {
        track.erase(track.begin());
        // Spends the left-over time on the next entry, so one long step can run through several
        // short ones.
        AdvanceTrack(index, *secondsForNext);
    }
}

void SkeletonGraphic::Pose() {
    bool isAnyPlaying = false;
    for (const auto& [index, track] : _tracks) {
        if (track.empty()) continue;
        const TrackEntry& entry = *track.front();
        // The map walks its tracks in rising order and each sample has full weight, so higher
        // tracks win.
        GetPuppet().Sample(*entry._clip, entry._clip->TimeAt(entry._time, entry._loop));
        isAnyPlaying = true;
    }
    // Cleared tracks skip the commit, which leaves the pose standing. An empty animation does
    // count as playing, so its commit brings back the rest values.
    if (isAnyPlaying) GetPuppet().Commit();
}

}  // namespace engine
