#pragma once

#include "engine/core/object.h"

namespace engine {

/// Holds game and sound together for as long as it lives, as under a full-screen ad. Scaled time stands
/// still, whatever the time scale, and every sound waits where it is, so the two go on in step afterwards.
/// Steps, input and unscaled time go on: whatever is shown on top must run on unscaled time. Holds may
/// overlap.
class GameHold {
public:
    GameHold();
    GameHold(const GameHold&) = delete;
    ~GameHold();

    static bool IsHeld();

private:
    struct Count;

    static void Apply(bool isHeld);

    Ref<Object> _count;
};

}  // namespace engine
