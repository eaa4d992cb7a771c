/*
 * Tests the pack tool from its YAML reader up to whole bundles on disk. Content trees are written
 * inline as maps from path to text. Some cases expand a description or write headers from such a
 * tree in memory, while others let PackedContent pack it and then read the folders and bundles
 * back. The score tests call the renderer directly with a cache of their own, so that a failed run
 * can be followed by a second one on the same cache.
 */
#include <fmt/format.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>

#include "common/process.h"
#include "common/yaml.h"
#include "engine/audio/audio_clip.h"
#include "engine/bundle/bundle_archive.h"
#include "engine/core/file.h"
#include "pack/headers.h"
#include "pack/includes.h"
#include "pack/mastering.h"
#include "pack/rendering.h"
#include "support/packed_content.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;
using namespace testing;
using namespace tools::pack;
using support::ContentFiles;
using support::PackedContent;

// Parts that other descriptions include. The default of shade in P/_Button is built from tint, so
// a new tint changes both. P/_RedButton passes size: 1 on, and a file that includes it can still
// override that with 3. P/_Loop includes itself, which does not hurt the cases that leave it
// alone.
const ContentFiles PARTS = {
    {"P/_Button.yaml", R"(
params: {tint: gold, size: [1, 2], name: Label, shade: "dark ${tint}", icon: ~}
Image: {color: "${tint}", size: "${size}", shade: "${shade}", icon: "${icon}"}
children: {Face: {children: {"${name}": {Text: {size: 48}}}}})"},
    {"P/_Box.yaml", "{params: {inside: {}}, a: 1, list: [1, 2], inside: '${inside}'}"},
    {"P/_Less.yaml", "{params: {b: 2}, a: ~, b: 'is ${b}'}"},
    {"P/_RedButton.yaml", "{include: P/_Button, with: {tint: red, size: 1}, children: ~}"},
    {"P/_Loop.yaml", "x: {include: P/_Loop}"},
};

constexpr char SQUARE[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="4">
<!-- include: UI/_Parts/Fill --></svg>)";
// A quarter rest and a quarter note at 120 quarters a minute take half a second each, so the
// notation lasts one second.
constexpr char TUNE[] = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nzC|\n";

ContentTree TreeOf(const ContentFiles& files) {
    ContentTree tree;
    for (const auto& [path, text] : files) tree.AddFile(path, text);
    return tree;
}

// Keys are relative to the folder, so trees in different places compare equal. Empty subfolders
// leave no trace, and a missing folder makes the iterator throw.
ContentFiles Snapshot(const fs::path& folder) {
    ContentFiles files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = ReadFile(entry.path());
    }
    return files;
}

TEST(Includes, MergeOverrideAndFillInParameters) {
    // A null removes what a part gave, and a parameter left null drops the field that uses it: the
    // first case has no icon and no children, and its shade becomes dark gold. Keys such as Face/N
    // walk down through children, so b: 1 joins size: 48 there. With two parts the second acts on
    // the first: P/_Less takes away the a of P/_Box.
    const std::pair<const char*, const char*> cases[] = {
        {"{include: P/_Button, children: ~}", "Image: {color: gold, size: [1, 2], shade: dark gold}"},
        {"{include: P/_Button, with: {tint: red, size: 3, icon: x}, children: ~}",
         "Image: {color: red, size: 3, shade: dark red, icon: x}"},
        {"{include: P/_Button, with: {name: N}, Image: ~, children: {Face/N: {Text: {b: 1}}, Face/New: {}}}",
         "children: {Face: {children: {N: {Text: {size: 48, b: 1}}, New: {}}}}"},
        {"{include: P/_Button, Image: ~, children: {Face/Label: ~}}", "children: {Face: {children: {}}}"},
        {"{include: [P/_Box, P/_Less], with: {b: 5}, list: [3]}", "{list: [3], inside: {}, b: is 5}"},
        {"{include: P/_RedButton, with: {size: 3}}", "Image: {color: red, size: 3, shade: dark red}"},
        {"[{include: P/_Less}, 7]", "[{b: is 2}, 7]"},
        {"{include: P/_Box, with: {inside: {include: P/_Box, list: ~}}, list: ~}",
         "{a: 1, inside: {a: 1, inside: {}}}"},
        {"Empty:\nnullable: 1\nGone: ~\nLast:", "{Empty: {}, nullable: 1, Last: {}}"},
    };
    for (const auto& [written, expected] : cases) {
        ContentTree tree = TreeOf(PARTS);
        tree.AddFile("P/Main.yaml", written);
        EXPECT_EQ(Descriptions(tree).Expand("P/Main.yaml").ToJson(), tools::ParseYaml(expected).ToJson())
            << written;
    }
}

