/*
 * Follows the win screen's board animation on simulated time. An overlay fades for 0.6 s, a second
 * later the advert is asked for, and once that is over the board's picture flies for 0.6 s into
 * its place in the window. The controller's subscription marks the moment the window has shown
 * itself, so the tests use it to tell whether the flow has ended. Other tests take the shorter
 * ways: no advert, no preview, a second show, a jump to the end and a view destroyed midway.
 */
#include "WinScreenFixture.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::GameUi::Testing {
namespace {

using Gameplay::GameType;

// Opaque, so the overlay's alpha starts at 1, as FadeAlpha assumes.
constexpr Engine::Color Fade{1, 1, 1, 1};

WinScreenSettings WonDefaultGame() {
    WinScreenSettings settings = MakeSettings(true, GameType::Default);
    settings.FadeColor = Fade;
    return settings;
}

// The board animation's parts as the view holds them, and where the
// picture is.
class BoardAnimation : public ::testing::Test {
protected:
    // The view exists only once the scene has been opened, so this and the helpers built on it
    // need Open or StartOpening first.
    WinScreenBoardAnimation& Animation() const { return *scene.View()->BoardAnimation(); }
    Engine::Image& Overlay() const { return *Animation()._previewOverlayBackgroundImage.Get(); }
    Engine::RectTransform& Holder() const { return *Animation()._previewBoardImageContainer.Get(); }
    Engine::RectTransform& Place() const { return *scene.View()->positionForBoard.Get(); }
    bool OverlayShown() const { return Overlay().gameObject()->activeSelf(); }
    bool GradientShown() const {
        return Animation()._previewOverlayGradientGroup->gameObject()->activeSelf();
    }
    float ShadowAlpha() const { return Animation()._shadowGroup->alpha(); }
    // The picture becomes a child of its place only at the end of the flight; until then it has
    // another parent.
    bool Attached() const { return Holder().parent() == &Place(); }
    int AdsAsked() const {
        return static_cast<int>(std::count(scene.log.begin(), scene.log.end(), "ShowWinAdIfNeeded"));
    }
    // The overlay's alpha `t` seconds into its fade (out-quad from 1 to 0).
    static float FadeAlpha(float t) { return (1 - t / 0.6f) * (1 - t / 0.6f); }

    static void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
    }

    // The picture covers its place exactly and fills it.
    void ExpectInPlace() const {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Attached());
        EXPECT_EQ(Holder().anchorMin(), (Engine::Vector2{0, 0}));
        EXPECT_EQ(Holder().anchorMax(), (Engine::Vector2{1, 1}));
        EXPECT_EQ(Holder().anchoredPosition(), (Engine::Vector2{0, 0}));
        EXPECT_EQ(Holder().sizeDelta(), (Engine::Vector2{0, 0}));
        EXPECT_EQ(Holder().localScale(), (Engine::Vector3{1, 1, 1}));
        EXPECT_TRUE(Holder().gameObject()->activeSelf());
        ExpectNear(Holder().position(), Place().position(), 0.01f);
    }

    WinScreenScene scene;
};

TEST_F(BoardAnimation, FadesWaitsAsksTheAdvertThenFliesThePictureIntoPlace) {
    // Makes the advert stay open until CloseWinAd is called, so the test decides when the flow may
    // go on.
    scene.shell->WinAdShows = true;
    scene.StartOpening(WonDefaultGame());
    ASSERT_TRUE(OverlayShown());
    EXPECT_EQ(Overlay().color(), Fade);
    EXPECT_TRUE(GradientShown());
    EXPECT_TRUE(Holder().gameObject()->activeSelf());
    EXPECT_FALSE(Attached());
    EXPECT_FLOAT_EQ(ShadowAlpha(), 0);
    EXPECT_FALSE(scene.controller->IsSubscribed()) << "the window waits for its appearance";
    const Engine::Vector3 start = Holder().position();
    const float startRays = scene.View()->_raysParent->localEulerAngles().z;

    scene.Seconds(0.3f);
    EXPECT_NEAR(Overlay().color().a, FadeAlpha(0.3f), 0.03f);
    scene.Seconds(0.32f);
    EXPECT_FLOAT_EQ(Overlay().color().a, 0) << "the fade is over";
    // The steps add up to 1.57 s here and 1.67 s after the next one, which brackets the request
    // expected at 1.6 s.
    scene.Seconds(0.95f);
    EXPECT_EQ(AdsAsked(), 0) << "a second after the fade";
    EXPECT_TRUE(OverlayShown());
    scene.Seconds(0.1f);
    EXPECT_EQ(AdsAsked(), 1) << "1.6 s in";
    EXPECT_FALSE(OverlayShown());
    // The picture waits where the game board was while the advert shows.
    scene.Seconds(3);
    ExpectNear(Holder().position(), start, 0.01f);
    EXPECT_FALSE(scene.controller->IsSubscribed());

    scene.shell->CloseWinAd();
    // Half of the flight; with the next 0.32 s the total is 0.62 s, just past its end.
    scene.Seconds(0.3f);
    const Engine::Vector3 middle = Holder().position();
    EXPECT_GT(std::abs(middle.y - start.y), 1) << "on its way";
    EXPECT_GT(ShadowAlpha(), 0.5f);
    EXPECT_LT(ShadowAlpha(), 1);
    EXPECT_FALSE(Attached());
    scene.Seconds(0.32f);
    ExpectInPlace();
    EXPECT_FLOAT_EQ(ShadowAlpha(), 1);
    EXPECT_FALSE(GradientShown());
    EXPECT_TRUE(scene.controller->IsSubscribed()) << "the window shows itself at the end";
    EXPECT_EQ(AdsAsked(), 1);
    // The bound is 13.5 degrees, for rays that keep turning through the fade, the advert and the
    // flight, about 5.3 s in all.
    EXPECT_GT(scene.View()->_raysParent->localEulerAngles().z, startRays + 3 * 4.5f) << "the rays turn";
}

