/*
 * Drives a standard card and a promo body, both built from templates, in a headless engine and
 * checks their heights, visibility, presses and countdown texts. The card fixture gives each test
 * a scene, a pinned clock and fake localization; a test takes data from the fixture's helper,
 * passes it to Initialize, calls Show and reads the widgets back. Clock time moves only when a
 * test moves it, ahead of the frames in which the countdown can notice. The promo fixture calls
 * OnInit on the body directly, with no card around it, and counts the height callbacks.
 */
#include "core/runtime/CTime.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "fakes/FakeLocalizationController.h"
#include "ui/windows/widgets/VaneBaseWidgetController.h"
#include "ui/windows/widgets/VanePromoWidgetContent.h"
#include "ui/windows/widgets/VaneWidgetButton.h"
#include "ui/windows/widgets/VaneWidgetData.h"
#include "ui/windows/widgets/VaneWidgetTimer.h"
#include "ui/windows/widgets/WidgetTemplates.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::VaneUI::Widgets {
namespace {

using Core::DateTime;
using Core::TimeSpan;

// A body of a fixed height that takes its data or refuses it.
class FixedContent final : public VaneAbstractWidgetContent {
public:
    // Height and Accepts are listed so that a copy of a configured body keeps both. _initialized
    // is not listed: it is the outcome of OnInit and no part of a body's setup.
    static void DescribeCopy(Engine::CopyDescription<FixedContent>& d) {
        d.Base<Engine::Behaviour>().Field(&FixedContent::Height).Field(&FixedContent::Accepts);
    }
    float Height = 100;
    bool Accepts = true;

    bool IsInitialized() const override { return _initialized; }
    UiElements::WidgetAnimationType AnimationType() const override {
        return UiElements::WidgetAnimationType::Isolated;
    }
    bool HasAnimation() const override { return false; }
    bool IsNeedFocusForAnimation() const override { return false; }
    float GetContentHeight() const override { return Height; }
    // The data is ignored and Accepts decides. The assignment inside the return keeps
    // IsInitialized in step with the answer, so a refusal after an earlier success also clears the
    // flag.
    bool OnInit(std::shared_ptr<VaneAbstractWidgetContentData>) override { return _initialized = Accepts; }
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
    void ShowLogic() override {}
    void HideLogic() override {}
    void OnUnload() override {}
    void OnOrientationChanged() override {}

private:
    bool _initialized = false;
};

// Derives straight from the abstract data and not from VaneBaseWidgetData, so a card can be handed
// a type other than the one the fixture's Data() makes.
class OtherData final : public VaneAbstractWidgetControllerData {
public:
    OtherData() : VaneAbstractWidgetControllerData(std::make_shared<VaneWidgetId>(1, 2, 3), nullptr) {}
};

class StandardCard : public ::testing::Test {
protected:
    StandardCard() {
        // The expected countdown texts, such as "1m 30s", are put together from these two
        // suffixes.
        _localization->SetText("um_timer_m", "m");
        _localization->SetText("um_timer_s", "s");
        // Pins the shared clock to a fixed UTC moment, so a deadline of Now() plus 90 seconds
        // stays exactly 90 seconds away until a test advances the clock.
        Core::CTime::SetUtcNow(DateTime::FromTicks(DateTime::UnixEpochTicks, Core::DateTimeKind::Utc) +
                               TimeSpan::FromDays(20000));
        _scene = Engine::GameObject::Create("Scene");
        _scene->rectTransform()->SetSizeDelta({375, 667});
        _templates = Engine::GameObject::Create("Templates", _scene->transform());
        // Switched off before the body is created below it, so the body held here never becomes
        // active in the scene; it only serves as the content that Data() hands over.
        _templates->SetActive(false);
        auto* body = Engine::GameObject::Create("Body", _templates->transform());
        _body = body->AddComponent<FixedContent>();
        card = WidgetTemplates::StandardCard(_scene->transform());
    }
    ~StandardCard() override {
        // Runs in the destructor's body, while harness and _localization still exist, since
        // members are destroyed only afterwards. The card, the templates and the body all hang
        // under the scene and go with it.
        Engine::Object::DestroyImmediate(_scene);
        // The clock is shared by the whole process, so it must not stay pinned for the tests that
        // follow.
        Core::CTime::UseSystemClock();
    }

