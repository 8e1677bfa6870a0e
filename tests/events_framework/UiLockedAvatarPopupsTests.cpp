/*
 * Checks the locked, avatar promotion and avatar reward popups, along with the badge, progress
 * ring, curve path, column layouts and background, on objects built by hand, and then runs the
 * gallery program and compares its frames with stored pictures. AvatarViewsTest supplies the
 * engine host and two avatar sub-controllers: one backed by HeldAvatars, which queues requests
 * until Answer is called, and one with no module behind it. PopupTest adds a fake windows manager,
 * recorded analytics and a canvas, and the popup fixtures build on it. A popup passes through
 * Open, Show and Subscribe, then a button press or the escape handler, then usually Unsubscribe
 * and Hide, while the tests read the log, the manager's Calls and the analytics events. Animations
 * move by host.StepFrames in fixed steps, so the time marks do not depend on the clock.
 */
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/bridges/SubControllerAvatars.h"
#include "events/framework/ui/popups/BadgeProgressBar.h"
#include "events/framework/ui/popups/CommonAvatarBadge.h"
#include "events/framework/ui/popups/CommonAvatarPopupScalers.h"
#include "events/framework/ui/popups/CommonAvatarPromotionPopupVc.h"
#include "events/framework/ui/popups/CommonAvatarRewardPopupVc.h"
#include "events/framework/ui/popups/CommonEventsPopupBackgroundController.h"
#include "events/framework/ui/popups/CommonGradualLaunchLockedPopupScaler.h"
#include "events/framework/ui/popups/CommonGradualLaunchLockedPopupVc.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"
#include "events/framework/ui/popups/CurvePathAnimation.h"
#include "fakes/FakeWindowsManager.h"
#include "fakes/RecordingAnalytics.h"
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"
#include "ui/elements/AnimationUtils.h"
#include "ui/elements/UIGradient.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::Core {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector3;

// The tolerance of 0.01 is absolute and applies to each axis, which leaves room for the rounding
// that tweens gather over many small steps. A failure is reported at a line in here, so callers
// that loop over cases add a SCOPED_TRACE to tell which one failed.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.z, expected.z, 0.01f);
}

// An avatars module with special avatars on that answers only when told.
class HeldAvatars final : public Avatars::IAvatarsController {
public:
    bool IsEnabled() const override { return true; }
    void AddBasicAvatarProgress(const std::map<std::uint8_t, std::uint32_t>&) override {}
    bool IsSpecialEnabled() const override { return true; }
    void CacheAvatars(const std::vector<std::uint32_t>&, Avatars::AvatarType) override {}
    void ClaimSpecialAvatar(std::uint32_t, const std::string&) override {}
    // Nothing is answered inside this call, so a test can look at the view while its request is
    // still open. The avatar type is ignored; the id alone is recorded.
    void GetAvatar(std::uint32_t id, Avatars::AvatarType,
                   Avatars::AvatarsSpriteRequestCallback callback) override {
        Asked.push_back(id);
        Pending.push_back(std::move(callback));
    }
    // The pointer itself is kept, so a test can check that the very picture handed out by Answer
    // came back, not merely that something did.
    void ReleaseAvatar(const Avatars::AvatarSpritePtr& sprite) override { Released.push_back(sprite); }
    bool SetUserAvatar(std::uint32_t, Avatars::AvatarType) override { return false; }
    bool TryOpenRewardScreen(const std::string&, bool) override { return false; }

    // Answers the oldest request; success gives a fresh picture.
    Avatars::AvatarSpritePtr Answer(bool success) {
        Avatars::AvatarSpritePtr picture =
            success ? std::make_shared<Corvane::Avatars::AvatarSprite>() : nullptr;
        // The callback is taken out of the list before it runs, so a view that asks again from
        // inside its callback adds to a list that is not being worked on. There must be a request
        // waiting: front() on an empty vector is undefined, which is why a test shows a view
        // before each Answer.
        auto callback = std::move(Pending.front());
        Pending.erase(Pending.begin());
        callback(success, picture);
        return picture;
    }

    // Asked keeps the id of each request for the whole test, while Pending shrinks with each
    // Answer. Tests that reopen a popup without answering clear Pending themselves, or the next
    // Answer would go to the older request.
    std::vector<std::uint32_t> Asked;
    std::vector<Avatars::AvatarsSpriteRequestCallback> Pending;
    std::vector<Avatars::AvatarSpritePtr> Released;
};

// The order of the members matters. Members are destroyed in reverse, so the sub-controllers go
// before held, which answering points at, and host goes last.
class AvatarViewsTest : public ::testing::Test {
protected:
    AvatarViewsTest() {
        answering.Initialize(&held, nullptr);
        // With no avatars module behind it, silent leaves a view without an answer for good. Tests
        // use it when the picture is of no interest, or when the waiting look itself is being
        // checked.
        silent.Initialize(nullptr, nullptr);
    }
    GameObject* Child(GameObject* parent, const char* name) {
        return GameObject::Create(name, parent->transform());
    }
    // A root canvas as big as the screen: the views' own canvases nest in it.
    GameObject* Screen() {
        auto* screen = GameObject::Create("Screen");
        screen->AddComponent<Engine::Canvas>();
        return screen;
    }

    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(400, 700, 160)};
    HeldAvatars held;
    SubControllerAvatars answering, silent;
};

// --- the curve path ---------------------------------------------------------

TEST(CurvePathAnimationPoints, TheHandlesAreSharesOfTheWayFromStartToEnd) {
    // Each handle is measured from its own end: the first is start + way * factorStart, the second
    // is finish - way * factorFinish, per axis. In the second case the way is (-40, 40), so the
    // first handle is (10 - 10, 20 + 20) = (0, 40) and the second is (-30 + 20, 60 - 10) = (-10,
    // 50). Depth is not shared out: z stays 3 near the start and 7 near the finish.
    struct Case {
        const char* name;
        Vector3 start, finish;
        Engine::Vector2 factorStart, factorFinish;
        Vector3 nearStart, nearEnd;
    };
    for (const Case& c :
         {Case{"factor 0.5", {0, 0, 0}, {100, 200, 0}, {0, 0.5f}, {0.5f, 0}, {0, 100, 0}, {50, 200, 0}},
          Case{"keeps each end's depth",
               {10, 20, 3},
               {-30, 60, 7},
               {0.25f, 0.5f},
               {0.5f, 0.25f},
               {0, 40, 3},
               {-10, 50, 7}}}) {
        SCOPED_TRACE(c.name);
        const auto points = CurvePathAnimation::GetPoints(c.start, c.finish, c.factorStart, c.factorFinish);
        // The finish comes first in the result, ahead of the two handles, and the start is not
        // among the three points checked. A caller that expects them in travelling order would
        // bend the path the wrong way.
        ExpectNear(points[0], c.finish);
        ExpectNear(points[1], c.nearStart);
        ExpectNear(points[2], c.nearEnd);
    }
}

