/*
 * Runs HTTPS transfers side by side through one libcurl multi handle on a background thread. Start
 * puts a transfer in the waiting list and wakes the loop; the loop wraps it in an Exchange, lets
 * curl advance all of them together, and destroys the Exchange once curl reports its end. The
 * answer goes back through the shared WebTransfer, whose `isOver` is set last. The mutex guards
 * the waiting list, while the easy handles stay on the loop's thread.
 */
#include "engine/net/network_thread.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

namespace {

/// A body is held in memory, so a server must not be able to go on for ever.
constexpr size_t MAX_BODY_SIZE = 256 << 20;
constexpr long MAX_REDIRECTS = 5;
constexpr int IDLE_MILLISECONDS = 1000;

/// One transfer while curl has it.
class Exchange {
public:
    Exchange(CURLM* multi, std::shared_ptr<WebTransfer> transfer)
        : _multi(multi), _transfer(std::move(transfer)) {
        Set(CURLOPT_URL, _transfer->url.c_str());
        Set(CURLOPT_NOBODY, _transfer->wantsBody ? 0L : 1L);
        // curl takes zero as no time limit, so a time-out below a millisecond is raised to one:
        // 2.5 s gives 2500, 0.0004 s gives 1.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(_transfer->timeout * 1000)));
        Set(CURLOPT_PROTOCOLS_STR, "https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        Set(CURLOPT_NOSIGNAL, 1L);
        // A lookup that a name server leaves unanswered is left to end on its own thread. Else ending the
        // exchange, at its time-out or when the world ends, would wait for it, and hold up every other.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_ERRORBUFFER, _errorText.data());
        Set(CURLOPT_WRITEFUNCTION, OnBody);
        Set(CURLOPT_WRITEDATA, this);
        if (!_transfer->caFile.empty()) {
            Set(CURLOPT_CAINFO, _transfer->caFile.c_str());
            Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
        curl_multi_add_handle(_multi, _easy);
    }
    // curl holds the addresses of this object and of its error buffer, so it must stay where it
    // was built.
    Exchange(const Exchange&) = delete;
    ~Exchange() {
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
    }

    CURL* Handle() const { return _easy; }

    // The headers are copied while the easy handle still exists, and `isOver` comes last because
    // the main thread may read the answer as soon as it is set.
    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK) {
            _transfer->error = _errorText[0] ? _errorText.data() : curl_easy_strerror(result);
        } else if (status / 100 != 2) {
            _transfer->error = fmt::format("HTTP status {}", status);
        }
        ReadHeaders();
        _transfer->isOver = true;
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(_easy, option, value);
    }

    // Returning anything but `count` makes curl fail the transfer. When the length is unknown curl
    // reports -1 and the progress stays at 0; with 1200 bytes announced, 300 received give 0.25.
    static size_t OnBody(char* bytes, size_t, size_t count, void* self) {
        const Exchange& exchange = *static_cast<Exchange*>(self);
        WebTransfer& transfer = *exchange._transfer;
        if (transfer.body.size() + count > MAX_BODY_SIZE) return CURL_WRITEFUNC_ERROR;
        transfer.body.append(bytes, count);

        curl_off_t length = 0;
        curl_easy_getinfo(exchange._easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length > 0) transfer.progress = static_cast<float>(transfer.body.size()) / length;
        return count;
    }

    /// Those of the last answer only, and not of the redirects before it.
    void ReadHeaders() {
        constexpr int LAST_ANSWER = -1;
        for (curl_header* header = nullptr;
             (header = curl_easy_nextheader(_easy, CURLH_HEADER, LAST_ANSWER, header));)
            _transfer->headers[WebTransfer::HeaderKey(header->name)] = header->value;
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    std::shared_ptr<WebTransfer> _transfer;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
};

}  // namespace

NetworkThread::NetworkThread() {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

// The stop request comes before the wake-up, so that the woken loop sees it. The join comes before
// the cleanup, because exchanges left in Run detach themselves from `_multi` as it returns.
NetworkThread::~NetworkThread() {
    _thread.request_stop();
    curl_multi_wakeup(_multi);
    _thread.join();
    curl_multi_cleanup(_multi);
}

void NetworkThread::Start(std::shared_ptr<WebTransfer> transfer) {
    const std::scoped_lock lock(_mutex);
    _waiting.push_back(std::move(transfer));
    curl_multi_wakeup(_multi);
}

std::vector<std::shared_ptr<WebTransfer>> NetworkThread::TakeWaiting() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_waiting, {});
}

void NetworkThread::Run(const std::stop_token& stop) {
    std::map<CURL*, std::unique_ptr<Exchange>> exchanges;
    while (!stop.stop_requested()) {
        for (auto& transfer : TakeWaiting()) {
            auto exchange = std::make_unique<Exchange>(_multi, std::move(transfer));
            CURL* handle = exchange->Handle();
            exchanges[handle] = std::move(exchange);
        }
        int count = 0;
        curl_multi_perform(_multi, &count);
        // The extracted map node lives until the end of the statement, so the Exchange finishes
        // first and is then detached from curl and freed.
        while (const CURLMsg* done = curl_multi_info_read(_multi, &count))
            exchanges.extract(done->easy_handle).mapped()->Finish(done->data.result);
        // Ends early on network activity or a wake-up, and a wake-up sent just before the call
        // still counts, so a new transfer need not sit out the full wait.
        curl_multi_poll(_multi, nullptr, 0, IDLE_MILLISECONDS, nullptr);
    }
}

}  // namespace engine
