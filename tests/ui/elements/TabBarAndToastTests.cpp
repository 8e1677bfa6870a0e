/*
 * Checks how the tab bar and the toast card lay themselves out, react to clicks and language
 * changes, and run their show and hide steps, along with the amount texts in two languages. The
 * bar and toast tests build real game objects in a KitScene, fill the controllers' fields by hand
 * in place of a prefab, and then step the scene's frames to let layouts and animations run. The
 * layout arithmetic is also tested directly through plain functions. The device kind is set before
 * a bar or card is made, as the expected sizes depend on it. Localisation is a process-wide
 * instance, so a test that needs the shipped texts swaps it for a scope and puts the old one back.
 */
#include "engine/CanvasGroup.h"
#include "engine/image/Image.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/ArabicSupport.h"
#include "l10n_themes/ThemeFixtures.h"
#include "ui/elements/AmountFormatter.h"
#include "ui/elements/KitFixtures.h"
#include "ui/elements/TabBarController.h"
#include "ui/elements/TabBarTemplate.h"
#include "ui/elements/ToastController.h"
#include "ui/gallery/TextsPage.h"

#include <gtest/gtest.h>
#include <string>

namespace Corvane::UiElements {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Testing::KitScene;
using Utils::TypeOfMobileDevice;

// The shipped texts in `language` as the live localisation, for the scope.
class ShippedLanguage {
public:
    // The current instance is read before StartLocalization runs, so the destructor has the outer
    // localisation to return to and not the one started here.
    explicit ShippedLanguage(const char* language)
        : _previous(Localization::ILocalizationController::Instance()),
          _started(Gallery::StartLocalization(TALLYRUN_BUILD_ASSETS, language)) {}
    // The body runs before the members are destroyed, so the global already points back at the
    // previous controller when _started lets go of its services.
    ~ShippedLanguage() { Localization::ILocalizationController::SetInstance(_previous); }
    Localization::LocalizationControllerBase& Controller() { return *_started.Services.Controller; }

private:
    // Members are initialised in the order they are declared, so this one must stay above _started
    // whatever order the initialiser list shows.
    std::shared_ptr<Localization::ILocalizationController> _previous;
    Gallery::GalleryLocalization _started;
};

// On a phone 390 / 3 gives slots of 130 with no gap. On a tablet three buttons of 200 take 600 of
// 1000, so the first starts at (1000 - 600) / 2 = 200. In a bar of 500 the cap no longer binds:
// the buttons shrink to 500 / 3 = 166.67 and start at 0. No buttons gives an empty list, not a
// division by zero.
TEST(TabBarLayout, PhonesShareTheWidthAndTabletsCentreButtonsOfAtMost200) {
    EXPECT_EQ(PhoneTabSlots(390, 3), (std::vector<TabSlot>{{0, 130}, {130, 130}, {260, 130}}));
    EXPECT_EQ(TabletTabSlots(1000, 3, 200), (std::vector<TabSlot>{{200, 200}, {400, 200}, {600, 200}}));
    const std::vector<TabSlot> narrow = TabletTabSlots(500, 3, 200);
    ASSERT_EQ(narrow.size(), 3u);
    EXPECT_EQ(narrow[0].X, 0);
    EXPECT_NEAR(narrow[0].Width, 166.67f, 0.01f);
    EXPECT_NEAR(narrow[2].X, 333.33f, 0.01f);
    EXPECT_TRUE(PhoneTabSlots(390, 0).empty());
}

// In the first case the group is 24 + 8 + 60 = 92 wide, so the icon starts at (200 - 92) / 2 = 54
// and the text at 54 + 24 + 8 = 86. In the second the text starts at 8 + 24 + 8 = 40 and ends at
// 40 + 152 = 192, which leaves the same 8 on the right.
TEST(TabBarLayout, ATabletTabCentresIconAndTextAndACutLabelKeepsThePadding) {
    // 200 wide, icon 24, space 8: a 60-wide text fits and the group is centred.
    EXPECT_EQ(PlaceTabletTab(200, 60, 24, 8, 8), (TabletTabPlacement{54, 86, 60}));
    // A 300-wide text is cut to 200 - 16 - 24 - 8 = 152 and the inset stays 8.
    EXPECT_EQ(PlaceTabletTab(200, 300, 24, 8, 8), (TabletTabPlacement{8, 40, 152}));
}

// A bar whose button templates carry a label with the given text per type.
class TabBar : public ::testing::Test {
protected:
    TabBar() { Localization::Testing::StartManager(saved.Provider); }

