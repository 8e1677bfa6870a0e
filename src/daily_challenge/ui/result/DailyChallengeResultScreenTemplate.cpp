/*
 * Builds the object trees of the won and the lost day's result screens in code and registers each
 * under its template name. Both come from one Build function, which puts the screen component on
 * the root first and then hands it to the helpers, and these store handles to the parts they make
 * in its fields. IsWin picks the parts that differ: flares, description line and buttons. Parts
 * are created from back to front, from the background to the cover and the toasts, so moving a
 * step changes what lies over what. AddTo then lists both templates as windows by the same names.
 */
#include "daily_challenge/ui/result/DailyChallengeResultScreenTemplate.h"

#include "daily_challenge/ui/components/DailyChallengeShapes.h"
#include "daily_challenge/ui/result/DailyChallengeResultScreen.h"
#include "daily_challenge/ui/result/DailyChallengeWinScreenLayoutParts.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/VerticalLayoutGroup.h"
#include "engine/image/Image.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/ArabicFixers.h"
#include "ui/elements/ToastContent.h"
#include "ui/elements/effects/CelebrationConfetti.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/helpers/ToastCardTemplate.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/UiSceneSettings.h"

#include <string>

namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeResultScreenTemplate {

namespace {

using DailyChallengeShapes::Themed;
using Engine::Color;
using Engine::GameObject;
using UI::TemplateParts::Fill;
using UI::TemplateParts::Node;
namespace Palette = UI::TemplateParts::Palette;

// The anchors are fractions of the row, so buttons share its width without sizes of their own. The
// inner Engine::Button is returned, since that is what the screen's handles hold.
Engine::Button* AddButton(GameObject* row, const char* name, const char* key, Color fill,
                          Engine::Vector2 anchorMin, Engine::Vector2 anchorMax) {
    UI::VaneButton* button = UI::TemplateParts::KeyedButton(
        Node(name, row->transform(), anchorMin, anchorMax), fill, Color::white(), key, 20);
    return &button->Button();
}

constexpr int RayCount = 8;

// The rays behind the bar's star; the screen colours them from the theme.
void AddRays(DailyChallengeResultScreen* screen, Engine::Transform* parent) {
    // One parent of no size carries both the transform and the canvas group, so the screen can
    // move or fade the rays together without touching each one.
    GameObject* rays = Node("Rays", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    screen->_raysParentTransform = rays->rectTransform();
    screen->_raysCanvasGroup = rays->AddComponent<Engine::CanvasGroup>();
    for (int i = 0; i < RayCount; ++i) {
        GameObject* ray = Node(("Ray" + std::to_string(i)).c_str(), rays->transform(), {0.5f, 0.5f},
                               {0.5f, 0.5f}, {22, 380});
        // A ray runs through the centre and shows on both sides, so half a turn is enough: steps
        // of 180 / 8 = 22.5 degrees, from 0 to 157.5. Steps over a full turn would lay ray 4
        // exactly over ray 0.
        ray->rectTransform()->SetLocalEulerAngles({0, 0, static_cast<float>(i) * 180.0f / RayCount});
        // Alpha 0 keeps the rays invisible until the screen gives them their colour.
        screen->_rays.emplace_back(Fill(ray, Color(1, 1, 1, 0)));
    }
}

// The day's board as it was played, framed, in a square that the list's
// scroll shrinks.
void AddLevelPreview(DailyChallengeResultScreen* screen, Engine::Transform* content) {
    GameObject* frame = GameObject::Create("LevelPreviewFrame", content);
    // The list's column controls its children's heights, so the frame gets its height from this
    // element and not from its own rectangle.
    auto* frameElement = frame->AddComponent<Engine::LayoutElement>();
    frameElement->SetPreferredHeight(150);
    frameElement->SetFlexibleWidth(1);
    // A tablet's list without cards gives the preview more room.
    auto* sized = frame->AddComponent<DailyChallengeWinScreenWidgetsDependentLayoutElement>();
    sized->_layoutElement = frameElement;
    UiElements::LayoutElementSettings withCards;
    withCards.preferredHeight = 150;
    withCards.flexibleWidth = 1;
    UiElements::LayoutElementSettings roomy = withCards;
    roomy.preferredHeight = 240;
    UiElements::LayoutElementSettings roomyLandscape = withCards;
    roomyLandscape.preferredHeight = 190;
    // The three values are for a phone, a tablet and a tablet in landscape. With cards the height
    // is 150 on each; without them it is 150, 240 and 190.
    sized->_hasWidgetsLayout = {withCards, withCards, withCards};
    sized->_noWidgetsLayout = {withCards, roomy, roomyLandscape};
    screen->_widgetsDependentLayoutElements.emplace_back(sized);
    screen->_levelPreviewFrame = frame->rectTransform();
    // A child of the frame, so that scaling the picture leaves the frame's height in the column
    // alone and the cards below do not move. At 132 in a frame of 150 it has 9 units free above
    // and below.
    GameObject* preview = Node("LevelPreview", frame->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {132, 132});
    screen->_levelPreviewTransform = preview->rectTransform();
    Fill(preview, Themed("back_calendar_cup", Color::white()));
    // With anchors stretched to the parent, the negative size is an inset: 132 - 8 = 124, a border
    // of 4 units on each side.
    Engine::Image* board =
        Fill(Node("Board", preview->transform(), {0, 0}, {1, 1}, {-8, -8}), Color::white());
    // A board that is not square keeps its proportions within the square frame.
    board->SetPreserveAspect(true);
    // The window mirrors itself for a right-to-left language; the board's
    // picture turns back to read as it was played.
    board->gameObject()->AddComponent<Localization::TransformArabicFixer>();
    screen->_levelPreviewImage = board;
}

// The day's bar: its fill spans the track as far as the day went; the star
// at its end is where the calendar's star starts its flight.
void AddProgressBar(DailyChallengeResultScreen* screen, Engine::Transform* content) {
    GameObject* row = GameObject::Create("ProgressBar", content);
    auto* rowElement = row->AddComponent<Engine::LayoutElement>();
    rowElement->SetPreferredHeight(64);
    rowElement->SetFlexibleWidth(1);
    // Around the row's centre the track spans -124 to 96 and the star below, 48 wide at 110, spans
    // 86 to 134, so the star covers the last 10 units of the track. Change either size or offset
    // and the other has to follow.
    GameObject* track = Node("Track", row->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 14}, {-14, 0});
    Fill(track, Themed("calendar_day_progress_bar_back_default", Color(0.85f, 0.88f, 0.93f)));
    GameObject* fill = Node("Fill", track->transform(), {0, 0}, {1, 1});
    screen->_progressBar = fill->rectTransform();
    const Color gold = Themed("cup_unlocked", Palette::Gold);
    Fill(fill, gold);
    GameObject* star = Node("Star", row->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {48, 48}, {110, 0});
    screen->_progressBarRect = star->rectTransform();
    DailyChallengeShapes::Picture(star, DailyChallengeShapes::Disc(96), gold);
    Engine::TextComponent* glyph =
        UI::TemplateParts::Label(Node("Glyph", star->transform(), {0, 0}, {1, 1}), 28, Color::white(),
                                 Engine::TextAlignmentOptions::Center, "\u2605");
    // With auto sizing the glyph fits itself to the star's rectangle instead of staying at the 28
    // given above; 400 is only the upper bound.
    glyph->SetEnableAutoSizing(true);
    glyph->SetFontSizeMax(400);
}

// The list under the title: the preview, the bar, then the game's cards,
// with a gradient over each edge it can scroll past.
void AddList(DailyChallengeResultScreen* screen, GameObject* root) {
    GameObject* scrollObject = Node("Scroll", root->transform(), {0, 0}, {1, 1});
    // Room for the fixed parts outside the list. The buttons reach 84 units up from the bottom,
    // which leaves 28 below the list; the won day's line ends 114 below the top, just above the
    // list's edge at 116.
    scrollObject->rectTransform()->SetOffsetMin({0, 112});
    scrollObject->rectTransform()->SetOffsetMax({0, -116});
    screen->_windowParentRectTransform = scrollObject->rectTransform();
    auto* scroll = scrollObject->AddComponent<Engine::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* viewport = Node("Viewport", scrollObject->transform(), {0, 0}, {1, 1});
    viewport->AddComponent<Engine::RectMask2D>();
    // Clear, but a raycast target, so that a drag starting in the space between cards still has
    // something to land on.
    Fill(viewport, Color(1, 1, 1, 0), true);
    GameObject* content = Node("Content", viewport->transform(), {0, 1}, {1, 1});
    // Pinned by its top edge, the content grows downwards as cards are added, and the preview and
    // the bar stay where they are.
    content->rectTransform()->SetPivot({0.5f, 1});
    auto* column = content->AddComponent<Engine::VerticalLayoutGroup>();
    // The space above the preview lets it shrink only once it scrolls.
    column->SetPadding({24, 24, 40, 24});
    // Heights come from the children's layout elements and spare height is not shared out, so the
    // spaces between cards keep their set size.
    column->SetChildControlWidth(true);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandWidth(true);
    column->SetChildForceExpandHeight(false);
    // The content takes the summed height of its children, and how far that exceeds the viewport
    // is how far the list scrolls.
    content->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetViewport(viewport->rectTransform());
    scroll->SetContent(content->rectTransform());
    screen->_scrollRect = scroll;
    // Above the preview: on a tablet a share of the screen's height, so the
    // list does not crowd under the title.
    GameObject* space = GameObject::Create("DynamicEmptySpace", content->transform());
    auto* spaceElement = space->AddComponent<Engine::LayoutElement>();
    spaceElement->SetPreferredHeight(0);
    auto* dynamic = space->AddComponent<DailyChallengeWinScreenDynamicEmptySpace>();
    dynamic->_dynamicEmptySpace = spaceElement;
    // Phone, tablet, tablet in landscape, as shares of the root's height: on a tablet root 1000
    // units high that is 80, or 30 in landscape, and on a phone nothing.
    dynamic->_dynamicEmptySpaceFloat = {0, 0.08f, 0.03f};
    dynamic->_safeAreaRectTransform = root->rectTransform();
    dynamic->_useDynamicForNoWidgetsLayout = true;
    screen->_dynamicEmptySpaces.emplace_back(dynamic);
    // The space, the preview and the bar are the content's children 0 to 2, so cards placed after
    // them start at sibling index 3.
    AddLevelPreview(screen, content->transform());
    AddProgressBar(screen, content->transform());
    // The background's own colour, so cards seem to fade into the page at the list's edges. The
    // 0.9 caps the strip's strength even when its canvas group is at full alpha.
    Color edge = Themed("back_calendar_month", Palette::Paper);
    edge.a = 0.9f;
    // A child of the scroll object and not of the content, so it stays put while the list moves.
    // The offset of 18 is half the height of 36, which keeps the strip wholly inside the edge.
    GameObject* top = Node("TopGradient", scrollObject->transform(), {0, 1}, {1, 1}, {0, 36}, {0, -18});
    Fill(top, edge);
    screen->_topGradientCanvasGroup = top->AddComponent<Engine::CanvasGroup>();
    GameObject* bottom = Node("BottomGradient", scrollObject->transform(), {0, 0}, {1, 0}, {0, 36}, {0, 18});
    Fill(bottom, edge);
    screen->_bottomGradientCanvasGroup = bottom->AddComponent<Engine::CanvasGroup>();
}

// A lost day's soft flares behind the title: crossed streaks and a glow in
// the rays' colour, scaled by the screen per device.
void AddFlares(DailyChallengeResultScreen* screen, Engine::Transform* parent) {
    // Centred 72 units below the top, the same height as the title's centre, so scaling the flares
    // keeps them around the title.
    GameObject* flares = Node("Flares", parent, {0.5f, 1}, {0.5f, 1}, {320, 140}, {0, -72});
    screen->_flaresTransform = flares->rectTransform();
    screen->_flaresScale = {1, 1.5f, 1.25f};
    Color tint = Themed("win_screen_rays_color", Color(1, 0.85f, 0.4f, 1));
    tint.a *= 0.25f;
    for (const float angle : {-12.0f, 12.0f}) {
        GameObject* streak = Node(angle < 0 ? "StreakLeft" : "StreakRight", flares->transform(), {0.5f, 0.5f},
                                  {0.5f, 0.5f}, {300, 10});
        streak->rectTransform()->SetLocalEulerAngles({0, 0, angle});
        Fill(streak, tint);
    }
    // The tint already carries the 0.25 from above, so the glow ends at 0.25 × 0.6 = 0.15 of the
    // theme's alpha. The streaks must be filled before this line.
    tint.a *= 0.6f;
    DailyChallengeShapes::Picture(Node("Glow", flares->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {130, 130}),
                                  DailyChallengeShapes::Disc(128), tint);
}

// Screen has to derive from DailyChallengeResultScreen, because the helpers take that base and
// write into its fields.
template <typename Screen> GameObject* Build(Engine::Transform* parent, const char* name) {
    GameObject* root = GameObject::Create(name, parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* screen = root->AddComponent<Screen>();

    const Color paper = Themed("back_calendar_month", Palette::Paper);
    Engine::Image* background = Fill(Node("Background", root->transform(), {0, 0}, {1, 1}), paper, true);
    AddRays(screen, root->transform());
    // Created before the title, so that the flares lie behind its text.
    if (!screen->IsWin())
        AddFlares(screen, root->transform());
    GameObject* title = Node("Title", root->transform(), {0, 1}, {1, 1}, {-48, 72}, {0, -72});
    screen->_title = UI::TemplateParts::Label(title, 34, Themed("text_calendar_month_info", Palette::Ink),
                                              Engine::TextAlignmentOptions::Center);
    screen->_title.Get()->SetFontStyle(Engine::FontStyles::Bold);
    // Like the board's picture, the text is turned back when the window mirrors itself, or it
    // would read reversed.
    UI::TemplateParts::MirroredBack(screen->_title.Get());
    if (screen->IsWin()) {
        // The won day's line, between the title and the list.
        GameObject* description =
            Node("Description", root->transform(), {0, 1}, {1, 1}, {-48, 24}, {0, -102});
        screen->_description =
            UI::TemplateParts::Label(description, 17, Themed("text_calendar_month_info", Palette::Ink),
                                     Engine::TextAlignmentOptions::Center);
        UI::TemplateParts::MirroredBack(screen->_description.Get());
    }
    AddList(screen, root);

    // The row is 56 high and centred 56 above the bottom, so it spans 28 to 84. A won day's one
    // button fills its width of 300; a lost day's two take 144 each with a gap of 12.
    GameObject* buttons = Node("Buttons", root->transform(), {0.5f, 0}, {0.5f, 0}, {300, 56}, {0, 56});
    const Color blue = Themed("dc_play_button", Palette::Blue);
    if (screen->IsWin()) {
        screen->_continueButton =
            AddButton(buttons, "ContinueButton", "dc_win_screen_continue", blue, {0, 0}, {1, 1});
    } else {
        screen->_backButton =
            AddButton(buttons, "BackButton", "dc_lose_screen_back", Palette::Muted, {0, 0}, {0.48f, 1});
        screen->_retryButton =
            AddButton(buttons, "RetryButton", "dc_lose_screen_retry", blue, {0.52f, 0}, {1, 1});
    }
    screen->_hiddenElements = {background, screen->_title.Get()};
    // The handle is empty on a lost day, and this test keeps a null out of the list that the
    // screen fades.
    if (Engine::TextComponent* description = screen->_description.Get())
        screen->_hiddenElements.push_back(description);
    // Stored as a function and not run here, so building the screen creates no confetti; the flag
    // picks the portrait or the landscape form.
    screen->_particleSystemPortraitTemplate = [](Engine::Transform* at) {
        return UiElements::CelebrationConfetti::Build(at, false);
    };
    screen->_particleSystemLandscapeTemplate = [](Engine::Transform* at) {
        return UiElements::CelebrationConfetti::Build(at, true);
    };
    // Made after the parts it has to cover and before the toasts, which therefore stay visible
    // over it. Unlike the background it is not made a raycast target, so it does not swallow
    // touches.
    screen->_foregroundFadeImage = Fill(Node("ForegroundFade", root->transform(), {0, 0}, {1, 1}), paper);
    GameObject* toasts = Node("Toasts", root->transform(), {0, 0}, {1, 1});
    screen->_toastContent = toasts->AddComponent<UiElements::ToastContent>();
    screen->_toastContent.Get()->Setup(
        toasts->rectTransform(), Engine::TemplateReference::ByName(std::string(UI::ToastCardTemplate::Name)),
        nullptr);
    return root;
}

} // namespace

// The registry key is TemplateName, the name AddTo refers to; the shorter name given to Build is
// only that of the root object. Each call of a lambda builds a new tree under the given parent.
void Register() {
    Engine::TemplateRegistry::Register<DailyChallengeWinScreenTallyrun>(
        DailyChallengeWinScreenTallyrun::TemplateName, [](Engine::Transform* parent) {
            return Build<DailyChallengeWinScreenTallyrun>(parent, "DailyChallengeWinScreen");
        });
    Engine::TemplateRegistry::Register<DailyChallengeLoseScreenTallyrun>(
        DailyChallengeLoseScreenTallyrun::TemplateName, [](Engine::Transform* parent) {
            return Build<DailyChallengeLoseScreenTallyrun>(parent, "DailyChallengeLoseScreen");
        });
}

void AddTo(VaneUI::UiSceneSettings& settings) {
    for (const char* name :
         {DailyChallengeWinScreenTallyrun::TemplateName, DailyChallengeLoseScreenTallyrun::TemplateName}) {
        const auto window = Engine::TemplateReference::ByName(name);
        // Phone and tablet get the same template; the differences between them come from the
        // per-device values set while building.
        settings.Phone().AddViewController(window);
        settings.Tablet().AddViewController(window);
    }
}

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeResultScreenTemplate
