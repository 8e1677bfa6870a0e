/*
 * Builds the calibration screen, the tutorial popup and its pages as object trees in code, and
 * registers the builders by template name and device kind. Each builder creates its nodes, puts
 * the controller component on the root and hands it the buttons, labels and images it will drive.
 * Sizes come from one of two tables, copied into the registered builder, so a single function
 * serves phone and tablet. SceneSettings separately lists window names for both devices; it builds
 * nothing itself.
 */
#include "tournaments/ui/screens/TournamentsScreenTemplates.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/widgets/EventKitBackButton.h"
#include "l10n/themes/ThemeManager.h"
#include "tournaments/core/TournamentsThemeKeys.h"
#include "tournaments/ui/TournamentsThemedColor.h"
#include "tournaments/ui/TournamentsTutorialPictures.h"
#include "tournaments/ui/banner/TournamentsBannerTemplates.h"
#include "tournaments/ui/popups/TournamentsAvatarsPromotionPopup.h"
#include "tournaments/ui/popups/TournamentsFinishedPopUps.h"
#include "tournaments/ui/popups/TournamentsPopUpTemplates.h"
#include "tournaments/ui/screens/TournamentsCalibrationScreenController.h"
#include "tournaments/ui/screens/TournamentsLeaderboardsScreenController.h"
#include "tournaments/ui/screens/TournamentsLeaderboardsTemplates.h"
#include "tournaments/ui/screens/TournamentsTutorialPopUpVc.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/UiSceneSettings.h"

#include <utility>

namespace Corvane::Tallyrun::Tournaments::TournamentsScreenTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using namespace ::Corvane::Tallyrun::UI::TemplateParts;

// Font sizes for titles, body text and buttons, and the card width from which the pictures and
// tutorial pages take their dimensions.
struct Sizes {
    float Title;
    float Text;
    float Button;
    float Card;
};
// The fields are filled by position, so a reordered or inserted member in Sizes changes the
// meaning of both tables.
constexpr Sizes Phone{28, 20, 22, 320};
constexpr Sizes Tablet{34, 24, 26, 420};

// The canvas sits on the root itself because ApplyPopUpSorting looks for it on the popup's own
// object; without it, a popup's sorting order would be silently skipped.
GameObject* Window(const char* name, Engine::Transform* parent) {
    GameObject* root = GameObject::Create(name, parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    return root;
}

// The label is a child stretched over the whole button, and its text is drawn as given, not looked
// up by a key. That suits a sign such as "?", which needs no translation.
Engine::Button* PlainButton(const char* name, GameObject* parent, Engine::Vector2 anchorMin,
                            Engine::Vector2 anchorMax, Color fill, float fontSize, const char* text) {
    GameObject* object = Node(name, parent->transform(), anchorMin, anchorMax);
    Fill(object, fill, true);
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTransition(Engine::Selectable::Transition::ColorTint);
    Label(Node("Label", object->transform(), {0, 0}, {1, 1}), fontSize, Color::white(),
          TextAlignmentOptions::Center, text);
    return button;
}

GameObject* BuildCalibration(Engine::Transform* parent, const Sizes& s) {
    GameObject* root = Window("TournamentsCalibrationScreen", parent);
    auto* screen = root->AddComponent<TournamentsCalibrationScreenController>();
    // The canvas added by Window is reused here; a second one is not needed for the screen's
    // sorting.
    screen->_windowCanvas = root->GetComponent<Engine::Canvas>();
    const Color main = ThemedColor(TournamentsThemeColorsKey::tn_main, Palette::Blue);
    Fill(Node("Background", root->transform(), {0, 0}, {1, 1}),
         ThemedColor(TournamentsThemeColorsKey::tn_window_bg, Palette::Paper), true);
    GameObject* header = Node("Header", root->transform(), {0.2f, 0.88f}, {0.8f, 0.95f});
    KeyedLabel(header, "tournaments_calibration_title", s.Title,
               ThemedColor(TournamentsThemeColorsKey::tn_title, Palette::Ink));
    screen->_backBtn = ::Corvane::Tallyrun::Events::Core::EventKit::BackButton(
        Node("BackButton", root->transform(), {0.03f, 0.895f}, {0.17f, 0.945f}), main);
    screen->_helpBtn = PlainButton("HelpButton", root, {0.83f, 0.895f}, {0.97f, 0.945f}, main, s.Button, "?");
    // A picture of the cup the calibration leads to, with its sparkles
    // (switched off on a tablet in landscape).
    GameObject* cup =
        Node("Cup", root->transform(), {0.5f, 0.62f}, {0.5f, 0.62f}, {s.Card * 0.5f, s.Card * 0.5f});
    Engine::Image* cupImage = Fill(cup, Color::white());
    // The cup is made at once while the screen is built, unlike the tutorial page's pictures,
    // which are only made when the page is configured.
    cupImage->SetSprite(TournamentsTutorialPictures::Cup());
    cupImage->SetPreserveAspect(true);
    // One sparkle sprite is made and set on both stars.
    const auto sparkle = TournamentsTutorialPictures::Sparkle();
    // The offsets count from the cup's centre and grow with the card. On a phone the cup is 160
    // wide and the stars sit 120 to each side, 40 beyond its edge; on a tablet it is 210 wide and
    // they sit at 157.5.
    for (const auto& [name, at] : {std::pair{"SparkleLeft", Engine::Vector2{-0.75f * s.Card * 0.5f, 40}},
                                   std::pair{"SparkleRight", Engine::Vector2{0.75f * s.Card * 0.5f, -30}}}) {
        GameObject* star = Node(name, cup->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {26, 26}, at);
        Fill(star, Color::white())->SetSprite(sparkle);
        // Both stars go into the list, as they are hidden together; the cup is their parent and
        // stays out of it.
        screen->_objectsToDisableInTabletLandscape.push_back(star);
    }
    GameObject* description = Node("Description", root->transform(), {0.08f, 0.3f}, {0.92f, 0.42f});
    // Set in code, already shaped: turned back in a window mirrored for a
    // right-to-left language.
    auto* text = MirroredBack(Label(description, s.Text,
                                    ThemedColor(TournamentsThemeColorsKey::tn_description, Palette::Ink),
                                    TextAlignmentOptions::Center));
    text->SetEnableWordWrapping(true);
    screen->_description = text;
    GameObject* play = Node("PlayButton", root->transform(), {0.2f, 0.1f}, {0.8f, 0.18f});
    ::Corvane::Tallyrun::UI::VaneButton* playButton =
        KeyedButton(play, main, Color::white(), "tournaments_play", s.Button);
    // The controller gets the engine button inside the VaneButton, not the wrapper, while the
    // rectangle below is that of the whole play button node.
    screen->_actionBtn = &playButton->Button();
    screen->_actionBtnRect = play->rectTransform();
    return root;
}

// The card measures 320 by 464 on both devices, since it uses Phone.Card; only the font sizes
// follow `s`. The shade is created before the card, so the card is drawn over it.
GameObject* BuildTutorialPopUp(Engine::Transform* parent, const Sizes& s) {
    GameObject* root = Window("TournamentsTutorialPopUp", parent);
    auto* pager = root->AddComponent<TournamentsTutorialPopUpVc>();
    Fill(Node("Shade", root->transform(), {0, 0}, {1, 1}), Color(0, 0, 0, 0.6f), true);
    // The pager makes its pages in their phone size on every device, so the
    // card keeps the phone's width.
    GameObject* card =
        Node("Card", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {Phone.Card, Phone.Card * 1.45f});
    Fill(card, ThemedColor(TournamentsThemeColorsKey::tn_popup_bg, Color::white()), true);
    // The title is created without a text: ShowLogic fills it in the game's language through
    // _titleText. It is turned back because that text arrives already shaped.
    pager->_titleText = MirroredBack(ShrinksToFit(
        Label(Node("Title", card->transform(), {0.05f, 0.86f}, {0.95f, 0.97f}), s.Title,
              ThemedColor(TournamentsThemeColorsKey::tn_title, Palette::Ink), TextAlignmentOptions::Center),
        s.Title));
    // Spans 0.55 of the card's height, about 255 of 464, which matches the 256 of a phone page.
    // Changing the card's ratio or the page's height alone breaks that fit.
    GameObject* viewport = Node("Viewport", card->transform(), {0, 0.3f}, {1, 0.85f});
    GameObject* dots = Node("Dots", card->transform(), {0.5f, 0.24f}, {0.5f, 0.24f}, {0, 12});
    TournamentsPopUpTemplates::BuildPager(viewport, dots, *pager);

    GameObject* button = Node("Button", card->transform(), {0.15f, 0.05f}, {0.85f, 0.17f});
    Fill(button, ThemedColor(TournamentsThemeColorsKey::tn_main, Palette::Blue), true);
    // Both labels cover the same button and are handed to the pager separately, so one can be
    // shown without the other. There is one button for both.
    GameObject* next = Node("Continue", button->transform(), {0, 0}, {1, 1});
    KeyedLabel(next, "tournaments_continue", s.Button, Color::white());
    GameObject* ok = Node("Ok", button->transform(), {0, 0}, {1, 1});
    KeyedLabel(ok, "tournaments_ok", s.Button, Color::white());
    pager->_activeButton = button->AddComponent<Engine::Button>();
    pager->_activeButtonNextText = next;
    pager->_activeButtonOkText = ok;
    return root;
}

// `index` is the page's place in the settings' description keys, counted from 0. A phone page is
// 320 by 256, with a picture 112 square above the text.
GameObject* BuildTutorialPage(Engine::Transform* parent, const Sizes& s, int index) {
    GameObject* page = Node("TutorialPage", parent, {0, 0.5f}, {0, 0.5f}, {s.Card, s.Card * 0.8f});
    // The preferred width equals the page's own, so a layout that honours it gives a page its full
    // width; on a phone that is exactly the card's width.
    page->AddComponent<Engine::LayoutElement>()->SetPreferredWidth(s.Card);
    auto* configurator = page->AddComponent<TutorialSlideConfigurator>();
    configurator->_slideIndex = index;
    GameObject* picture =
        Node("Picture", page->transform(), {0.5f, 0.55f}, {0.5f, 0.55f}, {s.Card * 0.35f, s.Card * 0.35f});
    Engine::Image* image = Fill(picture, Color::white());
    image->SetPreserveAspect(true);
    configurator->_image = image;
    // The functions are stored, not called: the configurator calls just the one the settings
    // choose, so the other picture is never made for nothing.
    configurator->_spriteStars = TournamentsTutorialPictures::Stars;
    configurator->_spriteCup = TournamentsTutorialPictures::Cup;
    // This label also starts without a text, so a page whose key is missing stays blank below its
    // picture.
    auto* text = MirroredBack(Label(Node("Text", page->transform(), {0.06f, 0}, {0.94f, 0.3f}), s.Text,
                                    ThemedColor(TournamentsThemeColorsKey::tn_description, Palette::Ink),
                                    TextAlignmentOptions::Center));
    text->SetEnableWordWrapping(true);
    configurator->_text = text;
    return page;
}

} // namespace

