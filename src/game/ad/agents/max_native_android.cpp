/*
 * Carries calls between the game and the Java native-ad plug-in. The constructor creates the Java
 * object with the listener attached, and Invoke sorts the plug-in's callbacks by method name to
 * the matching delegate, on the thread that called.
 */
#include "game/ad/agents/max_native_android.h"

#include <array>

namespace game::ad {

using namespace engine;

void MaxNativeListenerCallBack::Invoke(std::string_view method, const JavaValue& argument) {
    // A null Java string arrives as nothing.
    const auto* given = std::get_if<std::string>(&argument);
    const std::string text = given ? *given : std::string();

    if (method == "onRevenuePaid") return OnRevenuePaid(text);
    if (method == "onNativeAdLoaded") return OnNativeAdLoaded(text);
    if (method == "onNativeAdClicked") return OnNativeAdClicked(text);
    if (method == "onNativeAdLoadFailed") return OnNativeAdLoadFailed(text);
    // Only a Java true counts as closed by the player; a null or a value of another kind gives
    // false.
    if (method == "onAdClosed") return OnAdClosed(argument == JavaValue(true));
    if (method == "onNativeAdExpired") return OnNativeAdExpired();
    // A name missing above raises an error, so a new Java callback needs a line here.
    throw JavaError("the native-ad listener has no method " + std::string(method));
}

MaxNativeAndroid::MaxNativeAndroid(std::string id, MaxNativeListenerCallBack listener)
    : _id(std::move(id)), _nativeCallBack(std::make_shared<MaxNativeListenerCallBack>(std::move(listener))) {
    JavaBridge& java = JavaBridge::Get();
    const JavaValue activity = java.GetStatic(JavaBridge::PLAYER_CLASS, JavaBridge::ACTIVITY_FIELD);
    // The array must follow the parameter order of the Java constructor: id, activity, listener.
    _plugin = java.New("com.corvanta.ads.NativeAD", std::array<JavaValue, 3>{_id, activity, _nativeCallBack});
}

}  // namespace game::ad