TEST_F(AvatarViewsTest, ThePathTweensEndOnTheirPointInWorldOrLocalSpace) {
    auto* parent = GameObject::Create("Parent");
    // The parent stands away from the origin so that world and local space differ. Both tweens get
    // the same numbers, and the world one must allow for the parent's offset of (50, 50) while the
    // local one must ignore it.
    parent->transform()->SetPosition({50, 50, 0});
    auto* world = Child(parent, "World")->transform();
    auto* local = Child(parent, "Local")->transform();
    const auto linear = UiElements::AnimationUtils::CreateCurve(0.0001f, 0.0001f, 0.99999f, 0.99999f);
    CurvePathAnimation::GetPathTween(world, {100, 200, 0}, 0.5f, linear, 0.5f);
    CurvePathAnimation::GetLocalPathTween(local, {100, 200, 0}, 0.5f, linear, 0.5f);
    // A frame of zero length goes first, and the 25 frames after it add up to 0.25 s, half of the
    // tweens' 0.5 s. On the straight line to (100, 200) y is twice x, so a y above 2.1 times x
    // means the path is bent.
    host.StepFrames(1, 0);
    host.StepFrames(25, 0.01f);
    // Half way along a curve that leaves upwards, neither is on the straight line.
    EXPECT_GT(local->localPosition().y, 2.1f * local->localPosition().x);
    // This brings the time to 0.55 s, past the end of the tweens, so the checks below also show
    // that they stop on the target and do not run beyond it.
    host.StepFrames(30, 0.01f);
    ExpectNear(world->position(), {100, 200, 0});
    ExpectNear(local->localPosition(), {100, 200, 0});
}

// --- the progress ring ------------------------------------------------------

struct Ring {
    // Builds a ring from bare images. The fill type, origin and direction are set before
    // Initialize, so the ring finds them in place when it works out its starting angle.
    explicit Ring(GameObject* root, int origin, bool clockwise) {
        ring = root->AddComponent<BadgeProgressBar>();
        auto image = [&](const char* name) {
            return GameObject::Create(name, root->transform())->AddComponent<Engine::Image>();
        };
        ring->_background = image("Background");
        ring->_loadingBar = image("Bar");
        ring->_dotStatic = image("Start");
        ring->_dotDynamic = image("End");
        ring->_loadingBar->SetType(Engine::Image::Type::Filled);
        ring->_loadingBar->SetFillOrigin(origin);
        ring->_loadingBar->SetFillClockwise(clockwise);
        ring->Initialize();
    }
    // Brings the angle into the range from 0 to 360 so it can be compared with an expected value:
    // -90 becomes 630 and then 270. Adding 720 first matters because fmod keeps the sign of its
    // first argument.
    float DotAngle() const {
        const float z = ring->_dotDynamic->transform()->localEulerAngles().z;
        return std::fmod(z + 720.0f, 360.0f);
    }
    BadgeProgressBar* ring;
};

// Values close to full are held at 0.975, so 0.99 shows as 0.975 while 0.97 passes unchanged. A
// value within a hair of full, such as 0.99995, counts as full and is not held back. At the other
// end 0.00005 counts as zero for the dots, though the bar still gets the exact value.
TEST_F(AvatarViewsTest, TheRingHoldsAnAlmostFullValueShortAndHidesItsDotsAtZero) {
    struct Case {
        float value, shown;
        bool dots;
    };
    // One ring takes all the values in turn, so each call must replace what the one before it
    // left, and dots that were on must go off again at 0.
    Ring r(GameObject::Create("Ring"), 0, true);
    for (const Case& c : {Case{0.99f, 0.975f, true}, Case{0.97f, 0.97f, true}, Case{1, 1, true},
                          Case{0.99995f, 0.99995f, true}, Case{0.5f, 0.5f, true}, Case{0, 0, false},
                          Case{0.00005f, 0.00005f, false}}) {
        SCOPED_TRACE(c.value);
        r.ring->SetProgress(c.value);
        EXPECT_FLOAT_EQ(r.ring->ShownProgress(), c.shown);
        EXPECT_FLOAT_EQ(r.ring->_loadingBar->fillAmount(), c.shown);
        EXPECT_EQ(r.ring->_dotStatic->enabled(), c.dots);
        EXPECT_EQ(r.ring->_dotDynamic->enabled(), c.dots);
    }
}

// A clockwise ring subtracts the share of the turn and a counter-clockwise one adds it. From a
// start of 180, a quarter gives 180 - 90 = 90 clockwise and 180 + 90 = 270 the other way. GetAngle
// does not wrap its result: origin 3 starts at 450 and reaches 540.
TEST_F(AvatarViewsTest, TheRingStartsAtItsFillOriginAndTurnsItsDotWithItsDirection) {
    struct Case {
        int origin;
        bool clockwise;
        float start, dotAtQuarter;
    };
    for (const Case& c : {Case{2, true, 360, 270}, Case{0, true, 180, 90}, Case{0, false, 180, 270},
                          Case{3, false, 450, 540}}) {
        SCOPED_TRACE(testing::Message()
                     << "origin " << c.origin << (c.clockwise ? " clockwise" : " counter-clockwise"));
        Ring r(GameObject::Create("Ring"), c.origin, c.clockwise);
        EXPECT_FLOAT_EQ(r.ring->StartAngle(), c.start);
        EXPECT_FLOAT_EQ(r.ring->GetAngle(0.25f), c.dotAtQuarter);
        r.ring->SetProgress(0.25f);
        // The transform may report the same direction as a different number, so both sides are
        // wrapped first: 540 is compared as 180.
        EXPECT_NEAR(r.DotAngle(), std::fmod(c.dotAtQuarter, 360.0f), 0.01f);
    }
}

// --- the badge --------------------------------------------------------------

