#include "game/ad/ad_clock.h"

#include <algorithm>
#include <limits>

#include "engine/host/application.h"

namespace game::ad {

Stamp Now() {
    return engine::Application::UtcNow();
}

double SecondsSince(Stamp stamp) {
    return stamp ? std::chrono::duration<double>(*Now() - *stamp).count() : 0;
}

int WholeSecondsSince(Stamp stamp) {
    // A clock that was moved on by decades gives more seconds than an int holds.
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(SecondsSince(stamp), Limits::min(), Limits::max()));
}

}  // namespace game::ad
