/*
 * Plays the Java side of a native ad plug-in, with house ad units behind calls that go by name.
 * The caller fetches the activity, then passes it with a unit id and a listener to `New` to get a
 * `NativeAd`. Calls on that ad act on its unit directly, while the unit's events are queued in the
 * ad and reach the listener on the plug-in's thread. Names and arguments that do not fit end in a
 * `JavaError`.
 */
#include <fmt/format.h>

#include <mutex>

#include "engine/core/value.h"
#include "engine/scene/world.h"
#include "engine/services/ads/house_ad_unit.h"
#include "engine/services/ads/java_bridge.h"
#include "engine/services/ads/plugin_thread.h"

namespace engine {
namespace {

constexpr std::string_view PLUGIN_CLASS = "com.corvanta.ads.NativeAD";
constexpr std::string_view LISTENER_INTERFACE = "com.corvanta.ads.MaxNativeCallBack";

// Never returns, so the code after a failed check can rely on what was checked. For the kind
// "class" and the name "a.B" the message is "no such Java class: a.B".
[[noreturn]] void NoSuch(std::string_view kind, std::string_view name) {
    throw JavaError(fmt::format("no such Java {}: {}", kind, name));
}

std::string ToJson(const AdInfo& ad) {
    return Value(Value::Map{{"network", ad.network},
                            {"revenue", ad.revenue},
                            {"precision", ad.precision},
                            {"network_placement", ad.unitId},
                            {"placement", ad.placement}})
        .ToJson();
}

class Activity : public JavaObject {
public:
    JavaValue Call(std::string_view method) override { NoSuch("method", method); }
};

/// One native ad unit of the plug-in.
class NativeAd : public JavaObject, public Object {
public:
    NativeAd(std::string unitId, std::shared_ptr<JavaProxy> listener)
        : _unit(std::move(unitId), _events), _listener(std::move(listener)) {
        _events.onLoaded.Add([this](const AdInfo& ad) { Tell("onNativeAdLoaded", ToJson(ad)); });
        _events.onLoadFailed.Add([this](const std::string& error) { Tell("onNativeAdLoadFailed", error); });
        _events.onRevenuePaid.Add([this](const AdInfo& ad) { Tell("onRevenuePaid", ToJson(ad)); });
        _events.onClicked.Add([this](const AdInfo& ad) { Tell("onNativeAdClicked", ToJson(ad)); });
        _events.onHidden.Add([this](const AdInfo&) { Tell("onAdClosed", _unit.WasClosedByUser()); });
        // The listener has no callback for this, and whoever asked for the ad must not wait for ever.
        _events.onDisplayFailed.Add([this](const std::string&) { Tell("onAdClosed", false); });
        _unit.onExpired.Add([this] { Tell("onNativeAdExpired", {}); });
    }

    ~NativeAd() override {
        // A callback that is already running uses the queue, the mutex and the listener of this
        // ad, so they must not go before it is done.
        if (_thread) _thread->Wait();
    }

    JavaValue Call(std::string_view method) override {
        if (method == "canShow") return _unit.IsReady();
        if (method == "load") {
            _unit.Load();
        } else if (method == "show") {
            _unit.Show(false);
        } else if (method == "close") {
            _unit.Close();
        } else {
            NoSuch("method", method);
        }
        return {};
    }

private:
    struct Told {
        // A view is enough, because `Tell` is only given literals, which outlast the queue.
        std::string_view method;
        JavaValue argument;
    };

    /// A callback for each call keeps the calls in order among those of other ads, and one that captures only
    /// the ad is posted without allocating. Once the ad is gone, it calls nothing.
    void Tell(std::string_view method, JavaValue argument) {
        {
            // The entry is queued before its callback is posted, so `TellNext` always finds one to
            // take. The lock covers only the queue, as `Post` belongs to the main thread.
            const std::scoped_lock lock(_mutex);
            _told.push_back({method, std::move(argument)});
        }
        _thread->Post({this, [this] { TellNext(); }});
    }

    /// On the plug-in's thread.
    void TellNext() {
        std::unique_lock lock(_mutex);
        const Told told = std::move(_told.front());
        _told.erase(_told.begin());
        // Let go before the listener runs, so that a slow listener does not hold up the main
        // thread in `Tell`.
        lock.unlock();
        _listener->Invoke(told.method, told.argument);
    }

    // Declared before `_unit`, which is constructed with it, and so destroyed after it.
    AdEvents _events;
    HouseAdUnit _unit;
    std::shared_ptr<JavaProxy> _listener;
    Ref<PluginThread> _thread = World::Get<PluginThread>();
    std::mutex _mutex;        ///< Guards `_told`.
    std::vector<Told> _told;  ///< What the listener has yet to hear, oldest first. It keeps its memory.
};

class HouseJavaBridge : public JavaBridge {
public:
    JavaValue GetStatic(std::string_view className, std::string_view field) override {
        if (className != PLAYER_CLASS) NoSuch("class", className);
        if (field != ACTIVITY_FIELD) NoSuch("field", field);
        return _activity;
    }

    std::shared_ptr<JavaObject> New(std::string_view className, std::span<const JavaValue> args) override {
        if (className != PLUGIN_CLASS) NoSuch("class", className);
        // The size is checked first, since the second argument is read right after. Handles
        // compare by address, so only the activity that `GetStatic` gives out is accepted.
        if (args.size() != 3 || args[1] != JavaValue(_activity)) NoSuch("constructor", className);
        const auto* unitId = std::get_if<std::string>(&args[0]);
        const auto* listener = std::get_if<std::shared_ptr<JavaProxy>>(&args[2]);
        // `get_if` gives null for an argument of another type, and a handle of the right type can
        // itself be empty, so both are ruled out before the listener is asked for its interface.
        if (!unitId || !listener || !*listener || (*listener)->InterfaceName() != LISTENER_INTERFACE)
            NoSuch("constructor", className);
        return std::make_shared<NativeAd>(*unitId, *listener);
    }

private:
    std::shared_ptr<JavaObject> _activity = std::make_shared<Activity>();
};

}  // namespace

std::unique_ptr<JavaBridge> JavaBridge::CreateLocal() {
    return std::make_unique<HouseJavaBridge>();
}

}  // namespace engine
