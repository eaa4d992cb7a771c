#include "engine/bundle/content_check.h"
#include "support/world_test.h"

namespace {

using ContentTest = support::WorldTest;

TEST_F(ContentTest, EveryShippedAssetLoads) {
    const engine::ContentReport report = engine::CheckContent(SKIPSTONE_ASSETS_DIR);
    for (const std::string& fault : report.faults) ADD_FAILURE() << fault;
    EXPECT_GT(report.assetCount, 0);
}

}  // namespace
