/*
 * Writes two C++ headers of string constants, one from the paths of the assets and one from the
 * keys of the language file. Both collect their names in Constants, which makes identifiers of
 * them and refuses clashes. Each text is complete before its file is touched.
 */
#include "pack/headers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/bundle/bundle_layout.h"
#include "engine/core/value.h"
#include "pack/output.h"

namespace tools::pack {

using namespace engine;

namespace {

constexpr char LANGUAGE_FILE[] = "I18N/en.txt";

/// Text constants, by their names.
class Constants {
public:
    void Add(std::string_view label, std::string_view text) {
        // "UI/Common/panel.svg" becomes UI_Common_panel_svg. A leading digit, or an empty label,
        // gets a "_" in front, since no identifier can begin so.
        std::string name(label);
        std::ranges::replace_if(
            name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
        if (name.empty() || std::isdigit(name[0])) name.insert(0, "_");
        const std::string& first = _texts.try_emplace(name, text).first->second;
        // The same text may come again, as folders do for each file in them. Different texts may
        // not share a name: "a-b" and "a b" would both be a_b.
        if (first != text) throw DataError(fmt::format("{} and {} would both be {}", first, text, name));
    }

    std::string Declarations(size_t indent) const {
        std::string lines;
        // The empty string padded to `indent` makes the indentation, and ToJson adds the quotes
        // and escapes of the literal.
        for (const auto& [name, text] : _texts)
            lines += fmt::format("{:{}}static constexpr const char* {} = {};\n", "", indent, name,
                                 Value(text).ToJson());
        return lines;
    }

private:
    std::map<std::string, std::string> _texts;
};

std::string Header(const std::string& body) {
    return "// Written by skipstone-pack from the content.\n#pragma once\n\nnamespace game {\n\n" + body +
           "\n}  // namespace game\n";
}

std::string AssetScript(const ContentTree& tree) {
    Constants folders;
    Constants assets;
    for (const std::string& file : tree.AssetFiles()) {
        assets.Add(file, AssetPathOf(file));
        // Climbs to the top, so "UI/Common" also yields "UI", even if no file lies directly in it.
        for (auto folder = FolderOfAsset(file); !folder.empty(); folder = FolderOfAsset(folder))
            folders.Add(folder, folder);
    }
    return Header("struct AssetScript {\n    struct Directory {\n" + folders.Declarations(8) +
                  "    };\n\n    struct Asset {\n" + assets.Declarations(8) + "    };\n};\n");
}

std::string I18NScript(const ContentTree& tree) {
    Constants keys;
    // Without a language file the struct comes out empty.
    std::istringstream lines(tree.Files().contains(LANGUAGE_FILE) ? tree.Read(LANGUAGE_FILE) : "");
    for (std::string line; std::getline(lines, line);) {
        // A line without "=" is its own key here, and is skipped by the test below.
        const std::string key = line.substr(0, line.find('='));
        if (key != line) DataError::Within(LANGUAGE_FILE, [&] { keys.Add(key, key); });
    }
    return Header("struct I18NScript {\n" + keys.Declarations(4) + "};\n");
}

}  // namespace

void WriteHeaders(const ContentTree& tree, const std::filesystem::path& folder) {
    WriteIfChanged(folder / "asset_script.h", AssetScript(tree));
    WriteIfChanged(folder / "i18n_script.h", I18NScript(tree));
}

}  // namespace tools::pack
