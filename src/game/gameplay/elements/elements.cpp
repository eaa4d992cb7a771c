/*
 * Holds the prefabs a level is built from, filled by field name through Describe and reached
 * through the world slot that Awake sets. Name2Idx turns an element's name into the id by which
 * Sources is ordered. GetMidShotItem draws from a list of its own and keeps its last pick in
 * index, which Init clears.
 */
#include "game/gameplay/elements/elements.h"

#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "game/gameplay/map_data.h"

namespace game::gameplay {

using namespace engine;

REGISTER_COMPONENT(Elements);

Elements* Elements::Instance() {
    return World::Get<Ref<Elements>>();
}

void Elements::Describe(Fields& fields) {
    fields("FollowBorderLine", FollowBorderLine);
    fields("FollowGround", FollowGround);
    fields("ForwardArea", ForwardArea);
    fields("ThemeIcon", ThemeIcon);
    fields("Sources", Sources);
    fields("allMidShotItem", allMidShotItem);
}

void Elements::Awake() {
    World::Get<Ref<Elements>>() = this;
}

const Elements::Template& Elements::GetMidShotItem(bool isEditor) {
    const int count = static_cast<int>(allMidShotItem.size());
    // An empty list takes this branch too, and the at() below then throws.
    if (isEditor || count < 2) {
        index = 0;
    } else if (index < 0) {
        index = Random::Shared().Range(0, count);
    } else {
        // A step of 1 to count - 1 cannot land on the previous pick: with 3 items and index 2,
        // steps 1 and 2 give 0 and 1.
        index = (index + Random::Shared().Range(1, count)) % count;
    }
    return allMidShotItem.at(index);
}

int Elements::Name2Idx(std::string_view name) {
    using enum ElementId;
    // Longer prefixes stand before those that they begin with.
    static constexpr std::pair<std::string_view, ElementId> PREFIXES[] = {
        {"Start", Jump},
        {"Jump", Jump},
        {"BigJump", BigJump},
        {"FinishJump", BigJump},
        {"Theme", BigJump},
        {"Hold_Yu", HoldYu},
        {"Hold", Hold},
        {"FollowMids", FollowMid},
        {"FollowEnd", FollowEnd},
        {"Follow", Follow},
        {"MoveForward", MoveForward},
        {"MidShotItem", MidShot},
    };

    // Both trigger names are matched whole ahead of the table, where the prefix Jump would claim
    // them.
    if (name == "JumpTrigger") return static_cast<int>(JumpTrigger);
    if (name == "JumpTriggerMove") return static_cast<int>(JumpTriggerMove);
    for (const auto& [prefix, id] : PREFIXES) {
        if (name.starts_with(prefix)) return static_cast<int>(id);
    }
    return -1;
}

}  // namespace game::gameplay
