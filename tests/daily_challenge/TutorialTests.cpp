// The tutorial popup over the real windows manager on a 375 x 667 phone with
// a driven clock: its size rules, its pages, dots and button, the back key,
// the start index and its show and hide animations.
#include "CalendarScene.h"
#include "DailyChallengeTestSupport.h"
#include "OfflineAwards.h"
#include "RecordingSender.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/ui/tutorial/DailyChallengePaginator.h"
#include "daily_challenge/ui/tutorial/DailyChallengePopupScaler.h"
#include "daily_challenge/ui/tutorial/DailyChallengePopupVcAnimation.h"
#include "daily_challenge/ui/tutorial/DailyChallengeTutorialPopupButton.h"
#include "daily_challenge/ui/tutorial/DailyChallengeTutorialPopupVc.h"
#include "daily_challenge/ui/tutorial/DailyChallengeTutorialSlider.h"
#include "daily_challenge/ui/tutorial/DailyChallengeTutorialTemplate.h"
#include "engine/CanvasGroup.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "fakes/FakeLocalizationController.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/WindowsManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

TEST(PopupScaler, FitsTheParentsWidthAndClampsTheTitle) {
    Engine::HeadlessHarness harness(Engine::DeviceProfile::ForWindow(375, 667, 160));
    Engine::GameObject* parent =
        UI::TemplateParts::Node("Parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 600});
    Engine::GameObject* popup =
        UI::TemplateParts::Node("Popup", parent->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1});
    Engine::GameObject* title = UI::TemplateParts::Node("Title", popup->transform(), {0, 1}, {1, 1});
    auto* scaler = popup->AddComponent<DailyChallengePopupScaler>();
    scaler->_popupRt = popup->rectTransform();
    scaler->_titleRt = title->rectTransform();
    struct Width {
        float Parent;
        float Expected;
    };
    // The width is the parent's less 32, at most 327: 300 gives 268, 340 gives 308, and 500 would
    // give 468 but is cut to 327. Going from 500 back to 340 shows that the width is worked out
    // anew on each call.
    for (const Width w : {Width{300, 268}, Width{500, 327}, Width{340, 308}}) {
        parent->rectTransform()->SetSizeDelta({w.Parent, 600});
        scaler->ConfigureWidth(parent->rectTransform());
        EXPECT_EQ(scaler->Width(), w.Expected) << "parent " << w.Parent;
        EXPECT_EQ(popup->rectTransform()->sizeDelta().x, w.Expected);
    }
    // The last width was 308, so 327 here is set by this call and not left over.
    scaler->ConfigureWidth(nullptr);
    EXPECT_EQ(scaler->Width(), 327) << "without a parent";
    struct Title {
        float Preferred;
        float Expected;
    };
    // The title's height is held between 28 and 56: 80 is cut to 56, 10 is raised to 28 and 40
    // stays.
    for (const Title t : {Title{80, 56}, Title{10, 28}, Title{40, 40}}) {
        scaler->ConfigureHeight(t.Preferred, 100);
        EXPECT_EQ(title->rectTransform()->sizeDelta().y, t.Expected) << "title " << t.Preferred;
        // The title's anchors span the popup's width, so its size delta is relative to it: -48
        // leaves 279 in a popup 327 wide.
        EXPECT_EQ(title->rectTransform()->sizeDelta().x, -48);
        // The popup's height builds on the clamped title, not the preferred one: for 80 it is 56 +
        // 198 + 100 = 354.
        EXPECT_EQ(popup->rectTransform()->sizeDelta().y, t.Expected + 198 + 100);
    }
    // Popup and title are children of this node and go with it.
    Engine::Object::DestroyImmediate(parent);
}

// The calendar's scene with the tutorial's three shipped pages.
class TutorialTest : public testing::Test {
protected:
    TutorialTest()
        : _harness(Engine::DeviceProfile::ForWindow(375, 667, 160)), _fixture(Date(2024, 3, 10, 12)) {
        DailyChallengeInitializationData data =
            CalendarRootData(_fixture, _awards, _sender, [] { return true; });
        data.LocalizationController = _texts;
        _texts->SetText("dc_tutorial_continue", "Next");
        _texts->SetText("dc_tutorial_ok", "OK");
        // The root is handed a shared pointer to itself, so it has to be owned by one before this
        // call. The texts are set earlier so that they are in place when the popup asks for them.
        _root->Initialize(std::move(data), _root);
        _windows = CalendarWindows(_harness, false, nullptr);
    }
    // The windows go first, while the root they were built beside still exists. The dispatcher's
    // queue is static and running a job may queue another, so it is drained until empty; leftovers
    // would otherwise run during the next test.
    ~TutorialTest() override {
        if (_windows)
            Engine::Object::DestroyImmediate(_windows->gameObject());
        _root.reset();
        while (Core::GamehostMainThreadDispatcher::PendingCount() > 0)
            Core::GamehostMainThreadDispatcher::Drain();
    }
    // Advances the clock in steps of 0.05 s, rounded to the nearest count: 0.4 s is 8 steps and
    // 0.15 s is 3. Anything under 0.025 s does not move it at all.
    void Seconds(float seconds) { _harness.Step(static_cast<int>(seconds * 20 + 0.5f), 0.05f); }
    // Shows the popup and waits past its 0.4 s show animation. It also fills _popup, which the
    // helpers below read, so they may be called only after it. The returned reference lasts as
    // long as _popup holds that popup.
    DailyChallengeTutorialPopupVc& Open(std::vector<std::string> pages, int startIndex = 0) {
        const DailyChallengeTutorialSettings settings{{std::move(pages)}, startIndex};
        _popup = static_cast<VaneUI::IWindowsManager&>(*_windows).Open<DailyChallengeTutorialPopupVc>(
            settings, true);
        EXPECT_TRUE(_popup);
        Seconds(0.5f);
        return *_popup;
    }
    bool IsOpen() const {
        return static_cast<const VaneUI::IWindowsManager&>(*_windows)
            .IsOpened<DailyChallengeTutorialPopupVc>();
    }
    std::string Caption() const { return _popup->_button.Get()->_text.Get()->text(); }
    // 0 on the first page and one popup width further left for each page after it, so -327 on the
    // second.
    float ContentX() const { return _popup->_contentRt.Get()->anchoredPosition().x; }
    // Fires the click handler directly; no touch position or hit test is involved.
    void PressButton() { _popup->_button.Get()->Button()->onClick().Invoke(); }
    void PressDots() { _popup->_paginator.Get()->_paginatorButton.Get()->onClick().Invoke(); }

    Engine::HeadlessHarness _harness;
    DailyChallengeFixture _fixture;
    // Needs the fixture's folder, so it must stay declared after _fixture.
    OfflineAwards _awards{_fixture._folder.Dir / "awards"};
    std::shared_ptr<RecordingSender> _sender = std::make_shared<RecordingSender>();
    std::shared_ptr<Fakes::FakeLocalizationController> _texts =
        std::make_shared<Fakes::FakeLocalizationController>();
    std::shared_ptr<DailyChallengeController> _root = std::make_shared<DailyChallengeController>();
    VaneUI::WindowsManager* _windows = nullptr;
    std::shared_ptr<DailyChallengeTutorialPopupVc> _popup;
};

TEST_F(TutorialTest, TheButtonWalksThePagesAndDoneClosesThePopup) {
    DailyChallengeTutorialPopupVc& popup = Open(DailyChallengeTutorialTemplate::Pages());
    const float width = popup._scaler.Get()->Width();
    EXPECT_EQ(width, 327) << "375 wide: the largest width";
    EXPECT_EQ(popup.SlidesCount(), 3);
    EXPECT_EQ(Caption(), "Next");
    // The active dot's parent is the holder of the whole row, which is what gets switched off for
    // a single page.
    EXPECT_TRUE(popup._paginator.Get()->_activeDot.Get()->transform()->parent()->gameObject()->activeSelf());
    PressButton();
    Seconds(0.4f);
    EXPECT_EQ(popup.CurrentSlideIndex(), 1);
    EXPECT_NEAR(ContentX(), -width, 0.01f) << "moved one page in 0.33 s";
    PressButton();
    Seconds(0.4f);
    EXPECT_EQ(Caption(), "OK") << "the last page says done";
    // The dots keep a direction of their own: they turn round at either end, whereas the button
    // moves forward and closes on the last page.
    PressDots();
    Seconds(0.4f);
    EXPECT_EQ(popup.CurrentSlideIndex(), 1) << "the dots walk back from the last page";
    PressDots();
    Seconds(0.4f);
    EXPECT_EQ(popup.CurrentSlideIndex(), 0) << "and on back to the first";
    PressDots();
    Seconds(0.4f);
    EXPECT_EQ(popup.CurrentSlideIndex(), 1) << "from the first they go forward";
    // Starting from the second page, the first press goes back to the first and the other two have
    // nowhere to go, which is where a popup that closes on back would disappear.
    for (int i = 0; i < 3; ++i) {
        _windows->OnEscape()();
        Seconds(0.4f);
    }
    EXPECT_EQ(popup.CurrentSlideIndex(), 0);
    EXPECT_TRUE(IsOpen()) << "the back key turns pages back and never closes";
    // From the first page it takes two presses to reach the last and a third to close.
    PressButton();
    Seconds(0.4f);
    PressButton();
    Seconds(0.4f);
    PressButton();
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen());
    // The window is no longer open, but _popup still holds the object, so its slider can be
    // examined.
    EXPECT_TRUE(popup._slider.Get()->Pages().empty()) << "the pages go with a real hide";
}

