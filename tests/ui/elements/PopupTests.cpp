/*
 * Drives popups, loading screens and a slide pager through a real windows manager in a headless
 * engine, and checks what reaches the screen. The base fixture builds the gallery page, and a test
 * then opens a window, presses a key or a button, steps frames and reads the views. Time moves
 * only when the harness steps, at 60 frames a second, so a check made before the next step sees
 * what a call did at once. The pager fixture adds its own templates and stops game time. Time
 * scale, template registry and pager log are shared by the whole process, so the fixtures reset
 * the first and the last.
 */
#include "base/Exceptions.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/KeyCode.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/Time.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/ArabicSupport.h"
#include "l10n/LocalizationControllerBase.h"
#include "ui/elements/popups/LoadingScreens.h"
#include "ui/elements/popups/SlidedPopUp.h"
#include "ui/elements/popups/VanePopupController.h"
#include "ui/gallery/PageParts.h"
#include "ui/gallery/PopupsPage.h"
#include "ui/gallery/TextsPage.h"
#include "ui/gallery/ThemesPage.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::UiElements {
namespace {

using Engine::GameObject;

// The gallery's popups page on a phone, in a language: its real windows
// manager with the message popup, the loading screen and the pager.
class PopupsOnAPhone : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, so the engine harness is running before
    // localization starts, and both exist before the body builds the page from them.
    explicit PopupsOnAPhone(const char* language = "en")
        : harness(Engine::DeviceProfile::ForWindow(375, 667, 160)),
          localization(Gallery::StartLocalization(TALLYRUN_BUILD_ASSETS, language)) {
        auto started = Gallery::StartThemes(TALLYRUN_BUILD_ASSETS, 0);
        EXPECT_TRUE(started) << started.Error().message;
        // A constructor cannot use the ASSERT macros, as they return a value-less result, so a
        // failed start is recorded as a test failure and the value is read only on success.
        if (started)
            themes.emplace(std::move(started).Value());
        page = Gallery::BuildPopupsPage(*localization.Services.Controller);
        harness.Step(2);
    }
    // The body runs before any member is destroyed, so the page's objects go while the harness,
    // the themes and the localization they were built with are still alive. The time scale is
    // global: without the reset, the 0 set by the pager fixture would stop game time in the next
    // test.
    ~PopupsOnAPhone() override {
        Engine::Object::DestroyImmediate(page.Root);
        Engine::Time::SetTimeScale(1);
    }
    std::string Top() const { return page.Manager->GetTop()->ScreenId(); }
    VanePopupView* PopupView() const { return page.Root->GetComponentInChildren<VanePopupView>(true); }
    // Opens and then waits 30 frames, half a second, so that callers look at a popup that has
    // settled. A test of the opening frame itself has to call the manager directly.
    std::shared_ptr<VanePopupController> OpenPopup(const VanePopupData& data) {
        auto popup = page.Manager->Open<VanePopupController>(data, true);
        harness.Step(30);
        return popup;
    }
    // The text as the localization gives it, before any shaping. In Arabic a label shows a shaped
    // form, so tests there compare with ArabicSupport::Fix of this value.
    std::string Raw(const char* key) const { return localization.Services.Controller->GetValueByKey(key); }

    Engine::HeadlessHarness harness;
    Gallery::GalleryLocalization localization;
    // Optional because starting the themes can fail; it then stays empty and the page is still
    // built.
    std::optional<Gallery::GalleryThemes> themes;
    Gallery::PopupsPage page;
};

// Paths from the page's root to the popup's buttons. The manager shows a copy of the template,
// hence "(Clone)" in the name. Button 2 sits one level deeper, in the container that is switched
// off for a popup with one button.
const char* const Button1 = "PopupsPage/Message(Clone)/Parent/Card/Layer/Buttons/Button1";
const char* const Button2 = "PopupsPage/Message(Clone)/Parent/Card/Layer/Buttons/Button2Container/Button2";

// Leaving out the last argument and passing an empty function are two different cases. Left out,
// the back key stands for button one; passed but empty, the key runs no button and the manager
// closes the popup itself.
TEST_F(PopupsOnAPhone, TheBackKeyRunsButtonOneUnlessAnEmptyBackActionWasGiven) {
    std::vector<std::string> calls;
    const VanePopupButtonData one{"gallery_popup_stay", [&] { calls.push_back("one"); }};
    const VanePopupButtonData two{"gallery_popup_leave", [&] { calls.push_back("two"); }};
    OpenPopup(VanePopupData("gallery_popup_title", "gallery_popup_text", "popup", one, two));
    harness.PressKey(Engine::KeyCode::Escape);
    harness.Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"one"}));
    EXPECT_EQ(Top(), "popup") << "the popup never closes itself";
    ASSERT_TRUE(harness.Press(Button2));
    ASSERT_TRUE(harness.Press(Button1));
    EXPECT_EQ(calls, (std::vector<std::string>{"one", "two", "one"}));
    // Closing has to go through the manager here, since Escape would run button one again and
    // leave the popup open.
    page.Manager->Back();
    harness.Step(30);

    OpenPopup(VanePopupData("gallery_popup_title", "gallery_popup_text", "popup", one, two,
                            std::function<void()>{}));
    harness.PressKey(Engine::KeyCode::Escape);
    harness.Step(30);
    // The list still holds one, two, one from the first opening, so a size of 3 proves that this
    // Escape added nothing.
    EXPECT_EQ(calls.size(), 3u) << "no button's action";
    EXPECT_EQ(Top(), "Popups") << "the manager's own back closed it";
}

// The popup does not close on a press by itself, so the button's action calls the manager's Back.
TEST_F(PopupsOnAPhone, AOneButtonPopupHidesTheSecondButtonUntilAnOpeningWithTwo) {
    const VanePopupButtonData close{"gallery_popup_ok", [this] { page.Manager->Back(); }};
    // The controller is kept so that it can be examined after the popup is hidden and compared
    // with the one from the second opening.
    auto popup =
        OpenPopup(VanePopupData("gallery_popup_title", "gallery_popup_text", "popup", close, std::nullopt));
    EXPECT_FALSE(PopupView()->Button2Container->activeSelf());
    EXPECT_EQ(PopupView()->Button1Text()->text(), "OK");
    ASSERT_TRUE(harness.Press(Button1));
    harness.Step(30);
    EXPECT_EQ(Top(), "Popups");
    EXPECT_FALSE(popup->Data().has_value()) << "dropped when hidden";

    // The second button has to come back on here: the view was left with its container off by the
    // first opening, and the same view is used again.
    auto again = OpenPopup(VanePopupData("gallery_popup_title", "gallery_popup_text", "popup", close, close));
    EXPECT_EQ(again, popup) << "one controller serves every opening";
    EXPECT_TRUE(PopupView()->Button2Container->activeSelf());
    EXPECT_EQ(PopupView()->Button2Text()->text(), "OK");
}

// The first opening asks for its own sorting with order 30, the second leaves both arguments out.
// As the same canvas serves both, a popup that set sorting only when asked would still show 30 the
// second time.
TEST_F(PopupsOnAPhone, SortingIsSetAtEveryOpening) {
    const VanePopupButtonData close{"gallery_popup_ok", [this] { page.Manager->Back(); }};
    OpenPopup(
        VanePopupData("gallery_popup_title", "gallery_popup_text", "popup", close, std::nullopt, true, 30));
    Engine::Canvas* canvas = PopupView()->RootCanvas();
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 30);
    page.Manager->Back();
    harness.Step(30);
    OpenPopup(VanePopupData("gallery_popup_title", "gallery_popup_text", "popup", close, std::nullopt));
    EXPECT_FALSE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 0);
}

// An unknown key is shown as the key itself, so the title reads no_such_key and is not left blank.
TEST_F(PopupsOnAPhone, AMissingKeyShowsWhatTheLocalisationGivesAndAPopupNeedsItsFirstButton) {
    OpenPopup(VanePopupData("no_such_key", "gallery_popup_text", "popup",
                            VanePopupButtonData{"gallery_popup_ok", {}}, std::nullopt));
    EXPECT_EQ(PopupView()->Title->text(), Raw("no_such_key"));
    EXPECT_EQ(PopupView()->Title->text(), "no_such_key");
    // A try block is used because the test also reads which parameter the exception names. The
    // second button is supplied, so the missing first one is what the constructor rejects.
    try {
        VanePopupData("a", "b", "popup", std::nullopt, VanePopupButtonData{"c", {}});
        FAIL() << "made without a first button";
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "button1Data");
    }
}

class PopupsInArabic : public PopupsOnAPhone {
protected:
    PopupsInArabic() : PopupsOnAPhone("ar") {}
};

// Shaping happens in two stages: letters are fixed when the text is set, while line order depends
// on where the laid out text wraps and follows at the end of the frame.
TEST_F(PopupsInArabic, LabelsAreShapedAtOnceAndTheirLinesOrderedAtTheEndOfTheFrame) {
    ASSERT_TRUE(localization.Services.Controller->IsArabic());
    // OpenPopup would step 30 frames and pass the moment between the two stages, so the popup is
    // opened here without a step.
    page.Manager->Open<VanePopupController>(
        VanePopupData("gallery_popup_title", "gallery_popup_text", "popup",
                      VanePopupButtonData{"gallery_popup_ok", {}}, std::nullopt),
        true);
    const std::string shaped = Localization::ArabicSupport::Fix(Raw("gallery_popup_text"));
    EXPECT_EQ(PopupView()->Text->text(), shaped) << "fixed and laid out in the opening frame";
    harness.Step(1);
    // The body wraps to two lines and is cut again after one frame. The title has one line, with
    // nothing to reorder, so it still equals its shaped text.
    EXPECT_NE(PopupView()->Text->text(), shaped) << "its two lines re-cut to read from the top";
    EXPECT_EQ(PopupView()->Title->text(), Localization::ArabicSupport::Fix(Raw("gallery_popup_title")))
        << "one line stays as it is";
}

// Escape and the on-screen button both run the back action, which leaves the screen open; the
// close action runs when the screen is hidden.
TEST_F(PopupsOnAPhone, TheLoadingScreenRunsItsBackAndCloseActions) {
    int backs = 0, closes = 0;
    page.Manager->Open<VaneLoadingScreenController>(
        VaneLoadingScreenData([&] { ++backs; }, [&] { ++closes; }, false, 0, "wait", false), true);
    harness.Step(30);
    harness.PressKey(Engine::KeyCode::Escape);
    harness.Step(30);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(Top(), "wait") << "it stays";
    ASSERT_TRUE(harness.Press("PopupsPage/Loading(Clone)/Button"));
    harness.Step(30);
    EXPECT_EQ(backs, 2);
    EXPECT_EQ(closes, 0);

    page.Manager->Back();
    harness.Step(30);
    EXPECT_EQ(closes, 1);
    // The view is still registered after the hide, so a hidden loading screen is kept and not
    // destroyed.
    EXPECT_EQ(page.Manager->GetView(Core::TypeKey::Of<VaneLoadingScreenView>()) != nullptr, true);
    // With an empty back action the same button closes the screen instead. The counter goes from 1
    // to 2, as the close action runs for this hide too.
    page.Manager->Open<VaneLoadingScreenController>(VaneLoadingScreenData({}, [&] { ++closes; }), true);
    harness.Step(30);
    ASSERT_TRUE(harness.Press("PopupsPage/Loading(Clone)/Button"));
    harness.Step(30);
    EXPECT_EQ(closes, 2) << "after every hide";
    EXPECT_EQ(Top(), "Popups");
}

// A simple loading screen: a window that is its own view with a back button.
GameObject* BuildSimpleLoading(Engine::Transform* parent) {
    // The window component has to sit on the root, because it is its own view. The builder returns
    // the root object, and the typed registration names the component to be found there.
    GameObject* root = Gallery::ViewRootObject("Simple", parent);
    auto* screen = root->AddComponent<LoadingScreen>();
    GameObject* button = GameObject::Create("Back", root->transform());
    button->rectTransform()->SetSizeDelta({100, 40});
    screen->_backButton = button->AddComponent<Engine::Button>();
    return root;
}

TEST_F(PopupsOnAPhone, TheSimpleLoadingScreenCallsBackOncePerOpening) {
    Engine::TemplateRegistry::Register<LoadingScreen>("test.popups.Simple", BuildSimpleLoading);
    auto settings = std::make_shared<VaneUI::UiSceneSettings>();
    settings->Phone().AddViewController(Engine::TemplateReference::ByName("test.popups.Simple"));
    page.Manager->AddUiSceneSettings(settings);
    int closed = 0;
    // The action is wrapped in std::function explicitly, because a bare lambda has its own type
    // and Open takes the window's data as a generic argument.
    auto screen = page.Manager->Open<LoadingScreen>(std::function<void()>([&] { ++closed; }), true);
    ASSERT_NE(screen, nullptr);
    harness.Step(2);
    EXPECT_EQ(Top(), "loading_screen");
    harness.PressKey(Engine::KeyCode::Escape);
    harness.Step(2);
    EXPECT_EQ(closed, 1);
    // The back key has closed the screen already, so this second Hide must not run the action
    // again: the count stays at 1.
    screen->Hide(false, false);
    EXPECT_EQ(closed, 1) << "closed twice, called once";
    EXPECT_EQ(Top(), "Popups");
}

