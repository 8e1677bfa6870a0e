/*
 * Builds booster buttons without a game around them and checks what a player would see and hear:
 * badge, icon, tooltip, active frame, click sound and animations. BoosterButtonBuilder makes the
 * parts, the view reads its numbers from a FakeProvider handed to Initialize, and the animator
 * changes the view's badge while it counts. Initialize draws the badge, but clicks, sounds and
 * announced changes get through only between Subscribe and Unsubscribe. Animations are followed by
 * stepping the harness in fixed frames, so the timings below are sums of frames and not of real
 * time. The tests read the views' underscore members directly, so renaming one of those breaks
 * them.
 */
#include "economy/ui/BoosterButtonBuilder.h"
#include "economy/ui/BoosterViewActivationAnimator.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/HeadlessHarness.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/image/Image.h"
#include "fakes/FakeLocalizationController.h"
#include "l10n/themes/ThemeAssets.h"
#include "l10n_themes/ThemeFixtures.h"
#include "session/api/l10n/IPlaybackController.h"
#include "support/GoldenImage.h"
#include "ui/elements/ThemeSettingsUiElements.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Boosters::Views {
namespace {

using Kind = BoosterButtonBuilder::Kind;

// View data the test sets by hand; Raise announces a change.
class FakeProvider final : public IBoosterViewDataProvider {
public:
    // As they stand, the defaults describe a purchasable booster with none held and too few coins,
    // which gives the advert badge "+3". Tests change only the fields that matter to them.
    std::int32_t Added = 3;
    std::int32_t Held = 0;
    bool EnoughCoins = false;
    bool Purchasable = true;
    std::int32_t Price = 2;

    std::int32_t GetAddedCount() const override { return Added; }
    std::int32_t CurrentAmount() const override { return Held; }
    bool IsEnoughCoinsToBuy() const override { return EnoughCoins; }
    std::string RewardedPlacement() const override { return "game_booster"; }
    bool IsPurchasable() const override { return Purchasable; }
    std::int32_t GetPrice() const override { return Price; }
    // Setting a field alone tells the view nothing. A test sets the fields first and then calls
    // Raise, or calls UpdateView on the view itself.
    void Raise() { _amountChanged.Invoke(); }
};

class BoosterViews : public ::testing::Test {
protected:
    // This body runs before the members are destroyed, so the buttons go while the harness and the
    // localization still exist.
    ~BoosterViews() override {
        for (Engine::GameObject* root : _roots) {
            Engine::Object::DestroyImmediate(root);
        }
    }

    // The root is recorded before Initialize runs, and the fixture then owns it: a test must not
    // destroy it as well. The view comes back initialized but not subscribed. Tests that need a
    // step between Build and Initialize, or a parent for the button, call the builder themselves
    // and destroy what they made.
    BoosterButtonParts Make(Kind kind, std::shared_ptr<FakeProvider> data) {
        BoosterButtonParts parts = BoosterButtonBuilder::Build(nullptr, kind);
        _roots.push_back(parts.View->gameObject());
        parts.View->Initialize(std::move(data));
        return parts;
    }

    // A button taken down with the fixture.
    BoosterButtonParts Built(Kind kind, float size, std::shared_ptr<Engine::Sprite> icon) {
        // No Initialize here: the view has no data, which is enough for looking at sprites and
        // font sizes.
        BoosterButtonParts parts = BoosterButtonBuilder::Build(nullptr, kind, size, std::move(icon));
        _roots.push_back(parts.View->gameObject());
        return parts;
    }

