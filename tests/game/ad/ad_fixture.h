#pragma once

#include <optional>
#include <sstream>

#include "engine/bundle/shipped_assets.h"
#include "engine/core/file.h"
#include "engine/host/input.h"
#include "engine/services/ads/house_ad_card.h"
#include "engine/services/ads/house_ads.h"
#include "engine/services/analytics_journal.h"
#include "engine/ui/ui_query.h"
#include "game/ad/ad_manager.h"
#include "game/ad/ad_model.h"
#include "game/ad/ad_unit_ids.h"
#include "game/ad/bidding_processor.h"
#include "game/analytics/sdk_initializers.h"
#include "game/data/game_data.h"
#include "support/world_test.h"

namespace game::ad {

/// The ad model and manager over the house network, with the analytics files to read back.
class AdFixture : public support::WorldTest {
protected:
    using Records = std::vector<engine::Value>;

    /// Enough steps for any callback to get through the plug-in's thread and the runners.
    static constexpr int SETTLE_STEPS = 6;

    /// Builds them anew, as a start of the game does, and waits for the first loads.
    void Start() {
        Build();
        analytics::FirebaseInitializer::Initialize("player");
        manager->Initialize("player", false);
        Run(0.5);
    }

    void Build() {
        model.reset();
        manager.emplace();
        model.emplace(data, *manager);
    }

    static engine::HouseAdTerms& Script(const std::string& unitId) {
        return engine::HouseAds::Get().Script(unitId);
    }
    static std::string Native(size_t index) { return ADUnitIDs::MAX_AD_UNIT_ID_NATIVES().at(index); }
    static engine::HouseAdCard* Card() { return engine::HouseAds::Get().TopCard(); }

    void Tap(const engine::GameObject& object) {
        Step();
        engine::Input::Post(engine::input::PointerPress{engine::ui_query::ScreenCenter(object)});
        engine::Input::Post(engine::input::PointerRelease{});
        Step(2);
    }

    void CloseAd() {
        ASSERT_TRUE(Card());
        Tap(Card()->CloseButton());
        Step(SETTLE_STEPS);
    }

    /// Watches it to the end, closes it and waits for the next one to load.
    void WatchAd() {
        while (Card() && !Card()->HasRunToEnd()) Step();
        CloseAd();
        Run(0.5);
    }

    /// The lines of an analytics file that are new since the last call.
    Records Take(const std::string& file) {
        engine::AnalyticsJournal& journal = engine::AnalyticsJournal::Named(file);
        journal.Wait();
        const std::string text = exists(journal.File()) ? engine::ReadFile(journal.File()) : "";
        std::istringstream lines(text.substr(std::exchange(_taken[file], text.size())));
        Records records;
        for (std::string line; getline(lines, line);) records.push_back(engine::Value::FromJson(line));
        return records;
    }

    /// Those properties of each event of that name, as one text an event: "AdWin 0.5".
    static std::vector<std::string> Pick(Records records, std::string_view name,
                                         std::initializer_list<std::string_view> properties) {
        std::vector<std::string> rows;
        for (engine::Value& record : records) {
            if (record["name"] != engine::Value(name)) continue;
            std::string& row = rows.emplace_back();
            for (const std::string_view property : properties) {
                const engine::Value& value = record["properties"][property];
                if (!row.empty()) row += ' ';
                row += value.IsString() ? value.AsString() : value.ToJson();
            }
        }
        return rows;
    }

    const std::string appOpen = ADUnitIDs::ADMOB_AD_UNIT_ID_SPLASH();
    const std::string inter = ADUnitIDs::MAX_AD_UNIT_ID_INTER();
    const std::string rewarded = ADUnitIDs::MAX_AD_UNIT_ID_REWARD();

    data::ADData data;
    std::optional<ADManager> manager;
    std::optional<ADModel> model;

private:
    std::map<std::string, size_t> _taken;
};

}  // namespace game::ad
