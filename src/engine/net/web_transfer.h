#pragma once

#include <atomic>
#include <cctype>
#include <map>
#include <string>

namespace engine {

/// What a WebRequest shares with the network thread. That thread alone touches the answer until `isOver`.
struct WebTransfer {
    std::string url;
    bool wantsBody = false;
    double timeout = 0;
    std::string caFile;

    std::map<std::string, std::string> headers;  ///< By the HeaderKey of their names.
    std::string body;
    std::string error;

    std::atomic<float> progress = 0;
    std::atomic<bool> isOver = false;

    static std::string HeaderKey(std::string name) {
        for (char& letter : name)
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        return name;
    }
};

}  // namespace engine
