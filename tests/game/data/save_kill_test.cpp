/*
 * Checks that a process killed while saving leaves a file that loads and holds one whole state. A
 * forked child saves two rising counts without end and reports each finished save through a pipe.
 * The parent kills it after a random delay, drains the pipe and compares the file with the last
 * report.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/random.h"
#include "game/data/data_store.h"
#include "support/world_test.h"

namespace {

using namespace game::data;

using SaveKillTest = support::WorldTest;

/// Adds a coin and a star and saves, for ever. Each number of coins that is on the disk goes down the pipe.
[[noreturn]] void SaveForEver(int pipe) {
    DataStore store;
    auto& props = store.Data().prop.props;
    while (true) {
        const int coins = ++props[PropType::Coin];
        ++props[PropType::Star];
        store.Save();
        if (write(pipe, &coins, sizeof coins) < 0) std::_Exit(1);
    }
}

TEST_F(SaveKillTest, TheSaveLoadsAfterEachOf200KillsAtRandomMoments) {
    const std::filesystem::path file = DataStore::SavePath();
    engine::Random dice(1);
    int killsWhileWriting = 0;
    for (int kills = 0; kills < 200; ++kills) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ends[0]);
            SaveForEver(ends[1]);
        }
        // Were the parent's own write end left open, the reads after the kill would never meet the
        // end of the pipe.
        close(ends[1]);

        int saved = 0;
        const auto hearOfASave = [&] { return read(ends[0], &saved, sizeof saved) > 0; };
        EXPECT_TRUE(hearOfASave());
        std::this_thread::sleep_for(std::chrono::microseconds(dice.Range(0, 5000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (hearOfASave()) {
        }
        close(ends[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        killsWhileWriting += std::filesystem::exists(file.string() + ".tmp");
        const std::optional<GameData> save = DataStore::LoadFromFile<GameData>(file);
        ASSERT_TRUE(save);
        const int coins = save->prop.props.ValueOr(PropType::Coin);
        // The kill may fall after the new file is in place but before its report, so after a
        // report of 41 the file may hold 41 or 42.
        ASSERT_THAT(coins, testing::AnyOf(saved, saved + 1));
        ASSERT_EQ(save->prop.props.ValueOr(PropType::Star), coins);
    }
    RecordProperty("killsWhileWriting", killsWhileWriting);
}

}  // namespace
