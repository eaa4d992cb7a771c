/*
 * Describes the fields of a level and its elements to a `Fields` object, and refuses a level whose
 * numbers or structure could not be played. `OnLoaded` first checks the level's own figures, then
 * each element alone, and last the rules that span several elements. That order matters, because
 * the later checks compare positions that `CheckElement` has already found finite. A failed check
 * throws a `DataError` from `Require`, so the first fault ends the checking. `ParseMids` turns the
 * text of `ext` into numbers whenever they are wanted and stores nothing.
 */
#include "game/gameplay/map_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/audio/music_asset.h"
#include "engine/core/fields.h"

namespace game::gameplay {

using namespace engine;

REGISTER_ASSET(MapData);

namespace {

// Far beyond any real level, and small enough that no sum overflows and building the track ends.
constexpr float MAX_MAGNITUDE = 1e5f;
// The least accepted speed, launching distance and finish z; zero and negative values fall below
// it.
constexpr float MIN_MAGNITUDE = 1e-3f;
constexpr float MAX_FOLLOW_LENGTH = 1e4f;
// Bounds the elements and the mids of their holds together.
constexpr size_t MAX_ELEMENTS = 20000;

void Require(bool holds, std::string_view fault) {
    if (!holds) throw DataError(std::string(fault));
}

bool IsJump(ElementId id) {
    using enum ElementId;
    return id == Jump || id == BigJump || id == FollowEnd || id == JumpTrigger || id == JumpTriggerMove;
}

// The cast relies on `CheckElement` having tested the range of `id` first. A `MoveForward` counts
// only when it is the last of its group.
bool LaunchesTheBall(const ElementData& element) {
    const auto id = static_cast<ElementId>(element.id);
    return IsJump(id) || id == ElementId::Hold || id == ElementId::HoldYu ||
           (id == ElementId::MoveForward && element.isLastForward);
}

void CheckElement(const ElementData& element) {
    // Ids run from 0 for `Jump` to 10 for `MidShot`, so 11 is refused. An enumerator added after
    // `MidShot` stays refused until this bound moves.
    Require(element.id >= 0 && element.id <= static_cast<int>(ElementId::MidShot),
            fmt::format("unknown template id {}", element.id));
    Require(!EnumName(element.updateType).empty(), "unknown updateType");
    // Written as "at least", so that a NaN fails too. Elements that do not launch the ball may
    // leave the distance at 0.
    Require(!LaunchesTheBall(element) || element.jumpDistance >= MIN_MAGNITUDE,
            "jumpDistance is not positive");

    // The mids join the other numbers because `from_chars` also reads "inf" and "nan", which must
    // not get past the bound below.
    std::vector<float> numbers = element.ParseMids();
    for (const Vec3& vector : {element.pos, element.rot, element.mstartPos, Vec3(element.se, 0)}) {
        numbers.insert(numbers.end(), {vector.x, vector.y, vector.z});
    }
    numbers.insert(numbers.end(), {element.begin, element.end, element.mfendPos, element.jumpDistance,
                                   element.moveTime, element.moveDistance});
    // One comparison covers every bad case: infinity exceeds the limit, and a comparison with NaN
    // is false.
    Require(std::ranges::all_of(numbers, [](float number) { return std::abs(number) <= MAX_MAGNITUDE; }),
            "a number is not finite or is far too large");
}

const ElementData& OnlyElementNamed(const std::vector<ElementData>& elements, std::string_view name) {
    const auto count = std::ranges::count(elements, name, &ElementData::name);
    Require(count == 1, fmt::format("the level needs one element named \"{}\" and has {}", name, count));
    // The count of exactly one guarantees that `find` succeeds. The reference points into
    // `elements`, so it lasts only as long as that vector is unchanged.
    const ElementData& element = *std::ranges::find(elements, name, &ElementData::name);
    Require(IsJump(static_cast<ElementId>(element.id)), fmt::format("\"{}\" is not a jump", name));
    return element;
}

// Walks the records in their order and measures each `FollowEnd` from the latest `Follow` before
// it. A follow at z 10 that ends at z 30 adds 20 to the total.
void CheckFollowSections(const std::vector<ElementData>& elements) {
    std::optional<float> start;
    float totalLength = 0;
    for (const ElementData& element : elements) {
        if (element.id == static_cast<int>(ElementId::Follow)) start = element.pos.z;
        if (element.id != static_cast<int>(ElementId::FollowEnd)) continue;
        // Throws before `start` is read below when there is none, and also refuses a section of no
        // length.
        Require(start && *start < element.pos.z,
                fmt::format("the follow end at z {} has no start", element.pos.z));
        totalLength += element.pos.z - *start;
    }
    Require(totalLength <= MAX_FOLLOW_LENGTH, "the follow sections are far too long");
}

}  // namespace

void ElementData::Describe(Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("pos", pos);
    fields("rot", rot);
    fields("updateType", updateType);
    fields("begin", begin);
    fields("end", end);
    fields("mstartPos", mstartPos);
    fields("mfendPos", mfendPos);
    fields("msLeft", msLeft);
    fields("se", se);
    fields("jumpDistance", jumpDistance);
    fields("ext", ext);
    fields("moveDir", moveDir);
    fields("moveTime", moveTime);
    fields("moveDistance", moveDistance);
    fields("isTheme", isTheme);
    fields("isLastForward", isLastForward);
}

// Splits at commas, trims each piece and drops silently what is not wholly a number: " +1.5, x,,2"
// gives 1.5 and 2.
std::vector<float> ElementData::ParseMids() const {
    std::vector<float> mids;
    for (size_t from = 0; from < ext.size();) {
        // Without a further comma `find` gives `npos`, and `substr` cuts the excessive length down
        // to the rest of the text.
        std::string_view piece = std::string_view(ext).substr(from, ext.find(',', from) - from);
        // Must come before the trimming, which shortens `piece`. The extra 1 steps over the comma,
        // or past the end after the last piece.
        from += piece.size() + 1;
        // `from_chars` accepts neither leading blanks nor a plus sign. The `min` handles a piece
        // of nothing else, where the search gives `npos`.
        piece.remove_prefix(std::min(piece.find_first_not_of(" \t+"), piece.size()));
        // For an empty piece `npos + 1` wraps to 0, which keeps it empty.
        piece = piece.substr(0, piece.find_last_not_of(" \t") + 1);

        float mid = 0;
        const auto [stop, error] = std::from_chars(piece.begin(), piece.end(), mid);
        // Both tests are needed: "1.5x" parses without error but stops at the x. A number too
        // large for a float reports an error and is dropped here.
        if (error == std::errc() && stop == piece.end()) mids.push_back(mid);
    }
    return mids;
}

int MapData::CountThemeStretches() const {
    const auto isThemePoint = [](const ElementData& element) {
        return IsThemePoint(element.isTheme, element.name);
    };
    // Two theme points give 3 stretches, and a track without any is a single one.
    return 1 + static_cast<int>(std::ranges::count_if(elements, isThemePoint));
}

void MapData::Describe(Fields& fields) {
    fields("musicAsset", musicAsset);
    fields("forwardSpeed", forwardSpeed);
    fields("delayTime", delayTime);
    fields("elements", elements);
}

void MapData::OnLoaded() {
    Require(musicAsset != nullptr, "the level has no musicAsset");
    Require(forwardSpeed >= MIN_MAGNITUDE, "forwardSpeed is not positive");
    Require(forwardSpeed <= MAX_MAGNITUDE && std::abs(delayTime) <= MAX_MAGNITUDE,
            "forwardSpeed or delayTime is far too large");

    size_t count = 0;
    for (size_t i = 0; i < elements.size(); ++i) {
        DataError::Within(fmt::format("elements: [{}]", i), [&] { CheckElement(elements[i]); });
        // A hold with three mids counts as 4, so a long `ext` cannot slip past the limit on
        // elements.
        count += 1 + elements[i].ParseMids().size();
    }
    Require(count <= MAX_ELEMENTS, "the level has far too many elements");

    // Called for its checks alone; the element it returns is not needed.
    OnlyElementNamed(elements, "Start");
    Require(OnlyElementNamed(elements, "FinishJump").pos.z >= MIN_MAGNITUDE,
            "\"FinishJump\" is not ahead of the start");
    CheckFollowSections(elements);
}

}  // namespace game::gameplay
