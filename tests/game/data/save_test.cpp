/*
 * Exercises the save from its JSON text through scrambling and the steps of the file write up to
 * the autosave timer. A typical test puts a file at DataStore::SavePath(), lets a new DataStore
 * load it, changes the data and saves, then looks at the disk and at the logged errors. The write
 * step hook is set from outside the store and outlives it; through it tests make a step fail, end
 * the process or hold a write back.
 */
#include <future>

#include "engine/core/file.h"
#include "engine/core/random.h"
#include "game/data/data_save_service.h"
#include "game/data/data_store.h"
#include "support/world_test.h"
#include "zelkan/util/simple_encryption.h"

namespace {

using namespace engine;
using namespace game::data;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using zelkan::util::SimpleEncryption;

// The failure test and the kill test walk through this list, so a step added to WriteStep is tried
// by them only once it stands here too.
constexpr std::array WRITE_STEPS{WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename,
                                 WriteStep::SyncFolder};

// The text must come back byte for byte, so its order is part of the test: Star before Coin, level
// 10 before level 2, z before a. A container that sorted its keys would break it. The numbers are
// as strict: 0.30000000000000004 needs all 17 digits, and 0.00001 must not turn into an exponent.
constexpr std::string_view PLAYED_SAVE =
    R"({"version":{"createVersion":"0.9","dataVersion":"1.0"},)"
    R"("setting":{"isMasterOn":true,"isMusicOn":false,"isSFXOn":true,"masterVolume":1.0,"musicVolume":0.1,)"
    R"("sfxVolume":0.0,"isVibrateOn":false},)"
    R"("player":{"isNew":false,"mediaSource":null,"campaign":"été \"🎵\"","createTimestamp":4102444800,)"
    R"("lastLoginTimestamp":4102531200,"playTime":1234.5677,"activeDays":2,"loginTimesToday":3,"isRated":true,)"
    R"("favoriteMusics":[7,2],"currentThemeId":1,"unlockThemes":[1],"currentRoleId":9,"unlockRoles":[2,1,9]},)"
    R"("prop":{"props":{"Star":4,"Coin":120}},)"
    R"("mainLevel":{"isCompleteLevel":true,"completedLevelCount":5,"winLevelCount":4,"levelInfos":{)"
    R"("10":{"isUnlock":true,"maxStarCount":3,"maxScore":900,"playCount":6,"resetCount":1,"quitCount":2,)"
    R"("faildCount":4,"completeCount":5},"2":{"isUnlock":false,"maxStarCount":0,"maxScore":0,"playCount":0,)"
    R"("resetCount":0,"quitCount":0,"faildCount":0,"completeCount":0}},"lastPlayLevelId":10},)"
    R"("ad":{"interstitialCount":1,"rewardedCount":2,"nativeCount":3,"splashCount":4,)"
    R"("revenueInterstitial":0.30000000000000004,"revenueRewarded":2.0,"revenueBanner":0.00001,)"
    R"("revenueNative":0.0,"revenueSplash":0.5,"revenueAnalytics":{"z":0.004,"a":0.0},)"
    R"("adRewardedRemainTodayGetCoin":5,"isRemoveAd":false},)"
    R"("task":{"currentTaskIndex":1,"gainStarCount":4}})";

class SaveTest : public support::WorldTest {
protected:
    // A test may end with its hook still set, and that hook would then throw or wait in the saves
    // of the next test.
    ~SaveTest() override { SetWriteStepHook(nullptr); }

    static std::string Scrambled(std::string_view json) {
        return SimpleEncryption::Encrypt(json, DataStore::SECRET_KEY());
    }
    // A save that does not load makes value() throw, so each use also checks that the file is
    // readable.
    static int CoinsOnDisk() {
        return DataStore::LoadFromFile<GameData>(DataStore::SavePath())
            .value()
            .prop.props.ValueOr(PropType::Coin);
    }
    static void SaveCoins(DataStore& store, int coins) {
        store.Data().prop.props[PropType::Coin] = coins;
        store.Save();
    }
};

TEST_F(SaveTest, AFileIsReadAndWrittenBackByteForByte) {
    const std::string file = Scrambled(PLAYED_SAVE);
    // The scrambled bytes must include a zero byte, so that code which took the file for a C
    // string would cut it short and be found out.
    ASSERT_NE(file.find('\0'), file.npos);
    WriteFileAtomically(DataStore::SavePath(), file);

    DataStore store;
    EXPECT_EQ(store.Data().setting.musicVolume, 0.1f);
    EXPECT_EQ(store.Data().mainLevel.levelInfos.ValueOr(10).faildCount, 4);
    // Floats have to be written with the digits a float needs: 0.1f widened to a double would
    // print as 0.10000000149011612.
    EXPECT_EQ(SaveFormat<>::ToJson(store.Data()), PLAYED_SAVE);

    // With the file gone, the comparison below can only see what Save wrote, not what the test put
    // there.
    remove(DataStore::SavePath());
    store.Save();
    EXPECT_EQ(ReadFile(DataStore::SavePath()), file);
}