struct Badge {
    // Wires a badge by hand with the parts its loading, entrance and click use. The root carries
    // its own canvas, since the entrance raises the badge by changing that canvas's sorting order.
    Badge(GameObject* parent) {
        root = GameObject::Create("Badge", parent->transform());
        root->AddComponent<Engine::Canvas>();
        badge = root->AddComponent<CommonAvatarBadge>();
        badge->_canvas = root->GetComponent<Engine::Canvas>();
        badge->_animationRootRt = root->rectTransform();
        root->rectTransform()->SetSizeDelta({80, 80});
        // This is the resting place that the entrance must come back to: the slide starts at x 80
        // and has to end at -40.
        root->rectTransform()->SetAnchoredPosition({-40, -60});
        auto* avatar = GameObject::Create("Avatar", root->transform());
        badge->_avatarRootRt = avatar->rectTransform();
        badge->_avatarGo = avatar;
        badge->_avatarImage = avatar->AddComponent<Engine::Image>();
        badge->_avatarCg = avatar->AddComponent<Engine::CanvasGroup>();
        badge->_noInternet = GameObject::Create("NoInternet", root->transform());
        badge->_button = root->AddComponent<Engine::Button>();
        badge->_shineRt = GameObject::Create("Shine", root->transform())->rectTransform();
    }
    GameObject* root;
    CommonAvatarBadge* badge;
};

TEST_F(AvatarViewsTest, ABadgeKeepsItsNoConnectionLookUntilAnAnswerThatMayNeverCome) {
    Badge silentBadge(Screen());
    silentBadge.badge->Init(&silent);
    silentBadge.badge->Show(7, 0.5f);
    // Half a second of frames passes with no answer, which shows that the badge does not give up
    // waiting and switch its look on its own.
    host.StepFrames(5, 0.1f);
    EXPECT_TRUE(silentBadge.badge->_noInternet->activeSelf());
    EXPECT_FALSE(silentBadge.badge->_avatarGo->activeSelf());

    Badge b(Screen());
    b.badge->Init(&answering);
    b.badge->Show(7, 0.5f);
    ASSERT_EQ(held.Asked, std::vector<std::uint32_t>{7});
    held.Answer(false);
    EXPECT_TRUE(b.badge->_noInternet->activeSelf()) << "a failure changes nothing";
    // The failed answer used up the first request, so the badge is shown again to make a second
    // one for Answer to take.
    b.badge->Show(7, 0.5f);
    const auto picture = held.Answer(true);
    EXPECT_FALSE(b.badge->_noInternet->activeSelf());
    EXPECT_TRUE(b.badge->_avatarGo->activeSelf());
    // Finalizing is what gives the picture back to the module. Until then the badge holds on to
    // it, and afterwards HasAvatar must be false.
    b.badge->DoFinalize();
    EXPECT_EQ(held.Released, std::vector<Avatars::AvatarSpritePtr>{picture});
    EXPECT_FALSE(b.badge->HasAvatar());
}

TEST_F(AvatarViewsTest, AnAnswerForADestroyedViewIsGivenBackUnseen) {
    Badge b(Screen());
    b.badge->Init(&answering);
    b.badge->Show(3, 0);
    // The badge is destroyed while its request is still open, so the answer arrives for a view
    // that is gone. b.badge is dangling from here on, and the test therefore reads held and
    // nothing from the badge.
    Engine::Object::DestroyImmediate(b.root);
    const auto picture = held.Answer(true);
    EXPECT_EQ(held.Released, std::vector<Avatars::AvatarSpritePtr>{picture});
}

TEST_F(AvatarViewsTest, TheBadgeEntranceSlidesInDrawsAboveAndEndsInPlace) {
    Badge b(Screen());
    b.badge->Init(&silent);
    b.badge->Show(3, 0.2f);
    // The starting pose is checked before any frame is stepped. It has to be set within this call,
    // or the badge would be drawn for one frame in its final place before jumping out to slide in.
    b.badge->DoPromoAnimation(11);
    EXPECT_TRUE(b.badge->_canvas->overrideSorting());
    EXPECT_EQ(b.badge->_canvas->sortingOrder(), 11);
    EXPECT_FLOAT_EQ(b.root->rectTransform()->anchoredPosition().x, 80);
    EXPECT_FLOAT_EQ(b.badge->_avatarCg->alpha(), 0);
    EXPECT_FLOAT_EQ(b.badge->_avatarRootRt->localScale().x, 0);
    host.StepFrames(1, 0);
    host.StepFrames(90, 0.01f); // 0.9 s: the avatar is up and opaque
    EXPECT_FLOAT_EQ(b.badge->_avatarCg->alpha(), 1);
    EXPECT_NEAR(b.root->rectTransform()->anchoredPosition().x, -40, 0.01f);
    EXPECT_TRUE(b.badge->_canvas->overrideSorting());
    // 2.2 s have passed by the end of this step. The raised sorting is still on at 0.9 s, although
    // the slide and the fade are done by then, and must be off again once the rest has finished.
    host.StepFrames(130, 0.01f);
    EXPECT_FALSE(b.badge->_canvas->overrideSorting());
    EXPECT_NEAR(b.badge->_shineRt->anchoredPosition().x, 20, 0.01f);
    EXPECT_NEAR(b.badge->_avatarRootRt->localScale().x, 1, 0.001f);
}

TEST_F(AvatarViewsTest, TheBadgeClickGrowsCallsBackAtTheTopAndReturns) {
    Badge b(Screen());
    b.badge->Init(&silent);
    int clicks = 0, tops = 0;
    b.badge->Subscribe([&] { ++clicks; });
    b.badge->_button->onClick().Invoke();
    // A click after this must not reach the callback, so the count stays at 1 after two presses.
    b.badge->Unsubscribe();
    b.badge->_button->onClick().Invoke();
    EXPECT_EQ(clicks, 1);
    // The scale is checked inside the callback because the peak of 1.2 can be seen at that moment
    // alone; after 0.4 s the badge is back at 1. The count in tops proves that the callback ran,
    // as its check would otherwise be skipped unnoticed.
    b.badge->DoAnimateClick([&] {
        ++tops;
        EXPECT_NEAR(b.root->transform()->localScale().x, 1.2f, 0.001f);
    });
    host.StepFrames(1, 0);
    host.StepFrames(40, 0.01f);
    EXPECT_EQ(tops, 1);
    EXPECT_NEAR(b.root->transform()->localScale().x, 1, 0.001f);
}

// --- the popups -------------------------------------------------------------

