#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/core/event.h"

namespace engine {

/// One playing, or queued, animation of a SkeletonGraphic.
class TrackEntry {
public:
    TrackEntry(int track, const AnimationClip& clip, bool loop, float delay)
        : _track(track), _name(clip.name), _clip(&clip), _loop(loop), _delay(delay) {}

    int TrackIndex() const { return _track; }
    /// Empty for the empty animation.
    const std::string& AnimationName() const { return _name; }
    bool IsLooping() const { return _loop; }
    /// Whether it has reached its end at least once.
    bool IsComplete() const { return _isComplete; }

private:
    friend class SkeletonGraphic;

    int _track;
    std::string _name;
    const AnimationClip* _clip;
    bool _loop;
    float _delay;
    double _time = 0;
    bool _isComplete = false;
};

/// A cut-out figure in the UI: the objects below it are its bones and pictures, and the template is its setup
/// pose. Each numbered track plays one animation and holds a queue; a higher track overrides a lower one.
class SkeletonGraphic : public ClipPlayer {
public:
    /// Replaces what the track plays and has queued. Null, and a warning, when there is no such animation.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    /// Queues it for `delay` seconds after the animation before it first reaches its end.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    /// Has the track play nothing, which returns what it moved to the setup pose.
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int track);
    /// Null for a track that is clear.
    std::shared_ptr<TrackEntry> Current(int track) const;

    /// Stops everything and leaves the pose as it is.
    void ClearTracks();
    void SetToSetupPose();
    /// Shows the tracks as they stand, without waiting for the next step.
    void Pose();

    void Describe(Fields& fields) override;

    /// An animation reached its end; one that loops does so each time round.
    Event<const std::shared_ptr<TrackEntry>&> onComplete;
    /// An animation passed the event of that name.
    Event<const std::shared_ptr<TrackEntry>&, std::string_view> onEvent;

protected:
    void Awake() override;
    void OnEnable() override { RequestAdvance(); }
    bool Advance(float seconds) override;

private:
    /// What plays, and behind it what is queued.
    using Track = std::vector<std::shared_ptr<TrackEntry>>;

    std::shared_ptr<TrackEntry> Enqueue(int track, const AnimationClip& clip, bool loop, float delay);
    void AdvanceTrack(int index, double seconds);

    std::string _startingAnimation;

    std::map<int, Track> _tracks;  ///< Never erased from, so that callbacks cannot upset a walk over it.
};

}  // namespace engine