TEST_F(SaveTest, WhatIsMissingNullOrUnknownLeavesTheFreshValues) {
    const std::string fresh = SaveFormat<>::ToJson(GameData());
    // Comparing the whole JSON shows a change in any written field. The unknown members hold
    // nested values and a number, which the reader must step over completely to reach what
    // follows.
    for (const char* json :
         {"{}", R"({"later":[1,{}],"task":{"later":1}})", R"({"player":null,"ad":null})",
          R"({"prop":{"props":null},"player":{"unlockRoles":null},"version":{"dataVersion":null}})"})
        EXPECT_EQ(SaveFormat<>::ToJson(SaveFormat<>::FromJson(json).value()), fresh) << json;
}

TEST_F(SaveTest, ACurrencyOfALaterVersionIsPassedOverAndTheRestOfTheSaveKept) {
    // Gem stands between two known currencies and has an array where they have numbers, so its
    // value must be skipped without being read as a count, and Star must still be found after it.
    WriteFileAtomically(
        DataStore::SavePath(),
        Scrambled(R"({"player":{"isNew":false},"prop":{"props":{"Coin":120,"Gem":[3],"Star":4}}})"));

    DataStore store;
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    EXPECT_FALSE(store.Data().player.isNew);
    EXPECT_EQ(store.Data().prop.props.ValueOr(PropType::Coin), 120);
    EXPECT_EQ(store.Data().prop.props.ValueOr(PropType::Star), 4);
    EXPECT_FALSE(exists(DataStore::SaveDir() / "SaveData.unreadable"));
}

TEST_F(SaveTest, EveryNumberCanBeReadBack) {
    GameData data;
    data.player.playTime = std::numeric_limits<float>::infinity();
    data.setting.sfxVolume = std::numeric_limits<float>::max();
    data.ad.revenueAnalytics["step"] = std::nan("");
    data.ad.revenueBanner = std::numeric_limits<double>::denorm_min();

    const GameData read = SaveFormat<>::FromJson(SaveFormat<>::ToJson(data)).value();
    // JSON has no way to write infinity or NaN, so both come back as 0, while the largest float
    // and the smallest double return exactly.
    EXPECT_EQ(read.player.playTime, 0);
    // The fallback of 1 tells a stored 0 from a key that was dropped.
    EXPECT_EQ(read.ad.revenueAnalytics.ValueOr("step", 1), 0);
    EXPECT_EQ(read.setting.sfxVolume, data.setting.sfxVolume);
    EXPECT_EQ(read.ad.revenueBanner, data.ad.revenueBanner);
}

TEST_F(SaveTest, AnUnreadableSaveIsKeptAndTheGameStartsAfresh) {
    std::string noise(500, ' ');
    for (char& byte : noise) byte = static_cast<char>(Random::Shared().Next());
    // The later entries unscramble well but do not fit the data. 1e30 is beyond a 64-bit integer,
    // 1e39 is beyond a float, whose largest value is about 3.4e38, and 4294967296 is 2 to the
    // 32nd, which would wrap to 0 coins in 32 bits. The last one nests 100,000 arrays, enough to
    // exhaust the stack of a reader that recursed without a limit, even though the member is
    // unknown.
    const std::vector<std::string> files{
        "",
        Scrambled(PLAYED_SAVE).substr(0, 700),
        noise,
        SimpleEncryption::Encrypt(PLAYED_SAVE, "00000000-1111-2222-3333-444444444444"),
        Scrambled("[1]"),
        Scrambled(R"({"player":{"isNew":false,"activeDays":"two"}})"),
        Scrambled(R"({"player":{"createTimestamp":1e30}})"),
        Scrambled(R"({"player":{"playTime":1e39}})"),
        Scrambled(R"({"prop":{"props":{"Coin":4294967296}}})"),
        Scrambled(R"({"mainLevel":{"levelInfos":{"one":{}}}})"),
        Scrambled(R"({"later":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"),
    };

    for (const std::string& file : files) {
        WriteFileAtomically(DataStore::SavePath(), file);
        DataStore store;
        EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("DataStore: LoadFromFile error ")));
        EXPECT_TRUE(store.Data().player.isNew);
        // This puts a good save in the place of the unreadable one, whose bytes must by then be
        // kept under another name.
        store.Save();
    }
    // The names must not collide, or a later bad save would overwrite an earlier one: the first is
    // SaveData.unreadable, the second ends in .2 and the eleventh in .11.
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string name = "SaveData.unreadable" + (i == 0 ? "" : "." + std::to_string(i + 1));
        EXPECT_EQ(ReadFile(DataStore::SaveDir() / name), files[i]) << name;
    }
}

