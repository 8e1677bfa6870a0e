/*
 * Builds the object tree of the result window in code and hands the parts to the view, its layout
 * elements, its card widgets and its board animation through their fields. Build runs from back to
 * front, because a later sibling is drawn over an earlier one: backgrounds, rays, scroll view,
 * board picture, edge overlays, buttons, fade and toasts. Parts that belong to one kind of result
 * or one phase start inactive, and the view or the animation has to switch them on. Register
 * stores a builder that calls Build, so a window can be made by template name.
 */
#include "engine/Canvas.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GraphicRaycaster.h"
#include "engine/LayoutElement.h"
#include "engine/TemplateRegistry.h"
#include "engine/VerticalLayoutGroup.h"
#include "engine/render/RectMask2D.h"
#include "engine/ui/Button.h"
#include "game_ui/window/win/WinScreenView.h"
#include "l10n/ArabicFixers.h"
#include "ui/elements/effects/CelebrationConfetti.h"
#include "ui/elements/effects/ParticleSystemScaleSetter.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/helpers/ToastCardTemplate.h"

namespace Corvane::Tallyrun::GameUi::WinScreenViewTemplate {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Transform;

constexpr Color White{1, 1, 1, 1};
constexpr Color SkyTop{0.36f, 0.64f, 0.98f, 1};
constexpr Color SkyBottom{0.16f, 0.39f, 0.86f, 1};
constexpr Color ButtonBlue{0.15f, 0.35f, 0.82f, 1};
// Shared by the bottom edge of the scroll view, the bottom overlay with its gradient, and the
// button strip, so changing it moves them together. The two buttons have fixed offsets inside the
// strip and don't follow.
constexpr float ButtonsHeight = 120;
constexpr float BoardPlaceSide = 250;
// Where the game scene showed the board's cells (below its 128-unit header
// and 2-unit border), the part its picture is taken of.
constexpr float GameBoardTop = 130;
constexpr float GameBoardSide = 371;

using UI::TemplateParts::Fill;
using UI::TemplateParts::Node;

// The fill under the gradient is white so that it adds no tint of its own. The first colour is the
// upper one, as the callers use it: the bottom overlay passes clear first and SkyBottom second, to
// end solid where it meets the strip.
UiElements::UIGradient* Gradient(GameObject* object, Color first, Color second) {
    Fill(object, White);
    auto* gradient = object->AddComponent<UiElements::UIGradient>();
    gradient->SetColors(first, second);
    return gradient;
}

Engine::TextComponent* Text(GameObject* object, float size, Color color, const char* text) {
    return UI::TemplateParts::Label(object, size, color, Engine::TextAlignmentOptions::Center, text);
}

// A row of the scroll content with a preferred height.
GameObject* Row(const char* name, Transform* content, float height) {
    GameObject* row = GameObject::Create(name, content);
    row->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(height);
    return row;
}

// The row starts with height 0; the heights are only stored here, for the layout component to
// choose from. The landscape height is stored twice, so the default and live-ops layouts share it.
// TopSpace, for example, holds 96 by default, 90 in landscape, 24 without a board and 64 when
// compact.
WinScreenLayoutElement* Spacer(const char* name, Transform* content, float height, float landscape,
                               float liveOps, float noBoard, float multiplier, float compact) {
    GameObject* row = Row(name, content, 0);
    auto* element = row->AddComponent<WinScreenLayoutElement>();
    element->_layoutElement = row->GetComponent<Engine::LayoutElement>();
    element->_defaultHeight = height;
    element->_defaultLandscapeHeight = landscape;
    element->_liveOpsHeight = liveOps;
    element->_liveOpsLandscapeHeight = landscape;
    element->_noBoardHeight = noBoard;
    element->_noBoardFreeSpaceMultiplier = multiplier;
    element->_compactHeight = compact;
    return element;
}

// KeyedButton reports its text field through a raw pointer, while the view holds a handle, so the
// result passes through a local. That local starts as null, which leaves the handle empty if
// nothing is reported.
UI::VaneButton* ButtonWith(GameObject* object, Color fill, Color textColor, const char* key, float fontSize,
                           Engine::Handle<Localization::LocalizedTextTextField>& field) {
    Localization::LocalizedTextTextField* localized = nullptr;
    UI::VaneButton* button =
        UI::TemplateParts::KeyedButton(object, fill, textColor, key, fontSize, &localized);
    field = localized;
    return button;
}

} // namespace

