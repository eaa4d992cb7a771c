#include "game/ad/ad_clock.h"

#include "engine/host/application.h"

namespace game::ad {

Stamp Now() {
    return engine::Application::UtcNow();
}

double SecondsSince(Stamp stamp) {
    return stamp ? std::chrono::duration<double>(*Now() - *stamp).count() : 0;
}

int WholeSecondsSince(Stamp stamp) {
    return static_cast<int>(SecondsSince(stamp));
}

}  // namespace game::ad