    // Height and acceptance are written into the one shared body, so the latest call decides for
    // it. The id is 7, 8, 9 each time, which the termination test relies on, and the analytics
    // object is the fixture's own, so a test can set a callback on it.
    std::shared_ptr<VaneBaseWidgetData> Data(std::shared_ptr<VaneWidgetTimerData> timer = nullptr,
                                             std::shared_ptr<VaneWidgetButtonData> button = nullptr,
                                             float height = 100, bool accepts = true) {
        _body->Height = height;
        _body->Accepts = accepts;
        auto id = std::make_shared<VaneWidgetId>(7, 8, 9);
        return std::make_shared<VaneBaseWidgetData>(
            id, VaneWidgetContentDataPair{_body, std::make_shared<VaneBaseWidgetContentData>(id, height)},
            std::move(timer), std::move(button), analytics);
    }
    // Frames over a second of game time, the shared clock moved on with them.
    void Second() {
        // The clock moves first, so each of the frames below already sees the later time. 62
        // frames of 1/60 s make about 1.03 s; exactly 60 could add up to slightly less than a
        // second in floats and miss a once-a-second update.
        Core::CTime::Advance(TimeSpan::FromSeconds(1));
        harness.Step(62, 1.0f / 60.0f);
    }
    std::string TimerText() const { return card->Timer.Get()->_text.Get()->text(); }
    bool TimerShown() const { return card->Timer.Get()->gameObject()->activeSelf(); }

    // Declared first, so it is built before the localization and the scene and destroyed after
    // them.
    Engine::HeadlessHarness harness;
    Fakes::ScopedFakeLocalization _localization;
    std::shared_ptr<VaneWidgetAnalyticsData> analytics = std::make_shared<VaneWidgetAnalyticsData>();
    VaneBaseWidgetController* card = nullptr;

private:
    // Plain pointers that own nothing: the destructor ends these objects through the scene.
    Engine::GameObject* _scene = nullptr;
    Engine::GameObject* _templates = nullptr;
    FixedContent* _body = nullptr;
};

TEST_F(StandardCard, HeightIsTheBodyUnderTheHeader) {
    card->Initialize(Data());
    card->Show();
    // The body is 100 high and the card adds 36 of its own: 100 + 36 = 136. Both the preferred and
    // the minimum height carry the sum.
    EXPECT_EQ(card->LayoutElement.Get()->preferredHeight(), 136);
    EXPECT_EQ(card->LayoutElement.Get()->minHeight(), 136);
    EXPECT_TRUE(card->GetWidgetStateOnShow());
    // A second Initialize keeps the one body.
    card->Initialize(card->Data());
    EXPECT_EQ(card->InternalContentParentRect.Get()->transform()->childCount(), 1);
}

TEST_F(StandardCard, WithoutTimerOrButtonOnlyHeaderAndBodyShow) {
    card->Initialize(Data());
    card->Show();
    EXPECT_FALSE(card->Timer.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(card->Button.Get()->gameObject()->activeSelf());
}

TEST_F(StandardCard, ButtonIsAtLeastMinWidthAndPressesReachTheFeature) {
    std::vector<const VaneAbstractWidgetControllerData*> clicks;
    // The callback keeps the address of the data it gets, so the last check can tell the card's
    // very own data object from an equal one.
    auto button = std::make_shared<VaneWidgetButtonData>(
        std::string("Go"), [&](const VaneAbstractWidgetControllerData& data) { clicks.push_back(&data); });
    auto data = Data(nullptr, button);
    card->Initialize(data);
    card->Show();
    auto* widgetButton = card->Button.Get();
    ASSERT_TRUE(widgetButton->gameObject()->activeSelf());
    // Makes sure the minimum is really at work: with 20 of padding, a label narrower than 52 would
    // give a button below 72, so the 72 read next cannot come from the label.
    EXPECT_LT(widgetButton->Text.Get()->preferredWidth(), 52);
    EXPECT_EQ(widgetButton->ButtonRect.Get()->rect().width, 72);
    EXPECT_EQ(*button->Id, *data->Id) << "the card's id goes to its button";
    // A long label widens the button by its paddings.
    button->Text = "A much longer label than that";
    // The button data is shared with the card, so the longer text is set there and UpdateText
    // makes the button read it again and resize.
    widgetButton->UpdateText();
    EXPECT_FLOAT_EQ(widgetButton->ButtonRect.Get()->rect().width,
                    widgetButton->Text.Get()->preferredWidth() + 20);

    // Initialize and Show do not connect the press. The same Invoke reaches the callback only
    // after Subscribe, and then once.
    widgetButton->Button.Get()->onClick().Invoke();
    EXPECT_TRUE(clicks.empty()) << "not subscribed yet";
    card->Subscribe();
    widgetButton->Button.Get()->onClick().Invoke();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], data.get());
}