// A pager of pages 300 wide, two plain dots in its template; records its
// sounds and steps.
class TestPager final : public SlidedPopUpVc<PagesSettings> {
public:
    // The class adds no instance fields of its own, so describing the base is enough for a copy to
    // be complete.
    static void DescribeCopy(Engine::CopyDescription<TestPager>& d) {
        d.Base<SlidedPopUpVc<PagesSettings>>();
    }
    std::string ScreenId() const override { return "TestPager"; }
    // Static because the manager runs a copy of the template, not the object the builder made. The
    // list therefore outlives a test, and the fixture clears it before the next one.
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }

protected:
    // Sounds and steps go to one list, so a test can check their order as well as their number.
    void RequestButtonSound() override { Log().push_back("sound"); }
    void SendOnBoardingStep(int step, int from) override {
        // Steps count pages from 1 while slide indices count from 0: going from index 1 to index 2
        // is logged as "step 3 from 2".
        Log().push_back("step " + std::to_string(step) + " from " + std::to_string(from));
    }
};

GameObject* BuildTestPager(Engine::Transform* parent) {
    GameObject* root = Gallery::ViewRootObject("TestPager", parent);
    auto* pager = root->AddComponent<TestPager>();
    GameObject* viewport = GameObject::Create("Viewport", root->transform());
    viewport->rectTransform()->SetSizeDelta({300, 300});
    GameObject* strip = GameObject::Create("Strip", viewport->transform());
    // Anchored and pivoted at the left edge, the strip stands at x 0 for the first page, and page
    // i is in view at x = -300 * i.
    strip->rectTransform()->SetAnchorMin({0, 0});
    strip->rectTransform()->SetAnchorMax({0, 1});
    strip->rectTransform()->SetPivot({0, 0.5f});
    auto* layout = strip->AddComponent<Engine::HorizontalLayoutGroup>();
    // The group must leave widths alone so that pages keep their own 300; stretched or squeezed
    // pages would break the offsets of -300 and -600 that the tests expect.
    layout->SetChildControlWidth(false);
    layout->SetChildForceExpandWidth(false);
    auto* drag = viewport->AddComponent<PagerStrip>();
    drag->SetContent(strip->rectTransform());
    drag->SetHorizontal(true);
    drag->SetVertical(false);
    // Without inertia the strip does not coast after a release, and unrestricted movement adds no
    // clamp or spring, so the pager's own move decides where it comes to rest.
    drag->SetInertia(false);
    drag->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
    // A fully transparent graphic gives the viewport a surface for pointer events without drawing
    // anything; the test that drags with the pointer needs it.
    viewport->AddComponent<Engine::Graphic>()->SetColor({1, 1, 1, 0});
    pager->_slidesContentLayoutRectTransform = strip->rectTransform();
    pager->_dragListener = drag;
    GameObject* dots = GameObject::Create("Dots", root->transform());
    pager->_pageActiveDot = GameObject::Create("Active", dots->transform())->rectTransform();
    // Two plain dots and the active one cover three pages. A fourth page makes the pager add a dot
    // of its own.
    for (int i = 0; i < 2; ++i)
        pager->_notActiveDots.push_back(GameObject::Create("Dot", dots->transform()));
    GameObject* button = GameObject::Create("Button", root->transform());
    button->rectTransform()->SetSizeDelta({200, 40});
    // The button's centre is 250 below the viewport's, more than the two half heights of 150 and
    // 20, so a press on it does not land on the drag area.
    button->rectTransform()->SetAnchoredPosition({0, -250});
    button->AddComponent<Engine::Graphic>();
    pager->_activeButton = button->AddComponent<Engine::Button>();
    pager->_activeButtonNextText = GameObject::Create("Next", button->transform());
    pager->_activeButtonOkText = GameObject::Create("Ok", button->transform());
    return root;
}

