// The map of a built level: which of its elements it moves as the ball goes by.

#include "game/gameplay/ball/ball.h"
#include "game/gameplay/elements/tile.h"
#include "game/gameplay/game_map.h"
#include "game/gameplay/gameplay_controller.h"
#include "play/play_test.h"

namespace play {
namespace {

using namespace game::gameplay;

class MapTest : public PlayTest {
protected:
    MapTest() { GivenTutorialDone(); }

    /// The level with every kind of element, built and waiting for the first press.
    GameMap& Enter() {
        EnterSong("Minuet in G");
        return *drive::CurrentLevel()->GetGameMap();
    }

    /// The element of the first record laid out at `z` with that approach motion.
    static BaseElement& At(const GameMap& map, float z, ElementUpdateType motion) {
        for (BaseElement* element : map.GetAll()) {
            if (element->UpdateType() == motion && element->IfResetPosition().z == z) return *element;
        }
        throw std::runtime_error(fmt::format("nothing at {}", z));
    }
};

TEST_F(MapTest, AnElementSwaysFromLessThanFiftyAheadOfTheBallToLessThanTenBehind) {
    GameMap& map = Enter();
    const BaseElement& swaying = At(map, 50, ElementUpdateType::MoveCycle);
    EXPECT_EQ(swaying.Position().x, 1) << "where it was laid out, since the map was set up for a ball at 0";
    map.UpdateMap(0.1f);
    EXPECT_NE(swaying.Position().x, 1);

    map.UpdateMap(59.8f);
    float x = swaying.Position().x;
    map.UpdateMap(59.9f);
    EXPECT_NE(swaying.Position().x, x);
    x = swaying.Position().x;
    map.UpdateMap(60);
    EXPECT_EQ(swaying.Position().x, x);
}

TEST_F(MapTest, AnElementThatRidesWithTheBallMovesUntilItsRideAndTenMoreAreBehind) {
    GameMap& map = Enter();
    Tile& ride = dynamic_cast<Tile&>(At(map, 130, ElementUpdateType::MoveForwardWithBall));
    const float start = ride.Position().z;
    const float length = ride.MfendPos();
    drive::CurrentLevel()->MainBall()->OnTileEnter(ride);

    map.UpdateMap(start + length + 9.9f);
    EXPECT_EQ(ride.Position().z, start + length) << "it has ridden as far as it goes";
    ride.OnRevive();
    ASSERT_EQ(ride.Position().z, start);
    map.UpdateMap(start + length + 10);
    EXPECT_EQ(ride.Position().z, start);
}

}  // namespace
}  // namespace play
