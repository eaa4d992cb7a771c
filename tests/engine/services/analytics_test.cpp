/*
 * Checks what the analytics service and its journals leave on disk, by making the public calls and
 * reading the records back. Track, UserAdd and the application's pause and quit notices pass
 * through ProductAnalytics into the journal named "product", while the last tests build an
 * AnalyticsJournal of their own in a temporary folder to try its size limit, a broken line and a
 * path that cannot be written. Where a test reads a journal's file itself, it calls Wait first, so
 * that what was added is there to read.
 */
#include "support/analytics.h"

#include "engine/core/random.h"
#include "engine/host/application.h"
#include "engine/services/product_analytics.h"
#include "support/world_test.h"

namespace {

using namespace engine;
using support::AnalyticsRecords;
using testing::ElementsAre;
using testing::HasSubstr;

using AnalyticsTest = support::WorldTest;

// Properties are fixed when Track is called: "Start" still shows Level 3, though Level is unset
// before the records are read. The event's own Mode wins over the super property but keeps its
// place, second after Level. The time is 25 hours after the epoch, hence 01:00 on 2 January 1970.
TEST_F(AnalyticsTest, EventsCarryTheSuperPropertiesOfTheirMoment) {
    ProductAnalytics& service = ProductAnalytics::Get();
    service.SetSuperProperties({{"Level", 3}, {"Mode", "Normal"}});
    service.Track("Start", {{"Mode", "Endless"}, {"Duration", 0.1f}});
    service.UnsetSuperProperty("Level");
    service.Track("Quit", {{"On", std::chrono::system_clock::time_point(std::chrono::hours(25))}});

    EXPECT_THAT(AnalyticsRecords(), ElementsAre(R"(Start {"Level":3,"Mode":"Endless","Duration":0.1})",
                                                R"(Quit {"Mode":"Normal","On":"1970-01-02T01:00:00Z"})"));
}

TEST_F(AnalyticsTest, AnEventLineHoldsTheSuperPropertiesMergedWithItsOwn) {
    ProductAnalytics& service = ProductAnalytics::Get();
    // Mode is set three times, to Normal, Endless and Again, and must come out once, in second
    // place, as Again. Unit, Lines and Text try the escapes: a quote and a backslash, a newline
    // and a control character, and a byte that is not UTF-8, which becomes U+FFFD while the valid
    // é before it stays as it is.
    service.SetSuperProperties({{"Level", 3}, {"Mode", "Normal"}, {"Unit", R"(a"b\c)"}});
    // A name given twice keeps its first place and takes its last value, as the super properties do.
    service.Track("Ads_Load", {{"Mode", "Endless"},
                               {"Error_Info", "No fill"},
                               {"Mode", "Again"},
                               {"Lines", "one\ntwo\x01"},
                               {"Text", "\xc3\xa9\xff"},
                               {"Error_Info", "lost"},
                               {"Share", 0.1f}});

    AnalyticsJournal& journal = AnalyticsJournal::Named("product");
    journal.Wait();
    const std::string lines = ReadFile(journal.File());
    // The search starts at the last character but one, so it skips the newline that ends the file
    // and finds the one before the last line. If there is none, npos + 1 is 0 and the whole text
    // is taken.
    const std::string last = lines.substr(lines.rfind('\n', lines.size() - 2) + 1);
    EXPECT_EQ(last,
              R"({"type":"event","name":"Ads_Load","properties":{"Level":3,"Mode":"Again","Unit":"a\"b\\c",)"
              R"("Error_Info":"lost","Lines":"one\ntwo\u0001","Text":")"
              "\xc3\xa9\xef\xbf\xbd"
              R"(","Share":0.1}})"
              "\n");
}

TEST(AnalyticsValueTest, AnAssignedValueIsTheOneThatWouldBeMade) {
    // The assignments go from a long text to a short one, to a longer one, to a number, back to a
    // text and to a float, so both a change of length and a change of kind are met.
    const std::string longText(40, 'x');
    AnalyticsValue value = longText;
    value.Assign("short");
    EXPECT_EQ(value, AnalyticsValue("short"));
    value.Assign(longText + "y");
    EXPECT_EQ(value, AnalyticsValue(longText + "y"));
    value.Assign(7);
    EXPECT_EQ(value, AnalyticsValue(7));
    value.Assign(std::string_view("back to a text"));
    EXPECT_EQ(value, AnalyticsValue("back to a text"));
    value.Assign(0.5f);
    EXPECT_EQ(value, AnalyticsValue(0.5f));
}

TEST_F(AnalyticsTest, TheUserOutlastsTheProgram) {
    // One call stands for one run of the program: the local service is made, used and destroyed
    // before the next call makes another, so only what was stored can link the two.
    const auto run = [](const char* source, double revenue) {
        const auto service = ProductAnalytics::CreateLocal();
        service->EnableAutoTrack();
        service->Initialize("app", "https://receiver.example");
        service->UserSetOnce({{"Source", source}});
        service->UserAdd({{"Revenue", revenue}});
        // Moves the shared generator on, so that the two runs do not start from the same random
        // state.
        Random::Shared().Next();
        return service->DistinctId();
    };
    const std::string firstId = run("first", 0.25);

    EXPECT_EQ(run("second", 0.5), firstId);
    // The second run's Source leaves no record, as the first run set it. The revenue does add up:
    // 0.25 + 0.5 = 0.75, which floating point holds exactly.
    EXPECT_THAT(AnalyticsRecords("product", "user_set_once"), ElementsAre(R"({"Source":"first"})"));
    EXPECT_THAT(AnalyticsRecords("product", "auto_event"),
                ElementsAre("app_install {}", "app_start {}", "app_start {}"));
    EXPECT_THAT(ReadFile(Application::DataFolder() / "analytics/user.json"),
                HasSubstr(R"({"Source":"first","Revenue":0.75})"));
}

