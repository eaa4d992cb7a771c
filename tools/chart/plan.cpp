/*
 * Parses the YAML plan of a level into a Plan with its sections of bars. ParsePlan checks for the
 * required keys and reads the top level, where keys for sections act as defaults. ReadSections
 * then copies these defaults for each range of bars and lets ReadChoice override them. Problems
 * are raised as DataError, wrapped by DataError::Within with the key or the bars concerned.
 */
#include "chart/plan.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "common/yaml.h"

namespace tools::chart {

using engine::DataError;
using engine::Value;

namespace {

/// Beyond this, tiles leave the picture of an upright screen.
constexpr double GREATEST_WIDTH = 3.2;

double NumberIn(const Value& value, double least, double most) {
    const double number = value.AsNumber();
    // Put as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(number >= least && number <= most))
        throw DataError(fmt::format("{} is not between {} and {}", number, least, most));
    return number;
}

/// `words` names the choices in their order.
template <class Choice>
Choice OneOf(const Value& value, const std::vector<std::string_view>& words) {
    const auto word = std::ranges::find(words, value.AsString());
    if (word == words.end())
        throw DataError(fmt::format("\"{}\" is not one of {}", value.AsString(), fmt::join(words, ", ")));
    // The position becomes the enum value, so the words must stand in the order of the
    // enumerators, counted from 0: "slant" is the third word for long notes and gives the value 2.
    return static_cast<Choice>(word - words.begin());
}

Difficulty ReadDifficulty(const Value& value) {
    std::vector<std::string_view> names;
    // The names come from the table itself, so the index found always fits it.
    for (const Difficulty& difficulty : DIFFICULTIES) names.push_back(difficulty.name);
    return DIFFICULTIES[OneOf<size_t>(value, names)];
}

void ReadChoice(Section& section, const std::string& key, const Value& value) {
    if (key == "step") {
        section.step = NumberIn(value, 0.5, 16);
    } else if (key == "width") {
        section.width = NumberIn(value, 0, GREATEST_WIDTH);
    } else if (key == "pace") {
        section.pace = NumberIn(value, 0, 100);
    } else if (key == "long") {
        section.longNotes = OneOf<LongNotes>(value, {"leap", "hold", "slant", "drift", "sled"});
    } else if (key == "runs") {
        section.runs = OneOf<Runs>(value, {"skip", "glide"});
    } else if (key == "hops") {
        section.hops = OneOf<Hops>(value, {"plain", "tilt", "sway", "zigzag", "follow"});
    } else if (key == "coins") {
        section.coins = static_cast<int>(NumberIn(value.AsInt(), 0, 8));
    } else if (key == "theme") {
        section.theme = value.AsBool();
    } else {
        throw DataError("unknown key");
    }
}

/// "5-12", or "5" for one bar.
void ReadBars(Section& section, const std::string& bars, int nextBar) {
    const char* end = bars.data() + bars.size();
    auto read = std::from_chars(bars.data(), end, section.firstBar);
    // A single bar such as "5" is a range that ends where it starts, unless a dash follows.
    section.lastBar = section.firstBar;
    // The end is checked before the character is read, since "5" leaves nothing to look at.
    if (read.ptr != end && *read.ptr == '-') read = std::from_chars(read.ptr + 1, end, section.lastBar);

    // "5-" fails for want of a number, "5-12x" for the characters left over, and "7-5" for running
    // backwards.
    if (read.ec != std::errc() || read.ptr != end || section.lastBar < section.firstBar)
        throw DataError("this is not a range of bars");
    // Ranges must join without gap or overlap: after "1-4" the next has to begin at 5.
    if (section.firstBar != nextBar) throw DataError(fmt::format("bar {} comes next", nextBar));
}

std::vector<Section> ReadSections(const Value& entries, const Section& defaults) {
    std::vector<Section> sections;
    for (const auto& [bars, choices] : entries.AsMap()) {
        DataError::Within(bars, [&] {
            // Each section starts from the defaults, not from the section before it, so choices do
            // not carry over.
            Section section = defaults;
            ReadBars(section, bars, sections.empty() ? 1 : sections.back().lastBar + 1);
            for (const auto& [key, value] : choices.AsMap())
                DataError::Within(key, [&] { ReadChoice(section, key, value); });
            sections.push_back(section);
        });
    }
    if (sections.empty()) throw DataError("there are none");
    return sections;
}

}  // namespace

Plan ParsePlan(const std::string& text) {
    const Value document = ParseYaml(text);
    // Checked up front, because the lookup of "bars" at the end is dereferenced without another
    // test.
    for (const char* key : {"difficulty", "speed", "bars"}) {
        if (!document.Find(key)) throw DataError(fmt::format("\"{}\" is missing", key));
    }

    Plan plan;
    Section defaults;
    for (const auto& [key, value] : document.AsMap()) {
        DataError::Within(key, [&] {
            if (key == "difficulty") {
                plan.difficulty = ReadDifficulty(value);
            } else if (key == "speed") {
                plan.speed = NumberIn(value, 4, 20);
            } else if (key == "leadIn") {
                plan.leadIn = NumberIn(value, 1, 4);
            } else if (key != "bars") {
                // Any other key is taken as a default for the sections, and ReadChoice rejects it
                // if it is unknown.
                ReadChoice(defaults, key, value);
            }
        });
    }
    // The sections wait until the loop is over, so that defaults written below "bars" in the file
    // count as well.
    plan.sections = DataError::Within("bars", [&] { return ReadSections(*document.Find("bars"), defaults); });
    return plan;
}

}  // namespace tools::chart
