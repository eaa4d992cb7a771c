#include "game/gameplay/elements/role_picker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace game::gameplay {
namespace {

/// So many picks from a table of `rowCount` rows, or nothing when they do not end within a few seconds. They
/// are made on a thread of their own, which a pick that cannot end would keep for ever.
std::optional<std::vector<int>> Picks(int rowCount, int count) {
    auto picks = std::make_shared<std::vector<int>>();
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread([=] {
        RolePicker picker;
        for (int i = 0; i < count; ++i) picks->push_back(picker.Next(rowCount));
        done->set_value();
    }).detach();
    if (finished.wait_for(std::chrono::seconds(5)) != std::future_status::ready) return std::nullopt;
    return *picks;
}

TEST(RolePicker, AnyNineInARowDifferAndASmallTableStillEnds) {
    for (const int rowCount : {1, 2, 8, 9, 12}) {
        const std::optional<std::vector<int>> picks = Picks(rowCount, 40);
        ASSERT_TRUE(picks) << "with " << rowCount << " rows the pick never ends";

        const auto span = static_cast<size_t>(std::min(rowCount, 9));
        for (size_t first = 0; first + span <= picks->size(); ++first) {
            const std::set<int> rows(picks->begin() + first, picks->begin() + first + span);
            EXPECT_EQ(rows.size(), span) << rowCount << " rows, from pick " << first;
            EXPECT_GE(*rows.begin(), 0);
            EXPECT_LT(*rows.rbegin(), rowCount);
        }
    }
}

}  // namespace
}  // namespace game::gameplay
