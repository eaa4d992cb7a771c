#include "game/gameplay/revive_alignment.h"

#include "game/gameplay/elements/jump.h"
#include "game/gameplay/elements/just_move_forward.h"
#include "support/world_test.h"

namespace game::gameplay {
namespace {

using namespace engine;
using testing::ElementsAre;

class ReviveAlignmentTest : public support::WorldTest {
protected:
    /// An element one unit off the centre line. Coins are left asleep, since awake they listen to the game.
    BaseElement& Add(const std::string& kind, const std::string& name, float z) {
        const bool isCoin = kind == "NewCoinPickable";
        GameObject& object = Spawn(
            fmt::format("{{name: {}, active: {}, position: [1, 0, {}], {}: {{}}}}", name, !isCoin, z, kind));
        return *track.emplace_back(object.GetComponent<BaseElement>());
    }

    /// The names of the elements now on the centre line.
    std::vector<std::string> Centred() const {
        std::vector<std::string> names;
        for (const BaseElement* element : track) {
            if (element->Position().x == 0) names.push_back(element->Name());
        }
        return names;
    }

    std::vector<BaseElement*> track;
};

TEST_F(ReviveAlignmentTest, AMoveForwardGroupIsCentredWholeAndSoIsWhateverStandsBeforeIt) {
    Add("Tile", "First", -12);
    Add("Tile", "Before", -10);
    Add("NewCoinPickable", "CoinBefore", -9);
    auto& revive = static_cast<Tile&>(Add("JustMoveForward", "Revive", 0));
    Add("NewCoinPickable", "CoinAfter", 25);
    Add("JustMoveForward", "Onward", 26);
    Add("Tile", "Next", 27);
    Add("Tile", "Far", 28);

    AlignTrackForRevive(track, revive);
    // Onward the group steps over coins; backward it takes whatever comes, a coin too, and stops there.
    EXPECT_THAT(Centred(), ElementsAre("CoinBefore", "Revive", "Onward", "Next"));
}

TEST_F(ReviveAlignmentTest, TheJumpAtTheEndOfAHoldStaysOnIt) {
    // The hold is too far behind to be centred, and its jump is near enough.
    GameObject& hold = Spawn(
        "{name: Hold, position: [1, 0, 0], Tile: {}, children: {Jump: {position: [0, 0, 4], Jump: {}}}}");
    track.push_back(hold.GetComponent<Tile>());
    BaseElement& endJump = *track.emplace_back(Ref(hold.Find("Jump"))->GetComponent<BaseElement>());
    auto& revive = static_cast<Tile&>(Add("Tile", "Revive", 6));

    AlignTrackForRevive(track, revive);
    EXPECT_THAT(Centred(), ElementsAre("Revive"));
    EXPECT_EQ(endJump.Owner().LocalPosition().x, 0);

    // Revived on that jump, the ball finds it in the middle, and the hold with it.
    AlignTrackForRevive(track, static_cast<Tile&>(endJump));
    EXPECT_THAT(Centred(), ElementsAre("Hold", "Jump", "Revive"));
    EXPECT_EQ(endJump.Owner().LocalPosition().x, 0);
}

}  // namespace
}  // namespace game::gameplay
