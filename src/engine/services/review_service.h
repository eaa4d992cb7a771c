#pragma once

#include <memory>
#include <string>

#include "engine/scene/async_operation.h"
#include "engine/services/service.h"

namespace engine {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, Unavailable };

/// One step of a review; its members hold once it is done.
struct ReviewOperation : AsyncOperation {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::string reviewInfo;  ///< What a request answers with, and a launch needs.
};

/// A store's dialog for reviewing the game without leaving it.
class ReviewService : public Service<ReviewService> {
public:
    /// There is no store here, so it answers that it is unavailable.
    static std::unique_ptr<ReviewService> CreateLocal();

    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const std::string& reviewInfo) = 0;
};

}  // namespace engine