// Shared by the popup fixtures: a windows manager, analytics and a canvas.
class PopupTest : public AvatarViewsTest {
protected:
    PopupTest() {
        manager = GameObject::Create("Windows")->AddComponent<Fakes::FakeWindowsManager>();
        canvas = Screen();
    }
    // Anchors and pivot sit at the top centre, so a block's anchored y is minus the distance from
    // its parent's top to its own top. That is why the layout tests turn the sign: y -100 means
    // 100 down.
    RectTransform* Block(GameObject* parent, const char* name, float width = 200, float height = 10) {
        auto* rt = Child(parent, name)->rectTransform();
        rt->SetAnchorMin({0.5f, 1});
        rt->SetAnchorMax({0.5f, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({width, height});
        return rt;
    }
    // Opens a popup in the order the tests rely on: settings first, then the window, then its
    // input. The usual way back is Unsubscribe followed by Hide.
    template <typename Popup> void Show(Popup* popup, const auto& settings) {
        popup->Open(settings);
        popup->Show(false);
        popup->Subscribe();
    }
    // Gives one entry per event of that name, in the order recorded. An event without the
    // parameter yields a question mark, so it fails the comparison where leaving it out would hide
    // it.
    std::vector<std::string> Sent(const char* event, const char* param) const {
        std::vector<std::string> values;
        for (const auto& e : analytics->EventsNamed(event))
            values.push_back(e.Param(param).value_or("?"));
        return values;
    }
    Analytics::AnalyticsEventMeta meta{"ev_42", 42, "sample", "1.0.0"};
    Fakes::FakeWindowsManager* manager;
    Fakes::ScopedRecordingAnalytics analytics;
    GameObject* canvas;
    std::vector<std::string> log;
};

// Height is named in the copy description so that a copy of the template keeps the value a test
// has set. Left out, the copy would start at 0 and the content would take no room.
class SampleLockedContent final : public CommonGradualLaunchLockedPopupContent {
public:
    static void DescribeCopy(Engine::CopyDescription<SampleLockedContent>& d) {
        d.Base<CommonPopupContentBase>().Field(&SampleLockedContent::Height);
    }
    float Height = 0;
    float ShowAndGetHeight() override { return Height; }
};

TEST_F(PopupTest, TheLockedColumnPutsThePadlockUnderTheContentAndSizesTheBarBlock) {
    auto* body = GameObject::Create("Body");
    auto* scaler = body->AddComponent<CommonGradualLaunchLockedPopupScaler>();
    scaler->_popupRt = body->rectTransform();
    scaler->_titleRt = Block(body, "Title");
    scaler->_contentRt = Block(body, "Content");
    scaler->_lockerRt = Block(body, "Padlock", 40, 40);
    scaler->_textRt = Block(body, "Text");
    scaler->_sliderBlockRt = Block(body, "SliderBlock", 100, 30);
    scaler->_sliderRt = Block(scaler->_sliderBlockRt->gameObject(), "Slider", 80, 12);
    scaler->_sliderTextRt = Block(scaler->_sliderBlockRt->gameObject(), "Caption", 10, 20);
    scaler->ConfigureSlider(120);
    EXPECT_FLOAT_EQ(scaler->_sliderBlockRt->rect().width, 226);
    EXPECT_FLOAT_EQ(scaler->_sliderTextRt->rect().width, 120);
    // The arguments are the title, content and text heights. The content is at the top with the
    // padlock directly below it at 100, so the title starts at 100 + 40 + 16 = 156 and the text at
    // 156 + 30 + 16 = 202. The body then ends at 202 + 40 + 8 + 30 + 106 = 386, where 30 is the
    // height of the bar block.
    scaler->ConfigureHeight(30, 100, 40);
    EXPECT_FLOAT_EQ(-scaler->_lockerRt->anchoredPosition().y, 100);
    EXPECT_FLOAT_EQ(-scaler->_titleRt->anchoredPosition().y, 156); // 40 + 16 + 100
    EXPECT_FLOAT_EQ(-scaler->_textRt->anchoredPosition().y, 202);  // + 16 + 30
    EXPECT_FLOAT_EQ(scaler->_contentRt->rect().height, 100);
    EXPECT_FLOAT_EQ(body->rectTransform()->rect().height, 202 + 40 + 8 + 30 + 106);
}

// The popup is assembled with no scaler, so these tests cover its behaviour and not its layout.
class LockedPopupTest : public PopupTest {
protected:
    LockedPopupTest() {
        auto* window = Child(canvas, "Locked");
        popup = window->AddComponent<CommonGradualLaunchLockedPopupVc>();
        auto* body = Child(window, "Body");
        popup->_contentHolder = Block(body, "Content");
        popup->_title.Text = Block(body, "Title")->gameObject()->AddComponent<Engine::TextComponent>();
        popup->_buttonOk = Child(body, "Ok")->AddComponent<Engine::Button>();
        popup->_sliderFillArea = Child(body, "FillArea");
        popup->_sliderFill = Child(popup->_sliderFillArea.Get(), "Fill")->AddComponent<Engine::Image>();
        popup->_sliderFill->SetType(Engine::Image::Type::Filled);
        popup->_sliderFill->SetFillMethod(Engine::Image::FillMethod::Horizontal);
        // The template lives outside the window, which lets a test tell it from the content the
        // popup puts under its holder.
        contentTemplate = GameObject::Create("ContentTemplate")->AddComponent<SampleLockedContent>();
        contentTemplate->Height = 100;
        popup->Init(manager, nullptr, nullptr);
    }
    CommonGradualLaunchLockedPopupSettings Settings(float slider) {
        CommonGradualLaunchLockedPopupSettings s;
        s.AnalyticsEventMeta = meta;
        // 300 does not fit into eight bits: an id narrowed on its way to analytics would arrive as
        // 44.
        s.Segment = 300;
        s.SliderValue = slider;
        s.LocalizedTitle = "Soon";
        s.PopupContentTemplate = contentTemplate;
        s.OnOpen = [this] { log.push_back("opened"); };
        s.OnOkPressed = [this] { log.push_back("ok action"); };
        s.SoundClick = [this] { log.push_back("click"); };
        s.OnClosed = [this] { log.push_back("closed"); };
        return s;
    }
    CommonGradualLaunchLockedPopupVc* popup;
    SampleLockedContent* contentTemplate;
};

TEST_F(LockedPopupTest, TheBarFillsToItsValueAndShowsNoFillAtZero) {
    for (float value : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(value);
        Show(popup, Settings(value));
        // The same popup is reopened with a growing value, so the fill area hidden at 0 must also
        // be switched on again at 0.5.
        EXPECT_EQ(popup->_sliderFillArea->activeSelf(), value != 0);
        EXPECT_FLOAT_EQ(popup->_sliderFill->fillAmount(), value);
        popup->Unsubscribe();
        popup->Hide(false, false);
    }
}

TEST_F(LockedPopupTest, OkAndTheBackKeySendOkCallTheActionAndGoBack) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "ok");
        analytics->Clear();
        log.clear();
        manager->Calls.clear();
        Show(popup, Settings(0.5f));
        EXPECT_EQ(Sent("lo_screen", "type"), std::vector<std::string>{"g_locked_popup"});
        EXPECT_EQ(popup->ScreenId(), "g_locked_popup");
        if (backKey)
            manager->OnEscape()();
        else
            popup->_buttonOk->onClick().Invoke();
        EXPECT_EQ(Sent("lo_screen_action", "action"), std::vector<std::string>{"ok"});
        EXPECT_EQ(Sent("lo_screen_action", "segment_id"), std::vector<std::string>{"300"});
        EXPECT_EQ(manager->Calls, std::vector<std::string>{"Back"});
        popup->Unsubscribe();
        popup->Hide(false, false);
        // The log is compared after the close, which fixes the whole order: the click sound comes
        // before the action, and closed comes last. The press itself asks the manager for Back and
        // does not hide the window.
        EXPECT_EQ(log, (std::vector<std::string>{"opened", "click", "ok action", "closed"}));
        // The back key handler must be gone after the close, or a later key press would run the
        // action of a popup that is no longer shown.
        EXPECT_FALSE(manager->OnEscape());
    }
}

