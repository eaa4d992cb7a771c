#include "game/gameplay/theme_cursor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace game::gameplay {
namespace {

using testing::ElementsAre;

constexpr int UNDRESSED = -1;
constexpr float HORIZON = 50;

struct Piece {
    float z;
    int theme = UNDRESSED;
};

/// Pieces every 10 units from 0 to 200, and a cursor that dresses them, with the switch's mark 5 behind a rig
/// and the horizon 50 ahead of it, as the map does.
class ThemeCursorTest : public testing::Test {
protected:
    ThemeCursorTest() {
        for (int i = 0; i <= 20; ++i) pieces.push_back({10.0f * static_cast<float>(i)});
        Rewind();
    }

    void Rewind() {
        std::vector<Piece*> all;
        for (Piece& piece : pieces) all.push_back(&piece);
        cursor.Reset(all, [](const Piece& piece) { return piece.z; });
    }

    void Switch(int theme, float rigZ) {
        cursor.Switch(theme, rigZ - 5, rigZ + HORIZON,
                      [this](Piece& piece, int look) { Dress(piece, look); });
    }
    void TravelTo(float rigZ) {
        cursor.Admit(rigZ + HORIZON, [this](Piece& piece, int look) { Dress(piece, look); });
    }

    std::vector<int> Themes() const {
        std::vector<int> themes;
        for (const Piece& piece : pieces) themes.push_back(piece.theme);
        return themes;
    }

    void Dress(Piece& piece, int theme) {
        piece.theme = theme;
        ++dressings;
    }

    int dressings = 0;
    std::vector<Piece> pieces;
    ThemeCursor<Piece> cursor;
};

TEST_F(ThemeCursorTest, EveryPieceWearsTheLastSwitchThatItStoodBeyondOnceItComesNear) {
    Switch(0, 0);
    TravelTo(30);
    Switch(1, 30);
    TravelTo(90);
    Switch(2, 100);
    Switch(1, 120);
    TravelTo(140);
    // What stood behind a switch's mark kept its theme: 0 before 25, 1 before 95 and 2 before 115. The
    // rest wear the last switch's, whether they were near at the time or came near later, but the last piece
    // has not come near yet.
    EXPECT_THAT(Themes(), ElementsAre(0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, UNDRESSED));
}

TEST_F(ThemeCursorTest, ASwitchDressesOnlyWhatIsNearAndTheRestOnArrival) {
    Switch(0, 0);
    EXPECT_EQ(dressings, 6) << "the pieces from 0 to 50";
    for (float z = 0; z <= 150; z += 0.5f) TravelTo(z);
    EXPECT_EQ(dressings, 21) << "each of the others once, as it came within 50";
}

TEST_F(ThemeCursorTest, StartingAgainLeavesWhatStandsBehindTheMarkAsItWas) {
    Switch(0, 0);
    TravelTo(100);
    Switch(1, 100);
    Rewind();  // As a revive does.
    TravelTo(100);
    TravelTo(160);
    EXPECT_THAT(Themes(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1));
}

}  // namespace
}  // namespace game::gameplay
