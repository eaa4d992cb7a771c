/*
 * Raises events on a bus and on a channel while listeners add, remove, throw or vanish. Each
 * listener appends its letter to a shared string, which therefore shows who was called and in what
 * order, and may then run a test's own action. The bus tolerates changes during a raise, whereas
 * the channel refuses them.
 */
#include "support/world_test.h"
#include "zelkan/event/event_channel_so.h"
#include "zelkan/event/event_manager.h"

namespace zelkan::event {
namespace {

using testing::ElementsAre;

struct Ping {
    int depth = 0;
};

namespace other {
// Shares only its name with the Ping above, so raising it must not reach listeners of that type.
struct Ping {};
}  // namespace other

struct Listener : engine::Object {
    Listener(char name, std::string& calls) : name(name), calls(calls) {}

    void OnPing(Ping ping) {
        calls += name;
        if (then) then(ping);
    }

    char name;
    std::string& calls;
    std::function<void(Ping)> then;
};

struct EventBus : support::WorldTest {
    EventBus() {
        for (Listener* listener : {&a, &b, &c}) Add(*listener);
    }

    void Add(Listener& listener) { bus.AddListener<Ping>(&listener, &Listener::OnPing); }
    void Remove(Listener& listener) { bus.RemoveListener<Ping>(&listener, &Listener::OnPing); }
    std::string Raise() {
        bus.Raise(Ping{});
        // Emptying the record here makes each call return the letters of its own raise only.
        return std::exchange(calls, {});
    }

    EventManager bus;
    std::string calls;
    Listener a{'a', calls}, b{'b', calls}, c{'c', calls};
};

TEST_F(EventBus, CallsNewestFirstAndRemovesTheOldestOfTwins) {
    Add(a);
    bus.Raise(other::Ping{});
    // Added as a, b, c, a and called from the newest back. Removing a then takes the oldest entry,
    // which leaves acb.
    EXPECT_EQ(Raise(), "acba");
    Remove(a);
    EXPECT_EQ(Raise(), "acb");
    EXPECT_THROW(bus.AddListener<Ping>(nullptr), std::invalid_argument);
}

TEST_F(EventBus, ChangesDuringARaiseSpareThatRaiseOnlyTheRemoved) {
    c.then = [&](Ping) {
        Remove(a);
        Remove(c);
        for (int i = 0; i < 20; ++i) Add(b);
    };
    // The removed a is skipped at once, but the twenty new entries wait for the next raise, which
    // calls b 1 + 20 = 21 times.
    EXPECT_EQ(Raise(), "cb");
    EXPECT_EQ(Raise(), std::string(21, 'b'));
}

TEST_F(EventBus, ANestedRaiseLeavesTheOuterWalkInPlace) {
    c.then = [&](Ping ping) {
        if (ping.depth > 0) return;
        Remove(a);
        bus.Raise(Ping{1});
    };
    // The inner raise calls c and b, then the outer one goes on to b; a is gone from both.
    EXPECT_EQ(Raise(), "ccbb");
}

TEST_F(EventBus, PassesOverListenersThatThrowOrAreGone) {
    b.then = [](Ping) { throw std::runtime_error("broken"); };
    // The listener is destroyed at the end of this statement, so the bus is left with an entry
    // whose object is gone.
    Add(*std::make_unique<Listener>('d', calls));
    EXPECT_EQ(Raise(), "cba");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("broken"));
}

TEST_F(EventBus, AChannelIsASetThatMustNotChangeDuringARaise) {
    EventChannelSOOf<Ping> channel;
    for (Listener* listener : {&a, &b, &a}) channel.AddListener({listener, &Listener::OnPing});
    channel.Raise({});
    // The channel calls in the order of adding and drops the second a.
    EXPECT_EQ(calls, "ab");

    a.then = [&](Ping) { channel.RemoveListener({&a, &Listener::OnPing}); };
    EXPECT_THROW(channel.Raise({}), std::logic_error);
}

}  // namespace
}  // namespace zelkan::event