TEST_F(TutorialTest, OnePageHasNoDotsAndItsButtonCloses) {
    DailyChallengeTutorialPopupVc& popup = Open({"dc_tutorial_page_2"});
    EXPECT_FALSE(popup._paginator.Get()->_activeDot.Get()->transform()->parent()->gameObject()->activeSelf());
    // The only page is also the last, so the button says done at once and one press closes.
    EXPECT_EQ(Caption(), "OK");
    PressButton();
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen());
}

TEST_F(TutorialTest, TheStartIndexClampsToThePages) {
    struct Case {
        int Start;
        int Shown;
    };
    // With three pages the valid indexes are 0 to 2: 7 becomes 2, -3 becomes 0 and 1 is kept.
    for (const Case c : {Case{7, 2}, Case{-3, 0}, Case{1, 1}}) {
        DailyChallengeTutorialPopupVc& popup = Open(DailyChallengeTutorialTemplate::Pages(), c.Start);
        EXPECT_EQ(popup.CurrentSlideIndex(), c.Shown) << "start " << c.Start;
        // The content must stand at the start page too, not just report its index: for index 2
        // that is -2 * 327 = -654.
        EXPECT_NEAR(ContentX(), -static_cast<float>(c.Shown) * popup._scaler.Get()->Width(), 0.01f);
        // Closed and left to finish hiding before the next round, so that each start index is
        // applied by a fresh opening.
        _windows->Close(Core::TypeKey::OfObject(popup), false);
        Seconds(0.5f);
    }
}

TEST_F(TutorialTest, AnInterruptedPageMoveEndsOnTheCurrentPage) {
    DailyChallengeTutorialPopupVc& popup = Open(DailyChallengeTutorialTemplate::Pages());
    PressButton();
    // Two steps, well inside the 0.33 s a page move takes, so the drag catches the content between
    // two pages.
    Seconds(0.1f);
    popup.OnDragStarted();
    const float stopped = ContentX();
    // The drag ends without having moved anything, so what remains is to settle on the page that
    // the button had already chosen.
    popup.OnDragEnded();
    Seconds(0.4f);
    // Shows that the move was really under way; had it not begun, there would have been nothing to
    // interrupt.
    EXPECT_LT(stopped, 0);
    EXPECT_EQ(popup.CurrentSlideIndex(), 1);
    EXPECT_NEAR(ContentX(), -popup._scaler.Get()->Width(), 0.01f) << "the move completes to page 2";
}

TEST_F(TutorialTest, TheShowAndHideAnimationsKeepTheirTimes) {
    const DailyChallengeTutorialSettings settings{{DailyChallengeTutorialTemplate::Pages()}, 0};
    // Opened directly because Open() lets 0.5 s pass, by which time the show animation is over.
    _popup =
        static_cast<VaneUI::IWindowsManager&>(*_windows).Open<DailyChallengeTutorialPopupVc>(settings, true);
    ASSERT_TRUE(_popup);
    DailyChallengePopupVcAnimation& animation = *_popup->_animation.Get();
    Engine::CanvasGroup& content = *animation._content.Get();
    // No step has run yet, so the starting scale is in force from the moment of opening and the
    // content never flashes at full size.
    EXPECT_NEAR(content.transform()->localScale().x, DailyChallengePopupVcAnimation::StartScale, 1e-4f);
    Seconds(0.2f);
    EXPECT_LT(animation._back.Get()->color().a, 0.6f) << "the back still fading in";
    // 0.35 s in all, past the back's 0.3 s; the next step brings it to 0.45 s, past the content's
    // 0.4 s.
    Seconds(0.15f);
    EXPECT_NEAR(animation._back.Get()->color().a, 0.6f, 1e-3f) << "the back in 0.3 s";
    Seconds(0.1f);
    EXPECT_NEAR(content.transform()->localScale().x, 1, 1e-3f) << "the content in 0.4 s";
    EXPECT_NEAR(content.alpha(), 1, 1e-3f);

    _windows->Close(Core::TypeKey::OfObject(*_popup), false);
    // Halfway through the hide the object has to stay active, or the animation could not be seen.
    Seconds(0.1f);
    EXPECT_TRUE(_popup->gameObject()->activeSelf()) << "hiding";
    Seconds(0.15f);
    EXPECT_FALSE(_popup->gameObject()->activeSelf()) << "hidden after 0.2 s";
    // The hide fades these values, so they are checked once the object is inactive, when putting
    // them back is not visible.
    EXPECT_NEAR(animation._back.Get()->color().a, 0.6f, 1e-3f)
        << "the back's alpha restored for the next show";
    EXPECT_NEAR(content.transform()->localScale().x, 1, 1e-3f);
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
