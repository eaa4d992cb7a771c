/*
 * Runs the life of one ad unit: load, show, report, load again. Init lets the subclass connect to
 * its SDK and starts the first load; the SDK's answers come in through the HandleOn methods, which
 * update the revenues, preferences and analytics. What follows an ad, be it the next load, a
 * delayed retry or the completion of a show, is queued on the runner, so after Dispose none of it
 * happens. A show stores its callbacks first, and the queued completion uses them up.
 */
#include "game/ad/agents/agent.h"

#include <charconv>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/host/preferences.h"
#include "engine/services/ads/ad_events.h"
#include "game/ad/ad_model.h"
#include "game/ad/ad_postback_analytics.h"
#include "game/ad/ad_tch_roas_analytics.h"
#include "game/data/saturate.h"
#include "zelkan/routine/coroutine_updater.h"

namespace game::ad {

using namespace engine;
using Progress = ADAnalytics::AD::Progress;

namespace {

/// The delay doubles with each failure in a row, from 2 seconds up to 64.
constexpr int MAX_RETRY_EXPONENT = 6;

// Zero is valid; NaN, the infinities and negative amounts are not.
bool IsValidRevenue(double revenue) {
    return std::isfinite(revenue) && revenue >= 0;
}

// The whole text has to parse: "1.5" gives 1.5, while "1.5x" stops early and gives 0. An empty
// text gives 0 too, as from_chars leaves the initial value alone.
double LoadRevenue(const std::string& key) {
    const std::string text = Preferences::GetString(key);
    const char* end = text.data() + text.size();
    double revenue = 0;
    return std::from_chars(text.data(), end, revenue).ptr == end && IsValidRevenue(revenue) ? revenue : 0;
}

void SaveRevenue(const std::string& key, double revenue) {
    Preferences::SetString(key, ToText(revenue));
    Preferences::Save();
}

RevenueTotals AddRevenue(ADModel& model, Format format, double revenue) {
    switch (format) {
        case Format::Inter: return model.AddRevenueInterstitial(revenue);
        case Format::Rewarded: return model.AddRevenueRewarded(revenue);
        case Format::Banner: return model.AddRevenueBanner(revenue);
        case Format::Splash: return model.AddRevenueSplash(revenue);
        // Native ends up here, and so would a format added to the enum without a case of its own.
        default: return model.AddRevenueNative(revenue);
    }
}

}  // namespace

// The default initialisers of the stored revenues and the display count build their keys from the
// platform, format and unit id, so those three must stay declared before them in the class.
Agent::Agent(std::string className, Platform platform, Format format, std::string unitId)
    : _platform(platform),
      _format(format),
      _unitId(std::move(unitId)),
      _logPrefix(FormatText("{0} {1} {2}", LogTag::AGENT, _platform, _format)),
      _runner(zelkan::routine::CoroutineUpdater::Get(std::move(className))) {}

void Agent::Dispose() {
    // The runner is cleared before it is disposed of, so a second call, such as the destructor's,
    // does nothing.
    if (_runner) std::exchange(_runner, nullptr)->Dispose();
}

void Agent::InvokeOnMainThread(Action<> action) {
    // Without a runner the action is dropped, not run in place.
    if (_runner) _runner->InvokeOnMainThread(std::move(action));
}

RoutineHandle Agent::StartRoutine(Routine routine) {
    return _runner ? _runner->StartRoutine(std::move(routine)) : RoutineHandle();
}

// Loading

void Agent::Init() {
    // Subscribed twice, it would book every impression twice.
    if (_isInitialized) return;
    // The handlers must be in place before the first load can report anything. The flag is set
    // afterwards, so Show and IsReady refuse until the hook is done.
    OnInit();
    _isInitialized = true;
    Load();
}

void Agent::Subscribe(AdEvents& events) {
    events.onLoaded.Add(this,
                        [this](const AdInfo& ad) { HandleOnLoadSuccess(ad, CurrencyCodes::MAX_CURRENCY); });
    events.onLoadFailed.Add(this, &Agent::HandleOnFail);
    events.onRevenuePaid.Add(this,
                             [this](const AdInfo& ad) { HandleOnPaid(ad, CurrencyCodes::MAX_CURRENCY); });
    // This only marks the reward. The completion that reads the mark is queued when the ad closes
    // or fails to display.
    events.onReceivedReward.Add(this, [this](const AdInfo&) { _currentCallbacks.MarkReceivedReward(); });
    events.onHidden.Add(this, &Agent::HandleOnClosed);
    events.onDisplayFailed.Add(this, &Agent::HandleOnDisplayFailed);
}

void Agent::Load() {
    // This goes first because the handlers measure their durations from the stamps it sets, even
    // if the SDK answers from within OnLoad.
    HandleOnLoadStart();
    OnLoad();
}

void Agent::ReloadImmediately() {
    // With the count at zero the next failure waits 2 seconds again. The failed flag stays, so the
    // unit rejoins the bidding only after a load succeeds.
    _retryAttempt = 0;
    StopReloadWithDelay();
    Load();
}

void Agent::HandleOnLoadStart() {
    Log::Info("{} Start Load", LogPrefix());
    ADAnalytics::AD::Request(Report(), IsAdReady());
    _retryStartTime = Now();
    // Retries keep the first stamp. With a start at 0 s, a failure at 3 s, a retry at 5 s and a
    // success at 9 s, the failure reports 3 seconds and the success 9.
    if (!_startLoadTime) _startLoadTime = _retryStartTime;
}

void Agent::HandleOnLoadSuccess(const AdInfo& ad, std::string_view currency) {
    // The check precedes every assignment, so a refused ad leaves the last good revenue in place,
    // in memory and in the preferences.
    if (!IsValidRevenue(ad.revenue)) {
        Log::Error("{} loaded with an impossible revenue: {}", LogPrefix(), ad.revenue);
        return HandleOnFail("invalid revenue");
    }
    Log::Info("{} Load Success", LogPrefix());
    _retryAttempt = 0;
    _hasFailed = false;
    _currentNetwork = ad.network;
    _currentPrecision = ad.precision;
    _historyLoadedRevenue = _currentLoadedRevenue = ad.revenue;
    SaveRevenue(FormatHistoryLoadedRevenueKey(), ad.revenue);

    // Emptying the stamp lets the next load start a new measurement.
    const int duration = WholeSecondsSince(std::exchange(_startLoadTime, std::nullopt));
    ADAnalytics::AD::Load(ReportOf(ad, currency), duration, Progress::Load);
}

void Agent::HandleOnFail(const std::string& error) {
    Log::Info("{} Load Fail : {}", LogPrefix(), error);
    data::Increment(_retryAttempt);
    _hasFailed = true;
    // Capturing the agent alone, the action has no need of memory of its own, as it would for a method.
    InvokeOnMainThread({this, [this] { ReloadWithDelay(); }});
    ADAnalytics::AD::Load(ReportOf(_currentNetwork, {}, {}, 0), WholeSecondsSince(_retryStartTime),
                          Progress::LoadFail, error);
}

void Agent::ReloadWithDelay() {
    StopReloadWithDelay();
    // The first failure waits 1 << 1 = 2 seconds, the third 8, the sixth and later ones 64.
    // Stopping the earlier routine first keeps at most one reload pending.
    _reload = StartRoutine(LoadAfter(1 << std::min(MAX_RETRY_EXPONENT, _retryAttempt)));
}

void Agent::StopReloadWithDelay() {
    StopRoutine(std::exchange(_reload, {}));
}

Routine Agent::LoadAfter(double seconds) {
    // Real time, so that ads come back while the game is paused.
    co_await WaitForSecondsRealtime(seconds);
    Load();
}

// Showing

bool Agent::IsReady() const {
    return _isInitialized && !_hasFailed && IsAdReady();
}

bool Agent::Show(Action<> onComplete) {
    // Unlike IsReady, this ignores the failed flag: a unit that is out of the bidding can still
    // show an ad that its SDK holds. On false the completion is never called.
    if (!_isInitialized || !IsAdReady()) return false;
    BeginShow({[onComplete](bool) { onComplete(); }, {}});
    return true;
}

bool Agent::ShowOrDecline(Action<bool> onComplete, Action<> onClick) {
    if (!IsReady()) {
        // False means that the completion has already run, true that it is still to come.
        onComplete(false);
        return false;
    }
    BeginShow({std::move(onComplete), std::move(onClick)});
    return true;
}

void Agent::BeginShow(Callbacks callbacks) {
    AddDisplayCount();
    // The callbacks must be stored before OnShow, which may report back at once. Replacing the
    // whole object also clears the reward mark of the previous show.
    _currentCallbacks = std::move(callbacks);
    OnShow();
}

void Agent::AddDisplayCount() {
    Preferences::SetInt(FormatDisplayCountKey(), data::Increment(_totalDisplayCount));
}

void Agent::HandleOnDisplayed() {
    InvokeOnMainThread({this, &Agent::Load});
}

void Agent::HandleOnClosed() {
    HandleOnDisplayed();
    QueueCompletion();
}

void Agent::HandleOnDisplayFailed(const std::string& error) {
    // The failure is recorded at once and the completion queued after it, so a completion that
    // asks IsReady finds the unit out of the bidding.
    HandleOnFail(error);
    QueueCompletion();
}

void Agent::QueueCompletion() {
    // The reward mark is read when the action runs, not when it is queued, so a reward reported in
    // between still counts.
    InvokeOnMainThread({this, [this] { _currentCallbacks.InvokeCompleteCallback(); }});
}

void Agent::HandleOnPaid(const AdInfo& ad, std::string_view currency) {
    if (!IsValidRevenue(ad.revenue))
        return Log::Error("{} paid an impossible revenue: {}", LogPrefix(), ad.revenue);
    Log::Info("{} Paid ", LogPrefix());
    _historyPaidRevenue = _currentPaidRevenue = ad.revenue;
    SaveRevenue(FormatHistoryPaidRevenueKey(), ad.revenue);

    // The report is built from the paid ad itself, as the current fields may already describe the
    // next one.
    const AdReport report = ReportOf(ad, currency);
    ADAnalytics::AD::Postback(report);
    ADAnalytics::AD::Load(report, 0, Progress::RevenuePaid);

    // A scene that only tries out ads has no save to keep books in.
    ADModel* model = ADModel::Current();
    if (!model) return;
    const RevenueTotals totals = AddRevenue(*model, _format, ad.revenue);
    ADPostbackAnalytics::OnAdRevenueAdded(totals.preTotalRevenue, totals.nowTotalRevenue, ad.revenue);
    ADPostbackAnalytics::PostbackAdRevenue(_unitId, ad.network, ad.placement, ad.revenue);
    ADTchRoasAnalytics::OnAdImpression(ad.revenue);
}

// What others read

bool Agent::IsMeta() const {
    std::string network = _currentNetwork;
    // The parameter is an unsigned char because tolower is undefined for negative values. The
    // search is for a substring, so a longer network name that contains either word matches too.
    std::ranges::transform(network, network.begin(), [](unsigned char c) { return std::tolower(c); });
    return network.find("facebook") != std::string::npos || network.find("meta") != std::string::npos;
}

std::string Agent::FormatKey(std::string_view base) const {
    // This text is the only link to the values of earlier runs: if its parts or their order
    // change, the unit starts again without a history.
    return FormatText("{0}_{1}_{2}_{3}", base, _platform, _format, _unitId);
}

double Agent::LoadHistoryPaidRevenue() const {
    return LoadRevenue(FormatHistoryPaidRevenueKey());
}

double Agent::LoadHistoryLoadedRevenue() const {
    return LoadRevenue(FormatHistoryLoadedRevenueKey());
}

int Agent::LoadDisplayCount() const {
    return Preferences::GetInt(FormatDisplayCountKey());
}

AdReport Agent::Report() const {
    return ReportOf(_currentNetwork, _currentPrecision, CurrencyCodes::MAX_CURRENCY, _currentLoadedRevenue);
}

AdReport Agent::ReportOf(const AdInfo& ad, std::string_view currency) const {
    return ReportOf(ad.network, ad.precision, currency, ad.revenue);
}

AdReport Agent::ReportOf(std::string_view network, std::string_view precision, std::string_view currency,
                         double revenue) const {
    // The initialisers must keep the order in which AdReport declares its fields.
    return {.context = _context,
            .format = _format,
            .platform = _platform,
            .unitId = _unitId,
            .network = network,
            .precision = precision,
            .currency = currency,
            .revenue = revenue,
            .displayCount = _totalDisplayCount};
}

// The readiness printed is the SDK's alone, so a unit that failed or was never initialised can say
// it is ready and still be no candidate.
std::string Agent::ToString() const {
    return FormatText(
        "isReady:{0},platform:{1},format:{2},unitId:{3},"
        "current-network:{4},history-paid-revenue:{5},history-loaded-revenue:{6},"
        "current-paid-revenue:{7},current-loaded-revenue:{8}",
        IsAdReady(), _platform, _format, _unitId, _currentNetwork, _historyPaidRevenue, _historyLoadedRevenue,
        _currentPaidRevenue, _currentLoadedRevenue);
}

}  // namespace game::ad