class Pager : public PopupsOnAPhone {
protected:
    // Runs after the base fixture has built the page, so the pager is added to a working manager
    // as one more phone window. The log is cleared here because it survives from earlier tests.
    Pager() {
        for (int id = 1; id <= 4; ++id) {
            Engine::TemplateRegistry::Register("test.pager.Page" + std::to_string(id),
                                               [](Engine::Transform* parent) {
                                                   GameObject* made = GameObject::Create("Page", parent);
                                                   made->rectTransform()->SetSizeDelta({300, 300});
                                                   return made;
                                               });
        }
        Engine::TemplateRegistry::Register<TestPager>("test.pager", BuildTestPager);
        auto settings = std::make_shared<VaneUI::UiSceneSettings>();
        settings->Phone().AddViewController(Engine::TemplateReference::ByName("test.pager"));
        page.Manager->AddUiSceneSettings(settings);
        TestPager::Log().clear();
        // With game time stopped, a move can finish only if the pager runs on unscaled time. The
        // base destructor restores the scale.
        Engine::Time::SetTimeScale(0);
    }
    // Ids must be from 1 to 4, the ones registered above. The id is also what the pager matches on
    // when it is opened again with another list.
    static PagesSettings Pages(std::vector<int> ids) {
        PagesSettings settings;
        for (int id : ids) {
            settings.Pages.Pages.push_back(
                {id, Engine::TemplateReference::ByName("test.pager.Page" + std::to_string(id))});
        }
        return settings;
    }
    // The raw pointer stays usable after the local shared pointer is gone, through closing and
    // opening again, because the pager is kept and reused.
    TestPager* Open(std::vector<int> ids) {
        auto pager = page.Manager->Open<TestPager>(Pages(std::move(ids)), true);
        harness.Step(2);
        return pager.get();
    }
    float StripX(TestPager* pager) const {
        return pager->_slidesContentLayoutRectTransform->anchoredPosition().x;
    }
    // Counts plain dots only. The current page has the active dot, so the result is the number of
    // pages less one: 2 for three pages.
    int ActiveDots(TestPager* pager) const {
        int active = 0;
        for (const auto& dot : pager->_notActiveDots)
            active += dot->activeSelf() ? 1 : 0;
        return active;
    }
    std::vector<std::string>& Log() const { return TestPager::Log(); }
};

// The log was empty before the opening and holds just the sound afterwards, so neither opening nor
// closing a single page reports a step.
TEST_F(Pager, OnePageShowsNoDotsAndItsButtonClosesWithTheSound) {
    TestPager* pager = Open({1});
    EXPECT_FALSE(pager->_pageActiveDot->parent()->gameObject()->activeSelf());
    EXPECT_TRUE(pager->_activeButtonOkText->activeSelf());
    EXPECT_FALSE(pager->_activeButtonNextText->activeSelf());
    ASSERT_TRUE(harness.Press("PopupsPage/TestPager(Clone)/Button"));
    harness.Step(30);
    EXPECT_EQ(Log(), (std::vector<std::string>{"sound"}));
    EXPECT_EQ(Top(), "Popups");
}

TEST_F(Pager, TheButtonSlidesToTheNextPageIn033SecondsWhileTheGameIsPaused) {
    TestPager* pager = Open({1, 2, 3});
    EXPECT_EQ(ActiveDots(pager), 2);
    ASSERT_TRUE(harness.Press("PopupsPage/TestPager(Clone)/Button"));
    // Half a second is longer than the 0.33 second move, so the strip rests at page index 1 before
    // the timed part begins.
    harness.Step(30);
    EXPECT_FLOAT_EQ(StripX(pager), -300);
    Log().clear();
    ASSERT_TRUE(harness.Press("PopupsPage/TestPager(Clone)/Button"));
    // Checked before any further step: the log, the label and the dot change with the press
    // itself, and only the strip takes time to follow.
    EXPECT_EQ(Log(), (std::vector<std::string>{"sound", "step 3 from 2"}));
    EXPECT_TRUE(pager->_activeButtonOkText->activeSelf());
    EXPECT_EQ(pager->_pageActiveDot->GetSiblingIndex(), 2);
    harness.Step(16); // 0.27 s more of the move
    EXPECT_GT(StripX(pager), -600);
    EXPECT_LT(StripX(pager), -300);
    harness.Step(3);
    EXPECT_FLOAT_EQ(StripX(pager), -600);
    EXPECT_FALSE(pager->IsMoving());
}

