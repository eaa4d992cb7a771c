/*
 * Answers both review calls with an operation that failed as unavailable. The error is set before
 * the operation is returned, but completion follows in a later step.
 */
#include "engine/services/review_service.h"

#include "engine/services/later_answers.h"

namespace engine {

namespace {

class LocalReviewService final : public ReviewService {
public:
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override { return Unavailable(); }
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const std::string&) override { return Unavailable(); }

private:
    static std::shared_ptr<ReviewOperation> Unavailable() {
        auto operation = std::make_shared<ReviewOperation>();
        operation->error = ReviewErrorCode::Unavailable;
        // The captured pointer keeps the operation alive until then, even if the caller drops its
        // own.
        LaterAnswers::Post([operation] { operation->Complete(); });
        return operation;
    }
};

}  // namespace

std::unique_ptr<ReviewService> ReviewService::CreateLocal() {
    return std::make_unique<LocalReviewService>();
}

}  // namespace engine