TEST_F(BoardAnimation, WithTheNewEndAnimationThePictureFliesRightAfterTheFade) {
    scene.game->NewEndAnimation = true;
    scene.StartOpening(WonDefaultGame());
    const Engine::Vector3 start = Holder().position();
    // The fade takes 0.6 s, so this is 0.3 s into the flight, and the 0.32 s below carry it just
    // past its end at 1.2 s.
    scene.Seconds(0.9f);
    EXPECT_FALSE(OverlayShown());
    EXPECT_GT(std::abs(Holder().position().y - start.y), 1) << "on its way 0.3 s after the fade";
    scene.Seconds(0.32f);
    ExpectInPlace();
    EXPECT_TRUE(scene.controller->IsSubscribed());
    // Runs on well beyond the usual moment of the request, so a late one would be counted.
    scene.Seconds(3);
    EXPECT_EQ(AdsAsked(), 0);
}

TEST_F(BoardAnimation, WithoutAnAdvertTheFlowGoesOnAndEndsInPlace) {
    // The advert is still asked for but not set to show, and the flow must run to its end without
    // CloseWinAd.
    scene.Open(WonDefaultGame());
    EXPECT_EQ(AdsAsked(), 1);
    ExpectInPlace();
    EXPECT_TRUE(scene.controller->IsSubscribed());
    EXPECT_TRUE(scene.controller->WidgetsAnimationFinished());
}

struct NoAnimationCase {
    const char* Name;
    GameType Type;
    bool IsWin;
    bool BoardPreview;
};

TEST_F(BoardAnimation, ATutorialOrAResultWithoutPreviewShowsAtOnce) {
    const NoAnimationCase cases[] = {
        {"tutorial, with the mode's preview", GameType::Tutorial, true, true},
        {"won game whose mode shows no board", GameType::Default, true, false},
    };
    for (const NoAnimationCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets a scene of its own, apart from the fixture's, because the game's type and
        // preview must be set before opening.
        WinScreenScene s;
        s.game->Type = c.Type;
        s.game->BoardPreview = c.BoardPreview;
        s.StartOpening(MakeSettings(c.IsWin, c.Type));
        // No frame has been stepped yet, so the window must have shown itself within StartOpening.
        EXPECT_TRUE(s.controller->IsSubscribed());
        WinScreenBoardAnimation* animation = s.View()->BoardAnimation();
        EXPECT_FALSE(animation->_previewOverlayBackgroundImage->gameObject()->activeSelf());
        EXPECT_FALSE(animation->_previewBoardImageContainer->gameObject()->activeSelf());
        s.Seconds(3);
        EXPECT_EQ(std::count(s.log.begin(), s.log.end(), "ShowWinAdIfNeeded"), 0);
    }
}

TEST_F(BoardAnimation, ASecondShowIsAtOnce) {
    scene.Open(WonDefaultGame());
    scene.Take();
    bool shown = false;
    bool completed = false;
    // Both callbacks must run before PlayShow returns, as no time passes before the checks.
    scene.View()->PlayShow([&shown] { shown = true; }, [&completed] { completed = true; });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(OverlayShown());
    ExpectInPlace();
}

TEST_F(BoardAnimation, JumpingToTheEndPutsThePictureInPlace) {
    scene.StartOpening(WonDefaultGame());
    scene.Seconds(0.2f);
    // Called while the overlay is still fading. The end state must be complete on return, and the
    // advert skipped over is still asked for once.
    Animation().OnViewChange();
    ExpectInPlace();
    EXPECT_FLOAT_EQ(ShadowAlpha(), 1);
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(scene.controller->IsSubscribed());
    EXPECT_EQ(AdsAsked(), 1);
}

// The moments at which the window can go: the fade, the advert, the flight.
struct MidwayCase {
    const char* Name;
    // Seconds to run before the view is destroyed. After adds more, but is used only when AdClosed
    // is set.
    float Before;
    bool AdClosed;
    float After;
};

TEST_F(BoardAnimation, AViewDestroyedMidwayIsNeverCalledBack) {
    // With the fade ending at 0.6 s and the advert asked for at 1.6 s, 0.3 s falls in the fade and
    // 2 s under the advert; closing that and running 0.3 s more lands halfway through the flight.
    const MidwayCase cases[] = {
        {"fading", 0.3f, false, 0},
        {"under the advert", 2.0f, false, 0},
        {"flying", 2.0f, true, 0.3f},
    };
    for (const MidwayCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WinScreenScene s;
        s.shell->WinAdShows = true;
        s.StartOpening(WonDefaultGame());
        s.Seconds(c.Before);
        if (c.AdClosed) {
            s.shell->CloseWinAd();
            s.Seconds(c.After);
        }
        // Destroy takes effect at the end of the frame, so one frame is stepped before going on.
        Engine::Object::Destroy(s.View()->gameObject());
        s.Frames(1);
        // Closing the advert now would run any continuation still held for the destroyed view.
        s.shell->CloseWinAd();
        // Longer than the whole sequence of about 2.2 s, so any step still pending would have come
        // due.
        s.Seconds(3);
        EXPECT_FALSE(s.controller->IsSubscribed());
        // The request falls at 1.6 s, so only a view destroyed before that leaves the count at 0.
        EXPECT_EQ(std::count(s.log.begin(), s.log.end(), "ShowWinAdIfNeeded"), c.Before < 1.6f ? 0 : 1);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi::Testing
