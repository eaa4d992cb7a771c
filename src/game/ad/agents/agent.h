#pragma once

#include <string>
#include <string_view>

#include "engine/core/action.h"
#include "engine/scene/routine.h"
#include "game/ad/ad_analytics.h"
#include "game/ad/ad_clock.h"

namespace engine {
struct AdEvents;
struct AdInfo;
}  // namespace engine
namespace zelkan::routine {
class CoroutineUpdater;
}

namespace game::ad {

/// One ad unit of one SDK. Once initialised it keeps itself loaded: again at once after every ad, and with a
/// growing delay after failures. It knows what the bidding needs, remembers the last revenues and the display
/// count between runs, and books every paid impression. Main thread only, but for `InvokeOnMainThread`.
class Agent : public engine::Object {
public:
    static constexpr std::string_view KEY_HISTORY_PAID_REVENUE = "AD_HISTORY_PAID_REVENUE";
    static constexpr std::string_view KEY_HISTORY_LOADED_REVENUE = "AD_HISTORY_LOADED_REVENUE";
    static constexpr std::string_view KEY_DISPLAY_COUNT = "AD_DISPLAY_COUNT";

    /// Whom a show has to tell. Each of the two runs at most once.
    class Callbacks {
    public:
        Callbacks() = default;
        Callbacks(engine::Action<bool> onComplete, engine::Action<> onClick)
            : _onComplete(std::move(onComplete)), _onClick(std::move(onClick)) {}

        /// The completion has yet to run.
        bool IsValid() const { return bool(_onComplete); }
        void MarkReceivedReward() { _isReceivedReward = true; }
        void InvokeCompleteCallback() { std::exchange(_onComplete, {})(_isReceivedReward); }
        void InvokeClickCallback() { std::exchange(_onClick, {})(); }

    private:
        bool _isReceivedReward = false;
        engine::Action<bool> _onComplete;
        engine::Action<> _onClick;
    };

    Agent(const Agent&) = delete;
    ~Agent() override { Dispose(); }

    /// Gives the runner back, after which the agent neither reloads nor completes a show.
    void Dispose();

    /// Starts the first load; for when the SDK is ready. A second call does nothing.
    void Init();
    /// Whether it takes part in a bidding now.
    bool IsReady() const;
    /// False when there is no ad to show. Otherwise `onComplete` runs once the ad has closed or failed.
    bool Show(engine::Action<> onComplete);
    void Load();
    /// Loads now, and forgets the failures so far.
    void ReloadImmediately();

    /// The slot of the last bidding that it joined.
    Context GetContext() const { return _context; }
    void SetContext(Context context) { _context = context; }
    Format GetFormat() const { return _format; }
    Platform GetPlatform() const { return _platform; }
    const std::string& UnitId() const { return _unitId; }

    // In US dollars, each the last value and not a sum. "Loaded" is what the SDK predicted, and "History"
    // reaches back to earlier runs.

    double HistoryPaidRevenue() const { return _historyPaidRevenue; }
    double CurrentPaidRevenue() const { return _currentPaidRevenue; }
    double HistoryLoadedRevenue() const { return _historyLoadedRevenue; }
    double CurrentLoadedRevenue() const { return _currentLoadedRevenue; }

    const std::string& CurrentPrecision() const { return _currentPrecision; }
    const std::string& CurrentNetwork() const { return _currentNetwork; }
    /// The loaded ad is the social network's.
    bool IsMeta() const;

    int TotalDisplayCount() const { return _totalDisplayCount; }
    void AddDisplayCount();

    // The preferences of this unit.

    std::string FormatHistoryPaidRevenueKey() const { return FormatKey(KEY_HISTORY_PAID_REVENUE); }
    std::string FormatHistoryLoadedRevenueKey() const { return FormatKey(KEY_HISTORY_LOADED_REVENUE); }
    std::string FormatDisplayCountKey() const { return FormatKey(KEY_DISPLAY_COUNT); }
    double LoadHistoryPaidRevenue() const;
    double LoadHistoryLoadedRevenue() const;
    int LoadDisplayCount() const;

    /// The unit and its loaded ad, for an analytics event.
    AdReport Report() const;
    std::string ToString() const;

protected:
    /// `className` names the runner.
    Agent(std::string className, Platform platform, Format format, std::string unitId);

    virtual void OnInit() {}
    virtual void OnLoad() = 0;
    virtual bool IsAdReady() const = 0;
    virtual void OnShow() = 0;

    /// The show of the formats whose completion always runs: with false, at once, when there is no ad.
    bool ShowOrDecline(engine::Action<bool> onComplete, engine::Action<> onClick);

    // What the SDK reports.

    void HandleOnLoadSuccess(const engine::AdInfo& ad, std::string_view currency);
    /// A load failed, or the ad expired or would not display.
    void HandleOnFail(const std::string& error);
    /// The ad has closed.
    void HandleOnDisplayed();
    void HandleOnPaid(const engine::AdInfo& ad, std::string_view currency);
    /// The same two, for an ad that was being shown: its completion follows.
    void HandleOnClosed();
    void HandleOnDisplayFailed(const std::string& error);
    /// Runs the completion of the ad being shown on the main thread.
    void QueueCompletion();

    /// Has the events of a mediation format reported to the handlers above.
    void Subscribe(engine::AdEvents& events);

    /// Any thread may call it.
    void InvokeOnMainThread(engine::Action<> action);
    engine::RoutineHandle StartRoutine(engine::Routine routine);
    void StopRoutine(const engine::RoutineHandle& routine) { routine.Stop(); }

    Callbacks _currentCallbacks;

private:
    std::string FormatKey(std::string_view base) const;
    /// The start of a log line.
    const std::string& LogPrefix() const { return _logPrefix; }
    AdReport ReportOf(const engine::AdInfo& ad, std::string_view currency) const;
    /// The unit, with what is known of its ad; the texts are borrowed.
    AdReport ReportOf(std::string_view network, std::string_view precision, std::string_view currency,
                      double revenue) const;

    void BeginShow(Callbacks callbacks);
    void HandleOnLoadStart();
    void ReloadWithDelay();
    void StopReloadWithDelay();
    engine::Routine LoadAfter(double seconds);

    Context _context = Context::None;
    Platform _platform;
    Format _format;
    std::string _unitId;
    std::string _logPrefix;

    double _historyPaidRevenue = LoadHistoryPaidRevenue();
    double _currentPaidRevenue = 0;
    double _historyLoadedRevenue = LoadHistoryLoadedRevenue();
    double _currentLoadedRevenue = 0;
    std::string _currentPrecision;
    std::string _currentNetwork = "Unknown";
    int _totalDisplayCount = LoadDisplayCount();

    Stamp _startLoadTime;   ///< Of the first attempt since the last success.
    Stamp _retryStartTime;  ///< Of this attempt.
    engine::Ref<zelkan::routine::CoroutineUpdater> _runner;
    engine::RoutineHandle _reload;
    int _retryAttempt = 0;
    bool _isInitialized = false;
    bool _hasFailed =
        false;  ///< Since the last good load. The SDK may still hold an ad that was refused here.
};

}  // namespace game::ad