TEST_F(StandardCard, DataOfAnotherTypeShowsNoBodyAndStaysShown) {
    card->Initialize(std::make_shared<OtherData>());
    // Data of the wrong type leaves the card without content but still active, unlike a body that
    // refuses its data. GetWidgetStateOnShow reports false in both cases.
    EXPECT_EQ(card->Content(), nullptr);
    EXPECT_TRUE(card->gameObject()->activeSelf());
    EXPECT_FALSE(card->GetWidgetStateOnShow());
}

TEST_F(StandardCard, BodyThatRefusesItsDataHidesTheCard) {
    int hides = 0;
    // Subscribed before Initialize because the refusal hides the card during that very call; a
    // listener added later would count 0.
    auto subscription = card->OnHide().Subscribe([&] { ++hides; });
    card->Initialize(Data(nullptr, nullptr, 100, false));
    EXPECT_FALSE(card->gameObject()->activeSelf());
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(card->GetWidgetStateOnShow());
}

TEST_F(StandardCard, TerminationWithItsOwnIdHidesIt) {
    card->Initialize(Data());
    card->Show();
    // Differs from the card's id in the last number only, 10 against 9, so one differing number is
    // enough for the request to be ignored.
    card->OnWidgetTerminationRequest(VaneWidgetId(7, 8, 10));
    EXPECT_TRUE(card->gameObject()->activeSelf());
    card->OnWidgetTerminationRequest(VaneWidgetId(7, 8, 9));
    EXPECT_FALSE(card->gameObject()->activeSelf());
}

TEST_F(StandardCard, ShowReportsTheCardWithItsData) {
    std::vector<const VaneAbstractWidgetControllerData*> shown;
    analytics->WidgetShow = [&](const VaneAbstractWidgetControllerData& data) { shown.push_back(&data); };
    auto data = Data();
    card->Initialize(data);
    card->Show();
    card->Hide();
    card->Show();
    // Two shows give two entries with the same address; the Hide between them adds none.
    EXPECT_EQ(shown, (std::vector<const VaneAbstractWidgetControllerData*>{data.get(), data.get()}));
}