    // Builds a bar by hand, `width` wide and 80 high. The root stays inactive until the references
    // and templates are in place, so activation finds a fully wired controller.
    TabBarController* MakeBar(float width) {
        GameObject* root = scene.Root("TabBar", {width, 80});
        root->SetActive(false);
        GameObject* content = KitScene::Child("Content", root, {width, 80});
        GameObject* buttons = KitScene::Child("Buttons", content, {width, 80});
        // Takes sibling index 0 among the buttons' children, so the first tab made later lands at
        // index 1.
        KitScene::Child("Background", buttons);
        auto* bar = root->AddComponent<TabBarController>();
        bar->_contentParent = content->rectTransform();
        bar->_buttonsParent = buttons->rectTransform();
        // The templates sit under a parent of their own that stays inactive, so switching the root
        // on does not show them beside the buttons.
        GameObject* templates = KitScene::Child("Templates", root);
        templates->SetActive(false);
        // The daily challenge text is much longer than the others on purpose: it is the label that
        // forces a smaller font when the sizes are shared.
        const std::pair<TabBarButtonType, const char*> labels[] = {
            {TabBarButtonType::Main, "Play"},
            {TabBarButtonType::DailyChallenge, "Daily challenge of the day"},
            {TabBarButtonType::Statistic, "Statistics"},
            {TabBarButtonType::Me, "Me"},
        };
        for (const auto& [type, text] : labels) {
            GameObject* made = KitScene::Child("Tab", templates, {100, 56});
            auto* button = made->AddComponent<TabBarButton>();
            button->Type = type;
            button->_button = made->AddComponent<Engine::Button>();
            GameObject* icon = KitScene::Child("Icon", made, {24, 24});
            button->_icon = icon->AddComponent<Engine::Image>();
            GameObject* label = KitScene::Child("Label", made, {100, 20});
            // Anchors at the two corners with a zero size delta stretch the label over its whole
            // button, so it follows the width the bar gives the button instead of keeping 100 by
            // 20.
            label->rectTransform()->SetAnchorMin({0, 0});
            label->rectTransform()->SetAnchorMax({1, 1});
            label->rectTransform()->SetSizeDelta({0, 0});
            button->Text = label->AddComponent<Engine::TextComponent>();
            button->Text->SetFont(Engine::DefaultFonts::Sans());
            // Without wrapping a long text cannot go to a second line, so the button's width
            // decides how large the font can be.
            button->Text->SetEnableWordWrapping(false);
            button->Text->SetText(text);
            // The wide range from 4 to 40 leaves room for auto-sizing to find different sizes for
            // short and long labels.
            button->Text->SetFontSizeMin(4);
            button->Text->SetFontSizeMax(40);
            button->_graphics = {button->_icon.Get(), button->Text.Get()};
            button->_enabledColorKey = UiElementsThemeColorKey::tab_bar_enable;
            button->_disabledColorKey = UiElementsThemeColorKey::tab_bar_disable;
            // The same template serves both devices, so differences between the phone and tablet
            // tests come from the layout and not from the buttons.
            bar->_buttonsTemplatesPhone.emplace_back(button);
            bar->_buttonsTemplatesTablet.emplace_back(button);
        }
        root->SetActive(true);
        scene.harness.Step();
        return bar;
    }

    KitScene scene;
    // Holds the Provider that the fixture's constructor hands to StartManager. Members are built
    // before the constructor body runs, so it is ready by then.
    Localization::Testing::SavedPreferences saved;
};

TEST_F(TabBar, APhoneBarSharesItsWidthAndOneFontSize) {
    scene.Device(TypeOfMobileDevice::Phone);
    TabBarController* bar = MakeBar(390);
    bar->SetButtons({TabBarButtonType::Main, TabBarButtonType::DailyChallenge, TabBarButtonType::Me},
                    TabBarButtonType::Main);
    bar->Show();
    // MakeBar gave the content a height of 80; the phone layout replaces it with 56, the tablet
    // one with 50.
    EXPECT_EQ(bar->_contentParent->rect().height, 56);
    ASSERT_EQ(bar->Buttons().size(), 3u);
    EXPECT_EQ(bar->Buttons()[0]->gameObject()->transform()->GetSiblingIndex(), 1)
        << "index 0 stays the template's";
    // Each label alone, auto-sized in its 130-wide button.
    std::vector<float> alone;
    // Finds the size that would suit each label by itself. The mesh update is forced so that
    // fontSize() can be read at once, and auto-sizing is switched off again because the bar is
    // expected to leave it off.
    for (const auto& button : bar->Buttons()) {
        Engine::TextComponent* label = button->Text.Get();
        label->SetEnableAutoSizing(true);
        label->ForceMeshUpdate();
        alone.push_back(label->fontSize());
        label->SetEnableAutoSizing(false);
    }
    // The loop above changed the labels' sizing, so the layout is run again before the shared size
    // is checked. It must arrive at the smallest of the sizes in `alone`, as a larger one would
    // overflow the longest label.
    bar->UpdateLayout();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TabBarButton* button = bar->Buttons()[static_cast<std::size_t>(i)].Get();
        EXPECT_FLOAT_EQ(button->_rectTransform->rect().width, 130);
        EXPECT_FLOAT_EQ(button->_rectTransform->anchoredPosition().x, 130.0f * static_cast<float>(i));
        EXPECT_FALSE(button->Text->enableAutoSizing());
        EXPECT_FLOAT_EQ(button->Text->fontSize(), *std::ranges::min_element(alone));
    }
    // Guards the check above: if the labels had the same size alone, taking the smallest would
    // prove nothing.
    EXPECT_LT(*std::ranges::min_element(alone), *std::ranges::max_element(alone))
        << "the labels differ alone";
}

TEST_F(TabBar, ButtonsFollowAWidthTheLayoutSetsAfterShowWithoutAReportedChange) {
    scene.Device(TypeOfMobileDevice::Phone);
    TabBarController* bar = MakeBar(750);
    bar->SetButtons({TabBarButtonType::Main, TabBarButtonType::Me}, TabBarButtonType::Main);
    bar->Show();
    // Two buttons share 750, so the second starts at 375. This fixes the starting state, so the
    // later 188 can only come from a new layout.
    ASSERT_FLOAT_EQ(bar->Buttons()[1]->_rectTransform->anchoredPosition().x, 375);
    // As a parent's layout does on the bar's first frame: no size change is
    // reported for a rect never measured before.
    bar->_buttonsParent->SetSizeDelta({376, 80});
    // Nothing asks the bar for a layout here; it has to notice the new width itself during the
    // frame. 376 / 2 = 188 for both the width and the second button's position.
    scene.harness.Step();
    EXPECT_FLOAT_EQ(bar->Buttons()[0]->_rectTransform->rect().width, 188);
    EXPECT_FLOAT_EQ(bar->Buttons()[1]->_rectTransform->anchoredPosition().x, 188);
}

