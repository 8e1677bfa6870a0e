/*
 * Builds the node trees of the tournament popups and award pages, and registers a builder for each
 * under its template name, once for phones and once for tablets. Window makes a popup's root, Card
 * the box in its middle, and the Build functions hang texts, pictures and buttons on that box. As
 * they go they store the new nodes in the fields of the popup or page component, which is how that
 * component reaches its parts later. Register only wraps the builders in lambdas that carry the
 * text sizes by value, so theme colours are looked up whenever a builder runs.
 */
#include "tournaments/ui/popups/TournamentsPopUpTemplates.h"

#include "engine/Canvas.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizedTextTextField.h"
#include "tournaments/core/TournamentsThemeKeys.h"
#include "tournaments/ui/TournamentsThemedColor.h"
#include "tournaments/ui/TournamentsTutorialPictures.h"
#include "tournaments/ui/popups/TournamentsAvatarsPromotionPopup.h"
#include "tournaments/ui/popups/TournamentsFinishedPopUps.h"
#include "ui/helpers/TemplateParts.h"

#include <memory>
#include <utility>

namespace Corvane::Tallyrun::Tournaments::TournamentsPopUpTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using namespace ::Corvane::Tallyrun::UI::TemplateParts;

// Font sizes for one device kind. The other measures here are shared by phones and tablets, so
// these three numbers are the whole difference between a popup's two variants; the award pages
// take no sizes at all.
struct Sizes {
    float Title;
    float Text;
    float Button;
};
constexpr Sizes Phone{26, 18, 22};
constexpr Sizes Tablet{30, 20, 24};
// The pager moves by its pages' widths, so a page is as wide as the card.
constexpr float CardWidth = 327;
// The buttons' box of the award popups (56 + 8 = 64) and the places of the ok buttons are computed
// from this, so they move along when it changes.
constexpr float ButtonHeight = 56;

