/*
 * Records product events in a journal and keeps the user's id and properties in a file that
 * outlives the run. Construction reads that file or settles on a fresh id. Initialize then writes
 * the file for a new user and, if automatic tracking was enabled before it, records the start and
 * listens for pauses and quitting. Public methods that touch the shared properties take the mutex,
 * and the helpers that record and write rely on it being held.
 */
#include "engine/services/product_analytics.h"

#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/host/application.h"
#include "engine/host/background_writer.h"
#include "engine/services/analytics_journal.h"

namespace engine {

namespace {

std::string NewDistinctId() {
    Random random = Random::Shared();  // A copy: a first start plays out like any other with the same seed.
    // Drawn in its own statement, so that the first draw surely becomes the first half. Each half
    // is padded to 16 hex digits, which makes an id of 32.
    const uint64_t high = random.Next();
    return fmt::format("{:016x}{:016x}", high, random.Next());
}

/// Besides the journal it keeps "user.json", with the distinct id and the user properties as they stand.
class LocalProductAnalytics final : public ProductAnalytics {
public:
    LocalProductAnalytics() { ReadUser(); }

    void EnableAutoTrack() override { _isAutoTracking = true; }
    void EnableLog(bool enabled) override { _isLogging = enabled; }

    void Initialize(std::string_view appId, std::string_view serverUrl) override {
        const std::scoped_lock lock(_mutex);
        if (_isNewUser) WriteUser();
        Record("start", {},
               Value::Map{{"appId", appId}, {"serverUrl", serverUrl}, {"distinctId", _distinctId}});
        if (!_isAutoTracking) return;
        if (_isNewUser) Record("auto_event", "app_install", _superProperties);
        Record("auto_event", "app_start", _superProperties);
        // The start was just recorded, so a resume without a pause before it adds no second one.
        _isVisiting = true;
        Application::OnPause().Add(this, [this](bool isPaused) { AutoTrackVisit(!isPaused); });
        Application::OnQuit().Add(this, [this] { AutoTrackVisit(false); });
    }

    // Set only during construction, so it is read without the mutex.
    std::string DistinctId() override { return _distinctId; }

    void Track(std::string_view name, const AnalyticsProperties& properties) override {
        const std::scoped_lock lock(_mutex);
        Record("event", name, [&](std::string& json) { AppendJson(properties, _superProperties, json); });
    }

    /// The journal never holds lines back.
    void Flush() override {}

    void SetSuperProperties(const AnalyticsProperties& properties) override {
        const std::scoped_lock lock(_mutex);
        _superProperties = ToValue(properties, std::move(_superProperties));
    }

    void UnsetSuperProperty(std::string_view name) override {
        const std::scoped_lock lock(_mutex);
        std::erase_if(_superProperties.AsMap(), [name](const auto& entry) { return entry.first == name; });
    }

    void UserSet(const AnalyticsProperties& properties) override {
        const std::scoped_lock lock(_mutex);
        ChangeUser("user_set", properties);
    }

    void UserSetOnce(const AnalyticsProperties& properties) override {
        const std::scoped_lock lock(_mutex);
        AnalyticsProperties unset = properties;
        // The stored properties include those read from the file, so one set in an earlier run is
        // dropped here too. If level is stored, setting level and source records source alone, and
        // with nothing left there is neither a record nor a write.
        std::erase_if(unset,
                      [this](const auto& entry) { return _userProperties.Find(entry.first) != nullptr; });
        if (!unset.empty()) ChangeUser("user_set_once", unset);
    }

    void UserAdd(const AnalyticsProperties& properties) override {
        const auto number = [](const Value& value) { return value.IsNumber() ? value.AsNumber() : 0; };
        const std::scoped_lock lock(_mutex);
        for (const auto& [name, amount] : properties) {
            // A missing or non-numeric total counts as 0: 5 plus 3 stores 8, while a text plus 3
            // stores 3. The record below carries the amounts, the file the new totals.
            Value& total = _userProperties[name];
            total = number(total) + number(amount.ToValue());
        }
        Record("user_add", {}, ToValue(properties));
        WriteUser();
    }

private:
    /// A visit ends when the program is sent away or closed, whichever comes first, and a closing that
    /// follows a sending away ends nothing more.
    void AutoTrackVisit(bool isBeginning) {
        const std::scoped_lock lock(_mutex);
        if (std::exchange(_isVisiting, isBeginning) == isBeginning) return;
        Record("auto_event", isBeginning ? "app_start" : "app_end", _superProperties);
    }

    /// `properties` is a Value, or what appends one to a line.
    void Record(std::string_view type, std::string_view name, const auto& properties) {
        // Callers already hold the mutex, which is not recursive, so it must not be locked again
        // here.
        const std::string_view line = _journal.Add(type, name, properties);
        if (_isLogging) Log::Info("[Analytics] {}", line);
    }

    void ChangeUser(std::string_view type, const AnalyticsProperties& properties) {
        _userProperties = ToValue(properties, std::move(_userProperties));
        Record(type, {}, ToValue(properties));
        WriteUser();
    }

    void ReadUser() {
        try {
            if (!exists(_userFile)) return;
            Value user = Value::FromJson(ReadFile(_userFile));
            _userProperties = user["properties"].AsMap();
            _distinctId = user["distinctId"].AsString();
            // Cleared last, so a failure on the way here leaves the flag set, and Initialize then
            // writes the file anew with the fresh id.
            _isNewUser = false;
        } catch (const std::runtime_error& error) {
            Log::Warning("{} cannot be read, so this counts as a new user: {}", _userFile.string(),
                         error.what());
        }
    }

    void WriteUser() {
        _userWriter.Write(
            Value(Value::Map{{"distinctId", _distinctId}, {"properties", _userProperties}}).ToJson());
    }

    // The order of these members matters: the file path comes from the journal, the writer takes
    // the path, and the id gets its fresh value before the constructor's body reads a stored one
    // over it.
    AnalyticsJournal& _journal = AnalyticsJournal::Named("product");
    const std::filesystem::path _userFile = _journal.File().parent_path() / "user.json";
    std::string _distinctId = NewDistinctId();
    bool _isNewUser = true;
    bool _isAutoTracking = false;
    // Atomic because EnableLog changes it without the mutex.
    std::atomic<bool> _isLogging = false;

    std::mutex _mutex;  ///< Guards what follows.
    Value _superProperties = Value::Map();
    bool _isVisiting = false;  ///< Between an automatic start and its end.
    Value _userProperties = Value::Map();
    BackgroundWriter _userWriter{_userFile};
};

}  // namespace

std::unique_ptr<ProductAnalytics> ProductAnalytics::CreateLocal() {
    return std::make_unique<LocalProductAnalytics>();
}

}  // namespace engine
