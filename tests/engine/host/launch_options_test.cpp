#include "engine/host/launch_options.h"

#include <CLI/CLI.hpp>

#include "support/world_test.h"

namespace engine {
namespace {

TEST(Program, RefusesAnOptionWhereItsValueBelongs) {
    const support::TemporaryFolder data;
    const std::string folder = data.Path().string();
    int offset = 0;
    bool isLoud = false;
    std::optional<LaunchOptions> launched;
    const Program program{.name = "program",
                          .addOptions =
                              [&](CLI::App& app) {
                                  app.add_option("--offset", offset);
                                  app.add_flag("--loud", isLoud);
                              },
                          .run =
                              [&](LaunchOptions options) {
                                  launched = std::move(options);
                                  return 0;
                              }};
    const auto run = [&](std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), "program");
        return program.Main(static_cast<int>(arguments.size()), arguments.data());
    };

    for (const char* option : {"--loud", "-h", "--size"}) {
        EXPECT_EQ(run({"--data-dir", folder.c_str(), "--assets-dir", option}), 2) << option;
        EXPECT_FALSE(launched) << option;
    }
    // A negative number, and a name that begins with dashes but is no option's, are values.
    EXPECT_EQ(run({"--data-dir", folder.c_str(), "--offset", "-3", "--assets-dir", "--no-option", "--loud"}),
              0);
    ASSERT_TRUE(launched);
    EXPECT_EQ(launched->dataFolder, data.Path());
    EXPECT_EQ(launched->assetsFolder.filename(), "--no-option");
    EXPECT_EQ(offset, -3);
    EXPECT_TRUE(isLoud);
}

}  // namespace
}  // namespace engine
