#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace support {

/// A real HTTPS server on loopback that serves a folder as an object store does, each file with its MD5 as
/// its ETag. It makes its own certificate, which a client trusts by way of `CaFile`.
class ContentServer {
public:
    enum class Fault {
        None,
        NotFound,
        ServerError,
        NoETag,
        WrongETag,
        CutShort,  ///< Hangs up halfway through the body.
        Stall,     ///< Sends half of the body, and the rest only once the fault is lifted.
    };

    /// `prefix`, such as "/skipstone", is the part of a URL's path that stands for `folder`.
    explicit ContentServer(std::filesystem::path folder, std::string prefix = {});
    ~ContentServer();

    /// "127.0.0.1:<port>", for the `contentHost` setting.
    std::string Host() const;
    /// For the `caFile` setting.
    std::string CaFile() const;

    void SetFault(Fault fault);
    /// From now on connections are refused.
    void Stop();

    /// Such as "GET /skipstone/android/1.0.0/level/song02.ab", oldest first.
    std::vector<std::string> Requests() const;

private:
    class Implementation;

    std::unique_ptr<Implementation> _implementation;
};

}  // namespace support