TEST_F(SaveTest, AFailureAtAnyStepIsLoggedAndLeavesTheOldSaveOrTheNew) {
    DataStore store;
    for (const WriteStep failing : WRITE_STEPS) {
        // The hook of the round before must go first, or it would spoil the write of the old save.
        // As the store is the same throughout, this write also shows that a failed save does not
        // hinder the next.
        SetWriteStepHook(nullptr);
        SaveCoins(store, 1);
        SetWriteStepHook([failing](WriteStep step) {
            if (step == failing) throw std::runtime_error("the disk is full");
        });
        SaveCoins(store, 2);
        EXPECT_THAT(log.TakeErrors(), ElementsAre("DataStore: SaveToFile error the disk is full"));
        // The hook runs before its step is carried out. A failure at Rename therefore leaves the
        // old save with 1 coin, whereas at SyncFolder the new file with 2 is already in place,
        // though an error is still logged.
        EXPECT_EQ(CoinsOnDisk(), failing == WriteStep::SyncFolder ? 2 : 1);
    }
}

TEST_F(SaveTest, AKillAtAnyStepLeavesTheOldSaveOrTheNew) {
    DataStore store;
    for (const WriteStep fatal : WRITE_STEPS) {
        SaveCoins(store, 1);
        const auto dieSaving = [&] {
            SetWriteStepHook([fatal](WriteStep step) {
                // _Exit runs no destructors and flushes nothing, so the process gets no chance to
                // tidy up, much as in a kill.
                if (step == fatal) std::_Exit(9);
            });
            SaveCoins(store, 2);
        };
        // EXPECT_EXIT runs the statement in a child process. The hook and the 2 coins in memory
        // end with it, and only the disk carries its work back to this process, which needs no
        // resetting between rounds.
        EXPECT_EXIT(dieSaving(), testing::ExitedWithCode(9), "");
        EXPECT_EQ(CoinsOnDisk(), fatal == WriteStep::SyncFolder ? 2 : 1);
    }
}

TEST_F(SaveTest, AFolderThatCannotBeWrittenIsOnlyAnError) {
    const support::TemporaryFolder folder;
    WriteFileAtomically(folder.Path() / "file", "");
    // A folder beneath a regular file cannot be created by any user, root included, so the test
    // does not depend on permissions.
    Application::SetDataFolder(folder.Path() / "file" / "data");

    DataStore().Save();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("DataStore: SaveToFile error ")));
}

TEST_F(SaveTest, ASaveBehindLinksThatGoRoundInACircleIsOnlyAnError) {
    const std::filesystem::path save = DataStore::SavePath();
    // The two links lead to each other, so following them never arrives at a file and has to end
    // in an error instead of a loop.
    std::filesystem::create_symlink(save.filename(), save.parent_path() / "round");
    std::filesystem::create_symlink("round", save);

    DataStore store;
    // Contains leaves room for further errors beside the one from loading.
    EXPECT_THAT(log.TakeErrors(), testing::Contains(StartsWith("DataStore: LoadFromFile error ")));
    store.Save();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("DataStore: SaveToFile error ")));
}