// The canvas has to be on the root itself, as BuildPromotion reads it back from there. The shade
// becomes the root's first child and the callers add the card after it, which puts the card in
// front.
GameObject* Window(const char* name, Engine::Transform* parent) {
    GameObject* root = GameObject::Create(name, parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    Fill(Node("Shade", root->transform(), {0, 0}, {1, 1}), Color(0, 0, 0, 0.6f), true);
    return root;
}

// Both anchors sit at the root's middle, so a later change of height is shared by the top and
// bottom edges: going from 448 to 488 moves each by 20. Parts anchored to an edge follow that
// edge.
GameObject* Card(GameObject* root, float height) {
    GameObject* card = Node("Card", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {CardWidth, height});
    Fill(card, ThemedColor(TournamentsThemeColorsKey::tn_popup_bg, Color::white()), true);
    return card;
}

// Makes a text without a key, for the award popups, which supply their title through TitleKey. The
// anchors span the card, so the negative width is an inset: 327 - 32 = 295. The middle lies 34
// below the card's top and the height is 44, so the box runs from 12 to 56 below it.
Engine::TextComponent* Title(GameObject* card, const Sizes& s) {
    GameObject* title = Node("Title", card->transform(), {0, 1}, {1, 1}, {-32, 44}, {0, -34});
    // Set in code: it turns back in a window that mirrors itself.
    auto* text =
        MirroredBack(Label(title, s.Title, ThemedColor(TournamentsThemeColorsKey::tn_title, Palette::Ink),
                           TextAlignmentOptions::Center));
    // A long title may take several lines; FinishedPopUpLayout receives their number as
    // titleLines.
    text->SetEnableWordWrapping(true);
    return text;
}

// The button hangs from the middle of the parent's top edge, so `at` gives its centre and a
// negative y goes down. For example, y = -28 with a height of 56 puts the button's top exactly on
// the parent's top. The width is 327 - 64 = 263 whatever the parent.
GameObject* MainButton(GameObject* parent, const char* name, Engine::Vector2 at, Color fill,
                       float height = ButtonHeight) {
    GameObject* button = Node(name, parent->transform(), {0.5f, 1}, {0.5f, 1}, {CardWidth - 64, height}, at);
    Fill(button, fill, true);
    button->AddComponent<Engine::Button>()->SetTransition(Engine::Selectable::Transition::ColorTint);
    return button;
}

void BuildAwardsPager(GameObject* card, TournamentsFinishedWithAwardsBase* popup, float scrollBottom) {
    GameObject* viewport = Node("Viewport", card->transform(), {0, 0}, {1, 1});
    // The anchors span the whole card, so these offsets are insets from its bottom and top. The
    // medals card leaves 430 - 200 - 60 = 170 for the pages, the avatars card 454 - 250 - 60 =
    // 144.
    viewport->rectTransform()->SetOffsetMin({0, scrollBottom});
    viewport->rectTransform()->SetOffsetMax({0, -60});
    // The width of 0 is only a start: the fitter that BuildPager adds sets it from the dots.
    GameObject* dots = Node("Dots", card->transform(), {0.5f, 0}, {0.5f, 0}, {0, 12}, {0, 98});
    BuildPager(viewport, dots, *popup);
    // BuildPager fills the fields of the pager base; these two belong to the awards base and have
    // to be set here.
    popup->_scrollViewRt = viewport->rectTransform();
    popup->_paginatorRt = dots->rectTransform();
}

// Builds what the two award popups share. `avatars` must agree with `Popup`, since it alone picks
// the names, heights and text keys and nothing checks one against the other. The popup's fields
// are filled step by step, so they are complete only on return.
template <typename Popup> GameObject* BuildAwards(Engine::Transform* parent, const Sizes& s, bool avatars) {
    GameObject* root =
        Window(avatars ? "TournamentsFinishedWithAvatars" : "TournamentsFinishedWithMedals", parent);
    auto* popup = root->AddComponent<Popup>();
    popup->_rootRt = root->rectTransform();
    GameObject* card = Card(root, avatars ? 454 : 430);
    popup->_contentRt = card->rectTransform();
    popup->_titleText = Title(card, s);
    BuildAwardsPager(card, popup, avatars ? 250 : 200);

    GameObject* description =
        Node("Description", card->transform(), {0.5f, 0}, {0.5f, 0}, {CardWidth - 32, 50});
    // With the pivot on the lower edge, a greater height extends the description upwards, away
    // from the buttons.
    description->rectTransform()->SetPivot({0.5f, 0});
    auto* text = MirroredBack(Label(description, s.Text,
                                    ThemedColor(TournamentsThemeColorsKey::tn_description, Palette::Ink),
                                    TextAlignmentOptions::Center));
    text->SetEnableWordWrapping(true);
    popup->_descriptionText = text;
    popup->_descriptionRt = description->rectTransform();

    // The box stands 16 above the card's bottom and grows upwards from there: at 64 high its top
    // is at 80, at the avatars' 110 it is at 126. The buttons hang from that top and rise with it.
    GameObject* buttons = Node("Buttons", card->transform(), {0, 0}, {1, 0}, {0, ButtonHeight + 8}, {0, 16});
    buttons->rectTransform()->SetPivot({0.5f, 0});
    popup->_buttonsContainer = buttons->rectTransform();
    const Color main = ThemedColor(TournamentsThemeColorsKey::tn_main, Palette::Blue);
    GameObject* button = MainButton(buttons, "MainButton", {0, -ButtonHeight / 2}, main);
    // The avatars popup uses the same key for both labels, so its button reads the same on the
    // last page as on the others. The medals popup changes from next to ok.
    const char* next = avatars ? "tournaments_finished_avatar_btn_apply" : "tournaments_finished_btn_next";
    const char* last = avatars ? "tournaments_finished_avatar_btn_apply" : "tournaments_finished_btn_ok";
    // Both labels fill the same button and are left active here. They are handed over as separate
    // nodes so that the popup can show one in place of the other.
    GameObject* nextText = Node("Next", button->transform(), {0, 0}, {1, 1});
    KeyedLabel(nextText, next, s.Button, Color::white());
    GameObject* okText = Node("Ok", button->transform(), {0, 0}, {1, 1});
    KeyedLabel(okText, last, s.Button, Color::white());
    popup->_activeButton = button->GetComponent<Engine::Button>();
    popup->_activeButtonNextText = nextText;
    popup->_activeButtonOkText = okText;
    return root;
}

// Adds the second button to the shared tree. It relies on BuildAwards having put the popup on the
// root and set `_buttonsContainer`.
GameObject* BuildAvatars(Engine::Transform* parent, const Sizes& s) {
    GameObject* root = BuildAwards<TournamentsFinishedWithAvatars>(parent, s, true);
    auto* popup = root->GetComponent<TournamentsFinishedWithAvatars>();
    GameObject* buttons = popup->_buttonsContainer.Get()->gameObject();
    // The second, lower button ends at the bottom of the avatars' taller box.
    constexpr float LaterHeight = 48;
    // The centre comes to 110 - 24 = 86 below the box's top, so the button covers 62 to 110, 6
    // below the main button, which ends at 56. The box is still 64 high at this point; the place
    // fits it only at AvatarButtonsHeight.
    GameObject* later =
        MainButton(buttons, "LaterButton", {0, -(FinishedPopUpLayout::AvatarButtonsHeight - LaterHeight / 2)},
                   ThemedColor(TournamentsThemeColorsKey::tn_pagination_off, Palette::Muted), LaterHeight);
    KeyedLabel(Node("Label", later->transform(), {0, 0}, {1, 1}), "tournaments_finished_avatar_btn_later",
               s.Button, Color::white());
    popup->_additionalButton = later->GetComponent<Engine::Button>();
    return root;
}

// Builds a page of either kind around the same view component. Its width has to equal the card's:
// the pager's strip leaves its children's widths alone, so the page's own rect decides how far one
// page is from the next.
GameObject* BuildPage(Engine::Transform* parent, bool avatar) {
    GameObject* page =
        Node(avatar ? "AwardPageAvatar" : "AwardPage", parent, {0, 0.5f}, {0, 0.5f}, {CardWidth, 160});
    page->AddComponent<Engine::LayoutElement>()->SetPreferredWidth(CardWidth);
    auto* view = page->AddComponent<TournamentsAwardPageView>();
    GameObject* stars = Node("Stars", page->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 140});
    const auto sparkle = TournamentsTutorialPictures::Sparkle();
    for (const auto& [name, at] :
         {std::pair{"StarLeft", Engine::Vector2{-82, 30}}, std::pair{"StarRight", Engine::Vector2{80, -36}},
          std::pair{"StarTop", Engine::Vector2{64, 52}}}) {
        // The stars are made before the award, so the award lies in front where they meet.
        // StarTop, for one, reaches in to x = 53 while the award's edge is at 60.
        Fill(Node(name, stars->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {22, 22}, at), Color::white())
            ->SetSprite(sparkle);
    }
    // Drawn pictures until the award's own comes (and if it cannot).
    GameObject* award = Node("Award", page->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 120});
    if (avatar) {
        Fill(award, ThemedColor(TournamentsThemeColorsKey::tn_main, Palette::Blue));
        // The avatar goes on a child 96 wide within a coloured square of 120, which leaves a
        // border of 12 on each side. As `_awardImage` is the child, a loaded picture replaces the
        // figure and the border stays.
        view->_awardImage =
            Fill(Node("Face", award->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {96, 96}), Color::white());
        view->_awardImage->SetSprite(TournamentsTutorialPictures::AvatarFigure());
    } else {
        // A medal has no frame, so the award node itself carries the picture, and its aspect is
        // kept because medals need not be square.
        view->_awardImage = Fill(award, Color::white());
        view->_awardImage->SetSprite(TournamentsTutorialPictures::Medal());
        view->_awardImage->SetPreserveAspect(true);
    }
    GameObject* loader = Node("Loader", page->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40});
    Fill(loader, Palette::Muted);
    // The page starts with the drawn picture visible and the loader off; SetLoaderState is there
    // to change that.
    loader->SetActive(false);
    view->_award = award;
    view->_loader = loader;
    view->_starsContainer = stars;
    return page;
}

