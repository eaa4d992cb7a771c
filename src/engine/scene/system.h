#pragma once

namespace engine {

/// The parts of one step, in order.
enum class Phase {
    Begin,  ///< Background work that has finished is handed over: scene loads, bundles, web requests.
    Input,  ///< Pointer, keys and UI events.
    FixedUpdate,
    Update,
    Routines,
    Tweens,
    Animators,
    Contacts,
    LateUpdate,
    Follow,  ///< What trails the final poses: constraints and virtual cameras. Then screens are laid out.
    EndOfFrame,
    Destruction,
    End,
};

/// A part of the engine that takes part in every step from its first use on; see `World::Get`.
class System {
public:
    virtual ~System() = default;

    /// Called once for each phase of a step.
    virtual void Step(Phase phase) = 0;
};

}  // namespace engine