TEST_F(TabBar, ATabletBarIsLowerAndCentresItsButtons) {
    scene.Device(TypeOfMobileDevice::Tablet, 2048, 1536);
    TabBarController* bar = MakeBar(1000);
    bar->SetButtons({TabBarButtonType::Main, TabBarButtonType::Statistic, TabBarButtonType::Me},
                    TabBarButtonType::Me);
    bar->Show();
    EXPECT_EQ(bar->_contentParent->rect().height, 50);
    // Three buttons at the cap of 200 take 600 of 1000, which leaves 200 on the left.
    EXPECT_EQ(bar->Buttons()[0]->_rectTransform->anchoredPosition().x, 200);
    EXPECT_EQ(bar->Buttons()[2]->_rectTransform->rect().width, 200);
    const TabBarButton* me = bar->Buttons()[2].Get();
    // This is the x of the icon's centre. The check below takes off 12, half of the 24-wide icon,
    // to get the left margin, and compares it with the margin right of the label in the 200-wide
    // button.
    const float iconLeft = me->_icon->rectTransform()->anchoredPosition().x;
    const float labelRight =
        me->Text->rectTransform()->anchoredPosition().x + me->Text->rectTransform()->rect().width / 2;
    EXPECT_NEAR(iconLeft - 12, 200 - labelRight, 0.5f) << "icon and text centred as one group";
}

TEST_F(TabBar, AClickOnAnotherTabSoundsMovesTheHighlightThenReports) {
    scene.Device(TypeOfMobileDevice::Phone);
    TabBarController* bar = MakeBar(390);
    bar->SetButtons({TabBarButtonType::Main, TabBarButtonType::DailyChallenge, TabBarButtonType::Me},
                    TabBarButtonType::Main);
    std::vector<std::string> log;
    // The click handler reads ActualButton() while it runs, so a log entry shows which tab was
    // highlighted at the moment of the report. Reporting before moving the highlight would log the
    // old tab.
    bar->Subscribe(
        [&](TabBarButtonType type) {
            log.push_back("click " + std::to_string(static_cast<int>(type)) + " active " +
                          std::to_string(static_cast<int>(bar->ActualButton()->Type)));
        },
        [&] { log.push_back("sound"); });
    bar->Show();
    // Main is already active: the click is still reported, but without a sound.
    bar->Buttons()[0]->_button->onClick().Invoke();
    EXPECT_EQ(log, std::vector<std::string>{"click 1 active 1"}) << "the active tab: no sound";
    log.clear();
    // The sound comes first, and "active 8" shows that the highlight had already moved to Me when
    // the report came.
    bar->Buttons()[2]->_button->onClick().Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"sound", "click 8 active 8"}));
    EXPECT_FALSE(bar->Buttons()[0]->State());
    EXPECT_TRUE(bar->Buttons()[2]->State());
    EXPECT_EQ(
        bar->Buttons()[2]->Text->color(),
        Localization::ThemeManager::GetColorStatic("tab_bar_enable").value_or(Engine::Color{0, 0, 0, 0}));

    // The same number of types only moves the highlight.
    TabBarButton* first = bar->Buttons()[0].Get();
    bar->SetButtons({TabBarButtonType::Main, TabBarButtonType::DailyChallenge, TabBarButtonType::Me},
                    TabBarButtonType::DailyChallenge);
    EXPECT_EQ(bar->Buttons()[0].Get(), first);
    EXPECT_EQ(bar->ActualButton(), bar->Buttons()[1].Get());

    // After this a click reaches neither callback, so not even the sound is logged.
    bar->Unsubscribe();
    log.clear();
    bar->Buttons()[0]->_button->onClick().Invoke();
    EXPECT_TRUE(log.empty());
}

// A toast card with a title and description on a phone.
class Toast : public ::testing::Test {
protected:
    // Builds a card of 343 by 90 resting at y -60, the position the animations return to. Both
    // texts start only 10 high, so a height of 22 seen later must come from the toast's own
    // layout.
    ToastController* MakeToast() {
        GameObject* root = scene.Root("Toast", {343, 90});
        root->rectTransform()->SetAnchoredPosition({0, -60});
        auto* toast = root->AddComponent<ToastController>();
        toast->_rectTransform = root->rectTransform();
        toast->_group = root->AddComponent<Engine::CanvasGroup>();
        toast->_background = root->AddComponent<Engine::Image>();
        toast->_title = KitScene::Child("Title", root, {280, 10})->AddComponent<Engine::TextComponent>();
        toast->_description =
            KitScene::Child("Description", root, {280, 10})->AddComponent<Engine::TextComponent>();
        toast->_title->SetFont(Engine::DefaultFonts::Sans());
        toast->_description->SetFont(Engine::DefaultFonts::Sans());
        GameObject* close = KitScene::Child("Close", root, {24, 24});
        toast->_buttonCloseBackground = close->AddComponent<Engine::Image>();
        toast->_closeButton = close->AddComponent<Engine::Button>();
        return toast;
    }
    KitScene scene;
};

TEST_F(Toast, TheCardGrowsWithItsDescriptionAndTheTitleKeepsItsMinimum) {
    scene.Device(TypeOfMobileDevice::Phone);
    ToastController* toast = MakeToast();
    // The title needs 18 but gets its minimum of 22. With a title of 30 the description starts 8
    // lower, -46 instead of -38, and the card grows by the same 8 from 90 to 98. A description 40
    // higher makes the card 40 higher, 130.
    EXPECT_EQ(toast->ComputeLayout(18, 40), (ToastLayout{22, -38, 40, 90}));
    EXPECT_EQ(toast->ComputeLayout(18, 80).ToastHeight, 130);
    EXPECT_EQ(toast->ComputeLayout(30, 40), (ToastLayout{30, -46, 40, 98}));

    toast->OnInit(ToastControllerSettings("", "", {}, false));
    // Without animation the layout is in place when the call returns, so the sizes are read
    // without stepping a frame.
    toast->PlayShow({}, false);
    EXPECT_EQ(toast->_title->rectTransform()->rect().height, 22) << "an empty title still takes its minimum";
    EXPECT_EQ(toast->Rect()->rect().width, 343) << "a phone keeps the template's width";
}

TEST_F(Toast, OnATabletItIs355WideAtTheTopCentre) {
    scene.Device(TypeOfMobileDevice::Tablet, 2048, 1536);
    ToastController* toast = MakeToast();
    toast->OnInit(ToastControllerSettings("Offline", "Check your connection", {}, false));
    toast->PlayShow({}, false);
    // The template is 343 wide, so 355 shows that the tablet width was applied.
    EXPECT_EQ(toast->Rect()->rect().width, 355);
    EXPECT_EQ(toast->Rect()->anchorMin(), Vector2(0.5f, 1));
    EXPECT_EQ(toast->Rect()->anchorMax(), Vector2(0.5f, 1));
}

TEST_F(Toast, AShowDuringAHideDropsTheHidesCompletion) {
    scene.Device(TypeOfMobileDevice::Phone);
    ToastController* toast = MakeToast();
    toast->OnInit(ToastControllerSettings("Title", "Text", {}, false));
    int shown = 0;
    int hidden = 0;
    // An animated show begins at once in its start state: 142 above the resting place, -60 + 142 =
    // 82, and fully transparent.
    toast->PlayShow([&] { ++shown; }, true);
    EXPECT_EQ(toast->Rect()->anchoredPosition(), Vector2(0, 82));
    EXPECT_EQ(toast->_group->alpha(), 0);
    // Long enough for the show to finish, which calls its completion once and leaves the card at
    // rest and opaque.
    scene.Seconds(0.35f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(toast->Rect()->anchoredPosition(), Vector2(0, -60));
    EXPECT_EQ(toast->_group->alpha(), 1);

    toast->PlayHide([&] { ++hidden; }, true);
    // Stops part of the way through the hide, so its completion is still pending when the next
    // show replaces it.
    scene.Seconds(0.1f);
    toast->PlayShow([&] { ++shown; }, true);
    EXPECT_EQ(toast->Rect()->anchoredPosition(), Vector2(0, 82)) << "jumps 142 up";
    // Leaves time for the new show to end and for the old hide to have ended too, had it kept
    // running. A hide that survived would raise `hidden` and could switch the card off under the
    // new show.
    scene.Seconds(0.5f);
    EXPECT_EQ(hidden, 0) << "the replaced hide never completes";
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(toast->gameObject()->activeSelf());
}

TEST_F(Toast, AHideWithoutAnimationCompletesBeforeDeactivating) {
    scene.Device(TypeOfMobileDevice::Phone);
    ToastController* toast = MakeToast();
    toast->OnInit(ToastControllerSettings("Title", "Text", {}, false));
    toast->PlayShow({}, false);
    bool activeAtCompletion = false;
    // The completion looks at the object from inside the call, which pins the order: callback
    // first, then deactivation. Code in a completion can therefore still work with an active
    // toast.
    toast->PlayHide([&] { activeAtCompletion = toast->gameObject()->activeSelf(); }, false);
    EXPECT_TRUE(activeAtCompletion);
    EXPECT_FALSE(toast->gameObject()->activeSelf());
    EXPECT_EQ(toast->_group->alpha(), 0);
}

TEST_F(Toast, OverriddenColoursComeFromTheThemeAndTheCloseButtonShowsOnlyWhenPressed) {
    scene.Device(TypeOfMobileDevice::Phone);
    ToastController* toast = MakeToast();
    // A copy of the template's colours from before any settings are applied, to prove that a toast
    // without the override flag leaves them alone.
    const Engine::ColorBlock before = toast->_closeButton->colors();
    toast->OnInit(ToastControllerSettings("Title", "Text", {}, false));
    toast->PlayShow({}, false);
    EXPECT_EQ(toast->_closeButton->colors(), before) << "without the flag the template stays";

    int clicks = 0;
    // Now the flag is on but no colours are given, so they are looked up in the theme. This
    // fixture starts no theme manager, and the lookup falls back to transparent black.
    toast->OnInit(ToastControllerSettings(
        "Title", "Text", [&] { ++clicks; }, true));
    EXPECT_EQ(toast->Settings().BackgroundColor, (Engine::Color{0, 0, 0, 0}))
        << "no theme: transparent black";
    // Explicit colours, with no theme involved: the fourth argument is the background, the ninth
    // the close button.
    ToastControllerSettings colours("Title", "Text", [&] { ++clicks; }, {1, 0, 0, 1}, {}, {}, {}, {},
                                    {0, 0, 1, 0.5f}, {});
    toast->OnInit(colours);
    toast->PlayShow({}, false);
    EXPECT_EQ(toast->_background->color(), (Engine::Color{1, 0, 0, 1}));
    // The normal state keeps the blue but has alpha 0, so the button's background is invisible
    // until a press brings in the given alpha of 0.5.
    EXPECT_EQ(toast->_closeButton->colors().normalColor, (Engine::Color{0, 0, 1, 0}));
    EXPECT_EQ(toast->_closeButton->colors().pressedColor, (Engine::Color{0, 0, 1, 0.5f}));
    // Connects the close button to the settings' callback. Both settings given a callback above
    // count into `clicks`, so exactly 1 also shows that the replaced one is not called as well.
    toast->OnSubscribe();
    toast->_closeButton->onClick().Invoke();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(toast->gameObject()->activeSelf()) << "the toast does not hide itself";
}

// The kit's bar with keyed labels, as the main menu has: a localised label
// gets its text when it starts, after Show laid the bar out with it empty.
TEST_F(TabBar, ATabletTabCentresIconAndLabelSideBySideOnceTheLocalisedLabelHasItsText) {
    // Created before the bar, so the keyed labels find the English texts when they start.
    ShippedLanguage language("en");
    scene.Device(TypeOfMobileDevice::Tablet, 2048, 1536);
    GameObject* menu = scene.Root("Menu", {1000, 80});
    TabBarController* bar = BuildTabBar(menu->transform(), {{TabBarButtonType::Main, {}, "tab_bar_main"},
                                                            {TabBarButtonType::Me, {}, "tab_bar_me"}});
    bar->SetButtons({TabBarButtonType::Main, TabBarButtonType::Me}, TabBarButtonType::Main);
    bar->Show();
    // No layout is requested by hand: within these frames the labels must receive their texts and
    // the bar must place icon and label again for the new widths.
    scene.harness.Step(2);
    ASSERT_EQ(bar->Buttons().size(), 2u);
    for (const auto& button : bar->Buttons()) {
        SCOPED_TRACE(button->Text->text());
        // An empty label would have no width and could pass the centring checks without showing
        // anything, so the test stops here in that case.
        ASSERT_FALSE(button->Text->text().empty());
        // The corners run from bottom left to top left, top right and bottom right. So [0] and [2]
        // give the left and right edges, and [0] and [1] the bottom and top. World corners let the
        // tab, icon and label be compared whatever their anchors and pivots are.
        const auto tab = button->_rectTransform->GetWorldCorners();
        const auto icon = button->_icon->rectTransform()->GetWorldCorners();
        const auto label = button->Text->rectTransform()->GetWorldCorners();
        EXPECT_NEAR(label[2].x - label[0].x, button->Text->preferredWidth(), 0.5f)
            << "the label as wide as its text";
        // Measured from the text's own width and not from the label's rect, so the check is about
        // what is seen.
        const float textRight = label[0].x + button->Text->preferredWidth();
        EXPECT_NEAR((icon[0].x + textRight) / 2, (tab[0].x + tab[2].x) / 2, 0.5f)
            << "icon and text centred as one group";
        const float middle = (tab[0].y + tab[1].y) / 2;
        EXPECT_NEAR((icon[0].y + icon[1].y) / 2, middle, 0.5f) << "the icon on the bar's middle line";
        EXPECT_NEAR((label[0].y + label[1].y) / 2, middle, 0.5f) << "the label beside it";
    }
}

TEST_F(TabBar, ALanguageChangeLaysTheBarOutAgainWhileSubscribed) {
    // Must exist before Subscribe, so that the bar listens to the same controller that SetLanguage
    // is called on below.
    ShippedLanguage language("en");
    scene.Device(TypeOfMobileDevice::Phone);
    TabBarController* bar = MakeBar(390);
    bar->SetButtons({TabBarButtonType::Main, TabBarButtonType::Statistic, TabBarButtonType::Me},
                    TabBarButtonType::Main);
    bar->Subscribe([](TabBarButtonType) {}, [] {});
    bar->Show();
    const float before = bar->Buttons()[0]->Text->fontSize();
    // What a language switch does to the labels; the bar's own size is unchanged.
    bar->Buttons()[1]->Text->SetText("Statistiken und Bestenlisten");
    // A new width makes the next layout visible: 300 / 3 = 100 per button instead of 130. No frame
    // is stepped before the checks, so the layout has to come from the language change itself and
    // not from the bar's per-frame check.
    bar->_buttonsParent->SetSizeDelta({300, 80});
    language.Controller().SetLanguage("ar");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TabBarButton* button = bar->Buttons()[static_cast<std::size_t>(i)].Get();
        EXPECT_FLOAT_EQ(button->_rectTransform->rect().width, 100);
        EXPECT_FLOAT_EQ(button->_rectTransform->anchoredPosition().x, 100.0f * static_cast<float>(i));
        EXPECT_LT(button->Text->fontSize(), before) << "the longer label sets the shared size";
    }
    bar->Unsubscribe();
    // Had the bar still been listening, the language change would give 390 / 3 = 130. The width
    // staying at 100 shows that Unsubscribe ended the language subscription too.
    bar->_buttonsParent->SetSizeDelta({390, 80});
    language.Controller().SetLanguage("en");
    EXPECT_FLOAT_EQ(bar->Buttons()[0]->_rectTransform->rect().width, 100) << "no longer listening";
}

TEST_F(Toast, InArabicLongTextsAreReCutAndEmptyOnesStayEmpty) {
    scene.Device(TypeOfMobileDevice::Phone);
    const std::string description =
        "The progress is kept on this device and sent again as soon as the connection is back";
    // English is the control: the same toast and texts must come through unchanged there. A pass
    // has its own localisation, put back at its end, and its own toast, so nothing carries over.
    for (const char* code : {"en", "ar"}) {
        SCOPED_TRACE(code);
        ShippedLanguage language(code);
        ToastController* toast = MakeToast();
        // With wrapping on, the long description breaks into several lines in the card, which is
        // what the Arabic cut needs; the one-line title shows the opposite case.
        toast->_description->SetEnableWordWrapping(true);
        toast->OnInit(ToastControllerSettings("Offline", description, {}, false));
        toast->PlayShow({}, false);
        EXPECT_EQ(toast->_title->text(), "Offline") << "one line stays as it is";
        if (std::string(code) == "ar") {
            // The lines are cut again in reverse order, so the text changes but keeps its words.
            EXPECT_NE(toast->_description->text(), description);
            // The cut moves whole words between lines and does not split or reverse them, so a
            // single word can still be found.
            EXPECT_NE(toast->_description->text().find("connection"), std::string::npos);
        } else {
            EXPECT_EQ(toast->_description->text(), description);
        }
        // Replaces both texts on a toast that is already showing. The title's height stays at its
        // minimum of 22 even with nothing in it.
        toast->OnLanguageChange("", "");
        EXPECT_EQ(toast->_title->text(), "");
        EXPECT_EQ(toast->_description->text(), "") << "empty texts stay empty";
        EXPECT_EQ(toast->_title->rectTransform()->rect().height, 22);
    }
}

TEST(KitAmountFormatter, TheCounterTextsComeFromTheLanguage) {
    {
        ShippedLanguage language("en");
        // The formatter takes a shared pointer to the controller. It is declared after `language`,
        // so it is destroyed first, while that localisation is still in place.
        AmountFormatter formatter(language.Controller().shared_from_this());
        EXPECT_EQ(formatter.GetAmountLocalized(1500, false), "1.5K");
        // The flag adds the plus sign. 2750000 is 2.75 million and the second decimal is cut, not
        // rounded up, so the text says 2.7. Below 1000, as with 999, the number stands without a
        // suffix.
        EXPECT_EQ(formatter.GetAmountLocalized(2750000, true), "+2.7M");
        EXPECT_EQ(formatter.GetAmountLocalized(999, false), "999");
    }
    {
        ShippedLanguage language("ar");
        AmountFormatter formatter(language.Controller().shared_from_this());
        const std::string thousands = formatter.GetAmountLocalized(1500, false);
        EXPECT_EQ(thousands.find('K'), std::string::npos);
        // The expected word goes through Fix as well, because the formatter's text holds the
        // shaped letters and a search for the plain word could miss them.
        EXPECT_NE(thousands.find(Localization::ArabicSupport::Fix("ألف")), std::string::npos)
            << "the suffix is the shaped Arabic word: " << thousands;
        const std::string millions = formatter.GetAmountLocalized(2000000, false);
        EXPECT_NE(millions.find(Localization::ArabicSupport::Fix("مليون")), std::string::npos) << millions;
    }
}

} // namespace
} // namespace Corvane::UiElements