TEST(Yaml, ReadsTextAlikeWithAByteOrderMarkOrWindowsLineEnds) {
    const std::string mark = "\xEF\xBB\xBF";
    const engine::Value expected = engine::Value::FromJson(R"({"a": 1, "gone": null, "empty": {}})");
    for (const std::string ends : {"\n", "\r\n"}) {
        const std::string text = "a: 1" + ends + "gone: ~" + ends + "empty:" + ends;
        EXPECT_EQ(tools::ParseYaml(text).ToJson(), expected.ToJson()) << text;
        EXPECT_EQ(tools::ParseYaml(mark + text).ToJson(), expected.ToJson()) << text;
    }
}

TEST(Yaml, ReadsEveryWayOfWritingNullAsNull) {
    EXPECT_EQ(tools::ParseYaml("{a: ~, b: null, c: Null, d: NULL, e: nULL, f:}").ToJson(),
              R"({"a":null,"b":null,"c":null,"d":null,"e":"nULL","f":{}})");
}

TEST(Packer, NamesTheFileAndTheFieldOfAFaultAndWritesNothing) {
    // Each row is a file, its text and a piece of the message after the file name. List items
    // count from zero, so $UI/gone is item 1. The last two rows clash with Ok/fine.txt, one by the
    // case of its folder and the other by its name without the extension.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"A/x.yaml", "Image: {sprites: [$5, $UI/gone]}", "Image: sprites: 1: there is no asset $UI/gone"},
        {"A/x.yaml", "part: $P/_Box", "part: there is no asset $P/_Box"},
        {"A/x.yaml", "q: {include: P/_Button, with: {tnit: 1}}",
         "q: with: no included file has a parameter tnit"},
        {"A/x.yaml", "q: {include: P/_Gone}", "q: include: P/_Gone: there is no file"},
        {"A/x.yaml", "q: '${who}'", "q: there is no parameter who"},
        {"A/x.yaml", "{include: P/_Button, children: {Fcae/Label: {}}}",
         "Fcae/Label: there is no object Fcae"},
        {"A/x.yaml", "include: P/_Loop", "circle"},
        {"A/x.yaml", "a: [", "line 1"},
        {"A/x.yaml", "a: 1\nb: &b [1, *b]", "line 2: it nests too deep"},
        {"A/x.svg", "<svg", "rsvg-convert failed"},
        {"A/x.abc", "X:1\nK:C\nz4|\n", "no sound"},
        {"A/x.abc", "X:1\nK:C\n[CE\n", "Error"},
        {"A/x.doc", "", "no asset is made of such a file"},
        {"x.txt", "", "needs a folder"},
        {"ok/x.txt", "", "only in case"},
        {"Ok/fine.yaml", "", "the same asset as Ok/fine.txt"},
    };
    for (const auto& [file, text, message] : cases) {
        ContentFiles files = PARTS;
        files.insert({{"Ok/fine.txt", ""}, {file, text}});
        const PackedContent content;
        EXPECT_THAT(
            [&] { content.Pack(files); },
            ThrowsMessage<DataError>(AllOf(StartsWith(file + std::string(": ")), HasSubstr(message))));
        EXPECT_FALSE(fs::exists(content.Assets()));
    }
}

TEST(Packer, RendersReproduciblyOnSeveralThreads) {
    const ContentFiles files = {{"UI/square.svg", SQUARE},
                                {"UI/twin.svg", SQUARE},
                                {"UI/_Parts/Fill.svg", R"(<rect width="6" height="4" fill="red"/>)"},
                                {"Audio/Beep.abc", "% length: 1.5\n" + std::string(TUNE)}};
    const PackedContent first(files);
    // The second packing is a temporary that lives to the end of this statement, so its folder is
    // still there while Snapshot reads it.
    EXPECT_TRUE(Snapshot(first.Assets()) == Snapshot(PackedContent(files).Assets()));

    const auto picture = BundleArchive::Open(first.Bundles() / "ui.ab")->Read("square");
    EXPECT_EQ(picture.name, "square.png");
    // In a PNG, bytes 16 to 23 hold the width and height as big-endian 32-bit numbers. The length
    // 8 is passed because a plain C string would end at the first zero byte.
    EXPECT_EQ(picture.bytes.substr(16, 8), std::string("\0\0\0\6\0\0\0\4", 8));
    const auto sound = BundleArchive::Open(first.Bundles() / "audio.ab")->Read("Beep");
    // The length line in the score wins over the one second that its notes take.
    EXPECT_NEAR(AudioClip::Decode(sound.bytes)->Length(), 1.5, 1e-4);
}

TEST(Packer, RendersAScoreWhereverItsCacheIs) {
    // The tool that reads the score names the file that it writes in its report.
    const support::TemporaryFolder folder;
    // The folder's name holds the word Error, which then turns up in the tool's report although
    // the score has no fault.
    const Cache cache(folder.Path() / "Error reports");
    std::string sound;
    ASSERT_NO_THROW(sound = RenderScore(TUNE, Loudness::Effect, cache));
    EXPECT_GT(AudioClip::Decode(sound)->Length(), 0.5);
}

// The first maker throws but leaves a shell running that still knows its scratch path. A maker
// that throws leaves no result, so the second call with the same recipe and input runs its own
// maker, which must get a different file.
TEST(Cache, KeepsAProgramThatOutlivesAnEarlierMakerOutOfTheNextOnesFiles) {
    const support::TemporaryFolder folder;
    const Cache cache(folder.Path() / "cache");
    const fs::path go = folder.Path() / "go";
    const fs::path done = folder.Path() / "done";
    // As a packer that is killed leaves the programs that it started running, still writing to the files that
    // they were given. This one gives up once the folder is gone, so that a failure before "go" leaves
    // nothing running.
    EXPECT_THROW(cache.Get("recipe", "input",
                           [&](const fs::path& scratch) -> std::string {
                               const std::string late = fmt::format(
                                   "until [ -e '{}' ] || [ ! -d '{}' ]; do sleep 0.01; done; "
                                   "echo late > '{}'; touch '{}'",
                                   go.string(), folder.Path().string(), (scratch / "out").string(),
                                   done.string());
                               tools::RunProgram({"sh", "-c", "(" + late + ") >/dev/null 2>&1 &"});
                               throw std::runtime_error("killed");
                           }),
                 std::runtime_error);
    const std::string made = cache.Get("recipe", "input", [&](const fs::path& scratch) {
        WriteFileAtomically(scratch / "out", "whole");
        // The file is written before go appears. The other way round, late could land first and be
        // overwritten, and a shared file would go unnoticed.
        WriteFileAtomically(go, "");
        support::StepUntil([] {}, [&] { return fs::exists(done); });
        return ReadFile(scratch / "out");
    });
    EXPECT_EQ(made, "whole");
}

/// Files of this process and of the programs that it starts cannot grow past `bytes` while this lasts. A
/// write beyond fails as it would on a full disk, rather than ending the program.
class FileSizeLimit {
public:
    // The signal is ignored before the limit is set, since by default it ends the process.
    // Programs started meanwhile inherit both the limit and the ignored signal.
    explicit FileSizeLimit(rlim_t bytes) : _oldSignal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_old);
        // Just the soft limit drops. Keeping the hard one lets the destructor raise the soft limit
        // again without privileges.
        const rlimit limit{bytes, _old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_old);
        std::signal(SIGXFSZ, _oldSignal);
    }

private:
    rlimit _old{};
    void (*_oldSignal)(int);
};

TEST(Packer, ASoundThatTheSynthesizerCannotWriteWholeIsAFailureAndIsNotKept) {
    constexpr char FOUR_SECONDS[] = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF|GABc|\n";
    const support::TemporaryFolder folder;
    const Cache cache(folder.Path());
    {
        // About a third of a second of the synthesizer's output.
        const FileSizeLimit limit(128 << 10);
        EXPECT_THROW(RenderScore(FOUR_SECONDS, Loudness::Effect, cache), std::runtime_error);
    }
    // Had the cut sound been kept, the same score and cache would give it back here, far short of
    // the four seconds that eight quarter notes take.
    EXPECT_GT(AudioClip::Decode(RenderScore(FOUR_SECONDS, Loudness::Effect, cache))->Length(), 3.5);
}

TEST(Packer, SplitsOffLevelsAndKeepsItsOutputExact) {
    ContentFiles files = {{"Config/a.txt", "a"}, {"Level/One/m.txt", "1"}, {"Level/Two/m.txt", "2"}};
    // The 1 is how many levels ship with the application: level/one.ab stays with the bundles and
    // level/two.ab goes to the server's folder.
    const PackedContent content(files, 1);
    EXPECT_EQ(ReadFile(content.Assets() / "FileMap.txt"),
              "FileMap.txt\nBundles/Bundles\nBundles/config.ab\nBundles/level/one.ab\n");
    EXPECT_EQ(Snapshot(content.Assets()).size(), 4u);
    EXPECT_THAT(Snapshot(content.ServerBundles()), ElementsAre(Key("level/two.ab")));

    const fs::path level = content.Bundles() / "level/one.ab";
    fs::remove(level);
    content.Pack(files, 1);
    const auto written = fs::last_write_time(level);

    files.erase("Config/a.txt");
    // Without a count both levels ship, and the bundle of the erased file vanishes. The content of
    // level/one.ab is unchanged, so its time must stay the same, which shows that it was not
    // written again.
    content.Pack(files);
    EXPECT_THAT(Snapshot(content.Bundles()),
                ElementsAre(Key("Bundles"), Key("level/one.ab"), Key("level/two.ab")));
    EXPECT_THAT(Snapshot(content.Server()), IsEmpty());
    EXPECT_EQ(fs::last_write_time(level), written);
}

// The score is not a valid one, which does not matter as nothing is rendered. The part in UI
// yields no entry, and so no UI folder either. A key ends at the first equals sign, so hi=a=b
// gives hi, and a line without one gives nothing.
TEST(Packer, ListsPathsAndKeysWithoutBuildingAnything) {
    const support::TemporaryFolder out;
    WriteHeaders(
        TreeOf(
            {{"Audio/SFX/Coin.abc", "no score"}, {"UI/_Part.svg", ""}, {"I18N/en.txt", "hi=a=b\r\nnote\n"}}),
        out.Path());
    EXPECT_THAT(ReadFile(out.Path() / "asset_script.h"),
                AllOf(HasSubstr(R"(Audio_SFX_Coin_abc = "Audio/SFX/Coin";)"),
                      HasSubstr(R"(Audio = "Audio";)"), Not(HasSubstr("UI"))));
    EXPECT_THAT(ReadFile(out.Path() / "i18n_script.h"),
                AllOf(HasSubstr(R"( hi = "hi";)"), Not(HasSubstr("note"))));
}

TEST(Mastering, LevelsASongWithoutClippingOrMovingItsStart) {
    constexpr int START = SAMPLE_RATE / 2;
    constexpr int END = 3 * SAMPLE_RATE;
    Sound song(10 * SAMPLE_RATE);
    for (int i = START; i < END; ++i) song[i].left = song[i].right = 0.01f * std::cos((i - START) * 0.1f);
    // A lone peak twenty times the tone. Over three seconds the left channel has a mean square
    // near -43.8 dB, so reaching -18 takes a gain of about 19.5, which would lift 0.2 to 3.9. The
    // peak has to be held down to about 0.8 while the tone keeps its gain.
    song[2 * SAMPLE_RATE].right = 0.2f;
    Master(song, Loudness::Song, std::nullopt);

    // The seven silent seconds at the end are cut, but the half second at the start stays.
    EXPECT_NEAR(song.size(), END, 2);
    EXPECT_EQ(song[START - 1].left, 0);
    EXPECT_GT(song[START].left, 0.1f);
    EXPECT_LE(song[2 * SAMPLE_RATE].right, 0.801f);
    double energy = 0;
    for (const StereoFrame& frame : song) energy += frame.left * frame.left;
    EXPECT_NEAR(10 * std::log10(energy / song.size()), -18, 0.1);
}

}  // namespace
