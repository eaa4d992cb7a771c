#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/clip_player.h"
#include "engine/core/event.h"

namespace engine {

/// Plays one of its clips at a time, as a state. What the new state does not animate goes back to the value
/// that it had before it was animated. Disabling the component freezes it; deactivating its object puts it
/// back to the default state, which is the first.
class Animator : public ClipPlayer {
public:
    /// Enters the state at its start, unless it is playing already. A missing state is a warning; on an
    /// inactive object nothing happens.
    void Play(std::string_view state);
    /// Enters the state at a fraction of its length, whatever is playing.
    void Play(std::string_view state, float normalizedTime);
    /// Enters the state that names this trigger, if one does.
    void SetTrigger(std::string_view trigger);

    void SetFloat(std::string_view parameter, float value);
    /// 0 until it is set. As the speed of a state, a parameter that was never set counts as 1.
    float GetFloat(std::string_view parameter) const { return FindFloat(parameter).value_or(0); }

    float Speed() const { return _speed; }
    /// With 0 the pose is the one that `Play` asked for.
    void SetSpeed(float speed);

    /// Empty when it has no states.
    std::string_view CurrentState() const;
    bool IsInState(std::string_view state) const { return CurrentState() == state; }

    void Describe(Fields& fields) override;

    /// Raised with the name of each event that the current state passes.
    Event<std::string_view> onEvent;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool Advance(float seconds) override;

private:
    const AnimationClip* State() const;
    void Enter(const AnimationClip& state, double time);
    std::optional<float> FindFloat(std::string_view parameter) const;
    float Rate(const AnimationClip& state) const;
    void Pose(const AnimationClip& state);

    float _speed = 1;

    std::vector<std::pair<std::string, float>> _floats;
    const AnimationClip* _state = nullptr;  ///< Null stands for the first.
    double _time = 0;
};

}  // namespace engine
