/*
 * Checks that an event calls its handlers in the order they subscribed, and that a handler's life
 * is tied to the token Subscribe returns.
 */
#include "base/Event.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using Corvane::Base::Event;
using Corvane::Base::Subscription;

TEST(Event, RaisesInSubscriptionOrderAndStopsWithItsToken) {
    Event<int> e;
    std::vector<std::string> log;
    auto a = e.Subscribe([&](int v) { log.push_back("a" + std::to_string(v)); });
    auto b = e.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    e.Invoke(1);
    b.Reset();
    e.Invoke(2);
    {
        // The token ends with this block, so c hears 3 and not 4.
        auto c = e.Subscribe([&](int v) { log.push_back("c" + std::to_string(v)); });
        e.Invoke(3);
    }
    e.Invoke(4);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a2", "a3", "c3", "a4"}));
}

TEST(Event, AHandlerRemovedDuringARaiseIsNotCalled) {
    Event<> e;
    std::vector<int> calls;
    std::optional<Subscription> second;
    // The first handler drops the second's token while the raise is under way, so the raise must
    // notice removals as it goes.
    auto first = e.Subscribe([&] {
        calls.push_back(1);
        second.reset();
    });
    second = e.Subscribe([&] { calls.push_back(2); });
    e.Invoke();
    EXPECT_EQ(calls, std::vector<int>{1});
}

TEST(Event, ATokenMayOutliveItsEvent) {
    Subscription token;
    {
        Event<> e;
        token = e.Subscribe([] {});
        EXPECT_EQ(e.Count(), 1u);
    }
    // The event is gone by now, so Reset must not reach into it.
    token.Reset();
    EXPECT_FALSE(token.Active());
}
