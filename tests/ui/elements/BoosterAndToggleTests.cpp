/*
 * Checks the booster and toggle buttons part by part: badge text and width, colours, alphas and
 * the press scale. KitButtons starts a theme manager on two small themes, and its two Make methods
 * assemble a button by hand on an inactive root. A test then calls Initialize, changes data,
 * amount, state or theme, lets scene time pass and reads the parts back. Changes are read at once,
 * part-way and after their end, and some tests start a second change during the first, which must
 * then jump to its end.
 */
#include "base/Exceptions.h"
#include "engine/text/DefaultFonts.h"
#include "engine/tween/Tweens.h"
#include "l10n_themes/ThemeFixtures.h"
#include "ui/elements/KitFixtures.h"
#include "ui/elements/VaneBoosterButton.h"
#include "ui/elements/VaneToggleButton.h"

#include <gtest/gtest.h>

namespace Corvane::UiElements {
namespace {

using Engine::GameObject;
using Localization::Testing::Blue;
using Localization::Testing::Green;
using Localization::Testing::Red;
using Testing::KitScene;
using Key = UiElementsThemeColorKey;
using Layout = VaneBoosterButton::ButtonLayout;

// Counts as plain numbers, "+n" with the plus.
class PlainFormatter final : public IAmountFormatter {
public:
    // No grouping or shortening: 123456 stays six digits, which the badge width test needs to get
    // a wide text.
    std::string GetAmountLocalized(int amount, bool withPlus) override {
        return (withPlus ? "+" : "") + std::to_string(amount);
    }
};

// Two themes that colour the kit's booster keys differently.
std::shared_ptr<Localization::ThemesCatalog> BoosterThemes() {
    auto light = std::make_shared<Localization::ThemeSettings>();
    light->ThemeName = "Light";
    light->CommonColors = {{"booster_button_accent_color", Red},
                           {"booster_button_text", Green},
                           {"booster_button_disabled_accent_color", Blue}};
    auto dark = std::make_shared<Localization::ThemeSettings>();
    dark->ThemeName = "Dark";
    // Each key has a different colour in the two themes (accent red to green, text green to blue,
    // disabled blue to red), so a part that misses a theme change is noticed whichever key it
    // uses.
    dark->CommonColors = {{"booster_button_accent_color", Green},
                          {"booster_button_text", Blue},
                          {"booster_button_disabled_accent_color", Red}};
    auto catalog = std::make_shared<Localization::ThemesCatalog>();
    // The order matters: the tests expect Light from the start and reach Dark as index 1.
    catalog->Themes = {light, dark};
    return catalog;
}

Engine::TextComponent* Label(GameObject* parent, const char* name, Engine::Vector2 size) {
    auto* text = KitScene::Child(name, parent, size)->AddComponent<Engine::TextComponent>();
    // With a fixed font and size and no wrapping, preferredWidth is the length of the whole text
    // on one line, which the badge widths are compared with.
    text->SetFont(Engine::DefaultFonts::Sans());
    text->SetFontSize(16);
    text->SetEnableWordWrapping(false);
    return text;
}

class KitButtons : public ::testing::Test {
protected:
    // Runs before any button is made, so a button finds the themes when Initialize asks for its
    // colours.
    KitButtons() { manager = Localization::Testing::StartManager(saved.Provider, BoosterThemes()); }