// The one-button popups' card: title, picture, description and ok; gives
// the description's node.
struct OneButtonTexts {
    const char* TitleKey;
    // Used only as the name of the picture's node; the image itself is PictureSprite.
    const char* Picture;
    std::shared_ptr<Engine::Sprite> PictureSprite;
    const char* DescriptionKey;
};

// Takes the popup by its base class, because the button is the only field both popups share. Both
// texts are keyed, so they need no code to fill them in.
GameObject* BuildOneButton(GameObject* root, FinishPopUpBase& popup, const Sizes& s,
                           const OneButtonTexts& t) {
    GameObject* card = Card(root, 360);
    KeyedLabel(Node("Title", card->transform(), {0, 1}, {1, 1}, {-32, 44}, {0, -34}), t.TitleKey, s.Title,
               ThemedColor(TournamentsThemeColorsKey::tn_title, Palette::Ink));
    Engine::Image* picture = Fill(
        Node(t.Picture, card->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {90, 90}, {0, 40}), Color::white());
    picture->SetSprite(t.PictureSprite);
    picture->SetPreserveAspect(true);
    GameObject* description = Node("Description", card->transform(), {0, 0}, {1, 0}, {-32, 70}, {0, 130});
    auto* text = KeyedLabel(description, t.DescriptionKey, s.Text,
                            ThemedColor(TournamentsThemeColorsKey::tn_description, Palette::Ink));
    text->SetEnableWordWrapping(true);
    // The button hangs from the card's top, so the card's height is part of its place: -360 + 16 +
    // 28 = -316 for the centre, which leaves 16 under the button. The 360 must match the height
    // given to Card above.
    GameObject* button = MainButton(card, "OkButton", {0, -360 + 16 + ButtonHeight / 2},
                                    ThemedColor(TournamentsThemeColorsKey::tn_main, Palette::Blue));
    KeyedLabel(Node("Label", button->transform(), {0, 0}, {1, 1}), "tournaments_ok", s.Button,
               Color::white());
    popup._actionButton = button->GetComponent<Engine::Button>();
    return description;
}

GameObject* BuildNextTime(Engine::Transform* parent, const Sizes& s) {
    GameObject* root = Window("TournamentsNextTimePopUp", parent);
    auto* popup = root->AddComponent<TournamentsNextTimePopUpVc>();
    // The returned description node is not needed, as this popup's text stays the one keyed here.
    BuildOneButton(root, *popup, s,
                   {"tournaments_next_time_title", "Cup", TournamentsTutorialPictures::GreyCup(),
                    "tournaments_next_time_description"});
    return root;
}

// The calibration's picture and the finish key's text, which the popup may
// replace by the settings' key.
GameObject* BuildCalibrationFinished(Engine::Transform* parent, const Sizes& s) {
    GameObject* root = Window("TournamentsCalibrationFinishedPopUp", parent);
    auto* popup = root->AddComponent<TournamentsCalibrationFinishedPopUpVc>();
    GameObject* description =
        BuildOneButton(root, *popup, s,
                       {"tournaments_calibration_title", "Picture", TournamentsTutorialPictures::Cup(),
                        "tournaments_calibration_finish_description_points"});
    // This relies on KeyedLabel having put the localized text component on the description's own
    // node.
    popup->_description = description->GetComponent<Localization::LocalizedTextTextField>();
    return root;
}

// The card grows about its middle as its texts take more lines; the main
// content sits on the card's bottom and rises by the description's extra
// lines, which stack up from above the button.
GameObject* BuildPromotion(Engine::Transform* parent, const Sizes& s) {
    // These fit together from the bottom up: the button ends at 16 + 56 = 72, the description
    // starts 16 above that at 88, and the main content starts at 124, which leaves 36 for the
    // first line of text.
    constexpr float Height = 448;
    constexpr float DescriptionY = 88;
    constexpr float MainContentY = 124;
    GameObject* root = Window("TournamentsAvatarsPromotionPopUp", parent);
    auto* popup = root->AddComponent<TournamentsAvatarsPromotionPopup>();
    // The layout component sits beside the popup on the root and gets its own references to the
    // card, the texts and the main content, so a node replaced here has to be set in both.
    auto* layout = root->AddComponent<TournamentsAvatarsPromotionPopupLayoutConfigurator>();
    popup->_windowCanvas = root->GetComponent<Engine::Canvas>();
    popup->_layoutConfigurator = layout;
    layout->_rootRt = root->rectTransform();
    GameObject* card = Card(root, Height);
    layout->_contentRt = card->rectTransform();
    Engine::TextComponent* title = KeyedLabel(
        Node("Title", card->transform(), {0, 1}, {1, 1}, {-32, 44}, {0, -34}), "tournaments_promo_title",
        s.Title, ThemedColor(TournamentsThemeColorsKey::tn_title, Palette::Ink));
    title->SetEnableWordWrapping(true);
    layout->_titleText = title;

    GameObject* main = Node("MainContent", card->transform(), {0, 0}, {1, 0}, {0, 240}, {0, MainContentY});
    // The pivot on the lower edge makes the y position the content's bottom, so raising it by a
    // line's height lifts the avatar and the timer together.
    main->rectTransform()->SetPivot({0.5f, 0});
    layout->_mainContentRt = main->rectTransform();
    GameObject* frame = Node("AvatarFrame", main->transform(), {0.5f, 1}, {0.5f, 1}, {150, 150}, {0, -80});
    Fill(frame, ThemedColor(TournamentsThemeColorsKey::tn_main, Palette::Blue));
    GameObject* container = Node("Avatar", frame->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {132, 132});
    popup->_avatarImage = Fill(container, Palette::Paper);
    popup->_avatarContainer = container;
    // The prize's picture starts hidden and the drawn figure, made in the same place and size,
    // starts visible, so the frame is never empty while loading.
    container->SetActive(false);
    // A drawn figure while the prize's picture loads (and if it cannot).
    GameObject* loader = Node("Loader", frame->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {132, 132});
    Fill(loader, Color::white())->SetSprite(TournamentsTutorialPictures::AvatarFigure());
    popup->_loader = loader;
    GameObject* timer = Node("Timer", main->transform(), {0.5f, 0}, {0.5f, 0}, {120, 30}, {0, 30});
    // Texts set in code turn back in a window that mirrors itself.
    auto* timerText =
        MirroredBack(Label(timer, s.Text, ThemedColor(TournamentsThemeColorsKey::tn_title, Palette::Ink),
                           TextAlignmentOptions::Center));
    popup->_timerText = timerText;
    layout->_timerText = timerText;

    GameObject* description = Node("Description", card->transform(), {0.5f, 0}, {0.5f, 0},
                                   {CardWidth - 32, 120}, {0, DescriptionY});
    description->rectTransform()->SetPivot({0.5f, 0});
    // The box is 120 high and reaches from 88 up to 208, past the main content's start at 124.
    // Bottom alignment keeps a short text down by the button, below the timer.
    auto* text = MirroredBack(Label(description, s.Text,
                                    ThemedColor(TournamentsThemeColorsKey::tn_description, Palette::Ink),
                                    TextAlignmentOptions::Bottom));
    text->SetEnableWordWrapping(true);
    popup->_descriptionText = text;
    layout->_descriptionText = text;

    GameObject* button = MainButton(card, "OkButton", {0, -Height + 16 + ButtonHeight / 2},
                                    ThemedColor(TournamentsThemeColorsKey::tn_main, Palette::Blue));
    // The button keeps to the card's bottom as the card grows.
    button->rectTransform()->SetAnchorMin({0.5f, 0});
    // Moving both anchors to the bottom edge changes what the position is measured from, so it is
    // set again: 16 + 28 = 44 above the bottom. Hung from the top at -404, the button would be 96
    // above the bottom of a card grown to 500.
    button->rectTransform()->SetAnchorMax({0.5f, 0});
    button->rectTransform()->SetAnchoredPosition({0, 16 + ButtonHeight / 2});
    KeyedLabel(Node("Label", button->transform(), {0, 0}, {1, 1}), "tournaments_promo_button", s.Button,
               Color::white());
    popup->_okButton = button->GetComponent<Engine::Button>();
    return root;
}

} // namespace