TEST_F(LockedPopupTest, OpenedAgainItShowsOneContent) {
    for (int opening = 0; opening < 2; ++opening) {
        Show(popup, Settings(0.5f));
        popup->Unsubscribe();
        popup->Hide(false, false);
    }
    // The first opening's content may be removed at the end of a frame, so one frame of zero
    // length passes before the children are counted.
    host.StepFrames(1, 0);
    EXPECT_EQ(popup->_contentHolder->childCount(), 1);
    EXPECT_EQ(popup->Content()->transform()->parent(), popup->_contentHolder.Get());
}

TEST_F(LockedPopupTest, AMissingContentTemplateGivesAnEmptyContentBlock) {
    auto s = Settings(0.5f);
    s.PopupContentTemplate = nullptr;
    Show(popup, s);
    EXPECT_EQ(popup->Content(), nullptr);
    // The 10 is the default height that Block gave the holder.
    EXPECT_FLOAT_EQ(popup->_contentHolder->rect().height, 10) << "no scaler: the holder keeps its size";
}

TEST_F(PopupTest, EachOpeningRepaintsTheBackgroundInsteadOfAddingLayers) {
    auto* root = GameObject::Create("Background");
    auto* painter = root->AddComponent<CommonEventsPopupBackgroundController>();
    painter->RootRt = root->rectTransform();
    auto settings = std::make_shared<CommonBackgroundSettings>();
    const auto texture = Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false);
    // All three shapes share one sprite, because the test counts layers and does not look at what
    // they draw.
    settings->FullCircle = settings->HalfCircle = settings->PixelSprite =
        Engine::Sprite::Create(texture, {0, 0, 4, 4});
    struct Case {
        std::vector<GradientPoint> points;
        std::size_t images, gradients;
        int segments;
    };
    // One painter goes through the four cases in turn. Two points need one image with one
    // gradient, and repeating them must add nothing. Three points are painted by two child
    // segments, one for each pair of neighbours, and the image on the root must go. A single point
    // is a plain image with no gradient. No frame is stepped in between, so old layers must be
    // gone by the time Initialize returns.
    for (const Case& c : {Case{{{"a", 0}, {"b", 1}}, 1, 1, 0}, Case{{{"a", 0}, {"b", 1}}, 1, 1, 0},
                          Case{{{"a", 0}, {"b", 0.5f}, {"c", 1}}, 0, 0, 2}, Case{{{"a", 0}}, 1, 0, 0}}) {
        SCOPED_TRACE(c.points.size());
        settings->Points = c.points;
        painter->Initialize(settings, nullptr);
        EXPECT_EQ(root->GetComponents<Engine::Image>().size(), c.images);
        EXPECT_EQ(root->GetComponents<UiElements::UIGradient>().size(), c.gradients);
        EXPECT_EQ(root->transform()->childCount(), c.segments);
    }
}

// The promotion popup with its flight parts: a body with its group, the
// avatar block with its own canvas, and a badge on the event's screen.
class PromotionPopupTest : public PopupTest {
protected:
    // The badge can be built in the initializer list because canvas is set by the base class
    // constructor, which runs before the members of this class are made.
    PromotionPopupTest() : badge(canvas) {
        badge.badge->Init(&silent);
        auto* window = Child(canvas, "Promotion");
        popup = window->AddComponent<CommonAvatarPromotionPopupVc>();
        popup->SetAvatars(&silent);
        auto* body = Child(window, "Body");
        popup->_popupRt = body->rectTransform();
        popup->_popupCg = body->AddComponent<Engine::CanvasGroup>();
        popup->_button = Child(body, "Button")->AddComponent<Engine::Button>();
        auto* block = Child(body, "AvatarBlock");
        // The block rests away from the origin, so a reopened popup that merely reset its position
        // to zero would be noticed.
        block->rectTransform()->SetAnchoredPosition({0, 100});
        block->AddComponent<Engine::Canvas>();
        popup->_avatarAnimationTransform = block->rectTransform();
        popup->_avatarAnimationCanvas = block->GetComponent<Engine::Canvas>();
        popup->_lockCg = Child(block, "Lock")->AddComponent<Engine::CanvasGroup>();
        popup->_avatarBackground = Child(block, "Background")->AddComponent<Engine::Image>();
        popup->_overlayImg = Child(window, "Overlay")->AddComponent<Engine::Image>();
        popup->_avatarGo = Child(block, "Avatar");
        popup->_avatarImage = popup->_avatarGo->AddComponent<Engine::Image>();
        popup->_noInternet = Child(block, "NoInternet");
        popup->_spinner = Child(block, "Spinner");
        popup->_defaultAvatar = Child(block, "Default");
        popup->Init(manager, nullptr, nullptr);
    }
    // The badge is passed in both modes, so WithBadgeAnimation alone decides whether the avatar
    // flies.
    CommonAvatarPromotionPopupSettings Settings(bool fly) {
        CommonAvatarPromotionPopupSettings s;
        s.AnalyticsEventMeta = meta;
        s.AvatarId = 5;
        s.Segment = 300;
        s.WithBadgeAnimation = fly;
        s.AvatarBadge = badge.badge;
        s.OnButtonClick = [this] { log.push_back("button action"); };
        s.SoundClick = [this] { log.push_back("click"); };
        return s;
    }
    // Rounds the number of frames and does not cut it, so a float product just below a whole
    // number does not lose a frame: 0.48 s is 48 frames of 0.01 s.
    void Step(float seconds) { host.StepFrames(static_cast<int>(std::lround(seconds * 100)), 0.01f); }
    float BodyScale() const { return popup->_popupRt->localScale().x; }

