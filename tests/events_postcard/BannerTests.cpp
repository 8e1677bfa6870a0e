// The postcard banner made from its registered template in a banner slot,
// over a running event "two_cards": its show animation, countdown, button
// and the reports of a tap.
#include "PostcardBannerHolder.h"
#include "PostcardModuleFixture.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/postcard/ui/PostcardBannerTemplate.h"
#include "events/postcard/ui/PostcardEventBanner.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard::Tests {
namespace {

// Puts a real banner into a slot over a started module, with a recording holder in place of the
// banner area. The order of the steps matters: the template must be registered before it is
// instantiated by name, and the banner is configured before it subscribes.
class PostcardBannerView : public PostcardModule {
protected:
    PostcardBannerView() {
        Start();
        // The lambda looks the controller up when it is called, so it does not hold on to the
        // pointer of this moment.
        RegisterBanner([this] { return controller.get(); });
        slot = Engine::GameObject::Create("Slot");
        slot->rectTransform()->SetSizeDelta({320, 100});
        // Owned by the fixture, since the banner is handed only a reference to it.
        holder = std::make_unique<RecordingHolder>(slot->rectTransform());
        Engine::GameObject* made = Engine::Instantiate(BannerTemplateName, slot->transform(), {});
        banner = made->GetComponent<PostcardEventBanner>();
        banner->Configure(*holder, 8001);
        banner->Subscribe();
        // Sharing the record keeps its flags readable after the event is gone, as the hide test
        // needs.
        meta = Event()->MetaRecord();
    }
    bool TimerShown() const { return banner->_timer->gameObject()->activeSelf(); }
    // The event's record, kept past its termination.
    bool HasFlag(PostcardEventFlags flag) const { return meta->HasFlag(flag); }

    Engine::GameObject* slot = nullptr;
    std::unique_ptr<RecordingHolder> holder;
    PostcardEventBanner* banner = nullptr;
    std::shared_ptr<PostcardEventMetaData> meta;
};

TEST_F(PostcardBannerView, TheTemplateMakesABannerForTheSlotsAndItsPrototypeIsFound) {
    ASSERT_NE(banner, nullptr);
    EXPECT_NE(BannerPrototype(BannerTemplateName), nullptr) << "the banner area copies the prototype";
    // An unknown or empty name gives null and not some default prototype.
    EXPECT_EQ(BannerPrototype("postcard_banner_unknown"), nullptr);
    EXPECT_EQ(BannerPrototype(""), nullptr);
    EXPECT_EQ(banner->BannerType(), "postcard_banner");
}

TEST_F(PostcardBannerView, OnlyTheFirstShowIsAnimatedAndTheEventLearnsOfEachShow) {
    ASSERT_FALSE(HasFlag(PostcardEventFlags::BannerShown));
    // The first show sets BannerShown, and the second finds it set and skips the animation.
    banner->Show({});
    banner->Show({});
    EXPECT_EQ(holder->Shows, (std::vector<bool>{true, false})) << "shown before: no show animation";
    EXPECT_TRUE(HasFlag(PostcardEventFlags::BannerShown));
    EXPECT_TRUE(TimerShown()) << "the countdown to the event's finish";
    EXPECT_TRUE(banner->_timer->IsRunning());
    EXPECT_TRUE(banner->_button->IsInteractable());
}

TEST_F(PostcardBannerView, AFinishWhileShownTurnsTheButtonOffAndHidesTheCountdown) {
    banner->Show({});
    // The event has two postcards, so it takes both wins, with the watched step applied between
    // them, to finish it.
    WinPostcard(0);
    Event()->ProgressRules().ApplyWatchedStep();
    WinPostcard(1);
    ASSERT_EQ(Event()->GeneralState(), PostcardGeneralState::Finished);
    // Nothing was called on the banner since the win, so it must have learnt of the finish by
    // itself.
    EXPECT_FALSE(banner->_button->IsInteractable());
    EXPECT_FALSE(TimerShown());

    // A banner shown again after the finish stays off.
    banner->Show({});
    EXPECT_FALSE(banner->_button->IsInteractable());
    EXPECT_TRUE(HasFlag(PostcardEventFlags::BannerShownAfterFinish));
}

TEST_F(PostcardBannerView, ATapIsTheFirstTouchAndIsReportedAsReady) {
    banner->Show({});
    // One tap gives two reports: the onboarding step and the banner click.
    banner->_button->onClick().Invoke();
    EXPECT_EQ(Sent("lo_onboarding", "step"), Lines{"1.1"});
    EXPECT_EQ(Sent("lo_banner_click", "state"), Lines{"ready"});
    EXPECT_EQ(Sent("lo_banner_click", "type"), Lines{"postcard_banner"});

    // Unsubscribed, the banner takes no taps.
    banner->Unsubscribe();
    // The button still fires, but the count stays at the one click from before.
    banner->_button->onClick().Invoke();
    EXPECT_EQ(Sent("lo_banner_click", "state").size(), 1u);
}

TEST_F(PostcardBannerView, AHideStopsTheCountdownAndTellsTheEventOnceTheAnimationIsOver) {
    banner->Show({});
    // No frame is stepped after this call, so the flag is set and the event ended by the time it
    // returns.
    banner->Hide({});
    EXPECT_EQ(holder->Hides, 1);
    EXPECT_FALSE(TimerShown());
    EXPECT_TRUE(HasFlag(PostcardEventFlags::BannerDisappearShown));
    EXPECT_EQ(Event(), nullptr) << "a banner that played its disappearing ends the event";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests
