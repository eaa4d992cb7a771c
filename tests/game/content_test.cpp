#include "engine/bundle/content_check.h"
#include "engine/host/application.h"
#include "support/world_test.h"

namespace {

using ContentTest = support::WorldTest;

TEST_F(ContentTest, EveryShippedAssetLoads) {
    const engine::ContentReport report = engine::CheckContent(engine::Application::AssetsFolder());
    for (const std::string& fault : report.faults) ADD_FAILURE() << fault;
    EXPECT_GT(report.assetCount, 0);
}

}  // namespace