TEST_F(Pager, TheBackKeyGoesOnePageBackAndNeverCloses) {
    TestPager* pager = Open({1, 2, 3});
    harness.PressKey(Engine::KeyCode::Escape);
    harness.Step(30);
    EXPECT_TRUE(Log().empty()) << "nothing before page 0";
    EXPECT_EQ(Top(), "TestPager");
    // Snap places the pager on the second page without a key press. The log is cleared after it so
    // that what follows shows the back key alone.
    pager->Snap(1);
    Log().clear();
    harness.PressKey(Engine::KeyCode::Escape);
    harness.Step(30);
    EXPECT_EQ(Log(), (std::vector<std::string>{"sound", "step 1 from 2"}));
    EXPECT_FLOAT_EQ(StripX(pager), 0);
    EXPECT_EQ(Top(), "TestPager");
}

TEST_F(Pager, ADragStopsAMoveAndAStillReleaseReturnsToThePage) {
    TestPager* pager = Open({1, 2, 3});
    ASSERT_TRUE(harness.Press("PopupsPage/TestPager(Clone)/Button"));
    harness.Step(5);
    ASSERT_TRUE(pager->IsMoving());
    const float caught = StripX(pager);
    // The event is raised directly, without a pointer, so the strip is caught but not moved. That
    // makes the release below a still one.
    pager->_dragListener->DragStarted.Invoke();
    EXPECT_FALSE(pager->IsMoving());
    harness.Step(5);
    EXPECT_FLOAT_EQ(StripX(pager), caught) << "the move stopped";
    Log().clear();
    pager->_dragListener->DragEnded.Invoke();
    // The press had already made index 1 the current page, so the release goes on to -300 although
    // the strip was caught on the way there. The step names the same page twice, and no sound is
    // requested.
    EXPECT_EQ(Log(), (std::vector<std::string>{"step 2 from 2"}));
    harness.Step(30);
    EXPECT_FLOAT_EQ(StripX(pager), -300);

    // A real drag to the right goes one page back.
    harness.Drag({187, 333}, {287, 333}, 6);
    // The pointer starts near the middle of the 375 by 667 screen, over the viewport, and travels
    // 100 to the right.
    harness.Step(30);
    EXPECT_EQ(pager->CurrentSlideIndex(), 0);
    EXPECT_FLOAT_EQ(StripX(pager), 0);
}

TEST_F(Pager, ReopeningKeepsItsPagesAndDropsTheOnesNoLongerListed) {
    TestPager* pager = Open({1, 2, 3});
    // A copy of the list, so it still holds the old pointers after the pager has changed its own.
    const std::vector<GameObject*> made = pager->Slides();
    page.Manager->Back();
    harness.Step(30);
    EXPECT_FALSE(pager->IsSettingsValid()) << "settings dropped after the hide";
    Open({1, 2, 3});
    EXPECT_EQ(pager->Slides(), made) << "no new pages";
    page.Manager->Back();
    harness.Step(30);
    // A raw pointer cannot tell whether its object still exists; the handle gives null once page 2
    // is destroyed. After that, made[1] must not be used.
    Engine::Handle<GameObject> second = made[1];
    Open({1, 3, 4});
    EXPECT_FALSE(second.Get()) << "page 2 destroyed";
    ASSERT_EQ(pager->Slides().size(), 3u);
    EXPECT_EQ(pager->Slides()[0], made[0]);
    // Page 3 was at index 2 and moves up to index 1 as the same object, so pages are matched by id
    // and not by position.
    EXPECT_EQ(pager->Slides()[1], made[2]);
    EXPECT_EQ(pager->SlidesCount(), 3);
}

// Four pages need three plain dots and the template has two, so one is added. Opening again must
// not add another, and a shorter list switches the spare dots off: two pages leave one on.
TEST_F(Pager, FourPagesMakeOneMoreDotWhichTheNextOpeningReuses) {
    TestPager* pager = Open({1, 2, 3, 4});
    ASSERT_EQ(pager->_notActiveDots.size(), 3u);
    EXPECT_EQ(ActiveDots(pager), 3);
    const GameObject* made = pager->_notActiveDots[2].Get();
    page.Manager->Back();
    harness.Step(30);
    Open({1, 2, 3, 4});
    ASSERT_EQ(pager->_notActiveDots.size(), 3u);
    EXPECT_EQ(pager->_notActiveDots[2].Get(), made);
    page.Manager->Back();
    harness.Step(30);
    Open({1, 2});
    EXPECT_EQ(ActiveDots(pager), 1);
}

} // namespace
} // namespace Corvane::UiElements