    Badge badge;
    CommonAvatarPromotionPopupVc* popup;
};

TEST_F(PromotionPopupTest, WithoutTheFlightContinueCallsTheActionAndGoesBackAtOnce) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "button");
        analytics->Clear();
        log.clear();
        manager->Calls.clear();
        Show(popup, Settings(false));
        EXPECT_EQ(Sent("lo_screen", "type"), std::vector<std::string>{"lo_avatar_prom"});
        EXPECT_EQ(popup->ScreenId(), "events_avatar_promo");
        if (backKey)
            manager->OnEscape()();
        else
            popup->_button->onClick().Invoke();
        EXPECT_EQ(Sent("lo_screen_action", "action"), std::vector<std::string>{"continue"});
        EXPECT_EQ(Sent("lo_screen_action", "segment_id"), std::vector<std::string>{"300"})
            << "32-bit segments";
        EXPECT_EQ(log, (std::vector<std::string>{"click", "button action"}));
        // No frame has been stepped since the press, so the action and the Back call must both
        // happen within it.
        EXPECT_EQ(manager->Calls, std::vector<std::string>{"Back"});
        EXPECT_FALSE(popup->IsFlying());
        popup->Unsubscribe();
        popup->Hide(false, false);
    }
}

TEST_F(PromotionPopupTest, TheFlightTakesNoInputPassesItsMarksAndThenClosesThePopup) {
    auto s = Settings(true);
    s.IsOverrideSorting = true;
    s.SortingIndex = 10;
    Show(popup, s);
    // The landing place is read before the flight starts, so the end of the flight is compared
    // with where the badge stood then.
    const Vector3 target = badge.badge->AvatarRootRt()->position();
    popup->_button->onClick().Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"click", "button action"}));
    EXPECT_FALSE(manager->OnEscape()) << "no input during the flight";
    // The second press falls within the flight. It must send no further event and call no action,
    // and the manager hears nothing until the flight is over.
    popup->_button->onClick().Invoke();
    EXPECT_EQ(Sent("lo_screen_action", "action").size(), 1u);
    EXPECT_TRUE(manager->Calls.empty());
    EXPECT_EQ(popup->_avatarAnimationTransform->parent(), popup->transform())
        << "the block flies above the body";

    // The steps below add up, and the trailing notes give the time reached. The checks sit just
    // before or after each mark: the body starts to shrink after 0.1 s, the padlock fades between
    // 0.13 and 0.17 s, and the overlay holds until 0.79 s. A change to one step moves all the
    // later marks.
    host.StepFrames(1, 0);
    Step(0.09f);
    EXPECT_FLOAT_EQ(BodyScale(), 1) << "before 0.1 s nothing moves";
    Step(0.04f); // 0.13 s
    EXPECT_LT(BodyScale(), 1);
    EXPECT_FLOAT_EQ(popup->_lockCg->alpha(), 1);
    Step(0.04f); // 0.17 s
    EXPECT_LT(popup->_lockCg->alpha(), 1);
    EXPECT_FALSE(popup->_avatarAnimationCanvas->overrideSorting());
    Step(0.14f); // 0.31 s
    EXPECT_TRUE(popup->_avatarAnimationCanvas->overrideSorting());
    // With a sorting index of 10 the badge is drawn at 11 and the flying avatar at 12, so the
    // avatar passes above the badge it lands on.
    EXPECT_EQ(popup->_avatarAnimationCanvas->sortingOrder(), 12);
    EXPECT_EQ(badge.badge->_canvas->sortingOrder(), 11);
    EXPECT_FLOAT_EQ(popup->_popupCg->alpha(), 0);
    Step(0.48f); // 0.79 s
    EXPECT_FLOAT_EQ(popup->_overlayImg->color().a, 1);
    EXPECT_NEAR(popup->_avatarAnimationTransform->localScale().x, 0.175f, 0.001f);
    Step(0.03f); // 0.82 s
    EXPECT_LT(popup->_overlayImg->color().a, 1);
    ExpectNear(popup->_avatarAnimationTransform->position(), target);
    Step(0.36f); // 1.18 s
    // The close falls between 1.18 and 1.22 s. It names the popup to close, where the path without
    // the flight asks for Back.
    EXPECT_TRUE(manager->Calls.empty());
    Step(0.04f); // 1.22 s
    EXPECT_EQ(manager->Calls, std::vector<std::string>{"Close CommonAvatarPromotionPopupVc"});
    EXPECT_FALSE(popup->_avatarAnimationCanvas->overrideSorting());
}

// The settings leave the sorting override unset, and the flight then uses 1000 for the badge and
// 1001 for the avatar, keeping the same order between the two.
TEST_F(PromotionPopupTest, WithoutItsOwnSortingTheFlightDrawsAtTheDefaultOrder) {
    Show(popup, Settings(true));
    popup->_button->onClick().Invoke();
    host.StepFrames(1, 0);
    Step(0.31f);
    EXPECT_EQ(badge.badge->_canvas->sortingOrder(), 1000);
    EXPECT_EQ(popup->_avatarAnimationCanvas->sortingOrder(), 1001);
}

TEST_F(PromotionPopupTest, OpenedAgainAfterAFlightItShowsTheAvatarInItsPlace) {
    // The parent and the local position are noted before the first flight, because the flight
    // moves the block out of the body and shrinks it.
    auto* home = popup->_avatarAnimationTransform->parent();
    const Vector3 position = popup->_avatarAnimationTransform->localPosition();
    Show(popup, Settings(true));
    popup->_button->onClick().Invoke();
    host.StepFrames(1, 0);
    Step(1.3f);
    ASSERT_EQ(manager->Calls, std::vector<std::string>{"Close CommonAvatarPromotionPopupVc"});
    popup->Hide(false, false);
    // The second opening must undo each thing the flight changed: the parent, the position, the
    // two scales, and the fades of the body, the padlock, the overlay and the avatar's background.
    // A value missed here would leave part of the popup invisible or out of place.
    Show(popup, Settings(true));
    EXPECT_EQ(popup->_avatarAnimationTransform->parent(), home);
    ExpectNear(popup->_avatarAnimationTransform->localPosition(), position);
    EXPECT_FLOAT_EQ(popup->_avatarAnimationTransform->localScale().x, 1);
    EXPECT_FLOAT_EQ(BodyScale(), 1);
    EXPECT_FLOAT_EQ(popup->_popupCg->alpha(), 1);
    EXPECT_FLOAT_EQ(popup->_lockCg->alpha(), 1);
    EXPECT_FLOAT_EQ(popup->_overlayImg->color().a, 1);
    EXPECT_FLOAT_EQ(popup->_avatarBackground->color().a, 1);
}