    // Returns the button uninitialised and inactive. Tests about data and badges can leave it so;
    // those that press it or disable it activate it first.
    VaneBoosterButton* MakeBooster(Engine::Vector3 scale = {1, 1, 1}) {
        GameObject* root = scene.Root("Booster", {80, 80});
        // Kept inactive while the fields are filled, so the button is not enabled with parts still
        // empty.
        root->SetActive(false);
        auto* button = root->AddComponent<VaneBoosterButton>();
        // The selectable's built-in transition is off, so that only the button's own code changes
        // colours.
        button->SetTransition(Engine::Selectable::Transition::None);
        button->Root = root->rectTransform();
        GameObject* body = KitScene::Child("Body", root, {80, 80});
        // The scale goes on the body, the rect that the press animates, and not on the root. A
        // press therefore has to multiply it rather than overwrite it.
        body->rectTransform()->SetLocalScale(scale);
        button->AnimationRect = body->rectTransform();
        button->Background = KitScene::Child("Background", body, {80, 80})->AddComponent<Engine::Image>();
        button->BackgroundAd = KitScene::Child("BackgroundAd", body, {80, 80})->AddComponent<Engine::Image>();
        button->Icon = KitScene::Child("Icon", body, {40, 40})->AddComponent<Engine::Image>();
        button->IconAd = KitScene::Child("IconAd", body, {20, 20})->AddComponent<Engine::Image>();
        // The badge's height of 30 is also its least width, so a single digit sits in a square.
        GameObject* badge = KitScene::Child("Badge", body, {30, 30});
        button->BadgeRect = badge->rectTransform();
        button->BadgeBackground = badge->AddComponent<Engine::Image>();
        button->BadgeText = Label(badge, "Count", {30, 20});
        // A second label for the same badge: a change of amount plays across the two, and
        // afterwards this one is transparent again.
        button->BadgeTextAnimation = Label(badge, "Incoming", {30, 20});
        button->Text = Label(body, "Caption", {80, 20});
        button->ColorsDescriptions = {
            {VaneBoosterButton::ButtonState::Normal, Key::booster_button_accent_color, Key::main_color,
             Key::booster_button_text, Key::main_color},
        };
        return button;
    }

    VaneToggleButton* MakeToggle(const char* on, const char* off) {
        GameObject* root = scene.Root("Toggle", {80, 80});
        root->SetActive(false);
        auto* button = root->AddComponent<VaneToggleButton>();
        button->SetTransition(Engine::Selectable::Transition::None);
        button->Root = root->rectTransform();
        GameObject* body = KitScene::Child("Body", root, {80, 80});
        button->AnimationRect = body->rectTransform();
        button->Background = KitScene::Child("Background", body, {80, 80})->AddComponent<Engine::Image>();
        button->BackgroundOutline = KitScene::Child("Outline", body, {84, 84})->AddComponent<Engine::Image>();
        button->Icon = KitScene::Child("Icon", body, {40, 40})->AddComponent<Engine::Image>();
        GameObject* badge = KitScene::Child("Badge", body, {24, 24});
        button->BadgeRect = badge->rectTransform();
        button->BadgeBackground = badge->AddComponent<Engine::Image>();
        button->BadgeTextOn = Label(badge, "On", {24, 20});
        // Both texts have to be set before Initialize, which sizes the badge by the wider one.
        button->BadgeTextOn->SetText(on);
        button->BadgeTextOff = Label(badge, "Off", {24, 20});
        button->BadgeTextOff->SetText(off);
        button->Text = Label(body, "Caption", {80, 20});
        // The last key is the disabled colour, which the badge's background wears while the toggle
        // is off.
        button->ColorsDescriptions = {
            {VaneToggleButton::ButtonLayout::Normal, Key::booster_button_accent_color, Key::main_color,
             Key::booster_button_text, Key::main_color, Key::booster_button_disabled_accent_color}};
        return button;
    }

    static float Alpha(const Engine::Graphic* graphic) { return graphic->color().a; }

    KitScene scene;
    Localization::Testing::SavedPreferences saved;
    std::shared_ptr<Localization::ThemeManager> manager;
};

TEST_F(KitButtons, TheBadgeReadsAdOrTheCountByLayout) {
    VaneBoosterButton* button = MakeBooster();
    auto formatter = std::make_shared<PlainFormatter>();
    // Amount 0 and ad reward 3 stay the same through the three steps, so only the flag and the
    // layout choose the text: "Ad" for the flag, the plain 0 without it, and "+3" in the ad
    // layout.
    button->Initialize(VaneBoosterButton::Data(Layout::Normal, true, 0, 3, formatter));
    EXPECT_EQ(button->BadgeText->text(), "Ad");
    EXPECT_EQ(Alpha(button->Background.Get()), 1) << "the normal background stays";
    button->SetData(VaneBoosterButton::Data(Layout::Normal, false, 0, 3, formatter));
    EXPECT_EQ(button->BadgeText->text(), "0");
    button->SetData(VaneBoosterButton::Data(Layout::AdBackground, false, 0, 3, formatter));
    EXPECT_EQ(button->BadgeText->text(), "+3");
    EXPECT_EQ(Alpha(button->BackgroundAd.Get()), 1);
    EXPECT_EQ(Alpha(button->IconAd.Get()), 1);
    EXPECT_EQ(Alpha(button->Background.Get()), 0);

    // Having an amount again takes the button out of the ad layout. The backgrounds cross-fade: at
    // 0.15 s the ad one is partly transparent, at 0.35 s it is gone.
    button->UpdateAmount(1, true);
    scene.Seconds(0.15f);
    EXPECT_GT(Alpha(button->BackgroundAd.Get()), 0);
    EXPECT_LT(Alpha(button->BackgroundAd.Get()), 1);
    scene.Seconds(0.2f);
    EXPECT_EQ(Alpha(button->BackgroundAd.Get()), 0);
    EXPECT_EQ(Alpha(button->Background.Get()), 1);
    // After the change the new text is in BadgeText itself, opaque, so the next change starts from
    // the same arrangement.
    EXPECT_EQ(button->BadgeText->text(), "1");
    EXPECT_EQ(Alpha(button->BadgeText.Get()), 1);
    EXPECT_EQ(Alpha(button->BadgeTextAnimation.Get()), 0);
}

TEST_F(KitButtons, ANarrowCountKeepsASquareBadgeAndAQuickSecondChangeFinishesTheFirst) {
    VaneBoosterButton* button = MakeBooster();
    button->Initialize(
        VaneBoosterButton::Data(Layout::Normal, false, 1, 0, std::make_shared<PlainFormatter>()));
    EXPECT_EQ(button->BadgeRect->rect().width, 30) << "a narrow digit: width = height";
    button->UpdateAmount(123456, true);
    // Early enough that the change to 123456 is still running when the next one arrives.
    scene.Seconds(0.05f);
    button->UpdateAmount(7, false);
    EXPECT_EQ(button->BadgeText->text(), "123456") << "the first change jumped to its end";
    // Text, position and width are all read before another frame: the first change must be
    // complete in each of them, not just stopped.
    EXPECT_EQ(button->BadgeText->rectTransform()->anchoredPosition(), Engine::Vector2(0, 0));
    // A wide text gets its own width plus 7 units; the square is only the lower limit.
    EXPECT_NEAR(button->BadgeRect->rect().width, button->BadgeText->preferredWidth() + 7, 0.5f);
    scene.Seconds(0.4f);
    EXPECT_EQ(button->BadgeText->text(), "7");
}

TEST_F(KitButtons, PressingShrinksInATenthAndAMirroredButtonStaysMirrored) {
    VaneBoosterButton* button = MakeBooster({-1, 1, 1});
    button->Initialize(
        VaneBoosterButton::Data(Layout::Normal, false, 2, 0, std::make_shared<PlainFormatter>()));
    button->gameObject()->SetActive(true);
    scene.harness.Step();
    Engine::PointerEventData pointer;
    button->OnPointerDown(pointer);
    // The press is over after 0.1 s; the rest is margin. The body is at 0.9 of its own scale, so x
    // goes from -1 to -0.9 and keeps its sign.
    scene.Seconds(0.12f);
    EXPECT_NEAR(button->AnimationRect->localScale().x, -0.9f, 1e-4);
    EXPECT_NEAR(button->AnimationRect->localScale().y, 0.9f, 1e-4);
    button->OnPointerExit(pointer);
    // Half of the release: a scale already back at 1 would mean it ran at the speed of the press.
    scene.Seconds(0.15f);
    EXPECT_LT(button->AnimationRect->localScale().y, 1) << "the release takes 0.3 s";
    scene.Seconds(0.2f);
    // Compared exactly, so repeated presses cannot let the scale drift.
    EXPECT_EQ(button->AnimationRect->localScale(), (Engine::Vector3{-1, 1, 1}));
    EXPECT_EQ(button->Icon->color(), Red) << "the normal colours of the theme";
}

// A mouse stays over the button after the release; the press look ends all
// the same, as it does when a finger lifts.
TEST_F(KitButtons, AReleaseUnderAStillPointerEndsThePressLook) {
    VaneBoosterButton* button = MakeBooster();
    button->Initialize(
        VaneBoosterButton::Data(Layout::Normal, false, 2, 0, std::make_shared<PlainFormatter>()));
    button->gameObject()->SetActive(true);
    scene.harness.Step();
    Engine::PointerEventData pointer;
    // The pointer enters and never exits, so the release alone has to end the press.
    button->OnPointerEnter(pointer);
    button->OnPointerDown(pointer);
    scene.Seconds(0.12f);
    button->OnPointerUp(pointer);
    scene.Seconds(0.35f);
    EXPECT_EQ(button->AnimationRect->localScale(), (Engine::Vector3{1, 1, 1}));
}

TEST_F(KitButtons, AnUnknownLayoutThrowsAndStartsNothing) {
    VaneBoosterButton* button = MakeBooster();
    button->Initialize(
        VaneBoosterButton::Data(Layout::Normal, false, 2, 0, std::make_shared<PlainFormatter>()));
    // Counted beforehand and compared afterwards, so tweens that Initialize may have left running
    // do not disturb the result.
    const int before = Engine::Tweens::Runner().ActiveCount();
    // 5 is outside the layouts. The formatter is null as well, yet it is the range error that must
    // come out.
    EXPECT_THROW(button->SetData(VaneBoosterButton::Data(static_cast<Layout>(5), false, 2, 0, nullptr)),
                 Base::ArgumentOutOfRangeException);
    EXPECT_EQ(Engine::Tweens::Runner().ActiveCount(), before);
}

// main_color, which the templates above give the background and the badge
// text, is in neither theme; Disabled has no description at all.
TEST_F(KitButtons, ColoursTheThemeLacksLeaveThePartsAsTheirTemplatePaintedThem) {
    VaneBoosterButton* button = MakeBooster();
    // Painted before Initialize, so that any colour written over them would show.
    button->Background->SetColor(Green);
    button->BadgeText->SetColor(Blue);
    button->Initialize(
        VaneBoosterButton::Data(Layout::Normal, false, 2, 0, std::make_shared<PlainFormatter>()));
    EXPECT_EQ(button->Icon->color(), Red) << "the theme's accent";
    EXPECT_EQ(button->Background->color(), Green);
    EXPECT_EQ(button->BadgeText->color(), Blue);
    // A state without a description yields an empty colour, not a default one; that is how the
    // button knows to leave its parts alone.
    EXPECT_FALSE(button->GetButtonColors(VaneBoosterButton::ButtonState::Disabled).AccentColor);
    button->gameObject()->SetActive(true);
    button->SetInteractable(false);
    // Time enough for a fade to have shown, had one been started.
    scene.Seconds(0.3f);
    EXPECT_EQ(button->Icon->color(), Red) << "no colours for Disabled: nothing fades";
    EXPECT_EQ(button->Background->color(), Green);

    VaneToggleButton* toggle = MakeToggle("On", "Off");
    toggle->Background->SetColor(Green);
    toggle->Initialize(false);
    EXPECT_EQ(toggle->Background->color(), Green);
    EXPECT_EQ(toggle->Text->color(), Green) << "the theme's text colour";
}

TEST_F(KitButtons, AToggleInitialisedOnShowsItsEndStateAtOnce) {
    VaneToggleButton* toggle = MakeToggle("On", "Off");
    // No time passes after this call, so everything below is set directly and not animated.
    toggle->Initialize(true);
    EXPECT_TRUE(toggle->State());
    // The text in use sits at the badge's centre; the other is moved up and made transparent,
    // ready to come in on the next switch.
    EXPECT_EQ(toggle->BadgeTextOn->rectTransform()->anchoredPosition(), Engine::Vector2(0, 0));
    EXPECT_EQ(Alpha(toggle->BadgeTextOn.Get()), 1);
    EXPECT_EQ(Alpha(toggle->BadgeTextOff.Get()), 0);
    EXPECT_GT(toggle->BadgeTextOff->rectTransform()->anchoredPosition().y, 0) << "the off text waits above";
    EXPECT_EQ(Alpha(toggle->BackgroundOutline.Get()), 1);
    EXPECT_EQ(toggle->Text->color(), Red) << "the caption in the accent colour";
    // Zero, and not just unchanged: this test starts nothing else, so a tween here could only come
    // from Initialize.
    EXPECT_EQ(Engine::Tweens::Runner().ActiveCount(), 0);
}

TEST_F(KitButtons, TheToggleBadgeFollowsTheWiderTextAndAThemeChangeKeepsTheOffLook) {
    // "Switched off" is the longer text, so the width has to come from it. The badge keeps one
    // width for both states and does not jump when switched.
    VaneToggleButton* toggle = MakeToggle("On", "Switched off");
    toggle->Initialize(false);
    EXPECT_NEAR(toggle->BadgeRect->rect().width, toggle->BadgeTextOff->preferredWidth() + 7, 0.01f);
    EXPECT_EQ(toggle->Text->color(), Green);
    EXPECT_EQ(toggle->BadgeBackground->color(), Blue);
    // Repaints at once, with no frame between. The new colours must be picked for the off state:
    // text blue and badge red, where the on state would give a green caption.
    manager->SetTheme(1);
    EXPECT_EQ(toggle->Text->color(), Blue) << "the Text colour of the new theme";
    EXPECT_EQ(toggle->BadgeBackground->color(), Red) << "the DisableColor of the new theme";

    VaneToggleButton* narrow = MakeToggle("1", "2");
    narrow->Initialize(true);
    // One digit plus 7 units is narrower than the badge is high, so the height of 24 decides.
    EXPECT_EQ(narrow->BadgeRect->rect().width, 24) << "at least the badge's height";
}

TEST_F(KitButtons, PressingAToggleNeverChangesItsStateButItsClickIsRaised) {
    VaneToggleButton* toggle = MakeToggle("On", "Off");
    toggle->gameObject()->SetActive(true);
    scene.harness.Step();
    int clicks = 0;
    auto subscription = toggle->OnClickEvent().Subscribe([&] { ++clicks; });
    Engine::PointerEventData pointer;
    toggle->OnPointerDown(pointer);
    scene.Seconds(0.12f);
    EXPECT_NEAR(toggle->AnimationRect->localScale().x, 0.9f, 1e-4);
    // Raised directly, as a completed click would do. The toggle passes it on through OnClickEvent
    // and leaves its state alone: whoever listens has to call UpdateState.
    toggle->onClick().Invoke();
    toggle->OnPointerExit(pointer);
    scene.Seconds(0.35f);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(toggle->State());
    EXPECT_EQ(toggle->AnimationRect->localScale(), (Engine::Vector3{1, 1, 1}));

    toggle->UpdateState(true, false);
    // Part of the way through switching on. The second call first completes that switch, so the
    // outline and the on text stand at 1 before switching off begins.
    scene.Seconds(0.1f);
    toggle->UpdateState(false, false);
    EXPECT_EQ(Alpha(toggle->BackgroundOutline.Get()), 1) << "the first switch ended before the second began";
    EXPECT_EQ(Alpha(toggle->BadgeTextOn.Get()), 1);
    // The second switch then plays from there to its own end, leaving the off look complete.
    scene.Seconds(0.35f);
    EXPECT_EQ(Alpha(toggle->BadgeTextOff.Get()), 1);
    EXPECT_EQ(Alpha(toggle->BackgroundOutline.Get()), 0);
}

} // namespace
} // namespace Corvane::UiElements