TEST_F(SaveTest, ASaveThatIsALinkStaysOneAndItsFileGetsTheProgress) {
    const support::TemporaryFolder elsewhere;
    const std::filesystem::path kept = elsewhere.Path() / "kept save";
    WriteFileAtomically(kept, Scrambled(PLAYED_SAVE));
    std::filesystem::create_symlink(kept, DataStore::SavePath());

    DataStore store;
    EXPECT_EQ(store.Data().prop.props.ValueOr(PropType::Coin), 120);
    SaveCoins(store, 121);
    // Renaming a finished file onto the link itself would replace the link, so the save has to
    // find the link's target and replace that.
    EXPECT_TRUE(std::filesystem::is_symlink(DataStore::SavePath()));
    EXPECT_EQ(CoinsOnDisk(), 121);
    EXPECT_EQ(DataStore::LoadFromFile<GameData>(kept).value().prop.props.ValueOr(PropType::Coin), 121);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

// A link made before the file it leads to exists, or one whose file has been moved away, must stay a link.
TEST_F(SaveTest, ALinkToASaveNotYetMadeGetsTheProgressThroughIt) {
    const support::TemporaryFolder elsewhere;
    std::filesystem::create_directory(elsewhere.Path() / "synced");
    // This link is relative and counts from its own folder, not from that of the save. The chain
    // has two links and ends at a file that does not exist, so it has to be followed link by link
    // without asking for the target to be there.
    std::filesystem::create_symlink("synced/kept save", elsewhere.Path() / "hop");
    std::filesystem::create_symlink(elsewhere.Path() / "hop", DataStore::SavePath());

    DataStore store;
    SaveCoins(store, 7);
    EXPECT_TRUE(std::filesystem::is_symlink(DataStore::SavePath()));
    EXPECT_EQ(CoinsOnDisk(), 7);
    EXPECT_EQ(DataStore::LoadFromFile<GameData>(elsewhere.Path() / "synced" / "kept save")
                  .value()
                  .prop.props.ValueOr(PropType::Coin),
              7);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(SaveTest, AnUnreadableSaveBehindALinkIsKeptBesideItsFileAndTheLinkStays) {
    const support::TemporaryFolder elsewhere;
    const std::filesystem::path kept = elsewhere.Path() / "kept save";
    WriteFileAtomically(kept, "damaged");
    std::filesystem::create_symlink(kept, DataStore::SavePath());

    DataStore store;
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("DataStore: LoadFromFile error ")));
    SaveCoins(store, 3);
    EXPECT_TRUE(std::filesystem::is_symlink(DataStore::SavePath()));
    // The kept copy takes both its folder and its name from the file behind the link, not from
    // SaveData.
    EXPECT_EQ(ReadFile(elsewhere.Path() / "kept save.unreadable"), "damaged");
    EXPECT_EQ(DataStore::LoadFromFile<GameData>(kept).value().prop.props.ValueOr(PropType::Coin), 3);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(SaveTest, AnAutosaveLeavesTheDiskToAThreadAndAForcedSaveOvertakesIt) {
    std::promise<void> diskAnswers;
    // The first step of a write waits here until the promise is set, after which every wait
    // returns at once. The future is shared because the hook is called for several steps.
    SetWriteStepHook([answered = diskAnswers.get_future().share()](WriteStep) { answered.wait(); });
    DataStore store;
    DataSaveService service(store, 10);

    // If the autosave wrote on this thread, this call would wait for a promise that is set only
    // further down, and the test would hang.
    service.Update(11);
    EXPECT_FALSE(exists(DataStore::SavePath()));

    store.Data().prop.props[PropType::Coin] = 7;
    // The disk must be let go before ForceSave, whose own write passes through the same hook.
    // ForceSave has to return with the 7 coins on the disk, and the older autosave must not land
    // on top of them.
    diskAnswers.set_value();
    service.ForceSave();
    EXPECT_EQ(CoinsOnDisk(), 7);
}

TEST_F(SaveTest, SavesComeByTheTimerOrOnRequestUnlessSuspended) {
    // The store waits for its last write as it goes.
    const auto saves = [](auto script) {
        {
            DataStore store;
            DataSaveService service(store, 10);
            script(service);
        }
        // Whether there was a file to remove is the answer, and removing it gives the next script
        // an empty start.
        return remove(DataStore::SavePath());
    };
    // The two addresses stand for two holders, so one Enable does not end the suspension. The
    // timer keeps its 6 seconds, while the 60 seconds and the forced save in between count for
    // nothing. Another 3 seconds make 9, which is too few for an interval of 10, and another 5
    // make 11, which saves.
    const auto suspendedAtSix = [](DataSaveService& service, float secondsAfter) {
        const int first = 0, second = 0;
        service.Update(6);
        service.Disable(&first);
        service.Disable(&second);
        service.Enable(&first);
        service.Update(60);
        service.ForceSave();
        service.Enable(&second);
        service.Update(secondsAfter);
    };

    // The interval must be exceeded, not just reached: 10 does not save and 10.1 does.
    EXPECT_FALSE(saves([](auto& service) { service.Update(10); }));
    EXPECT_TRUE(saves([](auto& service) { service.Update(10.1f); }));
    // UpdateTimer alone writes nothing even past the interval, whereas a marked save goes out at
    // the next Update with no time passed.
    EXPECT_FALSE(saves([](auto& service) { service.UpdateTimer(11); }));
    EXPECT_TRUE(saves([](auto& service) { service.MarkSave(), service.Update(0); }));
    EXPECT_FALSE(saves([&](auto& service) { suspendedAtSix(service, 3); }));
    EXPECT_TRUE(saves([&](auto& service) { suspendedAtSix(service, 5); }));

    DataStore store;
    EXPECT_THAT([&] { DataSaveService(store, 0); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr("invalid interval")));
}

}  // namespace
