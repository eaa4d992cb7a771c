/*
 * Starts web requests and reports their results on the main thread. Send fills a WebTransfer,
 * gives it to the network thread and lists it with its request; in the Begin phase, Step completes
 * those whose `isOver` is set. The accessors give out the answer only once the request is done,
 * since until then the network thread may be writing it.
 */
#include "engine/net/web_request.h"

#include "engine/core/log.h"
#include "engine/host/settings.h"
#include "engine/net/network_thread.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

/// Hands requests to the network thread, and completes them on the main one.
class WebClient : public System {
public:
    std::shared_ptr<WebRequest> Send(std::string url, bool wantsBody, double timeout) {
        const auto transfer = std::make_shared<WebTransfer>();
        transfer->url = std::move(url);
        transfer->wantsBody = wantsBody;
        transfer->timeout = timeout;
        transfer->caFile = Settings::Get().caFile;
        _network.Start(transfer);
        return _pending.emplace_back(Pending{transfer, std::make_shared<WebRequest>(transfer)}).request;
    }

    void Step(Phase phase) override {
        if (phase != Phase::Begin) return;
        // The list is emptied before the loop, so a Send made while a request completes adds to
        // `_pending` without disturbing the iteration. Unfinished requests go back in.
        for (Pending& pending : std::exchange(_pending, {})) {
            if (pending.transfer->isOver) {
                LogExceptions([&] { pending.request->Complete(); });
            } else {
                _pending.push_back(std::move(pending));
            }
        }
    }

private:
    struct Pending {
        std::shared_ptr<WebTransfer> transfer;
        std::shared_ptr<WebRequest> request;
    };

    NetworkThread _network;
    // Holds each request until it completes, even if the caller drops its own pointer.
    std::vector<Pending> _pending;
};

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Head(std::string url, double timeout) {
    return World::Get<WebClient>().Send(std::move(url), false, timeout);
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, double timeout) {
    return World::Get<WebClient>().Send(std::move(url), true, timeout);
}

float WebRequest::Progress() const {
    return IsDone() ? 1.0f : _transfer->progress.load();
}

bool WebRequest::IsSuccess() const {
    return IsDone() && _transfer->error.empty();
}

std::string_view WebRequest::Error() const {
    return IsDone() ? _transfer->error : std::string_view();
}

std::string_view WebRequest::ResponseHeader(std::string_view name) const {
    if (!IsDone()) return {};
    // Keys are stored in lower case, so a search for "Content-Length" looks up "content-length".
    const auto found = _transfer->headers.find(WebTransfer::HeaderKey(std::string(name)));
    return found == _transfer->headers.end() ? std::string_view() : found->second;
}

std::string_view WebRequest::Body() const {
    return IsDone() ? _transfer->body : std::string_view();
}

}  // namespace engine
