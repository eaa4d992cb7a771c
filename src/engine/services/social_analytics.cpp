/*
 * Writes social network events to the journal named "social", with activations, app events and
 * purchases as separate record types. Initialization only sets a flag in a later step and then
 * calls back; logging does not wait for it.
 */
#include "engine/services/social_analytics.h"

#include "engine/services/analytics_journal.h"
#include "engine/services/later_answers.h"

namespace engine {

namespace {

class LocalSocialAnalytics final : public SocialAnalytics {
public:
    void Initialize(Action<> done) override {
        LaterAnswers::Post({this, [this, done] {
                                // Set before the callback, so that code run by it already sees the
                                // service as initialized.
                                _isInitialized = true;
                                done();
                            }});
    }

    bool IsInitialized() const override { return _isInitialized; }

    void ActivateApp() override { _journal.Add("activate", {}, Value::Map()); }

    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const AnalyticsProperties& parameters) override {
        Value::Map further;
        // Added only when given, so a sum of 0 is recorded but a missing one is not.
        if (valueToSum) further.emplace_back("valueToSum", AnalyticsValue(*valueToSum).ToValue());
        _journal.Add("event", name, ToValue(parameters), std::move(further));
    }

    void LogPurchase(double amount, std::string_view currency,
                     const AnalyticsProperties& parameters) override {
        _journal.Add("purchase", {}, ToValue(parameters), {{"amount", amount}, {"currency", currency}});
    }

private:
    AnalyticsJournal& _journal = AnalyticsJournal::Named("social");
    std::atomic<bool> _isInitialized = false;
};

}  // namespace

std::unique_ptr<SocialAnalytics> SocialAnalytics::CreateLocal() {
    return std::make_unique<LocalSocialAnalytics>();
}

}  // namespace engine
