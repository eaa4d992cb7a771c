#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <mutex>

#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"

namespace support {

/// Collects the engine log while it lives, and keeps it off the terminal.
class LogCapture : public engine::Object {
public:
    LogCapture();
    ~LogCapture() override;

    /// Every line so far.
    std::vector<std::string> Lines() const;
    /// The errors and exceptions since the last call.
    std::vector<std::string> TakeErrors();

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
};

/// An empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// Content written out in a test.
class MemoryAssets : public engine::AssetSource {
public:
    std::shared_ptr<engine::Asset> Add(const std::string& path, const std::string& yaml);
    void Add(const std::string& path, std::shared_ptr<engine::Asset> asset) {
        _assets[path] = std::move(asset);
    }

    std::shared_ptr<engine::Asset> Find(std::string_view path) override;

private:
    std::map<std::string, std::shared_ptr<engine::Asset>, std::less<>> _assets;
};

/// A fresh world for each test. An error in the log fails the test, unless the test takes it.
class WorldTest : public testing::Test {
protected:
    static constexpr double STEP = 1.0 / 60;

    WorldTest();
    void TearDown() override;

    void Step(int count = 1);
    void Run(double seconds);

    /// Instantiates a template written out in YAML.
    engine::GameObject& Spawn(const std::string& yaml, engine::GameObject* parent = nullptr);

    LogCapture log;
    std::shared_ptr<MemoryAssets> assets = std::make_shared<MemoryAssets>();
    engine::World world;
};

}  // namespace support
