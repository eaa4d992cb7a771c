/*
 * Takes preferences and settings through real files in a temporary folder and checks what comes
 * back, be it values, defaults or errors. Preference tests set values, have them written, then
 * call `Restart`, which builds a new world on the same folder, so that the checks read what was
 * stored. Settings tests write a JSON text and load it at once. The hook on write steps lets a
 * test stall or fail the disk.
 */
#include <future>

#include "engine/core/file.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "engine/host/settings.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StoredDataTest : public testing::Test {
protected:
    StoredDataTest() { Restart(); }
    // The hook is set through a free function and would outlive the fixture, so it is cleared here
    // before another test runs.
    ~StoredDataTest() override {
        world.reset();
        SetWriteStepHook(nullptr);
    }

    /// Without the quit path.
    void Restart() {
        // `emplace` destroys the old world before it builds the next, so two never exist together.
        world.emplace();
        Application::SetDataFolder(folder.Path());
    }

    Settings LoadSettings(std::string_view json) {
        WriteFileAtomically(folder.Path() / "settings.json", json);
        return Settings::Load(folder.Path() / "settings.json");
    }

    support::LogCapture log;
    support::TemporaryFolder folder;
    std::optional<World> world;
};

TEST_F(StoredDataTest, PreferencesKeepTheirValuesAndKinds) {
    // A float cannot hold this number: it would come back as -2147483648.
    Preferences::SetInt("count", -2147483647);
    Preferences::SetFloat("delay", 0.07f);
    Preferences::SetString("name", "\"né\"\n");
    // JSON has no form for this string or for NaN. Neither is read back; they must not spoil the
    // other keys.
    Preferences::SetString("not UTF-8", "\xff");
    Preferences::SetFloat("not finite", NAN);
    Preferences::SetInt("deleted", 1);
    Preferences::DeleteKey("deleted");
    Preferences::Save();
    Restart();

    EXPECT_EQ(Preferences::GetInt("count"), -2147483647);
    EXPECT_EQ(Preferences::GetFloat("delay"), 0.07f);
    EXPECT_EQ(Preferences::GetString("name"), "\"né\"\n");
    EXPECT_EQ(Preferences::GetFloat("count", 5), 5);
    EXPECT_FALSE(Preferences::HasKey("deleted"));
}

TEST_F(StoredDataTest, PreferencesAreWrittenWhenThePlayerLeaves) {
    int round = 0;
    // The `+` turns each lambda into a plain function pointer, so that the list has one type.
    // Nothing calls `Save`, and the rising number tells a fresh write from the round before.
    for (void (*leave)() : {+[] { Application::NotifyFocus(false); }, +[] { Application::NotifyPause(true); },
                            Application::NotifyQuit}) {
        Preferences::SetInt("round", ++round);
        leave();
        Restart();
        EXPECT_EQ(Preferences::GetInt("round"), round);
    }
}

TEST_F(StoredDataTest, CorruptPreferencesGiveTheDefaultsAndAWarning) {
    for (const char* bytes : {"", R"({"a": {"int": 1}, "b": {"in)", "[1]", R"({"a": {"int": 1}, "b": 2})"}) {
        WriteFileAtomically(folder.Path() / "preferences.json", bytes);
        Restart();
        const support::LogCapture warnings;
        // Two of the texts hold a sound "a" of 1, yet 9 is expected: one bad entry discards the
        // whole file.
        EXPECT_EQ(Preferences::GetInt("a", 9), 9) << bytes;
        EXPECT_THAT(warnings.Lines(), Contains(HasSubstr("preferences.json"))) << bytes;
    }
}

TEST_F(StoredDataTest, TheWriterThreadHoldsNobodyUpAndTriesAgainAfterAFailure) {
    std::promise<void> diskIsReady;
    SetWriteStepHook([ready = diskIsReady.get_future().share()](WriteStep) {
        ready.wait();
        throw std::system_error(ENOSPC, std::generic_category());
    });
    // The writer waits for the promise, which is kept after this loop. A `Save` that waited for
    // the disk would hang here.
    for (int i = 1; i <= 100; ++i) {
        Preferences::SetInt("slider", i);
        Preferences::Save();
    }
    diskIsReady.set_value();
    Preferences::Flush();
    // A hundred saves may cost three failures at most, since those made during a write are merged.
    EXPECT_THAT(log.TakeErrors().size(), testing::AllOf(testing::Ge(1), testing::Le(3)));

    SetWriteStepHook(nullptr);
    // No value is set again, so the 100 must have stayed pending after the failures.
    Preferences::Flush();
    Restart();
    EXPECT_EQ(Preferences::GetInt("slider"), 100);
}

TEST_F(StoredDataTest, SettingsOverrideOnlyWhatTheyName) {
    const Settings settings = LoadSettings(R"({"contentHost": "localhost:8443", "ads": {"revenue": 0.25}})");
    EXPECT_EQ(settings.contentHost, "localhost:8443");
    EXPECT_EQ(settings.ads.revenue, 0.25);
    // `ads` is merged field by field: naming `revenue` leaves `fill` at its default.
    EXPECT_TRUE(settings.ads.fill);
    EXPECT_EQ(settings.saveKey.size(), 36);
}

TEST_F(StoredDataTest, AWrongSettingIsNamed) {
    for (const auto& [json, fault] :
         std::map<std::string, std::string>{{"{", "settings.json"},
                                            {R"({"host": "a"})", "unknown field host"},
                                            {R"({"": "a"})", "unknown field"},
                                            {R"({"ads": {"fill": "yes"}})", "ads: fill"},
                                            {R"({"ads": {"rewardSeconds": -1}})", "ads: rewardSeconds"},
                                            {R"({"contentHost": "https://a/b"})", "contentHost"},
                                            {R"({"saveKey": ""})", "saveKey"},
                                            {R"({"termsUrl": "file:///etc/passwd"})", "termsUrl"}})
        EXPECT_THAT([&] { LoadSettings(json); }, ThrowsMessage<DataError>(HasSubstr(fault)));
}

}  // namespace
}  // namespace engine
