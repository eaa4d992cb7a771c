#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/async_operation.h"

namespace engine {

struct WebTransfer;

/// One HTTPS exchange. It runs on another thread and is done at the beginning of some later step. The
/// server's certificate is always verified: against the `caFile` setting, or else the system's authorities.
class WebRequest : public AsyncOperation {
public:
    /// The time-out is in seconds of real time, for the whole exchange.
    static std::shared_ptr<WebRequest> Head(std::string url, double timeout);
    static std::shared_ptr<WebRequest> Get(std::string url, double timeout);

    explicit WebRequest(std::shared_ptr<const WebTransfer> transfer) : _transfer(std::move(transfer)) {}

    /// The share of the body that has arrived.
    float Progress() const override;

    /// Done, with a whole answer and a status in the 200s.
    bool IsSuccess() const;
    /// Why it failed; empty before it is done and after a success.
    std::string_view Error() const;
    /// A header of the answer, whatever the case of its name; empty when there is none.
    std::string_view ResponseHeader(std::string_view name) const;
    /// Empty until the request is done.
    std::string_view Body() const;

private:
    std::shared_ptr<const WebTransfer> _transfer;
};

}  // namespace engine
