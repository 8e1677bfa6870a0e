/*
 * Checks that menu badges show a number, an overflow mark or nothing, depending on the counts of
 * their sources. Badge builds the small object tree a counter expects and leaves it inactive; a
 * test binds the sources, activates the root and then changes the counts. Each change is announced
 * by an event, and Shown() reduces the resulting state to one string to compare.
 */
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/Object.h"
#include "engine/text/TextComponent.h"
#include "fakes/FakeSupportDesk.h"
#include "menus/kit/BadgeCounters.h"

#include <gtest/gtest.h>
#include <memory>

namespace Corvane::Tallyrun::UI {
namespace {

using Engine::GameObject;

class FakeAwards final : public IBadgeCountSource {
public:
    std::int32_t Unwatched = 0;
    Base::Event<> Changed;
    void Set(std::int32_t unwatched) {
        // The value is stored before the event fires, so a listener that calls Count() gets the
        // new one. The event fires for an unchanged value too, which the combined badge test
        // relies on.
        Unwatched = unwatched;
        Changed.Invoke();
    }
    std::int32_t Count() const override { return Unwatched; }
    Base::Event<>& CountChanged() override { return Changed; }
};

// A badge of type T with its number badge, overflow badge and text, made
// inactive so that a test binds it before it is enabled.
template <typename T> class Badge {
public:
    Badge() {
        root = GameObject::Create("Badge");
        // Made inactive before the component is added, so the counter is not enabled until its
        // fields are filled and its source is bound.
        root->SetActive(false);
        counter = root->AddComponent<T>();
        GameObject* number = GameObject::Create("Counter", root->transform());
        counter->_counter = number;
        counter->_counterFull = GameObject::Create("CounterFull", root->transform());
        counter->_text = number->AddComponent<Engine::TextComponent>();
    }
    // Destroyed at once and not at the end of a frame, while the harness, declared earlier in each
    // test, still exists.
    ~Badge() { Engine::Object::DestroyImmediate(root); }
    // "" with neither badge, "+" for the overflow badge, else the number.
    std::string Shown() const {
        // "both" matches no expected value, so a badge that shows the two objects together fails
        // the comparison.
        if (counter->_counterFull->activeSelf())
            return counter->_counter->activeSelf() ? "both" : "+";
        return counter->_counter->activeSelf() ? counter->_text->text() : "";
    }

    GameObject* root = nullptr;
    T* counter = nullptr;
};

TEST(BadgeCounters, ShowTheNumberUpTo99AndTheOverflowBadgeFrom100) {
    Engine::HeadlessHarness harness;
    auto awards = std::make_shared<FakeAwards>();
    Badge<AwardsCounter> badge;
    badge.counter->Bind(awards);
    badge.root->SetActive(true);
    // The order matters too: after 100 the overflow badge has to go away again, first for -3,
    // which shows nothing like 0, and then for the plain number 7.
    const std::pair<std::int32_t, const char*> cases[] = {{0, ""},    {1, "1"}, {99, "99"},
                                                          {100, "+"}, {-3, ""}, {7, "7"}};
    for (const auto& [value, shown] : cases) {
        awards->Set(value);
        EXPECT_EQ(badge.Shown(), shown) << value;
    }
    // Disabled, it no longer follows.
    badge.root->SetActive(false);
    awards->Set(42);
    badge.root->SetActive(true);
    EXPECT_EQ(badge.Shown(), "42") << "the current value is applied when enabled";
}

TEST(BadgeCounters, TheSupportDeskBadgeAsksForACountAndFollowsItsAnswers) {
    Engine::HeadlessHarness harness;
    auto desk = std::make_shared<Fakes::FakeSupportDesk>();
    // Set before the badge is enabled, so the 2 appears from the current count, before the request
    // has been answered.
    desk->Unread = 2;
    Badge<ZendeskCounter> badge;
    badge.counter->Bind(desk);
    badge.root->SetActive(true);
    EXPECT_EQ(desk->Requests, 1);
    EXPECT_EQ(badge.Shown(), "2");
    desk->Answer(150);
    EXPECT_EQ(badge.Shown(), "+");
    desk->Answer(0);
    EXPECT_EQ(badge.Shown(), "");
}

TEST(BadgeCounters, TheCombinedBadgeShowsTheSumAndSkipsAnUnchangedOne) {
    Engine::HeadlessHarness harness;
    auto awards = std::make_shared<FakeAwards>();
    auto desk = std::make_shared<Fakes::FakeSupportDesk>();
    Badge<AwardsAndZendeskCounter> badge;
    badge.counter->Bind(awards, desk);
    badge.root->SetActive(true);
    awards->Set(2);
    desk->Answer(1);
    EXPECT_EQ(badge.Shown(), "3");
    // A text changed behind its back stays: the same sum is not drawn again.
    badge.counter->_text->SetText("x");
    awards->Set(2);
    desk->Answer(1);
    EXPECT_EQ(badge.Shown(), "x");
    awards->Set(5);
    EXPECT_EQ(badge.Shown(), "6");
}

TEST(BadgeCounters, ABadgeWithoutItsTemplateObjectsShowsNothing) {
    Engine::HeadlessHarness harness;
    auto awards = std::make_shared<FakeAwards>();
    Badge<AwardsCounter> badge;
    badge.counter->_counterFull = nullptr;
    // New objects start active, so the number is switched off by hand; the check at the end then
    // notices if a count of 5 switches it on.
    badge.counter->_counter->SetActive(false);
    badge.counter->Bind(awards);
    badge.root->SetActive(true);
    awards->Set(5);
    // Shown() cannot be used here, as it reads the overflow object that this test has set to null.
    EXPECT_FALSE(badge.counter->_counter->activeSelf());
}

} // namespace
} // namespace Corvane::Tallyrun::UI
