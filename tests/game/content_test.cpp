#include "engine/bundle/content_check.h"
#include "engine/host/application.h"
#include "game/localization/language_support.h"
#include "support/packed_content.h"
#include "support/world_test.h"

namespace {

using namespace testing;
using game::localization::LanguageSupport;
using ContentTest = support::WorldTest;

TEST_F(ContentTest, EveryShippedAssetLoads) {
    const engine::ContentReport report = engine::CheckContent(engine::Application::AssetsFolder());
    for (const std::string& fault : report.faults) ADD_FAILURE() << fault;
    for (const std::string& fault : LanguageSupport::FindFaultyFiles()) ADD_FAILURE() << fault;
    EXPECT_GT(report.assetCount, 0);
}

TEST_F(ContentTest, ALanguageFileThatTheGameWouldRefuseIsAFault) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"a=1\r\nb=2\r\n", {}},
        {"a=1\nb=2\na=3\n", {"I18N/en: the key a is there twice"}},
        {"", {"I18N/en: text is null or empty"}},
    };
    for (const auto& [text, faults] : cases) {
        const support::PackedContent content(support::ContentFiles{{"I18N/en.txt", text}});
        EXPECT_THAT(engine::CheckContent(content.Assets()).faults, IsEmpty());
        EXPECT_THAT(LanguageSupport::FindFaultyFiles(), ElementsAreArray(faults)) << text;
    }
}

}  // namespace
