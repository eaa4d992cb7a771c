/*
 * Writes the content as bundle files, and skips the work when a stamp shows that input and output
 * are unchanged. Otherwise Pack builds all bundles in memory, divides them between the shipped
 * assets and the server folder, writes those that differ and removes leftovers. The stamp joins a
 * digest of the input with one of the files on disk.
 */
#include "pack/packer.h"

#include <fmt/format.h>

#include "engine/bundle/bundle_layout.h"
#include "engine/core/md5.h"
#include "pack/bundles.h"
#include "pack/output.h"
#include "pack/parallel.h"

namespace tools::pack {

namespace fs = std::filesystem;
using namespace engine;

namespace {

/// The places that the packer owns, and clears of whatever it did not write.
struct Destination {
    // The shipped folder is derived from `assets`, so `assets` must stay declared before it.
    explicit Destination(const PackOptions& options)
        : assets(options.out / "assets"),
          shipped(assets / BUNDLE_FOLDER),
          server(options.out / "server" / "android" / options.version) {}

    // The set is sorted, which gives the digest of the output a stable order. Folders that do not
    // exist yet count as empty.
    std::set<fs::path> ExistingFiles() const {
        std::set<fs::path> files;
        for (const fs::path& folder : {shipped, server}) {
            if (!fs::exists(folder)) continue;
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
                if (entry.is_regular_file()) files.insert(entry.path());
            }
        }
        if (fs::exists(assets / SHIPPED_FILE_LIST)) files.insert(assets / SHIPPED_FILE_LIST);
        return files;
    }

    fs::path assets;
    fs::path shipped;
    fs::path server;
};

std::string DigestOfInput(const ContentTree& tree, const PackOptions& options) {
    // No limit is written as SIZE_MAX, so that it differs from any count given on the command
    // line.
    std::string listing = fmt::format("{} {}\n", options.packerBuild, options.shipLevels.value_or(SIZE_MAX));
    for (const auto& [path, bytes] : tree.Files()) listing += path + ' ' + Md5(bytes) + '\n';
    return Md5(listing);
}

std::string DigestOfOutput(const Destination& destination) {
    std::string listing;
    for (const fs::path& file : destination.ExistingFiles()) {
        // Size and time stand in for the bytes, which spares reading every bundle; a file that was
        // merely touched causes a new run.
        listing += fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                               fs::last_write_time(file).time_since_epoch().count());
    }
    return Md5(listing);
}

/// "level/song01" for the bundle of that folder and for those of the folders below it; empty for any other.
std::string LevelOf(const std::string& bundleName) {
    constexpr std::string_view LEVELS = "level/";
    if (!bundleName.starts_with(LEVELS)) return {};
    // Whichever comes first ends the name, a slash or the last dot. Without a slash, find returns
    // npos, the largest value, and the dot decides.
    return bundleName.substr(0, std::min(bundleName.find('/', LEVELS.size()), bundleName.rfind('.')));
}

std::set<std::string> LevelsOnServer(const Bundles& bundles, std::optional<size_t> shipLevels) {
    if (!shipLevels) return {};
    std::set<std::string> levels;
    for (const auto& [name, bundle] : bundles) levels.insert(LevelOf(name));
    // Bundles outside the levels yield the empty name. It must not use up a place in the count,
    // and without it here those bundles always ship.
    levels.erase("");
    // With five levels and a limit of 2, the first two by name are dropped and three stay for the
    // server. A limit of 9 is cut to 5 and leaves none.
    levels.erase(levels.begin(), std::next(levels.begin(), std::min(*shipLevels, levels.size())));
    return levels;
}

void Write(const Bundles& bundles, const Destination& destination,
           const std::set<std::string>& levelsOnServer) {
    std::vector<std::string> names;
    std::vector<fs::path> paths;
    std::string shippedFiles = fmt::format("{}\n", SHIPPED_FILE_LIST);
    for (const auto& [name, bundle] : bundles) {
        const bool isShipped = !levelsOnServer.contains(LevelOf(name));
        names.push_back(name);
        paths.push_back((isShipped ? destination.shipped : destination.server) / name);
        if (isShipped) shippedFiles += fmt::format("{}/{}\n", BUNDLE_FOLDER, name);
    }
    ForEachInParallel(names, [&](size_t i) {
        WriteIfChanged(paths[i], WriteBundle(names[i], bundles.at(names[i]).files));
    });
    // Adding the list to `paths` also saves it from the cleanup below. This has to wait until the
    // workers, which read `paths`, are done.
    WriteIfChanged(paths.emplace_back(destination.assets / SHIPPED_FILE_LIST), shippedFiles);

    // Reached only if every bundle was written, since a failed write raises above. It clears, for
    // example, the old copy of a level that moved from the server to the app.
    for (const fs::path& file : destination.ExistingFiles()) {
        if (!std::ranges::count(paths, file)) fs::remove(file);
    }
}

}  // namespace

void Pack(const ContentTree& tree, const Cache& cache, const PackOptions& options) {
    const Destination destination(options);
    const fs::path stamp = options.out / ".packed";
    const std::string input = DigestOfInput(tree, options);
    if (fs::exists(stamp) && ReadFile(stamp) == input + DigestOfOutput(destination)) return;

    Bundles bundles = BuildBundles(tree, cache);
    // The manifest is built before it is inserted, so it does not describe itself.
    bundles.emplace(MANIFEST_BUNDLE, BuildManifest(bundles));
    Write(bundles, destination, LevelsOnServer(bundles, options.shipLevels));
    // Comes last, and digests the output anew, because the writes changed sizes and times.
    WriteFileAtomically(stamp, input + DigestOfOutput(destination));
}

}  // namespace tools::pack