TEST_F(AnalyticsTest, EachVisitEndsOnceWhetherTheProgramIsSentAwayOrClosed) {
    ProductAnalytics& service = ProductAnalytics::Get();
    service.EnableAutoTrack();
    service.Initialize("app", "https://receiver.example");
    // The first pause ends the visit and the return starts another, which the second pause ends.
    // The quit then finds no visit open and must add no third app_end.
    Application::NotifyPause(true);
    Application::NotifyPause(false);
    Application::NotifyPause(true);
    Application::NotifyQuit();

    EXPECT_THAT(AnalyticsRecords("product", "auto_event"),
                ElementsAre("app_install {}", "app_start {}", "app_end {}", "app_start {}", "app_end {}"));
}

TEST_F(AnalyticsTest, ThreadsCanReportAtOnce) {
    ProductAnalytics::Get();
    {
        // The inner scope matters: leaving it destroys the jthreads, which joins them, so the
        // counts below are taken after 4 threads × 50 rounds = 200 calls of each kind.
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i) {
            threads.emplace_back([] {
                for (int n = 0; n < 50; ++n) {
                    ProductAnalytics::Get().Track("Paid");
                    ProductAnalytics::Get().UserAdd({{"Count", 1}});
                }
            });
        }
    }
    EXPECT_EQ(AnalyticsRecords().size(), 200);
    EXPECT_EQ(AnalyticsRecords("product", "user_add").size(), 200);
}

TEST_F(AnalyticsTest, AJournalKeepsItsNewestLinesWithinItsLimit) {
    const support::TemporaryFolder folder;
    AnalyticsJournal journal(folder.Path() / "log.jsonl", 300);
    // A line here takes 44 or 45 bytes, so 40 of them come to 1790, far over the limit of 300.
    // Waiting after each one lets it be dealt with before the next is added.
    for (int i = 0; i < 40; ++i) {
        journal.Add("event", std::to_string(i), Value::Map());
        journal.Wait();
    }

    EXPECT_THAT(ReadFile(journal.File()),
                testing::EndsWith("{\"type\":\"event\",\"name\":\"39\",\"properties\":{}}\n"));
    // The whole folder may take twice the limit, because an older file can stand beside the
    // current one.
    uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) total += file.file_size();
    EXPECT_LE(total, 600);
}

TEST_F(AnalyticsTest, AJournalCutShortMidLineGoesOnWithWholeLines) {
    // In the same file, or at its size limit in a new one.
    for (const size_t sizeLimit : {AnalyticsJournal::DEFAULT_SIZE_LIMIT, size_t{80}}) {
        SCOPED_TRACE(sizeLimit);
        const support::TemporaryFolder folder;
        const std::filesystem::path file = folder.Path() / "log.jsonl";
        // The file starts with a whole line of 48 bytes and 11 bytes of a broken one. The new line
        // takes 47, so 106 bytes fit the default limit but not 80, and the second round has to
        // begin a new file.
        WriteFileAtomically(file,
                            "{\"type\":\"event\",\"name\":\"Whole\",\"properties\":{}}\n{\"type\":\"ev");
        AnalyticsJournal journal(file, sizeLimit);
        journal.Add("event", "Next", Value::Map());
        journal.Wait();

        std::string text = ReadFile(file);
        // The newline put between the two files keeps the broken end of the old one from running
        // into the first record of the new one.
        if (std::filesystem::exists(file.string() + ".old"))
            text = ReadFile(file.string() + ".old") + "\n" + ReadFile(file);
        std::istringstream lines(text);
        std::vector<std::string> names;
        for (std::string line; std::getline(lines, line);) {
            try {
                names.push_back(Value::FromJson(line)["name"].AsString());
            } catch (const DataError&) {  // The part of a line is no record, and takes none with it.
            }
        }
        EXPECT_THAT(names, ElementsAre("Whole", "Next"));
        EXPECT_THAT(ReadFile(file), testing::StartsWith("{")) << "the last file holds no empty line";
    }
}

TEST_F(AnalyticsTest, AJournalThatCannotBeWrittenComplainsOnce) {
    const support::TemporaryFolder folder;
    // A plain file stands where the journal's path needs a folder, so none of the three writes can
    // succeed, yet only one error may be logged.
    WriteFileAtomically(folder.Path() / "file", "");
    AnalyticsJournal journal(folder.Path() / "file" / "log.jsonl");
    for (int i = 0; i < 3; ++i) {
        journal.Add("event", "Lost", Value::Map());
        journal.Wait();
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("log.jsonl")));
}

}  // namespace