    // Adding 0.5 before the cast rounds to the nearest frame. Without it a product just under a
    // whole number would lose a frame, and a request for 1/60 s could come out as no step at all.
    // 0.25 s is 15 frames, 0.3 s is 18.
    void Seconds(float seconds) { harness.Step(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }

    static std::string Count(const BoosterButtonParts& parts) { return parts.View->_countText->text(); }
    // The handle is tested first, so a part that the button doesn't have counts as hidden.
    // activeSelf looks at the part's own switch and not at its parents'.
    static bool Shown(const Engine::Handle<Engine::GameObject>& part) { return part && part->activeSelf(); }
    static float TooltipAlpha(const BoosterButtonParts& parts) {
        return parts.View->_toolTipCanvasGroup->alpha();
    }

    Engine::HeadlessHarness harness;
    Fakes::ScopedFakeLocalization localization;

private:
    std::vector<Engine::GameObject*> _roots;
};

// The fields up to Added are the input and the rest is the expected result. PriceShown, PriceText
// and AdShown are compared only in purchasable rows, and PriceText only where the price is shown.
struct BadgeCase {
    const char* Name;
    bool Purchasable;
    std::int32_t Held;
    bool EnoughCoins;
    std::int32_t Price;
    std::int32_t Added;
    bool CountShown;
    const char* CountText;
    bool PriceShown;
    const char* PriceText;
    bool AdShown;
    bool Interactable;
};

TEST_F(BoosterViews, TheBadgeFollowsHeldCountCoinsAndAdverts) {
    // The rows fix an order of precedence. A held count wins even when there are coins ("hints
    // held" shows "2" and no price), then comes the price if there are enough coins, then the
    // advert. The plus sign marks a count to be granted, as in "+3", while a bare number is what
    // the player holds. A price of 0 shows no badge at all, yet the button stays usable. A booster
    // that can't be bought shows its count even at 0, and is then disabled.
    const BadgeCase cases[] = {
        {"hint by advert", true, 0, false, 2, 3, true, "+3", false, "", true, true},
        {"hint for coins", true, 0, true, 2, 3, false, "", true, "2", false, true},
        {"hint for a price of 0", true, 0, true, 0, 3, false, "", false, "", false, true},
        {"hints held", true, 2, true, 2, 3, true, "2", false, "", false, true},
        {"advert granting none", true, 0, false, 2, 0, false, "", false, "", true, true},
        {"no adds left", false, 0, false, 0, 0, true, "0", false, "", false, false},
        {"two adds left", false, 2, false, 0, 0, true, "2", false, "", false, true},
    };
    for (const BadgeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto data = std::make_shared<FakeProvider>();
        data->Purchasable = c.Purchasable;
        data->Held = c.Held;
        data->EnoughCoins = c.EnoughCoins;
        data->Price = c.Price;
        data->Added = c.Added;
        // A new button for each row, so no badge left on by one case can satisfy the next.
        const BoosterButtonParts parts = Make(c.Purchasable ? Kind::Hint : Kind::Add, data);
        EXPECT_EQ(Shown(parts.View->_statusCountView), c.CountShown);
        EXPECT_EQ(Count(parts), c.CountText);
        // An add button is not asked about price or advert parts; its rows are judged by the count
        // and by whether it can be pressed.
        if (c.Purchasable) {
            EXPECT_EQ(Shown(parts.View->_statusCoinsPriceView), c.PriceShown);
            if (c.PriceShown) {
                EXPECT_EQ(parts.View->_priceText->text(), c.PriceText);
            }
            EXPECT_EQ(Shown(parts.View->_statusAdsReadyView), c.AdShown);
        }
        EXPECT_EQ(parts.Button->interactable(), c.Interactable);
    }
}

TEST_F(BoosterViews, EachButtonShowsItsShippedIconAndSizesItsBadgeTextsFromItsSide) {
    const BoosterButtonBuilder::BoosterIcons icons = BoosterButtonBuilder::LoadIcons(TALLYRUN_ASSETS);
    for (const auto* icon : {&icons.Hint, &icons.Hammer, &icons.Add}) {
        ASSERT_NE(*icon, nullptr);
        // The placeholder is a real sprite, so the null check above would not notice it.
        EXPECT_NE(*icon, Engine::Sprite::Placeholder()) << "the file is shipped and reads";
    }
    EXPECT_NE(icons.Hint, icons.Hammer);
    EXPECT_NE(icons.Hint, icons.Add);
    // Both add kinds share one sprite; the comparison is by pointer, so For has to return the
    // loaded object itself.
    const std::pair<Kind, const Engine::Sprite*> kinds[] = {{Kind::Hint, icons.Hint.get()},
                                                            {Kind::Hammer, icons.Hammer.get()},
                                                            {Kind::Add, icons.Add.get()},
                                                            {Kind::AddOnBoard, icons.Add.get()}};
    for (const auto& [kind, sprite] : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        const BoosterButtonParts phone = Built(kind, 56, icons.For(kind));
        EXPECT_EQ(phone.Icon->sprite(), sprite);
        // DejaVu's digits stand 0.73 of the font size: 11 px at 15, the
        // least that reads on the phone layout's 56 px button.
        EXPECT_GE(phone.View->_countText->fontSize(), 15);
        const BoosterButtonParts twice = Built(kind, 112, icons.For(kind));
        // Twice the side gives twice the font size, with one unit of slack for rounding: 15 on the
        // small button allows 29 to 31 on the large one.
        EXPECT_NEAR(twice.View->_countText->fontSize(), 2 * phone.View->_countText->fontSize(), 1);
        // Not every kind has to carry a price text. Where there is one, it must match the count's
        // size.
        if (phone.View->_priceText) {
            EXPECT_EQ(phone.View->_priceText->fontSize(), phone.View->_countText->fontSize());
        }
    }
}

TEST_F(BoosterViews, AnAdvertThatNamesNoCountAsksTheRewardedCatalogue) {
    auto data = std::make_shared<FakeProvider>();
    data->Added = 0;
    // Built by hand because the lookup has to be in place before Initialize, which is the call
    // that draws the badge and asks for the count.
    BoosterButtonParts parts = BoosterButtonBuilder::Build(nullptr, Kind::Hammer);
    std::string asked;
    parts.View->SetRewardCountLookup([&asked](std::string_view placement) {
        // The view's argument is only a string_view, so the placement is copied to outlast the
        // call.
        asked = std::string(placement);
        return 5;
    });
    parts.View->Initialize(data);
    EXPECT_EQ(asked, "game_booster");
    // The provider's 0 is replaced by the lookup's 5. Without a lookup the same 0 shows no count,
    // as in the "advert granting none" row.
    EXPECT_EQ(Count(parts), "+5");
    // This root was not recorded by the fixture, so the test destroys it.
    Engine::Object::DestroyImmediate(parts.View->gameObject());
}

TEST_F(BoosterViews, ClicksReachTheControllerOnlyWhileSubscribedAndUnlocked) {
    auto data = std::make_shared<FakeProvider>();
    data->Held = 1;
    const BoosterButtonParts parts = Make(Kind::Hint, data);
    int clicks = 0;
    // Four clicks follow, in the states not subscribed, subscribed, locked and unsubscribed. Only
    // the second may count, hence the total of 1.
    parts.Button->onClick().Invoke();
    parts.View->Subscribe([&clicks] { ++clicks; });
    parts.Button->onClick().Invoke();
    parts.View->SetIsLogicEnabled(false);
    parts.Button->onClick().Invoke();
    // Unlocked again before Unsubscribe, so that the last click is stopped by the missing
    // subscription and not by the lock.
    parts.View->SetIsLogicEnabled(true);
    parts.View->Unsubscribe();
    parts.Button->onClick().Invoke();
    EXPECT_EQ(clicks, 1);

    // A change of the count shows only while subscribed.
    data->Held = 4;
    data->Raise();
    EXPECT_EQ(Count(parts), "1");
    parts.View->Subscribe([] {});
    // Changed after Subscribe, so the "5" has to arrive through Raise and can't come from a
    // refresh made while subscribing.
    data->Held = 5;
    data->Raise();
    EXPECT_EQ(Count(parts), "5");
}

// Keeps a copy of each sound id in the order played and drops the float argument.
class RecordingSounds final : public Sound::IPlaybackController {
public:
    std::vector<std::string> Played;
    void PlaySound(std::string_view id, float) override { Played.emplace_back(id); }
};

// Taps at the screen's centre, where the button sits on its canvas.
TEST_F(BoosterViews, TheClickSoundPlaysWhileSubscribedAndInteractableOnly) {
    const auto sounds = std::make_shared<RecordingSounds>();
    // The other click tests invoke onClick directly. This one needs a canvas and a raycaster,
    // because the tap goes in as a screen position and has to find the button.
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Engine::GraphicRaycaster>();
    BoosterButtonParts parts =
        BoosterButtonBuilder::Build(canvas->transform(), Kind::Hint, 64, nullptr, sounds);
    auto data = std::make_shared<FakeProvider>();
    data->Held = 1;
    parts.View->Initialize(data);
    const Engine::Vector2 centre{Engine::Screen::width() / 2.0f, Engine::Screen::height() / 2.0f};
    const auto tap = [&] {
        harness.Tap(centre);
        harness.Step(2);
    };
    harness.Step();
    tap();
    EXPECT_TRUE(sounds->Played.empty()) << "silent before Subscribe";
    int clicks = 0;
    parts.View->Subscribe([&clicks] { ++clicks; });
    harness.Step();
    tap();
    EXPECT_EQ(clicks, 1) << "the tap reaches the button";
    EXPECT_EQ(sounds->Played, std::vector<std::string>{"UIGameScreenButtons"});
    // None held and not purchasable is the "no adds left" state, which disables the button.
    // UpdateView applies it at once, without an announced change.
    data->Held = 0;
    data->Purchasable = false;
    parts.View->UpdateView();
    ASSERT_FALSE(parts.Button->interactable());
    harness.Step();
    tap();
    EXPECT_EQ(sounds->Played.size(), 1u) << "a disabled button is silent";
    // The button is made usable again before Unsubscribe; otherwise the silence below could still
    // be due to the disabled state.
    data->Held = 1;
    parts.View->UpdateView();
    parts.View->Unsubscribe();
    harness.Step();
    tap();
    EXPECT_EQ(sounds->Played.size(), 1u) << "silent after Unsubscribe";
    // The button is a child of the canvas and goes with it, so it is not recorded with the
    // fixture.
    Engine::Object::DestroyImmediate(canvas);
}

// The hint (3 held), the hammer (none, no coins: the advert badge) and the
// add (0 left: disabled) in the shipped light and dark themes.
TEST_F(BoosterViews, TheThreeButtonsTakeTheirColoursFromTheTheme) {
    auto catalog = Localization::ThemeAssets::LoadCatalog(
        TALLYRUN_ASSETS, std::filesystem::path(TALLYRUN_ASSETS) / "settings" / "themes" / "catalog.json",
        UiElements::ThemeSettingsUiElements::Makers());
    ASSERT_TRUE(catalog) << catalog.Error().message;
    Localization::Testing::SavedPreferences saved;
    const auto themes = Localization::Testing::StartManager(
        saved.Provider, std::make_shared<const Localization::ThemesCatalog>(std::move(catalog).Value()));
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    // The backdrop is created ahead of the buttons, which makes it the earlier sibling, and is
    // stretched so that its colour surrounds them.
    auto* back = Engine::GameObject::Create("Back", canvas->transform());
    back->rectTransform()->Stretch();
    Engine::Image* backImage = back->AddComponent<Engine::Image>();
    const BoosterButtonBuilder::BoosterIcons icons = BoosterButtonBuilder::LoadIcons(TALLYRUN_ASSETS);
    const std::pair<Kind, std::shared_ptr<FakeProvider>> buttons[] = {
        {Kind::Hint, std::make_shared<FakeProvider>()},
        {Kind::Hammer, std::make_shared<FakeProvider>()},
        {Kind::Add, std::make_shared<FakeProvider>()},
    };
    buttons[0].second->Held = 3;
    buttons[2].second->Purchasable = false;
    // The centres land at -110, 0 and 110. With a side of 72 that leaves 38 units between
    // neighbours.
    float x = -110;
    for (const auto& [kind, data] : buttons) {
        BoosterButtonParts parts =
            BoosterButtonBuilder::Build(canvas->transform(), kind, 72, icons.For(kind));
        parts.View->gameObject()->rectTransform()->SetAnchoredPosition({x, 0});
        parts.View->Initialize(data);
        x += 110;
    }
    // The same three buttons serve both themes, so the second image also shows that a theme change
    // reaches buttons already built.
    for (const auto& [theme, name, color] :
         {std::tuple{0, "booster_buttons_light.png", Engine::Color(0.95f, 0.96f, 0.98f, 1)},
          std::tuple{1, "booster_buttons_dark.png", Engine::Color(0.1f, 0.11f, 0.14f, 1)}}) {
        backImage->SetColor(color);
        themes->SetTheme(theme);
        // Thirty steps of 0.02 s give 0.6 s for the change to settle before the picture is
        // compared.
        harness.Step(30, 0.02f);
        Testing::ExpectMatchesGolden(harness.target(), name, 8, 60);
    }
    Engine::Object::DestroyImmediate(canvas);
}

TEST_F(BoosterViews, TheActivationAnimatorFadesItsFrameOverTheGivenTime) {
    Engine::GameObject* root = Engine::GameObject::Create("Animated");
    auto* animator = root->AddComponent<BoosterViewActivationAnimator>();
    // With no frame assigned the call must still return a tween, an inactive one, and not fail.
    EXPECT_FALSE(animator->DeactivateWithAnimation(0.5f).IsActive()) << "no frame, no tween";
    auto* frame = Engine::GameObject::Create("Frame", root->transform())->AddComponent<Engine::Image>();
    // Starts fully transparent, with a green value that is neither 0 nor 1, so that a fade
    // touching the colour would show up in the check below.
    frame->SetColor({1, 0.5f, 0, 0});
    animator->_activeFrame = frame;
    animator->ActivateWithAnimation(0.5f);
    EXPECT_TRUE(animator->IsAnimationActive());
    // Halfway through the 0.5 s. The bounds are wide, so they prove a gradual change without
    // fixing the easing curve.
    Seconds(0.25f);
    EXPECT_GT(frame->color().a, 0.1f);
    EXPECT_LT(frame->color().a, 0.9f);
    // 0.55 s in all, a little past the end, so the alpha has to be exactly 1 and the animation
    // over.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(frame->color().a, 1);
    EXPECT_FLOAT_EQ(frame->color().g, 0.5f) << "only the alpha changes";
    EXPECT_FALSE(animator->IsAnimationActive());
    const Engine::Tween out = animator->DeactivateWithAnimation(1);
    EXPECT_FLOAT_EQ(out.Duration(), 1);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(frame->color().a, 0);
    Engine::Object::DestroyImmediate(root);
}

TEST_F(BoosterViews, TheCounterCountsUpAfterTheBounceAndIgnoresChangesMeanwhile) {
    auto data = std::make_shared<FakeProvider>();
    data->Held = 3;
    const BoosterButtonParts parts = Make(Kind::Hint, data);
    parts.View->Subscribe([] {});
    // The provider already holds 3, but Animate puts the starting value on the badge inside the
    // call, which is why the list below begins with "0".
    Core::Tasks::Task<> done = parts.Animator->Animate(0, 3, 0.5f);

    std::vector<std::string> seen{Count(parts)};
    float firstOne = 0;
    float time = 0;
    bool changed = false;
    // About 96 single frames. Stepping one at a time lets the loop catch values that stand only
    // briefly.
    while (time < 1.6f) {
        Seconds(1.0f / 60.0f);
        time += 1.0f / 60.0f;
        // The change comes once, early in the animation. Held goes to 9 for the announcement and
        // straight back to 3 without another one, so if the view listened, a "9" would turn up in
        // the list of seen values.
        if (!changed && time > 0.2f) {
            // A change during the animation does not reach the badge.
            data->Held = 9;
            data->Raise();
            data->Held = 3;
            changed = true;
        }
        if (Count(parts) != seen.back()) {
            seen.push_back(Count(parts));
            // The second entry is the first change away from "0", so this is the time at which
            // counting begins.
            if (seen.size() == 2)
                firstOne = time;
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "1", "2", "3"}));
    // Nothing is counted during the first 0.8 s, so the bounce comes before the numbers.
    EXPECT_GT(firstOne, 0.8f);
    // The badge already reads "3" here, but the task is still running and updates are still held
    // back. Both end together within the next 0.1 s, so a caller must wait for the task and not
    // for the number.
    EXPECT_FALSE(parts.View->IsUpdateEnabled());
    EXPECT_FALSE(done.IsCompleted());
    Seconds(0.1f);
    EXPECT_TRUE(parts.View->IsUpdateEnabled());
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_FLOAT_EQ(parts.Animator->_bounceAnimationObject->localScale().x, 1.0f);
}

TEST_F(BoosterViews, CountingToTheSameValueOnlyRefreshes) {
    auto data = std::make_shared<FakeProvider>();
    data->Held = 2;
    const BoosterButtonParts parts = Make(Kind::Hint, data);
    Core::Tasks::Task<> done = parts.Animator->Animate(2, 2, 0.5f);
    // No frame has been stepped: with equal start and end the task is complete on return, and
    // updates are not left switched off.
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_TRUE(parts.View->IsUpdateEnabled());
    EXPECT_EQ(Count(parts), "2");
}

TEST_F(BoosterViews, ATooltipWithATimerHidesUnlessShownOrHiddenAgain) {
    auto data = std::make_shared<FakeProvider>();
    const BoosterButtonParts parts = Make(Kind::Hint, data);
    // Where the text rests. A show sets it 8 units lower and lets it slide back.
    const Engine::Vector2 start = parts.View->_tooltipText->rectTransform()->anchoredPosition();

    parts.View->ShowToolTip("tooltip_hint", false, 3);
    EXPECT_EQ(parts.View->_tooltipText->KeyProperty(), "tooltip_hint");
    EXPECT_FLOAT_EQ(parts.View->_tooltipText->rectTransform()->anchoredPosition().y, start.y - 8);
    // The slide and the fade are over after 0.5 s. At 2.9 s the tooltip is still fully there, and
    // at 3.4 s the 3 s timer has run out and the fade has finished.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(TooltipAlpha(parts), 1);
    EXPECT_FLOAT_EQ(parts.View->_tooltipText->rectTransform()->anchoredPosition().y, start.y);
    // Shown this way, the tooltip doesn't take touches meant for what lies under it.
    EXPECT_FALSE(parts.View->_toolTipCanvasGroup->blocksRaycasts());
    Seconds(2.4f);
    EXPECT_FLOAT_EQ(TooltipAlpha(parts), 1);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(TooltipAlpha(parts), 0);

    // A second show without a timer cancels the first one's.
    parts.View->ShowToolTip({}, true, 3);
    // Passing true shows it at once: the alpha goes from 0 to 1 with no frame in between.
    EXPECT_FLOAT_EQ(TooltipAlpha(parts), 1);
    Seconds(1);
    // A time of 0 means no timer. Five seconds after the first show, well past its 3 s, the
    // tooltip must still be there, so the old timer was dropped and not merely outrun.
    parts.View->ShowToolTip({}, true, 0);
    Seconds(4);
    EXPECT_FLOAT_EQ(TooltipAlpha(parts), 1);
    // An empty key keeps the text from the earlier show.
    EXPECT_EQ(parts.View->_tooltipText->KeyProperty(), "tooltip_hint");

    // The tooltip's own button hides it.
    parts.View->_toolTipButton->onClick().Invoke();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(TooltipAlpha(parts), 0);
}

TEST_F(BoosterViews, HammerModeShowsTheHammerButtonsOwnTooltipText) {
    const BoosterButtonParts parts = Make(Kind::Hammer, std::make_shared<FakeProvider>());
    // As hammer mode does: it names no key, the button holds its own (a
    // shipped text: see the l10n tests).
    parts.View->ShowToolTip({}, false, 0);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(TooltipAlpha(parts), 1);
    EXPECT_EQ(parts.View->_tooltipText->KeyProperty(), "game_screen_hammer_tooltip");
}

TEST_F(BoosterViews, TheActiveFrameFollowsSetActive) {
    auto data = std::make_shared<FakeProvider>();
    const BoosterButtonParts parts = Make(Kind::Hammer, data);
    // Initialize leaves the frame hidden; only SetActive turns it on.
    EXPECT_FALSE(Shown(parts.View->_activeFrame));
    parts.View->SetActive(true);
    EXPECT_TRUE(parts.View->IsActive());
    EXPECT_TRUE(Shown(parts.View->_activeFrame));
    parts.View->SetActive(false);
    EXPECT_FALSE(Shown(parts.View->_activeFrame));
}

TEST_F(BoosterViews, TheOnBoardBadgeKeepsClearOfTheBoardEdges) {
    auto data = std::make_shared<FakeProvider>();
    data->Purchasable = false;
    const BoosterButtonParts parts = Make(Kind::AddOnBoard, data);
    // View is typed as the base class; the badge position exists only on the on-board controller.
    // A null here would mean the builder attached the wrong one.
    auto* onBoard = dynamic_cast<AddOnBoardBoosterViewController*>(parts.View);
    ASSERT_NE(onBoard, nullptr);
    struct Case {
        bool FirstRow, RightRow, Tablet;
        Engine::Vector2 Expected;
    };
    // The right row moves the badge left, by 4 on a phone and 2 on a tablet. The first row moves
    // it down by 4, shown here for the phone. Away from both edges the offset is zero.
    const Case cases[] = {{true, true, false, {-4, -4}},
                          {false, true, true, {-2, 0}},
                          {true, false, false, {0, -4}},
                          {false, false, true, {0, 0}}};
    for (const Case& c : cases) {
        onBoard->SetStatusCountPos(c.FirstRow, c.RightRow, c.Tablet);
        EXPECT_EQ(onBoard->_statusRect->anchoredPosition(), c.Expected);
    }
    onBoard->SetStatusCountPos(true, true, false);
    // Arabic reads right to left, so x is mirrored from -4 to 4 while y stays. The position is not
    // set again here: the view has to react to the language change by itself.
    localization->SetLanguage("ar");
    EXPECT_EQ(onBoard->_statusRect->anchoredPosition(), (Engine::Vector2{4, -4}));
}

TEST_F(BoosterViews, TheOnBoardButtonFadesInWithAnOvershootAndOut) {
    auto data = std::make_shared<FakeProvider>();
    data->Purchasable = false;
    const BoosterButtonParts parts = Make(Kind::AddOnBoard, data);
    auto* onBoard = dynamic_cast<AddOnBoardBoosterViewController*>(parts.View);
    // Passing true skips the fade, so the alpha is 0 without a frame being stepped.
    onBoard->Hide(true);
    EXPECT_FLOAT_EQ(onBoard->_canvasGroup->alpha(), 0);
    onBoard->Show(false);
    // Show puts the scale at 0.9 inside the call, and the growth starts from there.
    EXPECT_FLOAT_EQ(onBoard->transform()->localScale().x, 0.9f);
    float largest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Seconds(1.0f / 60.0f);
        // The overshoot is over by the last frame, so only the largest scale seen on the way can
        // prove it. Thirty frames make up the half second.
        largest = std::max(largest, onBoard->transform()->localScale().x);
    }
    EXPECT_GT(largest, 1.0f);
    EXPECT_FLOAT_EQ(onBoard->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(onBoard->_canvasGroup->alpha(), 1);
    onBoard->Hide(false);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(onBoard->_canvasGroup->alpha(), 0);
}

TEST_F(BoosterViews, TheHintEmotionUnlocksAfterItsTimeAndOtherButtonsHaveNone) {
    auto data = std::make_shared<FakeProvider>();
    const BoosterButtonParts hint = Make(Kind::Hint, data);
    // Both buttons share one provider, so any difference between them comes from their kind.
    const BoosterButtonParts add = Make(Kind::Add, data);
    std::vector<std::string> calls;
    hint.Animator->PlayHintAnimationEmotion([&] { calls.emplace_back("action"); },
                                            [&] { calls.emplace_back("unlock"); },
                                            [&] { calls.emplace_back("done"); }, false);
    // The action runs inside the call, while unlock and done wait.
    EXPECT_EQ(calls, std::vector<std::string>{"action"});
    // The two checks enclose the delay: nothing new at 2.0 s, both callbacks by 2.2 s, in that
    // order. This agrees with the 2.1 s that GetAddBounceDelay reports.
    Seconds(2.0f);
    EXPECT_EQ(calls.size(), 1u);
    Seconds(0.2f);
    EXPECT_EQ(calls, (std::vector<std::string>{"action", "unlock", "done"}));
    EXPECT_FLOAT_EQ(hint.Animator->GetAddBounceDelay(true), 2.1f);
    EXPECT_FLOAT_EQ(add.Animator->GetAddBounceDelay(true), 0.0f);
    // A button without the emotion ignores the request: the action is not run, the list stays at
    // three entries, and its delay is 0.
    add.Animator->PlayHintAnimationEmotion([&] { calls.emplace_back("never"); }, {}, {}, false);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(BoosterViews, TheAddBounceReturnsToTheNormalSize) {
    auto data = std::make_shared<FakeProvider>();
    const BoosterButtonParts add = Make(Kind::Add, data);
    // The argument is a delay. After half a second the scale is still 1, and the bounce comes in
    // the 1.5 s after that.
    add.Animator->BounceAnimation(0.5f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(add.Animator->_bounceAnimationObject->localScale().x, 1.0f);
    float largest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Seconds(1.0f / 60.0f);
        largest = std::max(largest, add.Animator->_bounceAnimationObject->localScale().x);
    }
    // The peak is read once per frame and may fall between two frames, hence the tolerance around
    // 1.2.
    EXPECT_NEAR(largest, 1.2f, 0.02f);
    EXPECT_FLOAT_EQ(add.Animator->_bounceAnimationObject->localScale().x, 1.0f);
}

TEST_F(BoosterViews, ACopiedButtonWorksOnItsOwnParts) {
    BoosterButtonParts original = BoosterButtonBuilder::Build(nullptr, Kind::Hint);
    // Copying has to redirect the handles inside the view and the animator to the copy's own
    // children. If they still pointed at the original, the copy would write its count on the wrong
    // button.
    Engine::GameObject* copy = Engine::Object::Instantiate(original.View->gameObject());
    auto* view = copy->GetComponent<BoosterViewController>();
    auto* animator = copy->GetComponent<BoosterAnimationController>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(animator, nullptr);
    EXPECT_NE(view->_countText.Get(), original.View->_countText.Get());
    // A different pointer alone isn't enough: the text must also sit under the copy's root.
    EXPECT_EQ(view->_countText->gameObject()->transform()->root(), copy->transform());
    EXPECT_NE(animator->_hintAnimationController.Get(), nullptr);
    auto data = std::make_shared<FakeProvider>();
    data->Held = 2;
    // Only the copy gets data, so its text becomes "2" and the original's must stay empty.
    view->Initialize(data);
    EXPECT_EQ(view->_countText->text(), "2");
    EXPECT_EQ(original.View->_countText->text(), "");
    // Neither object was recorded with the fixture, and the copy is a root of its own, so each is
    // destroyed here.
    Engine::Object::DestroyImmediate(copy);
    Engine::Object::DestroyImmediate(original.View->gameObject());
}

} // namespace
} // namespace Corvane::Tallyrun::Boosters::Views
