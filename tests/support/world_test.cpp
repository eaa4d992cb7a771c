/*
 * Gives each test a world of its own with assets held in memory, a fixed random seed and a
 * captured log. Spawn and MemoryAssets::Add turn YAML into objects and assets, Step and Run
 * advance time, and TearDown fails the test on errors that nobody took.
 */
#include "support/world_test.h"

#include <cmath>
#include <cstdlib>

#include "common/yaml.h"
#include "engine/core/random.h"

namespace support {

using namespace engine;

LogCapture::LogCapture() {
    Log::SetEnabled(false);
    Log::OnMessage().Add(this, [this](LogLevel level, std::string_view message) {
        // The lock lets messages arrive from other threads while a test reads.
        const std::scoped_lock lock(_mutex);
        _lines.emplace_back(message);
        if (level >= LogLevel::Error) _errors.emplace_back(message);
    });
}

LogCapture::~LogCapture() {
    Log::OnMessage().RemoveAll(this);
    Log::SetEnabled(true);
}

std::vector<std::string> LogCapture::Lines() const {
    const std::scoped_lock lock(_mutex);
    return _lines;
}

std::vector<std::string> LogCapture::TakeErrors() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_errors, {});
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the six X in place, so the string then holds the real path.
    std::string pattern = std::filesystem::temp_directory_path() / "skipstone-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code does not throw for a failed removal, which would end the
    // program in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::shared_ptr<Asset> MemoryAssets::Add(const std::string& path, const std::string& yaml) {
    // Names the asset after the last part of its path: "ui/Button" gives "Button", and a path
    // without a slash is used whole.
    return _assets[path] =
               LoadAssetDescription(path.substr(path.rfind('/') + 1), tools::ParseYaml(yaml), *this);
}

std::shared_ptr<Asset> MemoryAssets::Find(std::string_view path) {
    const auto found = _assets.find(path);
    return found == _assets.end() ? nullptr : found->second;
}

WorldTest::WorldTest() {
    World::SetAssets(assets);
    Random::Shared().Seed(1);
}

void WorldTest::TearDown() {
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

void WorldTest::Step(int count) {
    for (int i = 0; i < count; ++i) world.Step(STEP);
}

void WorldTest::Run(double seconds) {
    // Rounds because the division may fall just below a whole number: 0.5 seconds is 30 steps, not
    // 29.
    Step(static_cast<int>(std::lround(seconds / STEP)));
}

GameObject& WorldTest::Spawn(const std::string& yaml, GameObject* parent) {
    const auto prefab = LoadAssetDescription("Root", tools::ParseYaml(yaml), World::Assets());
    return Instantiate(std::dynamic_pointer_cast<Prefab>(prefab), parent);
}

}  // namespace support
