/*
 * Runs the review as a routine in two steps, first requesting the review info and then launching
 * the flow with it. An error in either step opens the store page and logs which step failed.
 */
#include "game/core/app_review.h"

#include "engine/core/log.h"
#include "engine/services/review_service.h"
#include "game/core/web_page.h"

namespace game {

using namespace engine;

namespace {

void FallBackOnStore(std::string_view step, ReviewErrorCode error) {
    OpenStorePage();
    Log::Info("{} play store review error: {}", step, EnumName(error));
}

}  // namespace

void AppReview::OnAwake() {
    _reviewManager = ReviewService::Get();
}

void AppReview::RequestReview() {
    // Stopped first, so that an earlier flow does not go on beside the new one.
    _review.Stop();
    _review = StartRoutine(Review());
}

Routine AppReview::Review() {
    const auto request = _reviewManager->RequestReviewFlow();
    co_await request;
    // Leaves here because the launch needs the review info of a successful request.
    if (request->error != ReviewErrorCode::NoError) co_return FallBackOnStore("request", request->error);

    const auto launch = _reviewManager->LaunchReviewFlow(request->reviewInfo);
    co_await launch;
    if (launch->error != ReviewErrorCode::NoError) FallBackOnStore("launch", launch->error);
}

}  // namespace game