TEST_F(StandardCard, CountdownTicksToZeroThenHides) {
    // Half a second in the deadline makes the rounding visible: 1.5 s left reads as 01, and after
    // one second the remaining 0.5 s reads as 00 with the timer still shown. The next second
    // passes the deadline by 0.5 s, and the timer hides and unsubscribes.
    card->Initialize(Data(std::make_shared<VaneWidgetTimerData>(
        Core::CTime::Now() + TimeSpan::FromSeconds(1.5), _localization.Controller())));
    card->Show();
    EXPECT_EQ(TimerText(), "0m 01s");
    EXPECT_TRUE(TimerShown());
    Second();
    EXPECT_EQ(TimerText(), "0m 00s");
    EXPECT_TRUE(TimerShown());
    Second();
    EXPECT_FALSE(TimerShown());
    EXPECT_FALSE(card->Timer.Get()->IsSubscribed());
}

TEST_F(StandardCard, CountdownStandsStillWhileTimeIsStopped) {
    card->Initialize(Data(std::make_shared<VaneWidgetTimerData>(
        Core::CTime::Now() + TimeSpan::FromSeconds(90), _localization.Controller())));
    card->Show();
    EXPECT_EQ(TimerText(), "1m 30s");
    // At scale 0 the frames add no game time, while Second() still moves the shared clock by one
    // second. An unchanged text therefore shows that the clock alone does not drive the countdown.
    Engine::Time::SetTimeScale(0);
    Second();
    Engine::Time::SetTimeScale(1);
    EXPECT_EQ(TimerText(), "1m 30s");
}

TEST_F(StandardCard, CountdownReadsTheSuffixesAgainOnALanguageChange) {
    card->Initialize(Data(std::make_shared<VaneWidgetTimerData>(
        Core::CTime::Now() + TimeSpan::FromSeconds(90), _localization.Controller())));
    card->Show();
    EXPECT_EQ(TimerText(), "1m 30s");
    // The new suffix is stored first, so it is already there when SetLanguage announces the
    // change. No frame is stepped afterwards: the text must be right as soon as SetLanguage
    // returns.
    _localization->SetText("um_timer_s", "sec");
    _localization->SetLanguage("fr");
    EXPECT_EQ(TimerText(), "1m 30sec");
}

TEST_F(StandardCard, DestroyedCountdownStopsAndDropsItsListener) {
    card->Initialize(Data(std::make_shared<VaneWidgetTimerData>(
        Core::CTime::Now() + TimeSpan::FromSeconds(90), _localization.Controller())));
    card->Show();
    // Taken as a baseline and not compared with a fixed number, because other parts of the card
    // may listen to the same event.
    const std::size_t listening = _localization->OnLanguageChange().Count();
    ASSERT_TRUE(card->Timer.Get()->IsSubscribed());
    Engine::Object::DestroyImmediate(card->Timer.Get()->gameObject());
    EXPECT_EQ(_localization->OnLanguageChange().Count(), listening - 1);
    // Frames and a language change after the destruction have no expectation of their own: the
    // test passes if neither reaches the destroyed timer.
    Second();
    _localization->SetLanguage("fr");
}

class PromoBody : public ::testing::Test {
protected:
    PromoBody() {
        _scene = Engine::GameObject::Create("Scene");
        _scene->rectTransform()->SetSizeDelta({335, 100});
        promo = WidgetTemplates::PromoContent(_scene->transform());
    }
    ~PromoBody() override { Engine::Object::DestroyImmediate(_scene); }
    // The height callback counts into the fixture's heightUpdates, and the localization lets the
    // body find out whether the language runs right to left.
    std::shared_ptr<VanePromoWidgetContentData> Data(bool imageScaleForRtl = false) {
        auto data = std::make_shared<VanePromoWidgetContentData>(std::make_shared<VaneWidgetId>(1, 1, 1), 0,
                                                                 imageScaleForRtl);
        data->Title = "Spring event";
        data->Text = "Play";
        data->ContentHeightUpdate = [this] { ++heightUpdates; };
        data->Localization = _localization.Controller();
        return data;
    }

    Engine::HeadlessHarness harness;
    Fakes::ScopedFakeLocalization _localization;
    VanePromoWidgetContent* promo = nullptr;
    int heightUpdates = 0;

private:
    Engine::GameObject* _scene = nullptr;
};

