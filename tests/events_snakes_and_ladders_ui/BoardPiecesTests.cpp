// The board's moving pieces and the screen's effects on the frame clock:
// the gift's wave and take-off, the torch's flame, the portal's arrows, the fader and the
// lockable button's cross-fade.
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/themes/CommonEventThemesController.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenBackgroundCover.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenBlockReward.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenDecorTorch.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenFader.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenLockableButton.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenMoverPortalStart.h"
#include "ui/windows/utils/SafeAreaContent.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using Engine::GameObject;

// Advance rounds to whole frames: 0.15 s becomes 3 of them. The added 0.5 keeps a quotient that
// falls just below a whole number from losing a frame. Calls add up, so each one continues from
// where the last stopped.
class SnlBoardPieces : public ::testing::Test {
protected:
    // Moves the frame clock by `seconds` in frames of 50 ms (the engine caps a
    // frame's time).
    void Advance(float seconds) { harness.Step(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }

    // Builds a gift whose box starts at a height of 10, not 0, so the checks can tell movement
    // relative to the start from movement to a fixed place. The parts are wired before Initialize,
    // which applies the scale and starts the wave.
    SnakesAndLaddersScreenBlockReward* Gift(float coefficient) {
        GameObject* holder = GameObject::Create("holder");
        GameObject* gift = GameObject::Create("Gift", holder->transform());
        GameObject* box = GameObject::Create("Box", gift->transform());
        box->rectTransform()->SetAnchoredPosition({0, 10});
        auto* reward = gift->AddComponent<SnakesAndLaddersScreenBlockReward>();
        reward->_rt = gift->rectTransform();
        reward->_giftRt = box->rectTransform();
        reward->_canvasGroup = gift->AddComponent<Engine::CanvasGroup>();
        reward->Initialize(coefficient);
        return reward;
    }

    Engine::HeadlessHarness harness;
};

TEST_F(SnlBoardPieces, AGiftBobsByThreeTimesTheScaleEverySixTenthsOfASecond) {
    auto* gift = Gift(2);
    Engine::RectTransform* box = gift->_giftRt.Get();
    EXPECT_FLOAT_EQ(box->localScale().x, 2);
    struct Step {
        float Seconds;
        float Y;
    };
    // With a scale of 2 the wave rises 3 * 2 = 6, from 10 to 16. The steps add up: 13 halfway at
    // 0.3 s, 16 at 0.6 s, back to 10 at 1.2 s and up to 16 again at 1.8 s.
    for (const Step step : {Step{0.3f, 13}, Step{0.3f, 16}, Step{0.6f, 10}, Step{0.6f, 16}}) {
        Advance(step.Seconds);
        EXPECT_NEAR(box->anchoredPosition().y, step.Y, 1e-3);
    }
}

TEST_F(SnlBoardPieces, AGiftTakesOffFromWhereTheWaveCarriedItAndReportsOnce) {
    auto* gift = Gift(2);
    Engine::RectTransform* box = gift->_giftRt.Get();
    Advance(0.6f); // at the top of the wave: 16
    int done = 0;
    gift->ShowHideAnimation([&done] { ++done; });
    Advance(0.3f);
    // Halfway through, the box is 58 * 2 = 116 above where the wave left it, at 132, and half as
    // large again as its scale of 2. The callback has not run yet.
    EXPECT_NEAR(box->anchoredPosition().y, 16 + 58 * 2, 1e-3);
    EXPECT_NEAR(box->localScale().x, 1.5f * 2, 1e-4);
    EXPECT_EQ(done, 0);
    // The second half brings the box back to 16 while it shrinks to nothing and the gift turns
    // transparent, and the end is reported.
    Advance(0.3f);
    EXPECT_NEAR(box->anchoredPosition().y, 16, 1e-3);
    EXPECT_NEAR(box->localScale().x, 0, 1e-4);
    EXPECT_NEAR(gift->_canvasGroup->alpha(), 0, 1e-4);
    EXPECT_EQ(done, 1);
    // Another second would carry a wave that was still running away from 16, and would show a
    // second report if there were one.
    Advance(1.0f);
    EXPECT_NEAR(box->anchoredPosition().y, 16, 1e-3) << "the wave is over";
    EXPECT_EQ(done, 1);
}

TEST_F(SnlBoardPieces, ATorchsFlameDipsPausesDipsAgainAndSpringsBack) {
    GameObject* torch = GameObject::Create("Torch");
    GameObject* flame = GameObject::Create("Flame", torch->transform());
    auto* behaviour = torch->AddComponent<SnakesAndLaddersScreenDecorTorch>();
    // Both references are set before Initialize, which scales the root by the given factor.
    behaviour->Root = torch->rectTransform();
    behaviour->_flame = flame->rectTransform();
    behaviour->Initialize(0.5f, true);
    EXPECT_FLOAT_EQ(torch->transform()->localScale().x, 0.5f);
    EXPECT_TRUE(behaviour->IsEvenLine());
    struct Step {
        float Seconds;
        float Y;
        float Scale;
    };
    // Times add up as the loop goes: first dip at 0.4 s, unchanged through the pause until 0.5 s,
    // deeper at 0.65 s, and at full size at 0.85 s. Another 0.4 s later the flame is back in the
    // first dip.
    for (const Step step : {Step{0.4f, -8, 0.75f}, Step{0.1f, -8, 0.75f}, Step{0.15f, -10, 0.75f},
                            Step{0.2f, -6, 1}, Step{0.4f, -8, 0.75f}}) {
        Advance(step.Seconds);
        EXPECT_NEAR(flame->rectTransform()->anchoredPosition().y, step.Y, 1e-3);
        EXPECT_NEAR(flame->transform()->localScale().x, step.Scale, 1e-4);
    }
}

TEST_F(SnlBoardPieces, APortalsArrowsSlideDownAndFadeInTurnAndStartAgainEachSecond) {
    GameObject* entrance = GameObject::Create("PortalStart");
    auto* portal = entrance->AddComponent<SnakesAndLaddersScreenMoverPortalStart>();
    Engine::Image* arrows[3];
    for (int i = 0; i < 3; ++i) {
        GameObject* arrow = GameObject::Create("Arrow", entrance->transform());
        // The arrows stand at 20, 10 and 0, so the third is 20 below the first and must stay so
        // while they slide together.
        arrow->rectTransform()->SetAnchoredPosition({0, 20.0f - 10.0f * static_cast<float>(i)});
        arrows[i] = arrow->AddComponent<Engine::Image>();
    }
    arrows[0]->SetColor(Engine::Color(0.2f, 0.4f, 1, 1));
    portal->_arrow1 = arrows[0];
    portal->_arrow2 = arrows[1];
    portal->_arrow3 = arrows[2];
    portal->StartAnimationArrows({});
    // Moments count from the start of the animation. The first arrow falls 6 in half a second, so
    // at 1.25 s, a quarter second into the second loop, it has fallen 3 from 20 and stands at 17.
    // The third arrow's alpha runs from 0.9 to 0.15 in that half second, hence 0.525 halfway.
    const struct {
        float at;
        float y1, alpha1, alpha2, alpha3;
    } moments[] = {
        {0, 20, 0, 0.6f, 0.9f},
        {0.5f, 14, 0.1f, 0.75f, 0.15f}, // arrow 1 brightens from 0.4 s on
        {1.25f, 17, 0, 0.675f, 0.525f}, // a second loop, from the first's start
    };
    float now = 0;
    for (const auto& m : moments) {
        SCOPED_TRACE(m.at);
        // Advance takes a duration, so the time already passed is subtracted from the moment
        // wanted.
        Advance(m.at - now);
        now = m.at;
        EXPECT_NEAR(arrows[0]->rectTransform()->anchoredPosition().y, m.y1, 1e-3f);
        EXPECT_NEAR(arrows[2]->rectTransform()->anchoredPosition().y, m.y1 - 20, 1e-3f);
        EXPECT_NEAR(arrows[0]->color().a, m.alpha1, 1e-3f);
        EXPECT_NEAR(arrows[1]->color().a, m.alpha2, 1e-3f);
        EXPECT_NEAR(arrows[2]->color().a, m.alpha3, 1e-3f);
    }
    EXPECT_FLOAT_EQ(arrows[1]->color().b, 1) << "every arrow takes the first one's colour";
    // The entrance goes while its arrows are still looping, and the frames that follow must run
    // through without it.
    Engine::Object::Destroy(entrance);
    Advance(0.5f);
}

TEST_F(SnlBoardPieces, TheFaderFadesOutInATenthOfASecondThenHidesAndFadesInToStay) {
    GameObject* fade = GameObject::Create("Fade");
    auto* graphic = fade->AddComponent<Engine::Image>();
    // The fader sits on an object of its own, so switching the faded object off at the end of a
    // hide does not switch off the fader.
    auto* fader = GameObject::Create("Fader")->AddComponent<SnakesAndLaddersScreenFader>();
    fader->_fadeObj = fade;
    fader->_fadeGraphic = graphic;
    int done = 0;
    fader->LaunchHide([&done] { ++done; });
    EXPECT_TRUE(fade->activeSelf());
    EXPECT_FLOAT_EQ(graphic->color().a, 1);
    // A tenth of a second is two frames; after the first one the end must not have been reported.
    Advance(0.05f);
    EXPECT_EQ(done, 0);
    Advance(0.05f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(fade->activeSelf());

    fader->LaunchShow([&done] { ++done; });
    EXPECT_TRUE(fade->activeSelf());
    EXPECT_FLOAT_EQ(graphic->color().a, 0);
    // Replaces a fade that has not ended. The count goes from 1 to 11 by the second callback
    // alone; had the first also run, it would be 12.
    fader->LaunchShow([&done] { done += 10; });
    Advance(0.1f);
    EXPECT_EQ(done, 11) << "a new fade kills the running one without its end";
    EXPECT_FLOAT_EQ(graphic->color().a, 1);
    EXPECT_TRUE(fade->activeSelf());
}

TEST_F(SnlBoardPieces, TheCoversGrowByTheSafeAreasMargins) {
    GameObject* screen = GameObject::Create("Screen");
    auto* safeArea = screen->AddComponent<VaneUI::SafeAreaContent>();
    safeArea->SetTopSafeAreaSize(40);
    safeArea->SetBottomSafeAreaSize(20);
    auto* cover = screen->AddComponent<SnakesAndLaddersScreenBackgroundCover>();
    cover->_topCoverRt = GameObject::Create("Top", screen->transform())->rectTransform();
    cover->_bottomCoverRt = GameObject::Create("Bottom", screen->transform())->rectTransform();
    cover->Show(safeArea);
    // The top cover is 186 high, which is 146 beyond its margin of 40, and stands offset by that
    // 40. The bottom one is 110, which is 90 beyond its margin of 20, and is offset by 20 the
    // other way.
    EXPECT_FLOAT_EQ(cover->_topCoverRt->sizeDelta().y, 186);
    EXPECT_EQ(cover->_topCoverRt->anchoredPosition(), (Engine::Vector2{0, 40}));
    EXPECT_FLOAT_EQ(cover->_bottomCoverRt->sizeDelta().y, 110);
    EXPECT_EQ(cover->_bottomCoverRt->anchoredPosition(), (Engine::Vector2{0, -20}));
}

// An event theme with the normal and locked looks.
class LooksTheme final : public Core::CommonEventThemesController {
public:
    LooksTheme() : CommonEventThemesController(104) {}
    using CommonEventThemesController::GetColor;
    // Looks up the key alone and ignores the id and both flags. An unknown key gives no colour,
    // which the button turns into a fully transparent one.
    std::optional<Engine::Color> GetColor(std::uint32_t, std::string_view key, bool, bool) const override {
        const auto found = Colors.find(std::string(key));
        return found == Colors.end() ? std::nullopt : std::optional(found->second);
    }
    std::map<std::string, Engine::Color> Colors{{"fill", Engine::Color(0, 1, 0, 1)},
                                                {"fill_locked", Engine::Color(0.5f, 0.5f, 0.5f, 1)}};
};

TEST_F(SnlBoardPieces, ALockableButtonCrossFadesAndTakesTouchesOnlyAfterItsUnlock) {
    GameObject* object = GameObject::Create("Roll");
    auto* fill = object->AddComponent<Engine::Image>();
    auto* lockable = object->AddComponent<SnakesAndLaddersScreenLockableButton>();
    lockable->_button = object->AddComponent<Engine::Button>();
    lockable->_fills = {fill};
    lockable->_normalKeyFill = "fill";
    lockable->_lockedKeyFill = "fill_locked";
    lockable->_normalKeyShadow = "missing";
    LooksTheme theme;
    // The keys are set before this call, which leaves the button unlocked and in its normal look.
    lockable->Configure(&theme, 7);
    int clicks = 0;
    auto heard = lockable->OnClick.Subscribe([&clicks] { ++clicks; });
    lockable->_button->onClick().Invoke();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(fill->color(), Engine::Color(0, 1, 0, 1));
    EXPECT_EQ(lockable->GetThemed(false).Shadow, Engine::Color(0, 0, 0, 0)) << "a key the theme lacks";

    // Locking and unlocking are not symmetrical: a lock refuses touches from the first moment,
    // while an unlock accepts them once its 0.3 s fade has ended.
    lockable->SetStateAnimated(true);
    EXPECT_FALSE(lockable->_button->IsInteractable()) << "locking takes the touches at once";
    Advance(0.3f);
    EXPECT_EQ(fill->color(), Engine::Color(0.5f, 0.5f, 0.5f, 1));
    lockable->SetStateAnimated(false);
    Advance(0.15f);
    EXPECT_FALSE(lockable->_button->IsInteractable()) << "not before the unlock's end";
    // Halfway through the unlock the green lies between the locked 0.5 and the normal 1. The
    // bounds are loose, so the check does not depend on the curve of the fade.
    EXPECT_GT(fill->color().g, 0.5f);
    EXPECT_LT(fill->color().g, 1);
    Advance(0.15f);
    EXPECT_TRUE(lockable->_button->IsInteractable());
    EXPECT_EQ(fill->color(), Engine::Color(0, 1, 0, 1));
    // Blocks touches without starting a fade, so the button keeps its normal colours although it
    // is locked.
    lockable->LockLogical();
    EXPECT_FALSE(lockable->_button->IsInteractable());
    EXPECT_EQ(fill->color(), Engine::Color(0, 1, 0, 1)) << "the look stays";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