// Fills in the pager's strip, drag listener and dots on two nodes the caller has already placed.
// Call it once for a pager, since the plain dots are appended to its list.
void BuildPager(GameObject* viewport, GameObject* dots, UiElements::SlidedPopUpBase& pager) {
    // The fill has alpha 0: it gives the viewport a graphic without showing anything.
    Fill(viewport, Color(1, 1, 1, 0), true);
    viewport->AddComponent<Engine::RectMask2D>();
    GameObject* strip = Node("Strip", viewport->transform(), {0, 0}, {0, 1});
    // The strip is held at the viewport's left edge with its pivot there too, so it grows to the
    // right as pages are added. Three pages of 327 make it 981 wide, and the mask cuts off what
    // lies outside the viewport.
    strip->rectTransform()->SetPivot({0, 0.5f});
    auto* layout = strip->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    strip->AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* drag = viewport->AddComponent<UiElements::PagerStrip>();
    drag->SetContent(strip->rectTransform());
    drag->SetViewport(viewport->rectTransform());
    drag->SetHorizontal(true);
    drag->SetVertical(false);
    // Clamping keeps the strip from being dragged beyond its first and last page, and without
    // inertia it does not glide on by itself after the finger lifts.
    drag->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    drag->SetInertia(false);
    pager._slidesContentLayoutRectTransform = strip->rectTransform();
    pager._dragListener = drag;

    auto* dotsLayout = dots->AddComponent<Engine::HorizontalLayoutGroup>();
    dotsLayout->SetSpacing(8);
    dotsLayout->SetChildControlWidth(false);
    dotsLayout->SetChildControlHeight(false);
    dotsLayout->SetChildForceExpandWidth(false);
    dots->AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    GameObject* active = Node("Active", dots->transform(), {0, 0.5f}, {0, 0.5f}, {12, 12});
    Fill(active, ThemedColor(TournamentsThemeColorsKey::tn_pagination_on, Palette::Blue));
    pager._pageActiveDot = active->rectTransform();
    // With the active dot this makes three, the number for three pages. Shown together they take 3
    // * 12 + 2 * 8 = 52.
    for (int i = 0; i < 2; ++i) {
        GameObject* plain = Node("Dot", dots->transform(), {0, 0.5f}, {0, 0.5f}, {12, 12});
        Fill(plain, ThemedColor(TournamentsThemeColorsKey::tn_pagination_off, Palette::Muted));
        pager._notActiveDots.push_back(plain);
    }
}