void Register() {
    using Engine::DeviceKind;
    TournamentsBannerTemplates::Register();
    TournamentsLeaderboardsTemplates::Register();
    // The order matters: a name's position becomes its page's _slideIndex, so TutorialPage3 reads
    // the third description key, at index 2.
    const char* const pages[] = {TutorialPage, TutorialPage2, TutorialPage3};
    for (const auto& [kind, sizes] :
         {std::pair{DeviceKind::Phone, Phone}, std::pair{DeviceKind::Tablet, Tablet}}) {
        // A named copy, because a lambda cannot capture a structured binding before C++20. The
        // builders keep it by value, as they run after this loop has ended.
        const Sizes s = sizes;
        Engine::TemplateRegistry::Register<TournamentsCalibrationScreenController>(
            TournamentsCalibrationScreenController::TemplateName,
            [s](Engine::Transform* parent) { return BuildCalibration(parent, s); }, {kind, std::nullopt});
        Engine::TemplateRegistry::Register<TournamentsTutorialPopUpVc>(
            TournamentsTutorialPopUpVc::TemplateName,
            [s](Engine::Transform* parent) { return BuildTutorialPopUp(parent, s); }, {kind, std::nullopt});
        // The bound must match the length of `pages`. With two devices the loop makes six page
        // registrations.
        for (int i = 0; i < 3; ++i) {
            // `i` is captured by value; by reference, every builder would refer to a loop variable
            // that is gone by the time it runs.
            Engine::TemplateRegistry::Register<TutorialSlideTextConfigurator>(
                pages[i], [s, i](Engine::Transform* parent) { return BuildTutorialPage(parent, s, i); },
                {kind, std::nullopt});
        }
    }
}

// Each call makes a new settings object, so callers do not share changes.
std::shared_ptr<VaneUI::UiSceneSettings> SceneSettings() {
    auto settings = std::make_shared<VaneUI::UiSceneSettings>();
    for (const char* name :
         {TournamentsCalibrationScreenController::TemplateName, TournamentsTutorialPopUpVc::TemplateName,
          TournamentsLeaderboardsScreenController::TemplateName,
          TournamentsLeaderboardsModalScreenController::ModalTemplateName,
          TournamentsFinishedWithMedals::TemplateName, TournamentsFinishedWithAvatars::TemplateName,
          TournamentsNextTimePopUpVc::TemplateName, TournamentsCalibrationFinishedPopUpVc::TemplateName,
          TournamentsAvatarsPromotionPopup::TemplateName}) {
        // The same name goes to both devices; which builder answers depends on the device kind
        // given at registration. A window missing from the list above is in neither set.
        settings->Phone().AddViewController(Engine::TemplateReference::ByName(name));
        settings->Tablet().AddViewController(Engine::TemplateReference::ByName(name));
    }
    return settings;
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsScreenTemplates
