/*
 * The command line of the packer. It gathers fonts, content and overlays into one tree, and from
 * that writes the headers, the bundles or both. The options fill local variables, which the
 * callback given to RunCommandLine reads.
 */
#include "common/command_line.h"
#include "engine/core/file.h"
#include "pack/headers.h"
#include "pack/packer.h"

namespace {

namespace fs = std::filesystem;
using namespace tools::pack;

ContentTree ReadContent(const fs::path& content, const std::vector<std::string>& overlays) {
    ContentTree tree;
    // The font paths are fixed when the packer is compiled; the fonts join the tree under "Font/"
    // like other content.
    tree.AddFile("Font/Bold.ttf", engine::ReadFile(SKIPSTONE_FONT_BOLD));
    tree.AddFile("Font/Medium.ttf", engine::ReadFile(SKIPSTONE_FONT_MEDIUM));
    tree.AddFile("Font/Icons.ttf", engine::ReadFile(SKIPSTONE_FONT_ICONS));
    tree.AddFolder(content);
    for (const std::string& overlay : overlays) tree.AddFolder(overlay);
    return tree;
}

}  // namespace

int main(int argc, char** argv) {
    std::string content = SKIPSTONE_SOURCE_DIR "/content";
    std::string cache = SKIPSTONE_SOURCE_DIR "/build/content-cache";
    std::vector<std::string> overlays;
    std::string out;
    std::string headers;
    PackOptions options{.version = SKIPSTONE_PACK_VERSION};

    CLI::App app("Turns Skipstone's content into bundles.", "skipstone-pack");
    app.set_version_flag("--version", SKIPSTONE_PACK_VERSION);
    // At least one of the two outputs must be asked for, and both may be.
    CLI::App& outputs = *app.add_option_group("Output")->require_option();
    outputs.add_option("--out", out, "Write DIR/assets, and DIR/server for the levels that do not ship")
        ->option_text("DIR");
    outputs.add_option("--headers", headers, "Write the tables of asset paths and text keys")
        ->option_text("DIR");
    // Without the option the optional stays empty and every level ships, whereas 0 ships none. The
    // range keeps out negative numbers, which the unsigned count cannot hold.
    app.add_option("--ship-levels", options.shipLevels, "Ship the first N levels; by default all")
        ->check(CLI::Range(0, INT_MAX))
        ->option_text("N");
    app.add_option("--content", content, "The content; by default the game's")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    app.add_option("--overlay", overlays, "More content to lay over it")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR ...");
    app.add_option("--cache", cache, "Where rendered pictures and sounds are kept (or SKIPSTONE_PACK_CACHE)")
        ->envname("SKIPSTONE_PACK_CACHE")
        ->option_text("DIR");

    return tools::RunCommandLine(app, argc, argv, [&] {
        const ContentTree tree = ReadContent(content, overlays);
        if (!headers.empty()) WriteHeaders(tree, headers);
        if (!out.empty()) {
            options.out = out;
            // The modification time of the running program stands for its build, so a rebuilt
            // packer does not take earlier output as current. The path exists on Linux.
            options.packerBuild =
                std::to_string(fs::last_write_time("/proc/self/exe").time_since_epoch().count());
            Pack(tree, Cache(cache), options);
        }
    });
}