TEST_F(PromotionPopupTest, DestroyingThePopupKillsTheFlight) {
    Show(popup, Settings(true));
    popup->_button->onClick().Invoke();
    host.StepFrames(1, 0);
    // The popup is destroyed 0.2 s into the flight. The next 1.2 s run past the moment when the
    // flight would have closed it, so an empty call list shows that the tween no longer runs.
    Step(0.2f);
    Engine::Object::DestroyImmediate(popup->gameObject());
    Step(1.2f);
    EXPECT_TRUE(manager->Calls.empty());
}

TEST_F(PromotionPopupTest, TheAvatarLoadsFailsToTheDefaultPictureOrStaysLoading) {
    struct Case {
        const char* name;
        std::optional<bool> answer; // none: never answers
        bool spinner, noInternet, avatar, defaultPicture;
    };
    // While waiting, the spinner turns over the no-connection look. A failure stops the spinner
    // and adds the default picture but keeps that look, and a success leaves the avatar alone on
    // show.
    for (const Case& c : {Case{"no answer", std::nullopt, true, true, false, false},
                          Case{"failure", false, false, true, false, true},
                          Case{"success", true, false, false, true, false}}) {
        SCOPED_TRACE(c.name);
        held.Released.clear();
        // Replaces the silent controller from the fixture, so the request lands in held and can be
        // answered per case.
        popup->SetAvatars(&answering);
        Show(popup, Settings(false));
        ASSERT_EQ(held.Pending.size(), 1u);
        Avatars::AvatarSpritePtr picture;
        // This asks whether there is an answer at all, not whether it is a success: the failure
        // case holds false and must still be answered.
        if (c.answer)
            picture = held.Answer(*c.answer);
        host.StepFrames(3, 0.1f);
        EXPECT_EQ(popup->_spinner->activeSelf(), c.spinner);
        EXPECT_EQ(popup->_noInternet->activeSelf(), c.noInternet);
        EXPECT_EQ(popup->_avatarGo->activeSelf(), c.avatar);
        EXPECT_EQ(popup->_defaultAvatar->activeSelf(), c.defaultPicture);
        popup->Unsubscribe();
        popup->Hide(false, false);
        EXPECT_EQ(held.Released.size(), picture ? 1u : 0u) << "a kept picture is given back at the close";
        // The case without an answer leaves its request behind. Unless it is dropped, the next
        // opening would find two waiting and Answer would serve the old one.
        held.Pending.clear();
    }
}

// The popup gets the answering controller from the start, so each Show leaves a request in held
// that the test must answer or clear.
class RewardPopupTest : public PopupTest {
protected:
    RewardPopupTest() {
        auto* window = Child(canvas, "Reward");
        popup = window->AddComponent<CommonAvatarRewardPopupVc>();
        popup->SetAvatars(&answering);
        auto* body = Child(window, "Body");
        popup->_buttonApply = Child(body, "Apply")->AddComponent<Engine::Button>();
        popup->_buttonLater = Child(body, "Later")->AddComponent<Engine::Button>();
        popup->_avatarGo = Child(body, "Avatar");
        popup->_avatarImage = popup->_avatarGo->AddComponent<Engine::Image>();
        popup->_noInternet = Child(body, "NoInternet");
        popup->_loaderGo = Child(body, "Loader");
        popup->_defaultAvatarGo = Child(body, "Default");
        popup->Init(manager, nullptr, nullptr);
    }
    CommonAvatarRewardPopupSettings Settings() {
        CommonAvatarRewardPopupSettings s;
        s.AnalyticsEventMeta = meta;
        s.AvatarId = 9;
        s.OnApply = [this] { log.push_back("apply action"); };
        s.OnLater = [this] { log.push_back("later action"); };
        s.OnClosed = [this] { log.push_back("closed"); };
        return s;
    }
    CommonAvatarRewardPopupVc* popup;
};

TEST_F(RewardPopupTest, ApplyLaterAndTheBackKeyGoBackWithTheirActions) {
    struct Case {
        const char* name;
        // A pointer to the popup's member picks the button to press. The back key row expects the
        // same action and callback as the later button, so leaving that way never applies the
        // avatar.
        Engine::Handle<Engine::Button> CommonAvatarRewardPopupVc::*button; // null: the back key
        const char* action;
        const char* called;
    };
    for (const Case& c : {Case{"apply", &CommonAvatarRewardPopupVc::_buttonApply, "apply", "apply action"},
                          Case{"later", &CommonAvatarRewardPopupVc::_buttonLater, "later", "later action"},
                          Case{"back key", nullptr, "later", "later action"}}) {
        SCOPED_TRACE(c.name);
        analytics->Clear();
        log.clear();
        manager->Calls.clear();
        Show(popup, Settings());
        EXPECT_EQ(Sent("lo_screen", "type"), std::vector<std::string>{"lo_avatar_reward"});
        if (c.button)
            (popup->*c.button)->onClick().Invoke();
        else
            manager->OnEscape()();
        EXPECT_EQ(Sent("lo_screen_action", "action"), std::vector<std::string>{c.action});
        EXPECT_EQ(manager->Calls, std::vector<std::string>{"Back"});
        popup->Unsubscribe();
        popup->Hide(false, false);
        EXPECT_EQ(log, (std::vector<std::string>{c.called, "closed"}));
        // These openings are not answered, which also shows that both buttons work while the
        // avatar is still loading. The requests are dropped so they do not pile up.
        held.Pending.clear();
    }
}

