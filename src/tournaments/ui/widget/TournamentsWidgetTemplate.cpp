/*
 * Builds the card's object tree in code and gives the controller the parts it drives. Build makes
 * the root, the title, the faces and the "See all" button, with BuildRow for each place row and
 * BuildAnimatedFace for the scrolling board. The faces fill the same area, so showing one means
 * hiding the others. Sizes here are tied to each other and to the width limits in
 * TournamentsWidgetRules, so a change to one number often needs another.
 */
#include "tournaments/ui/widget/TournamentsWidgetTemplate.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/image/Image.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/themes/ThemeManager.h"
#include "tournaments/core/TournamentsThemeKeys.h"
#include "tournaments/ui/TournamentsThemedColor.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryView.h"
#include "tournaments/ui/leaderboard/TournamentUsersInfoDataList.h"
#include "tournaments/ui/screens/TournamentsLeaderboardsTemplates.h"
#include "tournaments/ui/widget/TournamentsWidgetController.h"
#include "tournaments/ui/widget/WidgetAnimationState.h"
#include "tournaments/ui/widget/WidgetLeaderboardView.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/helpers/VaneButton.h"

namespace Corvane::Tallyrun::Tournaments::TournamentsWidgetTemplate {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using namespace ::Corvane::Tallyrun::UI::TemplateParts;

// A row of the places face: its name on the left, the place on the right
// with the change badge before it (arrow and count), or the offline mark.
TournamentsWidgetController::RowParts BuildRow(const char* name, Engine::Transform* parent,
                                               Engine::Vector2 anchorMin, Engine::Vector2 anchorMax) {
    // The children share the row by fractions of its width: the name up to 0.6, the badge from
    // 0.62 to 0.78, the place from 0.8 on. Widening one means moving its neighbour.
    TournamentsWidgetController::RowParts parts;
    GameObject* row = Node(name, parent, anchorMin, anchorMax);
    parts.Container = row;
    const Color ink = ThemedColor(TournamentsThemeColorsKey::tn_title, Palette::Ink);
    parts.Name = MirroredBack(
        Label(Node("Name", row->transform(), {0, 0}, {0.6f, 1}), 15, ink, TextAlignmentOptions::Left));
    parts.Position = MirroredBack(
        Label(Node("Position", row->transform(), {0.8f, 0}, {1, 1}), 20, ink, TextAlignmentOptions::Right));
    // The offline mark takes exactly the place's area, so it starts hidden; with both active they
    // would draw over each other.
    GameObject* offline = Node("NoInternet", row->transform(), {0.8f, 0}, {1, 1});
    Label(offline, 20, Palette::Muted, TextAlignmentOptions::Right, "-");
    offline->SetActive(false);
    parts.NoInternet = offline;
    GameObject* badge = Node("Change", row->transform(), {0.62f, 0.2f}, {0.78f, 0.8f});
    parts.Badge = Fill(badge, ThemedColor(TournamentsThemeColorsKey::tn_widget_asc, Palette::Blue));
    // Both arrows take the same left part of the badge and start active. Only the hidden badge
    // keeps them from showing, so one has to be switched off before the badge is switched on.
    GameObject* up = Node("Up", badge->transform(), {0, 0}, {0.45f, 1});
    Label(up, 13, Color::white(), TextAlignmentOptions::Center, "\u25B2");
    parts.Up = up;
    GameObject* down = Node("Down", badge->transform(), {0, 0}, {0.45f, 1});
    Label(down, 13, Color::white(), TextAlignmentOptions::Center, "\u25BC");
    parts.Down = down;
    parts.Delta = MirroredBack(Label(Node("Delta", badge->transform(), {0.45f, 0}, {1, 1}), 13,
                                     Color::white(), TextAlignmentOptions::Center));
    badge->SetActive(false);
    return parts;
}

constexpr float AnimatedRowHeight = 52;
constexpr float AnimatedRows = 3;

// The animated face: a masked board of three rows (the player's copy stands
// over it, outside the mask, while it scrolls), the loader, and the
// no-internet line with its retry button.
WidgetAnimationState* BuildAnimatedFace(Engine::Transform* faces) {
    GameObject* face = Node("Animated", faces, {0, 0}, {1, 1});
    WidgetAnimationState::Parts parts;
    // Three rows of 52 and 8 to spare: 164.
    parts.Height = AnimatedRows * AnimatedRowHeight + 8;
    GameObject* board = Node("Board", face->transform(), {0, 0}, {1, 1});
    parts.Board = board;
    GameObject* viewport = Node("Viewport", board->transform(), {0, 0}, {1, 1});
    Fill(viewport, Color{1, 1, 1, 0.01f}, true);
    viewport->AddComponent<Engine::RectMask2D>();
    auto* scroll = viewport->AddComponent<Engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    // Anchored to the viewport's top edge with its pivot at the top, so the content grows
    // downwards as rows are added and its first row stays in place.
    GameObject* content = Node("Content", viewport->transform(), {0, 1}, {1, 1});
    content->rectTransform()->SetPivot({0.5f, 1});
    scroll->SetContent(content->rectTransform());
    auto* list = viewport->AddComponent<Scroll::TournamentUsersInfoDataList>();
    auto* view = board->AddComponent<WidgetLeaderboardView>();
    // The view is told the row height and the factory gives each row the same one. Both use
    // AnimatedRowHeight, because a row of another height would not match the positions the list
    // works out from it.
    view->Setup({viewport->rectTransform(), content->rectTransform(), scroll, list, AnimatedRowHeight,
                 [](Engine::Transform* rows) {
                     UI::LeaderboardPlayerEntryView* row =
                         TournamentsLeaderboardsTemplates::BuildBoardRow(rows);
                     row->rectTransform()->SetSizeDelta({0, AnimatedRowHeight});
                     return row;
                 }});
    parts.Leaderboard = view;
    GameObject* loader = Node("Loader", face->transform(), {0, 0}, {1, 1});
    Label(loader, 24, Palette::Muted, TextAlignmentOptions::Center, "\u2022 \u2022 \u2022");
    parts.Loader = loader;
    GameObject* offline = Node("NoInternet", face->transform(), {0, 0}, {1, 1});
    parts.NoInternet = offline;
    const Color ink = ThemedColor(TournamentsThemeColorsKey::tn_title, Palette::Ink);
    KeyedLabel(Node("Text", offline->transform(), {0, 0.45f}, {1, 1}),
               "tournaments_widget_calibration_no_internet", 15, ink);
    // Starts at 72, the least RetryButtonWidth returns. WidgetAnimationState later changes the
    // width to fit the text and keeps the height of 36.
    GameObject* retry = Node("RetryButton", offline->transform(), {0.5f, 0}, {0.5f, 0}, {72, 36}, {0, 30});
    Fill(retry, ThemedColor(TournamentsThemeColorsKey::tn_main, Palette::Blue), true);
    parts.RetryButton = retry->AddComponent<Engine::Button>();
    parts.RetryLayout = retry->AddComponent<Engine::LayoutElement>();
    // The label is 8 narrower than the button. A text of 70 gives a button of 90 and a label of
    // 82, so it fits without shrinking.
    parts.RetryText =
        MirroredBack(ShrinksToFit(Label(Node("Label", retry->transform(), {0, 0}, {1, 1}, {-8, 0}), 15,
                                        Color::white(), TextAlignmentOptions::Center),
                                  15));
    auto* state = face->AddComponent<WidgetAnimationState>();
    state->Setup(parts);
    // Goes to CreateRanksData when the board is configured. It is set here on the component
    // itself, not through Parts, and DescribeCopy lists it so that copies have it too.
    state->_ranksInfo = {{TrophyType::Gold, nullptr, 0xE0A812FF},
                         {TrophyType::Silver, nullptr, 0x9CA3AFFF},
                         {TrophyType::Bronze, nullptr, 0xB86B32FF},
                         {TrophyType::Copper, nullptr, 0xB5651DFF}};
    // While the face is hidden, StartLoading holds back its wait, as a routine needs an active
    // object.
    face->SetActive(false);
    return state;
}

} // namespace

// The controller is added before its parts so that each can be stored in it as soon as it is made.
// It has no services yet when it is returned; the caller sets them.
TournamentsWidgetController* Build(Engine::Transform* parent) {
    constexpr float Width = 320;
    constexpr float Active = 150;
    GameObject* root = GameObject::Create("TournamentsWidget", parent);
    root->rectTransform()->SetSizeDelta({Width, Active});
    auto* layout = root->AddComponent<Engine::LayoutElement>();
    layout->SetPreferredHeight(Active);
    Fill(root, Color{1, 1, 1, 0.92f});
    auto* card = root->AddComponent<TournamentsWidgetController>();
    card->_group = root->AddComponent<Engine::CanvasGroup>();
    card->_root = root->rectTransform();
    // Root and content are the same rectangle here, so a change made through one shows in the
    // other.
    card->_content = root->rectTransform();
    card->_layoutElement = layout;
    card->_activeHeight = Active;
    card->_calibrationHeight = 118;
    const Color ink = ThemedColor(TournamentsThemeColorsKey::tn_title, Palette::Ink);
    card->_titleText =
        MirroredBack(Label(Node("Title", root->transform(), {0, 1}, {1, 1}, {-24, 28}, {0, -20}), 17, ink,
                           TextAlignmentOptions::Left));
    // The faces fill the card between the title and "See all".
    GameObject* faces = Node("Faces", root->transform(), {0, 0}, {1, 1});
    // The insets leave room for the title above and the button below. At a height of 150 the faces
    // get 150 - 48 - 36 = 66, which is 33 for each half of the places face.
    faces->rectTransform()->SetOffsetMin({12, 48});
    faces->rectTransform()->SetOffsetMax({-12, -36});

    GameObject* calibration = Node("Calibration", faces->transform(), {0, 0}, {1, 1});
    // The text sits on the face's own node, so switching the face off hides it as well.
    auto* calibrationText = MirroredBack(Label(calibration, 15, ink, TextAlignmentOptions::Left));
    calibrationText->SetEnableWordWrapping(true);
    card->_calibrationState = calibration;
    card->_calibrationText = calibrationText;

    GameObject* active = Node("Places", faces->transform(), {0, 0}, {1, 1});
    card->_activeState = active;
    card->_row1 = BuildRow("Row1", active->transform(), {0, 0.5f}, {1, 1});
    card->_row2 = BuildRow("Row2", active->transform(), {0, 0}, {1, 0.5f});
    card->_row2Rect = card->_row2.Container.Get()->rectTransform();
    // Takes the same lower half as Row2, so only one of them can show there.
    // TournamentsWidgetRules pairs the score with a single board, or puts it in Row2's stead while
    // games wait; a lone max_score board's Row2 moves to the upper half.
    GameObject* score = Node("ScoreRow", active->transform(), {0, 0}, {1, 0.5f});
    card->_scoreRow = score;
    card->_scoreName = MirroredBack(
        Label(Node("Name", score->transform(), {0, 0}, {0.6f, 1}), 15, ink, TextAlignmentOptions::Left));
    card->_scoreText = MirroredBack(
        Label(Node("Score", score->transform(), {0.6f, 0}, {1, 1}), 20, ink, TextAlignmentOptions::Right));
    GameObject* star = Node("Star", score->transform(), {0.55f, 0.2f}, {0.62f, 0.8f});
    Label(star, 15, Palette::Gold, TextAlignmentOptions::Center, "\u2605");
    // Hidden by default: the rules ask for the star only with a single board that is not of type
    // max_score, and not while games wait.
    star->SetActive(false);
    card->_scoreStar = star;

    card->_animState = BuildAnimatedFace(faces->transform());
    // Equals the faces' insets, 48 below and 36 above, which is what the card needs around a face.
    // Keep it in step with them.
    card->_animatedBaseHeight = 84;

    // With a centred pivot the button reaches from 8 to 44 above the card's bottom edge, just
    // below the faces, which begin at 48.
    GameObject* seeAll = Node("SeeAllButton", root->transform(), {0.5f, 0}, {0.5f, 0}, {200, 36}, {0, 26});
    Fill(seeAll, ThemedColor(TournamentsThemeColorsKey::tn_main, Palette::Blue), true);
    card->_seeAllButton = seeAll->AddComponent<Engine::Button>();
    KeyedLabel(Node("Label", seeAll->transform(), {0, 0}, {1, 1}), "tournaments_widget_see_all", 15,
               Color::white());
    return card;
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsWidgetTemplate
