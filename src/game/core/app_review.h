#pragma once

#include "zelkan/routine/scene_singleton.h"

namespace engine {
class ReviewService;
}

namespace game {

/// Asks the player for a review inside the game or, when that cannot be done, on the store's page.
class AppReview : public zelkan::routine::SceneSingleton<AppReview> {
public:
    /// Starts afresh when a request is under way.
    void RequestReview();

private:
    void OnAwake() override;
    engine::Routine Review();

    engine::Ref<engine::ReviewService> _reviewManager;
    engine::RoutineHandle _review;
};

}  // namespace game