TEST_F(RewardPopupTest, AFailureShowsTheDefaultPictureOverTheNoConnectionLookASuccessTheAvatarUntilTheClose) {
    // The failure goes first, so the success case also shows that a reopened popup clears the
    // default picture and starts from the loading look again.
    for (bool success : {false, true}) {
        SCOPED_TRACE(success ? "success" : "failure");
        held.Released.clear();
        Show(popup, Settings());
        EXPECT_TRUE(popup->_loaderGo->activeSelf());
        EXPECT_TRUE(popup->_noInternet->activeSelf());
        const auto picture = held.Answer(success);
        EXPECT_FALSE(popup->_loaderGo->activeSelf());
        EXPECT_EQ(popup->_defaultAvatarGo->activeSelf(), !success);
        EXPECT_EQ(popup->_noInternet->activeSelf(), !success);
        EXPECT_EQ(popup->_avatarGo->activeSelf(), success);
        popup->Unsubscribe();
        popup->Hide(false, false);
        // A failure hands out no picture, so nothing may be given back. After a success the same
        // picture must come back exactly once, at the close.
        EXPECT_EQ(held.Released, success ? std::vector<Avatars::AvatarSpritePtr>{picture}
                                         : std::vector<Avatars::AvatarSpritePtr>{});
    }
}

TEST_F(PopupTest, TheAvatarColumnsPlaceTheAvatarCountdownAndText) {
    auto* body = GameObject::Create("Body");
    auto* promo = body->AddComponent<CommonAvatarPromotionPopupScaler>();
    promo->_popupRt = body->rectTransform();
    promo->_titleRt = Block(body, "Title");
    promo->_avatarRt = Block(body, "Avatar");
    promo->_timerRt = Block(body, "Timer");
    promo->_textRt = Block(body, "Text");
    // The avatar is placed by its middle here: it begins at 32 + 30 + 24 = 86 and 80 is half of
    // its 160, which gives 166. The countdown allows for the full height, 86 + 160 + 24 = 270, the
    // text starts at 324 and the body is 470 high.
    promo->ConfigureHeight(30, 40);
    EXPECT_FLOAT_EQ(-promo->_avatarRt->anchoredPosition().y, 32 + 30 + 24 + 80);
    EXPECT_FLOAT_EQ(-promo->_timerRt->anchoredPosition().y, 32 + 30 + 24 + 160 + 24);
    EXPECT_FLOAT_EQ(-promo->_textRt->anchoredPosition().y, 270 + 30 + 24);
    EXPECT_FLOAT_EQ(body->rectTransform()->rect().height, 324 + 40 + 106);

    auto* rewardBody = GameObject::Create("Body");
    auto* reward = rewardBody->AddComponent<CommonAvatarRewardPopupScaler>();
    reward->_popupRt = rewardBody->rectTransform();
    reward->_titleRt = Block(rewardBody, "Title");
    reward->_avatarRt = Block(rewardBody, "Avatar");
    reward->_textRt = Block(rewardBody, "Text");
    // The reward column has no countdown and places the avatar by its top edge, at 32 + 30 + 42 =
    // 104. The text follows at 104 + 160 + 24 = 288 and the body is 288 + 40 + 150 = 478 high.
    reward->ConfigureHeight(30, 40);
    EXPECT_FLOAT_EQ(-reward->_avatarRt->anchoredPosition().y, 32 + 30 + 42);
    EXPECT_FLOAT_EQ(-reward->_textRt->anchoredPosition().y, 104 + 160 + 24);
    EXPECT_FLOAT_EQ(rewardBody->rectTransform()->rect().height, 288 + 40 + 150);
}

// --- in the gallery ------------------------------------------------------

// The events-popups page plays each popup's script through its real buttons
// (tests/data/events_popups_*.script), on a phone and on a 1024 × 768
// tablet, in English and in Arabic (mirrored), and its first frame is held
// to a reviewed picture.
TEST(LockedAndAvatarPopupsGallery, TheScriptsPressTheRealButtonsOnPhoneAndTabletInEnglishAndArabic) {
    // One row describes a popup's run: the page argument, the script to play, the exact text the
    // program must print, and the frames it must leave behind. The promotion has two frames, the
    // second taken for its flight.
    struct Popup {
        const char* name;
        const char* script;
        const char* printed;
        std::vector<const char*> frames;
    };
    struct Screen {
        const char* name;
        std::vector<std::string> arguments;
    };
    const Popup popups[] = {{"locked",
                             "events_popups_locked",
                             "opened\naction ok\nclosed\nopened\naction ok\nclosed\n",
                             {"events_popups_locked"}},
                            {"avatar-promotion",
                             "events_popups_avatar_promotion",
                             "action continue\nclosed\naction continue\nclosed\n",
                             {"events_popups_avatar_promotion", "events_popups_avatar_flight"}},
                            {"avatar-reward",
                             "events_popups_avatar_reward",
                             "action apply\nclosed\naction later\nclosed\naction later\nclosed\n",
                             {"events_popups_avatar_reward"}}};
    // The phone rows pass no size and so use the program's own default, while the tablet rows set
    // theirs. The name becomes the ending of the golden picture's file name.
    const Screen screens[] = {{"phone_en", {}},
                              {"phone_ar", {"--lang", "ar"}},
                              {"tablet_en", {"--width", "1024", "--height", "768"}},
                              {"tablet_ar", {"--width", "1024", "--height", "768", "--lang", "ar"}}};
    for (const Popup& popup : popups)
        for (const Screen& screen : screens) {
            SCOPED_TRACE(std::string(popup.name) + " " + screen.name);
            // Each of the twelve runs gets a new directory, so a frame left by an earlier run
            // cannot stand in for one that this run failed to write.
            Tests::TempDirectory temp;
            std::vector<std::string> arguments = {"--page",
                                                  "events-popups",
                                                  "--popup",
                                                  popup.name,
                                                  "--headless",
                                                  "--script",
                                                  std::string(TALLYRUN_TEST_DATA) + "/" + popup.script +
                                                      ".script"};
            arguments.insert(arguments.end(), screen.arguments.begin(), screen.arguments.end());
            const auto run = Tests::RunProgram(TALLYRUN_UIGALLERY, arguments, temp.Path());
            // A failed exit ends the whole test with the program's error text, because its output
            // and frames would mean nothing. The combinations after it are then not run.
            ASSERT_EQ(run.ExitCode, 0) << run.Err;
            EXPECT_EQ(run.Out, popup.printed)
                << "a press during the flight does nothing; the back key is the popup's own button";
            // The program names its frames without the screen, and the golden pictures add it:
            // events_popups_locked.png from the first run is compared with
            // events_popups_locked_phone_en.png.
            for (const char* frame : popup.frames)
                Testing::ExpectPngMatchesGolden((temp / (std::string(frame) + ".png")).string(),
                                                std::string(frame) + "_" + screen.name + ".png", 8, 150);
        }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
