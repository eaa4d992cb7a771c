#pragma once

#include <string>
#include <string_view>

#include "engine/animation/clip_player.h"
#include "engine/core/event.h"

namespace engine {

/// The plain player: one clip from start to end, or round and round, leaving the objects as it last posed
/// them.
class Animation : public ClipPlayer {
public:
    /// Plays the first clip from its start. False when there is none.
    bool Play();
    /// False, and a warning, when there is no such clip.
    bool Play(std::string_view clip);
    void Stop() { _clip = nullptr; }

    bool IsPlaying() const { return _clip != nullptr; }
    bool IsPlaying(std::string_view clip) const { return _clip && _clip->name == clip; }

    void Describe(Fields& fields) override;

    /// Raised with the name of each event that the clip passes.
    Event<std::string_view> onEvent;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    bool Advance(float seconds) override;

private:
    bool _playsAutomatically = true;

    const AnimationClip* _clip = nullptr;
    double _time = 0;
};

}  // namespace engine
