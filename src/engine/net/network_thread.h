#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/web_transfer.h"

namespace engine {

/// Carries out transfers side by side on a thread of its own, because even a client that never waits for
/// the network spends whole frames on handshakes and on reading certificates.
class NetworkThread {
public:
    NetworkThread();
    NetworkThread(const NetworkThread&) = delete;
    /// Abandons the transfers that are under way.
    ~NetworkThread();

    void Start(std::shared_ptr<WebTransfer> transfer);

private:
    void Run(const std::stop_token& stop);
    std::vector<std::shared_ptr<WebTransfer>> TakeWaiting();

    void* _multi;
    std::mutex _mutex;
    std::vector<std::shared_ptr<WebTransfer>> _waiting;
    std::jthread _thread;
};

}  // namespace engine
