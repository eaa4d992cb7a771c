#include <dlfcn.h>
#include <netdb.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/net/web_request.h"
#include "support/packed_content.h"
#include "support/world_test.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;

/// A name whose lookup hangs, as it does behind a name server that never answers, until it is let go of.
constexpr std::string_view UNANSWERED_HOST = "unanswered.invalid";

struct Lookups {
    std::mutex mutex;
    std::condition_variable_any changed;
    int hanging = 0;
    bool isLetGo = false;
};

Lookups& TheLookups() {
    static Lookups lookups;
    return lookups;
}

}  // namespace

/// Stands in for the C library's, and hands every other name on to it.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** found) {
    if (node && node == UNANSWERED_HOST) {
        Lookups& lookups = TheLookups();
        std::unique_lock lock(lookups.mutex);
        ++lookups.hanging;
        lookups.changed.notify_all();
        lookups.changed.wait(lock, [&] { return lookups.isLetGo; });
        --lookups.hanging;
        lookups.changed.notify_all();
        return EAI_AGAIN;
    }
    using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    static const auto next = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return next(node, service, hints, found);
}

namespace {

/// Lookups of the unanswered name hang until the test is over, or for half a minute at the most, so that a
/// test which waits for one fails rather than hanging.
class NetworkThreadTest : public testing::Test {
protected:
    NetworkThreadTest() {
        // Through a proxy that the machine names in its environment, the name would never be looked up here.
        setenv("no_proxy", std::string(UNANSWERED_HOST).c_str(), true);
        _world.emplace();
        _letGo = std::jthread([](const std::stop_token& stop) {
            Lookups& lookups = TheLookups();
            std::unique_lock lock(lookups.mutex);
            lookups.changed.wait_for(lock, stop, std::chrono::seconds(30), [] { return false; });
            lookups.isLetGo = true;
            lookups.changed.notify_all();
        });
    }

    ~NetworkThreadTest() override {
        _letGo.request_stop();
        _letGo.join();
        _world.reset();
        Lookups& lookups = TheLookups();
        std::unique_lock lock(lookups.mutex);
        lookups.changed.wait(lock, [&] { return lookups.hanging == 0; });
        lookups.isLetGo = false;
    }

    void AwaitHangingLookup() {
        Lookups& lookups = TheLookups();
        std::unique_lock lock(lookups.mutex);
        lookups.changed.wait(lock, [&] { return lookups.hanging > 0 || lookups.isLetGo; });
    }

    /// Whether the lookups are still hanging.
    static bool AreHanging() {
        Lookups& lookups = TheLookups();
        const std::scoped_lock lock(lookups.mutex);
        return !lookups.isLetGo;
    }

    void EndWorld() { _world.reset(); }
    void Step() { _world->Step(1.0 / 60); }

private:
    support::LogCapture _log;
    std::optional<World> _world;
    std::jthread _letGo;
};

TEST_F(NetworkThreadTest, ARequestTimesOutWhileItsLookupHangs) {
    const auto request = WebRequest::Get(fmt::format("https://{}/bundle", UNANSWERED_HOST), 0.2);
    AwaitHangingLookup();
    support::StepUntil([&] { Step(); }, [&] { return request->IsDone() || !AreHanging(); });

    EXPECT_TRUE(request->IsDone() && AreHanging()) << "the request waited for its lookup";
    EXPECT_FALSE(request->IsSuccess());
    EXPECT_THAT(std::string(request->Error()), testing::HasSubstr("timed out"));
}

TEST_F(NetworkThreadTest, TheWorldEndsWhileALookupHangs) {
    WebRequest::Get(fmt::format("https://{}/bundle", UNANSWERED_HOST), 60);
    AwaitHangingLookup();
    EndWorld();

    EXPECT_TRUE(AreHanging()) << "the end of the world waited for the lookup";
}

}  // namespace
