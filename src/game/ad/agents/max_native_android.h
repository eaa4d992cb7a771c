#pragma once

#include <memory>
#include <string>

#include "engine/core/action.h"
#include "engine/services/ads/java_bridge.h"

namespace game::ad {

/// The listener of the native-ad plug-in. It forwards each callback on the plug-in's thread, and drops those
/// whose delegate is not set.
struct MaxNativeListenerCallBack : engine::JavaProxy {
    std::string_view InterfaceName() const override { return "com.corvanta.ads.MaxNativeCallBack"; }
    void Invoke(std::string_view method, const engine::JavaValue& argument) override;

    // These three carry the ad as JSON.
    engine::Action<const std::string&> OnRevenuePaid;
    engine::Action<const std::string&> OnNativeAdLoaded;
    engine::Action<const std::string&> OnNativeAdClicked;

    engine::Action<const std::string&> OnNativeAdLoadFailed;
    /// Carries whether the player closed it.
    engine::Action<bool> OnAdClosed;
    engine::Action<> OnNativeAdExpired;
};

/// One unit of the Java plug-in that loads and draws native ads. Main thread only.
class MaxNativeAndroid {
public:
    MaxNativeAndroid(std::string id, MaxNativeListenerCallBack listener);

    const std::string& ID() const { return _id; }

    void Load() { _plugin->Call("load"); }
    bool CanShow() const { return std::get<bool>(_plugin->Call("canShow")); }
    void Show() { _plugin->Call("show"); }
    void Close() { _plugin->Call("close"); }

private:
    std::string _id;
    std::shared_ptr<engine::JavaProxy> _nativeCallBack;
    std::shared_ptr<engine::JavaObject> _plugin;
};

}  // namespace game::ad
