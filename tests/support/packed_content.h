#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "engine/host/application.h"
#include "pack/packer.h"
#include "support/world_test.h"

namespace support {

/// Source files written out in a test, by their paths.
using ContentFiles = std::map<std::string, std::string>;

/// A temporary folder that the real packer fills.
class PackedContent {
public:
    PackedContent() = default;
    explicit PackedContent(const ContentFiles& files, std::optional<size_t> shipLevels = {}) {
        Pack(files, shipLevels);
    }

    void Pack(const ContentFiles& files, std::optional<size_t> shipLevels = {}) const {
        tools::pack::ContentTree tree;
        for (const auto& [path, text] : files) tree.AddFile(path, text);
        tools::pack::Pack(tree, tools::pack::Cache(_folder.Path() / "cache"),
                          {_folder.Path(), shipLevels, std::string(engine::Application::Version())});
    }

    std::filesystem::path Assets() const { return _folder.Path() / "assets"; }
    std::filesystem::path Bundles() const { return Assets() / "Bundles"; }
    /// What goes below the product folder of a content server.
    std::filesystem::path Server() const { return _folder.Path() / "server"; }
    std::filesystem::path ServerBundles() const {
        return Server() / "android" / engine::Application::Version();
    }

private:
    TemporaryFolder _folder;
};

/// Calls `step` until `isReached`, for work that takes real time. Raises when that seems never to come.
template <class Step, class Condition>
void StepUntil(Step step, Condition isReached) {
    using namespace std::chrono;
    for (const auto end = steady_clock::now() + minutes(1); !isReached(); step()) {
        if (steady_clock::now() > end) throw std::runtime_error("waited a minute in vain");
        std::this_thread::sleep_for(milliseconds(1));
    }
}

}  // namespace support