GameObject* Build(Transform* parent, const std::shared_ptr<Engine::Sprite>& trophy,
                  std::shared_ptr<Sound::IPlaybackController> sounds) {
    GameObject* root = GameObject::Create("WinScreen", parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    root->AddComponent<Engine::CanvasGroup>();
    auto* view = root->AddComponent<WinScreenView>();
    Transform* top = root->transform();

    GameObject* full = Node("BackgroundFull", top, {0, 0}, {1, 1});
    view->_backgroundGradientFull = Gradient(full, SkyTop, SkyBottom);
    full->SetActive(false);
    // The upper half runs from SkyTop to SkyBottom and the lower half is SkyBottom throughout, so
    // the two meet at half height without a visible seam.
    GameObject* upper = Node("BackgroundTop", top, {0, 0.5f}, {1, 1});
    view->_backgroundGradientTop = Gradient(upper, SkyTop, SkyBottom);
    GameObject* lower = Node("BackgroundBottom", top, {0, 0}, {1, 0.5f});
    view->_backgroundGradientBottom = Gradient(lower, SkyBottom, SkyBottom);

    GameObject* rays = Node("Rays", top, {0.5f, 1}, {0.5f, 1}, {640, 640}, {0, -170});
    view->_raysParent = rays->rectTransform();
    view->_raysCanvasGroup = rays->AddComponent<Engine::CanvasGroup>();
    // Each bar is 640 long and turns about its own centre, so it reaches out on both sides. Six
    // bars at 0, 30, up to 150 degrees therefore give twelve arms and close the full circle;
    // another count needs the step 180 / count.
    for (int i = 0; i < 6; ++i) {
        GameObject* ray = Node("Ray", rays->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 640});
        ray->transform()->SetLocalEulerAngles({0, 0, 30.0f * static_cast<float>(i)});
        Fill(ray, Color{1, 1, 1, 0.08f});
    }

    GameObject* scrollObject = Node("Scroll", top, {0, 0}, {1, 1});
    // Lifts the bottom edge by the height of the button strip, so the cards scroll above the
    // buttons and not behind them.
    scrollObject->rectTransform()->SetOffsetMin({0, ButtonsHeight});
    scrollObject->rectTransform()->SetOffsetMax({0, 0});
    auto* scroll = scrollObject->AddComponent<Engine::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* viewport = Node("Viewport", scrollObject->transform(), {0, 0}, {1, 1});
    viewport->AddComponent<Engine::RectMask2D>();
    Fill(viewport, Color{1, 1, 1, 0}, true);
    // Anchored and pivoted at the top edge, so the content grows downwards as rows are added and
    // its first row stays in place. The size fitter below takes the height from the rows, which
    // gives the scroll view its range.
    GameObject* content = Node("Content", viewport->transform(), {0, 1}, {1, 1});
    content->rectTransform()->SetPivot({0.5f, 1});
    auto* column = content->AddComponent<Engine::VerticalLayoutGroup>();
    column->SetChildControlWidth(true);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandWidth(true);
    column->SetChildForceExpandHeight(false);
    content->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetViewport(viewport->rectTransform());
    scroll->SetContent(content->rectTransform());
    view->_scrollRect = scroll;
    Transform* rows = content->transform();

    auto* layout = root->AddComponent<WinScreenLayoutElements>();
    // Rows are stacked in the order they are created, and the spacers are added to the layout list
    // in that same order from top to bottom.
    layout->_elements.push_back(Spacer("TopSpace", rows, 96, 90, 96, 24, 1, 64));
    GameObject* title = Row("Title", rows, 32);
    view->_winTitleText = Text(title, 22, White, "");
    auto* titleKey = title->AddComponent<Localization::LocalizedTextTextField>();
    titleKey->SetKeyProperty("win_screen_title");
    view->_winTitleLocalized = titleKey;
    // The texts set in code mirror back in the screen, which mirrors for Arabic.
    view->_userScoreText = UI::TemplateParts::MirroredBack(Text(Row("Score", rows, 52), 40, White, ""));
    GameObject* bestTitle = Row("BestScoreTitle", rows, 32);
    view->_highScoreTitleText = UI::TemplateParts::MirroredBack(Text(bestTitle, 20, White, ""));
    bestTitle->SetActive(false);
    // The score is centred over the whole line and the cup sits 90 units left of the centre,
    // covering -103 to -77. A score text wider than 2 * 77 = 154 units would run into the cup. The
    // value must stay a direct child of this line, since the view's field counts on its parent
    // being the line.
    GameObject* bestLine = Row("BestScoreLine", rows, 52);
    GameObject* cup = Node("Cup", bestLine->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {26, 26}, {-90, 0});
    Engine::Image* cupImage = Fill(cup, Color{1, 0.8f, 0.25f, 1});
    if (trophy) {
        cupImage->SetSprite(trophy);
        cupImage->SetPreserveAspect(true);
    }
    view->_highScoreCup = cupImage;
    GameObject* bestScore = Node("Value", bestLine->transform(), {0, 0}, {1, 1});
    view->_highscoreText = UI::TemplateParts::MirroredBack(Text(bestScore, 40, White, ""));
    bestLine->SetActive(false);
    GameObject* tutorial = Row("TutorialText", rows, 70);
    view->_tutorialText = Text(tutorial, 18, White, "");
    view->_tutorialText.Get()->SetEnableWordWrapping(true);
    tutorial->AddComponent<Localization::LocalizedTextTextField>()->SetKeyProperty("tutorial_complete_text");
    tutorial->SetActive(false);
    layout->_elements.push_back(Spacer("BoardSpace", rows, 16, 8, 12, 8, 1, 8));

    GameObject* boardRow = Row("BoardRow", rows, BoardPlaceSide);
    GameObject* place = Node("BoardPlace", boardRow->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                             {BoardPlaceSide, BoardPlaceSide});
    view->positionForBoard = place->rectTransform();
    view->positionForBoardCanvasGroup = place->AddComponent<Engine::CanvasGroup>();
    layout->_elements.push_back(Spacer("CardsSpace", rows, 16, 8, 12, 8, 1, 8));

    GameObject* cards = Row("Cards", rows, 0);
    // Takes back the fixed height of 0 given by Row, so that the column's own layout group decides
    // the height from the cards in it.
    cards->GetComponent<Engine::LayoutElement>()->SetPreferredHeight(-1);
    auto* widgets = cards->AddComponent<WinScreenWidgets>();
    widgets->_canvasGroup = cards->AddComponent<Engine::CanvasGroup>();
    auto* cardColumn = cards->AddComponent<Engine::VerticalLayoutGroup>();
    cardColumn->SetChildControlWidth(true);
    cardColumn->SetChildControlHeight(true);
    cardColumn->SetChildForceExpandHeight(false);
    widgets->_scrollRect = scroll;
    widgets->_widgetsParent = cards->rectTransform();
    view->_winScreenWidgets = widgets;
    layout->_elements.push_back(Spacer("BottomSpace", rows, 16, 8, 16, 16, 0, 8));
    view->_winScreenLayoutElements = layout;

    // The board animation's parts: the background again over the result
    // while the picture flies, the picture's holder where the game board
    // was, and (last, over everything) the overlay that fades away.
    auto* animation = root->AddComponent<WinScreenBoardAnimation>();
    // Made after the scroll view, so it hides the result, and before the board picture, which
    // stays visible on top of it. The edge overlays and buttons made further down are still drawn
    // over both.
    GameObject* previewOverlay = Node("PreviewOverlay", top, {0, 0}, {1, 1});
    animation->_previewOverlayGradientGroup = previewOverlay->AddComponent<Engine::CanvasGroup>();
    animation->_gradientTop = Gradient(
        Node("PreviewOverlayTop", previewOverlay->transform(), {0, 0.5f}, {1, 1}), SkyTop, SkyBottom);
    animation->_gradientBottom = Gradient(
        Node("PreviewOverlayBottom", previewOverlay->transform(), {0, 0}, {1, 0.5f}), SkyBottom, SkyBottom);
    previewOverlay->SetActive(false);
    // The position is that of the centre, so half the side is added to the top distance: -130 -
    // 185.5 = -315.5 from the top edge. The picture then covers 130 to 501 units below it.
    GameObject* holder = Node("BoardPicture", top, {0.5f, 1}, {0.5f, 1}, {GameBoardSide, GameBoardSide},
                              {0, -GameBoardTop - GameBoardSide / 2});
    // Ten units larger than the picture and 3 lower, so it shows 5 units at each side, 2 above and
    // 8 below. It is made before the board to lie behind it. The group's alpha fades the shadow
    // apart from the picture, while the image keeps its own 0.25.
    GameObject* shadow = Node("Shadow", holder->transform(), {0, 0}, {1, 1}, {10, 10}, {0, -3});
    view->_shadowImage = Fill(shadow, Color{0, 0, 0, 0.25f});
    auto* shadowGroup = shadow->AddComponent<Engine::CanvasGroup>();
    shadowGroup->SetAlpha(0);
    animation->_shadowGroup = shadowGroup;
    GameObject* picture = Node("Board", holder->transform(), {0, 0}, {1, 1});
    view->_previewBoardImage = Fill(picture, White);
    // A picture of the board, which keeps its layout in every language: it
    // mirrors itself back in the screen that mirrors for Arabic.
    picture->AddComponent<Localization::TransformArabicFixer>();
    animation->_previewBoardImageContainer = holder->rectTransform();
    holder->SetActive(false);
    animation->_raysParent = view->_raysParent;
    view->_winScreenBoardAnimation = animation;

    // The solid strip covers the top 40 units and the gradient the next 24, from 40 to 64. Both
    // start with alpha 0, so nothing shows until their colours or alpha are set.
    GameObject* overlayTop = Node("OverlayTop", top, {0, 1}, {1, 1}, {0, 40}, {0, -20});
    view->_overlayTopImage = Fill(overlayTop, Color{SkyTop.r, SkyTop.g, SkyTop.b, 0});
    GameObject* overlayTopGradient = Node("OverlayTopGradient", top, {0, 1}, {1, 1}, {0, 24}, {0, -52});
    view->_overlayGradientTop = Gradient(overlayTopGradient, Color{SkyTop.r, SkyTop.g, SkyTop.b, 0},
                                         Color{SkyTop.r, SkyTop.g, SkyTop.b, 0});
    // The strip fills the 120 units behind the buttons and the gradient lies on its upper edge,
    // from 120 to 144, so cards fade out before they reach the buttons.
    GameObject* overlayBottom =
        Node("OverlayBottom", top, {0, 0}, {1, 0}, {0, ButtonsHeight}, {0, ButtonsHeight / 2});
    view->_overlayBottomImage = Fill(overlayBottom, SkyBottom);
    GameObject* border = Node("OverlayBottomBorder", overlayBottom->transform(), {0, 1}, {1, 1}, {0, 2});
    view->_overlayBottomBoarderImage = Fill(border, SkyBottom);
    GameObject* overlayBottomGradient =
        Node("OverlayBottomGradient", top, {0, 0}, {1, 0}, {0, 24}, {0, ButtonsHeight + 12});
    view->_overlayGradientBottom =
        Gradient(overlayBottomGradient, Color{SkyBottom.r, SkyBottom.g, SkyBottom.b, 0}, SkyBottom);

    // Hidden in two ways, inactive and with alpha 0: switching the object on alone shows nothing
    // until the group's alpha is raised too.
    GameObject* buttons = Node("Buttons", top, {0, 0}, {1, 0}, {0, ButtonsHeight}, {0, ButtonsHeight / 2});
    view->_buttons = buttons;
    auto* buttonsGroup = buttons->AddComponent<Engine::CanvasGroup>();
    buttonsGroup->SetAlpha(0);
    view->_canvasGroupButtons = buttonsGroup;
    // Measured from the strip's top edge, the opaque button covers 15 to 65 and the transparent
    // one 72 to 112, which leaves 7 units between them and 8 below within the 120.
    GameObject* opaque =
        Node("OpaqueButton", buttons->transform(), {0.5f, 1}, {0.5f, 1}, {300, 50}, {0, -40});
    view->_opaqueButton =
        ButtonWith(opaque, White, ButtonBlue, "win_newgame", 20, view->_opaqueButtonTextField);
    GameObject* transparent =
        Node("TransparentButton", buttons->transform(), {0.5f, 1}, {0.5f, 1}, {300, 40}, {0, -92});
    view->_transparentButton =
        ButtonWith(transparent, Color{1, 1, 1, 0}, White, "win_home", 18, view->_transparentButtonTextField);
    buttons->SetActive(false);

    // Only stores the two builders; no effect is made until one is called with a parent. The flag
    // picks the landscape form.
    view->particlesPortraitTemplate = [](Transform* at) {
        return UiElements::CelebrationConfetti::Build(at, false);
    };
    view->particlesLandscapeTemplate = [](Transform* at) {
        return UiElements::CelebrationConfetti::Build(at, true);
    };

    GameObject* fade = Node("PreviewOverlayFade", top, {0, 0}, {1, 1});
    animation->_previewOverlayBackgroundImage = Fill(fade, White);
    fade->SetActive(false);

    // Created after the fade, so a toast is drawn over it as well.
    GameObject* toasts = Node("Toasts", top, {0, 0}, {1, 1});
    view->_toastContent = toasts->AddComponent<UiElements::ToastContent>();
    view->_toastContent.Get()->Setup(
        toasts->rectTransform(), Engine::TemplateReference::ByName(std::string(UI::ToastCardTemplate::Name)),
        std::move(sounds));
    return root;
}

void Register(std::shared_ptr<Engine::Sprite> trophy, std::shared_ptr<Sound::IPlaybackController> sounds) {
    // The builder keeps its own shared references, so the sprite and the sound controller live as
    // long as the registry holds it. It passes copies to Build, which moves only its own copy of
    // the sounds, so the template can be built more than once.
    Engine::TemplateRegistry::Register<WinScreenView>(
        std::string(WinScreenView::TemplateName),
        [trophy = std::move(trophy), sounds = std::move(sounds)](Transform* parent) {
            return Build(parent, trophy, sounds);
        });
}

} // namespace Corvane::Tallyrun::GameUi::WinScreenViewTemplate