void Register() {
    using Engine::DeviceKind;
    for (const auto& [kind, sizes] :
         {std::pair{DeviceKind::Phone, Phone}, std::pair{DeviceKind::Tablet, Tablet}}) {
        // The copy gives the lambdas a plain variable to capture by value. The pairs in the loop's
        // list are gone once the loop ends, while the builders may run much later.
        const Sizes s = sizes;
        const Engine::TemplateVariant variant{kind, std::nullopt};
        Engine::TemplateRegistry::Register<TournamentsFinishedWithMedals>(
            TournamentsFinishedWithMedals::TemplateName,
            [s](Engine::Transform* parent) {
                return BuildAwards<TournamentsFinishedWithMedals>(parent, s, false);
            },
            variant);
        Engine::TemplateRegistry::Register<TournamentsFinishedWithAvatars>(
            TournamentsFinishedWithAvatars::TemplateName,
            [s](Engine::Transform* parent) { return BuildAvatars(parent, s); }, variant);
        Engine::TemplateRegistry::Register<TournamentsNextTimePopUpVc>(
            TournamentsNextTimePopUpVc::TemplateName,
            [s](Engine::Transform* parent) { return BuildNextTime(parent, s); }, variant);
        Engine::TemplateRegistry::Register<TournamentsCalibrationFinishedPopUpVc>(
            TournamentsCalibrationFinishedPopUpVc::TemplateName,
            [s](Engine::Transform* parent) { return BuildCalibrationFinished(parent, s); }, variant);
        Engine::TemplateRegistry::Register<TournamentsAvatarsPromotionPopup>(
            TournamentsAvatarsPromotionPopup::TemplateName,
            [s](Engine::Transform* parent) { return BuildPromotion(parent, s); }, variant);
        // Both kinds of page are the same component type, so the template name is what tells them
        // apart.
        Engine::TemplateRegistry::Register<TournamentsAwardPageView>(
            AwardPage, [](Engine::Transform* parent) { return BuildPage(parent, false); }, variant);
        Engine::TemplateRegistry::Register<TournamentsAwardPageView>(
            AwardPageAvatar, [](Engine::Transform* parent) { return BuildPage(parent, true); }, variant);
    }
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsPopUpTemplates
