#include "pack/rules.h"

#include "chart/map_writer.h"
#include "common/midi.h"
#include "engine/core/file.h"
#include "pack/rendering.h"

namespace tools::pack {

namespace {

std::string Copy(const std::string& file, const RuleContext& context) {
    return context.tree.Read(file);
}

std::string BuildDescription(const std::string& file, const RuleContext& context) {
    return context.descriptions.Expand(file).ToJson();
}

std::string BuildPicture(const std::string& file, const RuleContext& context) {
    return RenderPicture(ExpandSvg(context.tree, file), context.cache);
}

std::string BuildSound(const std::string& file, const RuleContext& context) {
    const Loudness loudness = file.starts_with("Level/") ? Loudness::Song : Loudness::Effect;
    return RenderScore(context.tree.Read(file), loudness, context.cache);
}

/// A plan makes a level of the score beside it.
std::string BuildLevel(const std::string& file, const RuleContext& context) {
    const std::string music = std::filesystem::path(file).replace_filename("Music");
    const std::string& score = context.tree.Read(music + ".abc");
    const std::string midi = context.cache.Get("midi", score, [&](const std::filesystem::path& scratch) {
        return engine::ReadFile(WriteMidi(score, scratch));
    });
    const chart::Track track =
        chart::MakeTrack(chart::ReadMelody(midi), chart::ParsePlan(context.tree.Read(file)));
    return chart::WriteMapData(track, music).ToJson();
}

/// A new kind of source file needs a row here and nothing else. Its rule may read any other source file, and
/// the references in a ".json" that it makes are followed like any others.
constexpr Rule RULES[] = {
    {".yaml", ".json", BuildDescription}, {".svg", ".png", BuildPicture}, {".abc", ".ogg", BuildSound},
    {".plan", ".json", BuildLevel},       {".txt", ".txt", Copy},         {".ttf", ".ttf", Copy},
};

}  // namespace

const Rule& RuleFor(const std::string& file) {
    for (const Rule& rule : RULES) {
        if (file.ends_with(rule.sourceExtension)) return rule;
    }
    throw engine::DataError("no asset is made of such a file");
}

}  // namespace tools::pack
