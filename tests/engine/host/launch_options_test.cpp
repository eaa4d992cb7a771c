/*
 * Runs whole programs through Program::Main with made-up arguments and environments, and checks
 * the exit code, the options handed to the run function and the data folder chosen. The run
 * functions are lambdas that only record their call, so a test can tell a refused start from one
 * that ran. Temporary folders hold all data, and changes to the environment are undone when their
 * guard object goes.
 */
#include "engine/host/launch_options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdlib>

#include "engine/core/file.h"
#include "support/world_test.h"

namespace engine {
namespace {

/// Sets an environment variable, or with no value removes it, until it goes.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : _name(name) {
        // The old value is copied, since the text getenv returns may not survive the setenv that
        // follows.
        if (const char* old = std::getenv(name)) _old = old;
        Set(value);
    }
    // A copy would put the old value back too, and too early if it went first.
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    ~EnvironmentVariable() { Set(_old ? _old->c_str() : nullptr); }

private:
    void Set(const char* value) const {
        // Null removes the variable and "" sets it to empty. The two are different cases for the
        // tests below.
        if (value) {
            setenv(_name, value, 1);
        } else {
            unsetenv(_name);
        }
    }

    // Only the pointer is kept, so the name must outlive this object, as a literal does.
    const char* _name;
    std::optional<std::string> _old;
};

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
        // The first argument is the program's own name, as it would be on a real command line.
        arguments.insert(arguments.begin(), "program");
        return program.Main(static_cast<int>(arguments.size()), arguments.data());
    };

    // All three are options the program knows, so --assets-dir is left without a value. Main
    // returns 2 and the run function is never called.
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

TEST(Program, OneProgramAtATimeRunsOnADataFolder) {
    const support::TemporaryFolder data;
    const std::filesystem::path folder = data.Path() / "data", link = data.Path() / "link";
    std::filesystem::create_directory(folder);
    std::filesystem::create_directory_symlink(folder, link);
    const auto start = [](const Program& program, const std::filesystem::path& dataFolder) {
        // Keeps the text alive while the argument list points into it.
        const std::string text = dataFolder.string();
        const char* arguments[] = {"program", "--data-dir", text.c_str()};
        return program.Main(3, arguments);
    };

    int runs = 0;
    const Program second{.name = "program", .run = [&](LaunchOptions) { return ++runs, 0; }};
    std::vector<int> secondCodes;
    // Starts the second program from within the first one's run, while the first still has the
    // data folder.
    const Program first{.name = "program", .run = [&](LaunchOptions) {
                            ++runs;
                            // Named another way, the folder is still the same one.
                            for (const auto& path : {folder, link})
                                secondCodes.push_back(start(second, path));
                            return 0;
                        }};
    EXPECT_EQ(start(first, folder), 0);
    EXPECT_THAT(secondCodes, testing::ElementsAre(1, 1));
    // Both inner starts returned 1 without reaching their run function, so only the first program
    // is counted.
    EXPECT_EQ(runs, 1);

    // Once the first has ended, the folder is free again.
    EXPECT_EQ(start(second, link), 0);
    EXPECT_EQ(runs, 2);
}

TEST(Program, TheUserDataFolderComesFromAbsoluteFoldersOfTheEnvironmentOnly) {
    const support::LogCapture log;
    const support::TemporaryFolder home;
    const std::string homeText = home.Path().string(), ownData = (home.Path() / "own data").string(),
                      file = (home.Path() / "file").string();
    // An ordinary file standing in for a home: no folder can be made below it.
    WriteFileAtomically(file, "");
    const std::filesystem::path usual = home.Path() / ".local" / "share" / "skipstone";
    struct Case {
        const char *home, *dataHome;
        std::filesystem::path wanted;  ///< Empty for none, and so a temporary one.
    };
    // An empty or relative XDG_DATA_HOME counts as unset, and so does such a HOME. A folder that cannot be
    // made is none.
    const std::vector<Case> cases{
        {homeText.c_str(), nullptr, usual},
        {homeText.c_str(), "", usual},
        {homeText.c_str(), "data", usual},
        {homeText.c_str(), ownData.c_str(), home.Path() / "own data" / "skipstone"},
        {"", nullptr, {}},
        {file.c_str(), nullptr, {}},
        {"home", "", {}},
    };

    std::optional<LaunchOptions> launched;
    const Program program{.name = "program", .run = [&](LaunchOptions options) {
                              launched = std::move(options);
                              return 0;
                          }};
    for (const Case& test : cases) {
        // Both guards go at the end of each round, so no case sees the variables of the one
        // before.
        const EnvironmentVariable setHome("HOME", test.home), setDataHome("XDG_DATA_HOME", test.dataHome);
        const std::string label =
            fmt::format("HOME={} XDG_DATA_HOME={}", test.home, test.dataHome ? test.dataHome : "(unset)");
        const char* arguments[] = {"program"};
        // Cleared so that a round cannot pass on the options of the one before.
        launched.reset();
        ASSERT_EQ(program.Main(1, arguments), 0) << label;
        ASSERT_TRUE(launched) << label;
        if (test.wanted.empty()) {
            EXPECT_EQ(launched->dataFolder, "") << label;
        } else {
            // With an error code to fill, a folder that does not exist makes the comparison false
            // instead of throwing, so the label is still printed.
            std::error_code error;
            EXPECT_TRUE(std::filesystem::equivalent(launched->dataFolder, test.wanted, error))
                << label << ": " << launched->dataFolder;
            // Made for the user alone, as the save and the journals are nobody else's to read.
            using std::filesystem::perms;
            // Keeps only the bits for group and others: mode 0700 leaves none and passes, while
            // 0755 would leave 0055.
            EXPECT_EQ(status(test.wanted).permissions() & (perms::group_all | perms::others_all), perms::none)
                << label;
        }
    }
}

}  // namespace
}  // namespace engine
