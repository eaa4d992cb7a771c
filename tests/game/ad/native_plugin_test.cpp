/*
 * Checks that callbacks which an ad plug-in makes on a thread of its own change the game only when
 * the main thread steps. A puppet bridge keeps the listener that the game hands over with each new
 * plug-in; the tests invoke it from a second thread, then step and look at the agent, the save and
 * the log. The last test uses the bridge that is in place without the puppet.
 */
#include <atomic>
#include <thread>

#include "engine/services/ads/java_bridge.h"
#include "game/ad/ad_fixture.h"

namespace game::ad {
namespace {

using namespace engine;
using namespace testing;

/// A plug-in that always has an ad, and says only what the test has its listeners say.
struct PuppetBridge : JavaBridge {
    struct Plugin : JavaObject {
        JavaValue Call(std::string_view) override { return true; }
    };

    JavaValue GetStatic(std::string_view, std::string_view) override { return {}; }
    std::shared_ptr<JavaObject> New(std::string_view, std::span<const JavaValue> args) override {
        // The first argument, the ad unit, is the key and the third is the listener; std::get
        // throws if either holds another type. A second plug-in for the same unit replaces the
        // listener.
        listeners[std::get<std::string>(args[0])] = std::get<std::shared_ptr<JavaProxy>>(args[2]);
        return std::make_shared<Plugin>();
    }

    std::map<std::string, std::shared_ptr<JavaProxy>> listeners;
};

class NativePluginThreadTest : public AdFixture {
protected:
    JavaProxy& StartWithPuppet() {
        // The bridge has to be in place before Start, during which the plug-in is made; at()
        // throws if no listener came for that unit.
        PuppetBridge& bridge = JavaBridge::Install(std::make_unique<PuppetBridge>());
        Start();
        return *bridge.listeners.at(Native(0));
    }

    const Agent& FirstNative() const { return *manager->GetNativeOnlyBiddingProcessor().Agents()[0]; }
};

TEST_F(NativePluginThreadTest, CallbacksLeaveAgentAndSaveToTheMainThread) {
    constexpr int IMPRESSIONS = 200;
    const std::string ad =
        R"({"network": "a network with a long name", "revenue": 0.25, "precision": "exact"})";
    JavaProxy& listener = StartWithPuppet();
    const auto report = [&] {
        listener.Invoke("onNativeAdLoaded", ad);
        listener.Invoke("onRevenuePaid", ad);
        listener.Invoke("onNativeAdClicked", ad);
        listener.Invoke("onAdClosed", true);
    };

    std::jthread(report).join();
    EXPECT_EQ(FirstNative().CurrentNetwork(), "Unknown");
    EXPECT_EQ(model->TotalRevenue(), 0);

    std::atomic<bool> isDone = false;
    const std::jthread plugin([&] {
        // The joined thread has reported once, so counting from 1 adds 199 reports to make 200. A
        // quarter is exact in binary, so the sum of 50 can be compared without a tolerance.
        for (int i = 1; i < IMPRESSIONS; ++i) report();
        isDone = true;
    });
    for (bool isLast = false; !isLast;) {
        // The flag is read before the Step: once it is true the last report is in, and this Step
        // handles it. Read afterwards, it could end the loop with reports still waiting.
        isLast = isDone;
        Step();
        const data::ADData saved = data;
        EXPECT_THAT(saved.revenueAnalytics.size(), Eq(14)) << "an impression is booked whole";
        EXPECT_EQ(FirstNative().CurrentNetwork(), "a network with a long name");
    }
    EXPECT_EQ(data.revenueNative, IMPRESSIONS * 0.25);
}

TEST_F(NativePluginThreadTest, BadDataFailsALoadAndPaysNothing) {
    JavaProxy& listener = StartWithPuppet();
    for (const char* json : {"", "{", "[]", "null", R"({"revenue": "1"})", R"({"network": 7})",
                             R"({"revenue": -0.01})", R"({"revenue": 1e999})", R"({"revenue": NaN})"}) {
        SCOPED_TRACE(json);
        listener.Invoke("onNativeAdLoaded", std::string(R"({"network": null})"));
        Step();
        EXPECT_TRUE(FirstNative().IsReady());
        // Drops the records of the good load, so that the check below sees the failed one alone.
        Take("product");

        std::jthread([&] {
            listener.Invoke("onNativeAdLoaded", std::string(json));
            listener.Invoke("onRevenuePaid", std::string(json));
        }).join();
        Step();
        EXPECT_THAT(log.TakeErrors(), SizeIs(2));
        EXPECT_FALSE(FirstNative().IsReady());
        EXPECT_THAT(Pick(Take("product"), "Ads_Load", {"ad_progress"}), ElementsAre("LoadFail"));
    }
    EXPECT_EQ(model->TotalRevenue(), 0);
    EXPECT_EQ(data.revenueAnalytics.size(), 0u);
}

TEST_F(NativePluginThreadTest, TheHousePluginCallsFromItsOwnThreadAndNotAfterItsRelease) {
    struct Listener : JavaProxy {
        std::string_view InterfaceName() const override { return "com.corvanta.ads.MaxNativeCallBack"; }
        void Invoke(std::string_view, const JavaValue&) override {
            threads.push_back(std::this_thread::get_id());
        }

        std::vector<std::thread::id> threads;
    };
    const auto listener = std::make_shared<Listener>();
    JavaBridge& java = JavaBridge::Get();
    const JavaValue args[] = {std::string("unit"),
                              java.GetStatic(JavaBridge::PLAYER_CLASS, "currentActivity"), listener};
    EXPECT_THROW(java.New("com.corvanta.ads.Other", args), JavaError);

    auto plugin = java.New("com.corvanta.ads.NativeAD", args);
    plugin->Call("load");
    Start();
    EXPECT_TRUE(FirstNative().IsReady());
    plugin->Call("load");
    plugin.reset();
    Run(1);
    // There were two loads but one call: the plug-in was released straight after the second, whose
    // answer does not arrive.
    EXPECT_THAT(listener->threads, ElementsAre(Ne(std::this_thread::get_id())));
}

}  // namespace
}  // namespace game::ad