TEST_F(PromoBody, ShortTextsTakeTheDefaultHeights) {
    ASSERT_TRUE(promo->OnInit(Data()));
    // A title height between 0 and 20 is established first; only then does a rect of exactly 20
    // show that the default was taken and not the text's own height.
    const float titleHeight = promo->Title.Get()->preferredHeight();
    ASSERT_GT(titleHeight, 0);
    ASSERT_LT(titleHeight, 20) << "one line of the template's title";
    EXPECT_EQ(promo->Title.Get()->rectTransform()->rect().height, 20);
    EXPECT_EQ(promo->Text.Get()->rectTransform()->rect().height, 26);
    // 20 for the title, 26 for the text and 9 + 2 + 9 of spacing: 20 + 26 + 20 = 66.
    EXPECT_EQ(promo->GetContentHeight(), 66);
    EXPECT_TRUE(promo->IsInitialized());
    EXPECT_EQ(promo->Image.Get()->transform()->localScale().x, 1);
}

TEST_F(PromoBody, LongTextGrowsTheBody) {
    auto data = Data();
    data->Text =
        "A text long enough to wrap over several lines of the promo body, as an event's rules would.";
    ASSERT_TRUE(promo->OnInit(data));
    const float textHeight = promo->Text.Get()->preferredHeight();
    // Without this the sum below could not be told from the default one, which counts 26 for the
    // text.
    ASSERT_GT(textHeight, 26);
    EXPECT_FLOAT_EQ(promo->GetContentHeight(), 20 + textHeight + 9 + 2 + 9);
}

TEST_F(PromoBody, RightToLeftMirrorsTheImageUnlessAsked) {
    // Set before OnInit, which decides the mirroring; no frame runs before the scale is read.
    _localization->SetLanguage("ar");
    ASSERT_TRUE(promo->OnInit(Data(false)));
    EXPECT_EQ(promo->Image.Get()->transform()->localScale().x, -1);
    // The same body is initialized again, so its scale has to come back from -1 to 1: leaving the
    // image as it was would not pass.
    ASSERT_TRUE(promo->OnInit(Data(true)));
    EXPECT_EQ(promo->Image.Get()->transform()->localScale().x, 1);
}

TEST_F(PromoBody, DataOfAnotherTypeIsRefused) {
    EXPECT_FALSE(promo->OnInit(std::make_shared<VaneBaseWidgetContentData>(nullptr, 10)));
    EXPECT_FALSE(promo->IsInitialized());
}

TEST_F(PromoBody, OnlyARealWidthChangeRecomputesTheHeight) {
    ASSERT_TRUE(promo->OnInit(Data()));
    // Lets a frame finish the layout work left over from OnInit before the baseline is taken.
    harness.Step();
    const int computed = promo->SizeComputations();
    auto* rect = promo->Rect.Get();
    const float width = rect->rect().width;
    // Moves the right edge by a ten-millionth of the width, about 0.00003 for a width of 335. A
    // change this small is rounding noise and must not cost a recompute.
    rect->SetOffsetMax({rect->offsetMax().x + width * 1e-7f, 0});
    harness.Step();
    EXPECT_EQ(promo->SizeComputations(), computed);
    // Still 0, so the computation made for OnInit does not raise the callback; a later recompute
    // does.
    EXPECT_EQ(heightUpdates, 0);
    // Pulling the right edge 40 to the left narrows the body by 40 and must give one recompute and
    // one callback. The tiny shift from before stays in the width, which the float comparison at
    // the end tolerates.
    rect->SetOffsetMax({rect->offsetMax().x - 40, 0});
    harness.Step();
    EXPECT_EQ(promo->SizeComputations(), computed + 1);
    EXPECT_EQ(heightUpdates, 1);
    EXPECT_FLOAT_EQ(promo->Width(), width - 40);
}

} // namespace
} // namespace Corvane::VaneUI::Widgets
