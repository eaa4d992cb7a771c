/*
 * Carries the state of one bundle download from its start to its single end. The downloading side
 * reports through SetProgress and then Done, while the asking side polls, awaits the request or
 * adds a handler to onComplete. Result, path and error are settled together by Done.
 */
#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/routine.h"
#include "zelkan/asset/completion_event.h"

namespace zelkan::asset {

/// The downloader's work on one bundle, shared by everyone who asks for that bundle meanwhile.
class BundleRequest : public engine::Awaitable {
public:
    enum class RequestResult {
        InProgress,
        Success,
        NetworkErrorHashRequest,
        NetworkErrorBundleDownload,
        FileIOError
    };

    explicit BundleRequest(std::string bundleName) : _bundleName(std::move(bundleName)) {}

    CompletionEvent<BundleRequest> onComplete;

    bool IsDone() const override { return _result != RequestResult::InProgress; }
    RequestResult Result() const { return _result; }
    const std::string& BundleName() const { return _bundleName; }
    const std::filesystem::path& BundlePath() const { return _bundlePath; }
    const std::string& Error() const { return _error; }

    /// Of the download, from 0 to 1.
    float Progress() const { return _progress; }
    void SetProgress(float progress) { _progress = progress; }

    /// Only the first call counts.
    void Done(RequestResult result, std::filesystem::path bundlePath, std::string error = {}) {
        // The result doubles as the done flag, so `result` must not be InProgress. After
        // Done(Success, path), a later Done(FileIOError, {}) leaves Success and the path standing.
        if (IsDone()) return;
        _result = result;
        _bundlePath = std::move(bundlePath);
        _error = std::move(error);
        // Raised last, because handlers read the fields set above.
        onComplete.Raise(*this);
    }

private:
    std::string _bundleName;
    std::filesystem::path _bundlePath;
    std::string _error;
    float _progress = 0;
    RequestResult _result = RequestResult::InProgress;
};

}  // namespace zelkan::asset
