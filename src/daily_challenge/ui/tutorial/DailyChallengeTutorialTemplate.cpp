/*
 * Builds the tutorial popup and its three pages in code and registers them as templates.
 * BuildPopup creates the node tree and hands its parts to the popup, scaler, animation, slider and
 * paginator through their public handles. The pages are not part of that tree: the slider
 * instantiates them by name, and each is a BuildPage call with a different picture function.
 * Register has to run before those names can be instantiated.
 */
#include "daily_challenge/ui/tutorial/DailyChallengeTutorialTemplate.h"

#include "daily_challenge/ui/components/DailyChallengeShapes.h"
#include "daily_challenge/ui/tutorial/DailyChallengePaginator.h"
#include "daily_challenge/ui/tutorial/DailyChallengePopupScaler.h"
#include "daily_challenge/ui/tutorial/DailyChallengePopupVcAnimation.h"
#include "daily_challenge/ui/tutorial/DailyChallengeTutorialPopupButton.h"
#include "daily_challenge/ui/tutorial/DailyChallengeTutorialPopupVc.h"
#include "daily_challenge/ui/tutorial/DailyChallengeTutorialSlider.h"
#include "daily_challenge/ui/tutorial/DailyChallengeTutorialSliderPage.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/ArabicFixers.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/elements/DragListener.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/UiSceneSettings.h"

namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeTutorialTemplate {

namespace {

using DailyChallengeShapes::Picture;
using DailyChallengeShapes::Themed;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using Engine::Transform;
using UI::TemplateParts::Drawing;
using UI::TemplateParts::Fill;
using UI::TemplateParts::Label;
using UI::TemplateParts::Node;
namespace Palette = UI::TemplateParts::Palette;

// The logo's size, the paragraph's offset and the page's additional height all derive from this,
// so they move together when it changes.
constexpr float PictureHeight = 150;

// A page: its picture (drawn by `drawPicture` into the logo) over its paragraph.
template <typename DrawPicture>
GameObject* BuildPage(Transform* parent, const char* key, DrawPicture drawPicture) {
    // Anchored to the parent's left edge at full height; the slider sets the same anchors again
    // along with the width and position.
    GameObject* root = Node("TutorialPage", parent, {0, 0}, {0, 1});
    auto* page = root->AddComponent<DailyChallengeTutorialSliderPage>();
    page->_rt = root->rectTransform();
    page->_localizationKey = key;
    // Hung from the top: with the pivot set to the top edge below, the picture covers 8 to 158
    // under the page's top.
    GameObject* logo = Node("Logo", root->transform(), {0.5f, 1}, {0.5f, 1}, {200, PictureHeight}, {0, -8});
    logo->rectTransform()->SetPivot({0.5f, 1});
    page->_logoRect = logo->rectTransform();
    drawPicture(logo->transform());
    // Starts 170 below the top, 12 under the picture, with a margin of 16 on each side.
    GameObject* text =
        Node("Description", root->transform(), {0, 1}, {1, 1}, {-32, 80}, {0, -PictureHeight - 20});
    text->rectTransform()->SetPivot({0.5f, 1});
    page->_description =
        Label(text, 16, Themed("text_tutorial_description", Palette::Ink), TextAlignmentOptions::Top);
    // A fixed font size with wrapping lets the paragraph grow in height, which is what the page
    // measures; auto sizing would shrink the text instead.
    page->_description.Get()->SetEnableAutoSizing(false);
    page->_description.Get()->SetEnableWordWrapping(true);
    // The 170 above the paragraph plus 8 below it, 178 in all; a paragraph 60 high asks for 238.
    page->_additionalHeight = PictureHeight + 28;
    return root;
}

void DayGrid(Transform* logo) {
    const auto disc = DailyChallengeShapes::Disc(48);
    for (int i = 0; i < 14; ++i) {
        // Two rows of seven, 28 apart and centred on the logo: x runs from -84 to 84, y is 24 and
        // then -16. Day 9 is column 2 of the second row, at (-28, -16).
        const float x = -84 + 28.0f * static_cast<float>(i % 7);
        const float y = 24 - 40.0f * static_cast<float>(i / 7);
        GameObject* day = Node("Day", logo, {0.5f, 0.5f}, {0.5f, 0.5f}, {22, 22}, {x, y});
        // The first nine days are gold, the whole top row and two of the second; the other five
        // are muted.
        Picture(day, disc, i < 9 ? Themed("cup_unlocked", Palette::Gold) : Palette::Muted);
    }
}

void StarCell(Transform* logo) {
    GameObject* cell = Node("Star", logo, {0.5f, 0.5f}, {0.5f, 0.5f}, {96, 96});
    Picture(cell, DailyChallengeShapes::Disc(128), Themed("cup_unlocked", Palette::Gold));
    // The star is a text glyph stretched over the disc, so it needs no sprite.
    Label(Node("Glyph", cell->transform(), {0, 0}, {1, 1}), 56, Color::white(), TextAlignmentOptions::Center,
          "\u2605");
}

void Cup(Transform* logo) {
    GameObject* cup = Node("Cup", logo, {0.5f, 0.5f}, {0.5f, 0.5f}, {130, 130});
    Picture(cup, DailyChallengeShapes::Disc(128), Themed("cup_tutorial_back", Color(0.89f, 0.91f, 0.94f, 1)));
    // The month's cup: the game's trophy where the theme has it.
    if (auto trophy = Localization::ThemeManager::GetSpriteStatic("EventsCup").value_or(nullptr)) {
        Drawing(Node("Trophy", cup->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {84, 84}),
                Themed("cup_unlocked", Palette::Gold), trophy);
        return;
    }
    // Three rectangles make the cup. Bowl, stem and base overlap slightly so no seam shows: the
    // bowl reaches down to -16 and the stem starts at -15, the stem ends at -37 and the base
    // starts at -35.
    GameObject* bowl = Node("Bowl", cup->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {64, 52}, {0, 10});
    Fill(bowl, Themed("cup_locked", Palette::Muted));
    Fill(Node("Stem", cup->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {14, 22}, {0, -26}),
         Themed("cup_locked", Palette::Muted));
    Fill(Node("Base", cup->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {46, 10}, {0, -40}),
         Themed("cup_locked", Palette::Muted));
}

GameObject* BuildPopup(Transform* parent) {
    GameObject* root = GameObject::Create("DailyChallengeTutorial", parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* window = root->AddComponent<DailyChallengeTutorialPopupVc>();
    auto* animation = root->AddComponent<DailyChallengePopupVcAnimation>();
    window->_animation = animation;
    // Created before the popup node, so as the earlier sibling it is drawn behind it.
    animation->_back = Fill(Node("Back", root->transform(), {0, 0}, {1, 1}), Color(0, 0, 0, 0.6f), true);

    GameObject* popup = Node("Popup", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {327, 480});
    animation->_content = popup->AddComponent<Engine::CanvasGroup>();
    Fill(popup, Themed("back_tutorial", Palette::Paper), true);
    auto* scaler = root->AddComponent<DailyChallengePopupScaler>();
    window->_scaler = scaler;
    scaler->_popupRt = popup->rectTransform();

    GameObject* title = Node("Title", popup->transform(), {0, 1}, {1, 1}, {-48, 28}, {0, -32});
    title->rectTransform()->SetPivot({0.5f, 1});
    scaler->_titleRt = title->rectTransform();
    window->_title =
        Label(title, 22, Themed("text_tutorial_title", Palette::Ink), TextAlignmentOptions::Center);
    window->_title.Get()->SetFontStyle(Engine::FontStyles::Bold);
    window->_title.Get()->SetEnableAutoSizing(false);
    window->_title.Get()->SetEnableWordWrapping(true);

    // The pages' viewer, between the title and the dots.
    GameObject* viewer = Node("Viewer", popup->transform(), {0, 0}, {1, 1});
    // Insets from the popup's edges: 130 at the bottom for dots and button, 88 at the top for the
    // title. At the initial height of 480 this leaves 262 for the pages.
    viewer->rectTransform()->SetOffsetMin({0, 130});
    viewer->rectTransform()->SetOffsetMax({0, -88});
    scaler->_viewerRt = viewer->rectTransform();
    // Fully transparent: it gives the viewer a graphic for drags to land on without showing
    // anything.
    Fill(viewer, Color(1, 1, 1, 0), true);
    // Clips the row of pages to the viewer, so the neighbours of the current page stay hidden.
    viewer->AddComponent<Engine::RectMask2D>();
    auto* scroll = viewer->AddComponent<Engine::ScrollRect>();
    // The scroll rect only follows the finger sideways. Without inertia or elastic return it does
    // not move the content after release, which leaves the popup's own slide animation in charge
    // of where it settles.
    scroll->SetVertical(false);
    scroll->SetInertia(false);
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
    window->_dragListener = viewer->AddComponent<UiElements::DragListener>();
    GameObject* content = Node("Content", viewer->transform(), {0, 0}, {0, 1});
    // The left pivot on the left edge makes the content grow to the right when the slider widens
    // it, so x = 0 shows the first page and minus one page width the second.
    content->rectTransform()->SetPivot({0, 0.5f});
    scroll->SetContent(content->rectTransform());
    window->_contentRt = content->rectTransform();
    auto* slider = content->AddComponent<DailyChallengeTutorialSlider>();
    // The slider's parent is the scrolled content itself, so moving that one rect moves every
    // page.
    slider->_slidesParent = content->rectTransform();
    window->_slider = slider;

    // Centred 100 above the popup's bottom, the dots span 88 to 112, between the viewer's edge at
    // 130 and the button, which spans 22 to 74.
    GameObject* dots = Node("Paginator", popup->transform(), {0.5f, 0}, {0.5f, 0}, {120, 24}, {0, 100});
    auto* paginator = dots->AddComponent<DailyChallengePaginator>();
    window->_paginator = paginator;
    Fill(dots, Color(1, 1, 1, 0), true);
    auto* dotsButton = dots->AddComponent<Engine::Button>();
    // The button's graphic is transparent, so there is nothing for a press tint to act on.
    dotsButton->SetTransition(Engine::Selectable::Transition::None);
    paginator->_paginatorButton = dotsButton;
    GameObject* row = Node("Dots", dots->transform(), {0, 0}, {1, 1});
    auto* layout = row->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(8);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // With child control off, the layout only positions the dots and they keep their own 10 by 10
    // size.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    const auto dot = DailyChallengeShapes::Disc(24);
    paginator->_activeDot = Picture(Node("ActiveDot", row->transform(), {0, 0}, {0, 0}, {10, 10}), dot,
                                    Themed("calendar_day_progress_bar_select", Palette::Blue));
    paginator->_inactiveDots.emplace_back(
        Picture(Node("Dot", row->transform(), {0, 0}, {0, 0}, {10, 10}), dot, Palette::Muted));
    // Dots on the light card: the theme's colours instead of white.
    paginator->SetActiveColor(Themed("calendar_day_progress_bar_select", Palette::Blue));
    // The same muted colour as the dot above, at 0.6 opacity.
    paginator->SetInactiveColor(Color(Palette::Muted.r, Palette::Muted.g, Palette::Muted.b, 0.6f));

    GameObject* buttonObject = Node("Button", popup->transform(), {0, 0}, {1, 0}, {-48, 52}, {0, 48});
    // The caption follows the page, so it is no keyed text.
    Fill(buttonObject, Themed("dc_play_button", Palette::Blue), true);
    auto* plain = buttonObject->AddComponent<Engine::Button>();
    auto* button = buttonObject->AddComponent<DailyChallengeTutorialPopupButton>();
    button->_button = plain;
    GameObject* caption = Node("Caption", buttonObject->transform(), {0, 0}, {1, 1});
    button->_text = Label(caption, 20, Color::white(), TextAlignmentOptions::Center);
    // Mirrored back inside the mirrored popup in right-to-left languages.
    caption->AddComponent<Localization::TextArabicFixer>();
    window->_button = button;
    return root;
}

} // namespace

// These names must match the ones Register uses, since the slider instantiates pages by them.
std::vector<std::string> Pages() {
    return {"dc_tutorial_page_1", "dc_tutorial_page_2", "dc_tutorial_page_3"};
}

void Register() {
    Engine::TemplateRegistry::Register<DailyChallengeTutorialPopupVc>(
        DailyChallengeTutorialPopupVc::TemplateName, BuildPopup);
    // Each page's template name doubles as the localization key of its paragraph, so renaming one
    // means renaming the other.
    Engine::TemplateRegistry::Register<DailyChallengeTutorialSliderPage>(
        "dc_tutorial_page_1",
        [](Transform* parent) { return BuildPage(parent, "dc_tutorial_page_1", DayGrid); });
    Engine::TemplateRegistry::Register<DailyChallengeTutorialSliderPage>(
        "dc_tutorial_page_2",
        [](Transform* parent) { return BuildPage(parent, "dc_tutorial_page_2", StarCell); });
    Engine::TemplateRegistry::Register<DailyChallengeTutorialSliderPage>(
        "dc_tutorial_page_3", [](Transform* parent) { return BuildPage(parent, "dc_tutorial_page_3", Cup); });
}

void AddTo(VaneUI::UiSceneSettings& settings) {
    const auto window = Engine::TemplateReference::ByName(DailyChallengeTutorialPopupVc::TemplateName);
    settings.Phone().AddViewController(window);
    settings.Tablet().AddViewController(window);
}

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeTutorialTemplate
