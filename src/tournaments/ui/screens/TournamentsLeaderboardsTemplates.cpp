/*
 * Builds the node trees of the leaderboards screen in code and hands the builders to the template
 * registry. BuildScreen makes the full or modal screen with its empty page strip, while BuildPage
 * makes a single board, which gets BuildRow as a function to make its rows with. The builders wire
 * nodes into the fields that the controllers and views work with. Many sizes here are only
 * starting values: the screen's layout code later sets the band, the boards' area, the pages and
 * the play button's width.
 */
#include "tournaments/ui/screens/TournamentsLeaderboardsTemplates.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Sprite.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/widgets/EventKitBackButton.h"
#include "l10n/themes/ThemeManager.h"
#include "tournaments/core/TournamentsThemeKeys.h"
#include "tournaments/ui/TournamentsMedalPictures.h"
#include "tournaments/ui/TournamentsThemedColor.h"
#include "tournaments/ui/leaderboard/InnerScrollRect.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryView.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryViewRank.h"
#include "tournaments/ui/leaderboard/ScrollSnap.h"
#include "tournaments/ui/leaderboard/TournamentUsersInfoDataList.h"
#include "tournaments/ui/leaderboard/TournamentsFlyGiftAnimation.h"
#include "tournaments/ui/leaderboard/TournamentsLeaderboardsPrizesContainer.h"
#include "tournaments/ui/screens/LeaderboardView.h"
#include "tournaments/ui/screens/TournamentsGiftTemplates.h"
#include "tournaments/ui/screens/TournamentsLeaderboardsScreenController.h"
#include "tournaments/ui/screens/TournamentsPrizesTemplates.h"
#include "ui/elements/SegmentedControlsV2.h"
#include "ui/elements/SegmentedControlsV2Item.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/helpers/VaneButton.h"

#include <utility>

namespace Corvane::Tallyrun::Tournaments::TournamentsLeaderboardsTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using Engine::Transform;
using namespace ::Corvane::Tallyrun::UI::TemplateParts;

// The values that differ between phone and tablet. Title, Text and Button are font sizes.
struct Sizes {
    float Title;
    float Text;
    float Button;
    // The modal sheet's top: a phone opens it as a full window, a tablet
    // over the result screen.
    float SheetTop;
    // The tabs' top in the band above the boards, under the title and the
    // countdown: the band's own height less the tabs, the strip and their
    // gaps.
    float TabsTop;
};
constexpr Sizes Phone{26, 17, 22, 1, 133};
// A sheet top of 0.92 leaves the upper 8 percent of the screen to the shade behind it, while the
// phone's 1 covers the shade completely.
constexpr Sizes Tablet{32, 19, 26, 0.92f, 166};

GameObject* Stretch(const char* name, Transform* parent) {
    return Node(name, parent, {0, 0}, {1, 1});
}

// A row of a board: place and medal, name, score, the player's highlight
// and the divider under it.
UI::LeaderboardPlayerEntryView* BuildRow(Transform* parent) {
    // As wide as its parent and hung from its top edge by the pivot, so a move down the list is a
    // negative y.
    GameObject* row = Node("Row", parent, {0, 1}, {1, 1}, {0, RowHeight});
    row->rectTransform()->SetPivot({0.5f, 1});
    row->rectTransform()->SetAnchoredPosition({0, 0});
    const Color ink = ThemedColor(TournamentsThemeColorsKey::tn_title, Palette::Ink);
    UI::LeaderboardPlayerEntryParts parts;
    // Made before the other parts, so it draws under them. Its size is the row's less 8 by 6: in a
    // row 56 high it is 50 high, with 3 free above and below.
    GameObject* highlight = Node("Highlight", row->transform(), {0, 0}, {1, 1}, {-8, -6});
    Fill(highlight, Color::FromBytes(0xFF, 0xE9, 0xA8));
    parts.Highlighter = highlight;
    GameObject* divider = Node("Divider", row->transform(), {0, 0}, {1, 0}, {-32, 1}, {0, 0.5f});
    Fill(divider, Color::FromBytes(0xD5, 0xD9, 0xE2));
    parts.Divider = divider;
    // The place twice, each pair in a group of its own: a place change fades
    // the second in over the first.
    auto* rank = row->AddComponent<UI::LeaderboardPlayerEntryViewRank>();
    // Makes one medal and place pair, returns its group and hands the picture and the text back
    // through the two pointers. Both pairs use the same positions, so one lies exactly over the
    // other. The groups take no touches, so they don't get in the way of dragging the list.
    const auto place = [&](const char* name, Engine::Image** image, Engine::TextComponent** text) {
        GameObject* pair = Stretch(name, row->transform());
        auto* group = pair->AddComponent<Engine::CanvasGroup>();
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
        GameObject* medal = Node("Medal", pair->transform(), {0, 0.5f}, {0, 0.5f}, {36, 36}, {34, 0});
        // The medal's picture as drawn: the place's look gives it.
        *image = Fill(medal, Color::white());
        // Texts set in code read the right way round in a window mirrored
        // for a right-to-left language.
        *text = MirroredBack(Label(Node("Place", pair->transform(), {0, 0.5f}, {0, 0.5f}, {40, 30}, {34, 0}),
                                   17, ink, TextAlignmentOptions::Center));
        return group;
    };
    Engine::Image* animatedImage = nullptr;
    Engine::TextComponent* animatedText = nullptr;
    rank->_canvasGroup = place("Rank", &parts.RankImage, &parts.RankText);
    // The second pair goes to the rank component alone; the row's own parts know only the first.
    rank->_canvasGroupAnimated = place("RankAnimated", &animatedImage, &animatedText);
    // Hidden from the start, otherwise a fresh row would show two places on top of each other.
    rank->_canvasGroupAnimated.Get()->SetAlpha(0);
    rank->_rankImage = parts.RankImage;
    rank->_rankText = parts.RankText;
    rank->_rankImageAnimated = animatedImage;
    rank->_rankTextAnimated = animatedText;
    parts.Rank = rank;
    // The avatar after the place, shown while the player's avatars are on:
    // the row then starts the name after it.
    GameObject* avatar = Node("Avatar", row->transform(), {0, 0.5f}, {0, 0.5f}, {36, 36}, {68, 0});
    // Pivoted on its left edge, the avatar spans 68 to 104. The name also starts at 68 as built
    // here, so it has to move when avatars are shown.
    avatar->rectTransform()->SetPivot({0, 0.5f});
    parts.AvatarFrame = avatar->rectTransform();
    parts.AvatarBackground = Fill(avatar, Color::FromBytes(0xE1, 0xE6, 0xEE));
    parts.Avatar =
        Fill(Node("Picture", avatar->transform(), {0, 0}, {1, 1}), Color::FromBytes(0xB8, 0xC0, 0xCC));
    // Round: the empty look's disc until a user's own picture comes.
    parts.AvatarBackground->SetSprite(TournamentsMedalPictures::Disc(0xFFFFFFFF));
    // One white disc serves both pictures; the fill colours given above tint it, a darker disc
    // over a lighter one.
    parts.Avatar->SetSprite(TournamentsMedalPictures::Disc(0xFFFFFFFF));
    parts.AvatarPaddingToRight = 8;
    // The name between the place and the score; the row moves its right edge
    // to the score's left.
    GameObject* name = Node("Name", row->transform(), {0, 0}, {1, 1});
    // Starts right of the place and its medal, which end at 52 and 54, and reaches 10 beyond the
    // row at top and bottom.
    name->rectTransform()->SetOffsetMin({68, -10});
    name->rectTransform()->SetOffsetMax({-32, 10});
    parts.Username = MirroredBack(Label(name, 17, ink, TextAlignmentOptions::Left));
    // Centred 64 from the right edge and 96 wide, so it spans 112 to 16 from that edge, and the
    // right-aligned digits end at 16.
    GameObject* score = Node("Score", row->transform(), {1, 0.5f}, {1, 0.5f}, {96, 30}, {-64, 0});
    parts.Score = MirroredBack(Label(score, 17, ink, TextAlignmentOptions::Right));
    // Passed as a function: no gift node is made here, and a row without a prize need not have
    // one.
    parts.BuildGift = TournamentsGiftTemplates::BuildGift;
    parts.GiftPaddingToLeft = 6;
    parts.GiftPaddingToRight = 6;
    auto* view = row->AddComponent<UI::LeaderboardPlayerEntryView>();
    // Setup comes after all the parts are filled in, as the view gets them in this one call.
    view->Setup(parts);
    return view;
}

// One board: a vertical pooled list under a mask, with the shadow shown
// over its top while it is dragged.
GameObject* BuildPage(Transform* parent) {
    // Built with no width, which PlacePages sets later. The anchor and pivot on the left make the
    // page's x its left edge, as the placing by multiples of the width expects.
    GameObject* page = Node("LeaderboardPage", parent, {0, 0}, {0, 1});
    page->rectTransform()->SetPivot({0, 0.5f});
    GameObject* viewport = Node("Viewport", page->transform(), {0, 0}, {1, 1}, {-16, 0});
    Fill(viewport, ThemedColor(TournamentsThemeColorsKey::tn_popup_bg, Color::white()), true);
    viewport->AddComponent<Engine::RectMask2D>();
    auto* scroll = viewport->AddComponent<Scroll::InnerScrollRect>();
    // This inner scroll moves only up and down, and the outer one built in BuildScreen only
    // sideways, so a drag along either axis has one owner.
    scroll->SetHorizontal(false);
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    GameObject* content = Node("Content", viewport->transform(), {0, 1}, {1, 1});
    // Pivoted at the top, so the first row stays in place when the content's height changes.
    content->rectTransform()->SetPivot({0.5f, 1});
    scroll->SetContent(content->rectTransform());
    auto* list = viewport->AddComponent<Scroll::TournamentUsersInfoDataList>();
    // A child of the viewport and not of the content, so it stays at the top while rows scroll
    // under it. Six high and centred 3 below the edge, it covers the first 6 units.
    GameObject* shadow = Node("Shadow", viewport->transform(), {0, 1}, {1, 1}, {0, 6}, {0, -3});
    Fill(shadow, Color(0, 0, 0, 0.12f));
    // The prize gifts fly from the middle of the board, under the promotion
    // popup's picture.
    GameObject* flight = Node("FlyGifts", page->transform(), {0.5f, 0.5f}, {0.5f, 0.5f});
    auto* fly = flight->AddComponent<UI::TournamentsFlyGiftAnimation>();
    fly->Setup(TournamentsGiftTemplates::BuildFlyItem);
    auto* view = page->AddComponent<LeaderboardView>();
    LeaderboardView::Parts parts;
    parts.FlyGift = fly;
    parts.Viewport = viewport->rectTransform();
    parts.Content = content->rectTransform();
    parts.Scroll = scroll;
    parts.List = list;
    // The shadow gets a group of its own, so the view can fade it without touching the rows.
    parts.Shadows = shadow->AddComponent<Engine::CanvasGroup>();
    // The same constant gives BuildRow its height; the two must agree, or the rows would overlap
    // or leave gaps.
    parts.ItemHeight = RowHeight;
    parts.BuildRow = BuildRow;
    view->Setup(std::move(parts));
    return page;
}

// Makes the control's fixed layers and, apart from them, templates for a tab, its badge and a
// separator. No tab exists yet after this: the control gets the templates and the parents to put
// copies under.
UiElements::SegmentedControlsV2* BuildTabs(Transform* parent) {
    GameObject* rect = Node("Tabs", parent, {0, 1}, {1, 1}, {-32, 36});
    rect->rectTransform()->SetPivot({0.5f, 1});
    auto* control = rect->AddComponent<UiElements::SegmentedControlsV2>();
    GameObject* panel = Stretch("Panel", rect->transform());
    Fill(panel, Color::FromBytes(0xE4, 0xE9, 0xF0), true);
    control->_root = panel;
    // Made before the items, so the white marker lies behind the tabs' texts. It has no width yet,
    // and its fill is 2 smaller on all sides, which leaves a rim of the panel round it.
    GameObject* marker = Node("Marker", panel->transform(), {0, 0}, {0, 1});
    marker->rectTransform()->SetPivot({0, 0.5f});
    Fill(Node("Fill", marker->transform(), {0, 0}, {1, 1}, {-4, -4}), Color::white());
    control->_selection = marker->rectTransform();
    control->_itemParent = Stretch("Items", panel->transform())->rectTransform();
    control->_separatorParent = Stretch("Separators", panel->transform())->rectTransform();
    GameObject* templates = GameObject::Create("Templates", rect->transform());
    // Switched off, so the templates under it don't show themselves.
    templates->SetActive(false);
    GameObject* item = Node("Tab", templates->transform(), {0, 0}, {0, 1}, {100, 0});
    item->rectTransform()->SetPivot({0, 0.5f});
    // Alpha 0 draws nothing, but the button still has an area the size of the tab to be touched
    // on.
    Fill(item, Color(1, 1, 1, 0), true);
    auto* tab = item->AddComponent<UiElements::SegmentedControlsV2Item>();
    tab->_button = item->AddComponent<Engine::Button>();
    tab->_button->SetTransition(Engine::Selectable::Transition::None);
    // Two texts lie in the same place, one for the chosen tab and one for the others, so a switch
    // changes which is seen and no text has to be restyled. Only the unchosen one may shrink to
    // fit.
    tab->_selectedText =
        MirroredBack(Label(Stretch("On", item->transform()), 15, Palette::Ink, TextAlignmentOptions::Center));
    tab->_deselectedText = MirroredBack(ShrinksToFit(
        Label(Stretch("Off", item->transform()), 15, Palette::Muted, TextAlignmentOptions::Center), 15));
    // The badge: a red dot with its text at the tab's top right.
    GameObject* badge = Node("Badge", templates->transform(), {1, 1}, {1, 1}, {18, 18}, {-12, -4});
    auto* badgeView = badge->AddComponent<UiElements::SegmentedControlsV2Badge>();
    badgeView->_background = Fill(badge, Color::FromBytes(0xE5, 0x3E, 0x3E));
    badgeView->_text =
        Label(Stretch("Text", badge->transform()), 12, Color::white(), TextAlignmentOptions::Center);
    tab->_badgeTemplate = badgeView;
    // The badge template lies beside the tab and not in it, so a tab has no badge until one is put
    // under this parent.
    tab->_badgeParent = item->transform();
    control->_itemTemplate = tab;
    // 20 high in tabs 36 high, which leaves 8 free above and below.
    GameObject* separator = Node("Separator", templates->transform(), {0, 0.5f}, {0, 0.5f}, {1, 20});
    control->_separatorTemplate = Fill(separator, Color::FromBytes(0xC8, 0xCE, 0xD8));
    return control;
}

// A button with a plain text on a coloured ground, placed by anchors alone, so it grows with its
// parent. The text is shown as given and isn't looked up by a key.
Engine::Button* IconButton(const char* name, GameObject* parent, Engine::Vector2 anchorMin,
                           Engine::Vector2 anchorMax, Color fill, float fontSize, const char* text) {
    GameObject* object = Node(name, parent->transform(), anchorMin, anchorMax);
    Fill(object, fill, true);
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTransition(Engine::Selectable::Transition::ColorTint);
    Label(Stretch("Label", object->transform()), fontSize, Color::white(), TextAlignmentOptions::Center,
          text);
    return button;
}

// One tree for both controllers. The modal one adds the shade and the sheet and goes without the
// help and play buttons, so those fields stay unset there and code using them must allow for null.
template <typename Controller> GameObject* BuildScreen(Transform* parent, const Sizes& s, bool modal) {
    GameObject* root =
        Node(modal ? "TournamentsLeaderboardsModal" : "TournamentsLeaderboards", parent, {0, 0}, {1, 1});
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* screen = root->AddComponent<Controller>();
    // The canvas is added before this, as the lookup finds only a component that is already there.
    screen->_windowCanvas = root->template GetComponent<Engine::Canvas>();
    const Color main = ThemedColor(TournamentsThemeColorsKey::tn_main, Palette::Blue);
    // For the full screen the sheet is the root itself, so the rest of the build hangs from one
    // node in both cases.
    GameObject* sheet = root;
    if (modal) {
        // The shade behind the sheet closes it like the back button.
        GameObject* shade = Stretch("Shade", root->transform());
        Fill(shade, Color(0, 0, 0, 0.5f), true);
        screen->_modalBackgroundBackButton = shade->AddComponent<Engine::Button>();
        sheet = Node("Sheet", root->transform(), {0, 0}, {1, s.SheetTop});
    }
    Fill(Stretch("Background", sheet->transform()),
         ThemedColor(TournamentsThemeColorsKey::tn_window_bg, Palette::Paper), true);
    // The header is laid out in fractions of the sheet: back button 0.03 to 0.17, title 0.2 to
    // 0.8, help 0.83 to 0.97, all in the same row from 0.9 to 0.95. Moving one edge means checking
    // its neighbour.
    KeyedLabel(Node("Title", sheet->transform(), {0.2f, 0.9f}, {0.8f, 0.95f}), "tournaments_title", s.Title,
               ThemedColor(TournamentsThemeColorsKey::tn_title, Palette::Ink));
    screen->_backBtn = ::Corvane::Tallyrun::Events::Core::EventKit::BackButton(
        Node("BackButton", sheet->transform(), {0.03f, 0.9f}, {0.17f, 0.95f}), main);
    if (!modal) {
        screen->_helpBtn =
            IconButton("HelpButton", sheet, {0.83f, 0.9f}, {0.97f, 0.95f}, main, s.Button, "?");
    }
    screen->_timerText =
        MirroredBack(Label(Node("Timer", sheet->transform(), {0.2f, 0.86f}, {0.8f, 0.9f}), s.Text,
                           ThemedColor(TournamentsThemeColorsKey::tn_description, Palette::Muted),
                           TextAlignmentOptions::Center));
    // The band above the boards holds the tabs and the prize strip; the
    // screen sizes it and the boards' area under it.
    GameObject* top = Node("Top", sheet->transform(), {0, 1}, {1, 1});
    top->rectTransform()->SetPivot({0.5f, 1});
    screen->_topRt = top->rectTransform();
    screen->_tabs = BuildTabs(top->transform());
    // Measured down from the band's top: on a phone the tabs, 36 high, cover 133 to 169, on a
    // tablet 166 to 202.
    screen->_tabs.Get()->rectTransform()->SetAnchoredPosition({0, -s.TabsTop});
    // The strip belongs to the band and not to the body, so it stays in place when pages move.
    screen->_prizesContainer = TournamentsPrizesTemplates::BuildStrip(top->rectTransform());
    GameObject* body = Stretch("Body", sheet->transform());
    body->rectTransform()->SetPivot({0.5f, 1});
    // With this and _topRt both set, UpdateContentLayout divides the screen through SplitForPrizes
    // and not by the tabs' height.
    screen->_bottomRt = body->rectTransform();
    GameObject* area = Stretch("Leaderboards", body->transform());
    screen->_leaderboardsArea = area->rectTransform();
    GameObject* pages = Stretch("Pages", area->transform());
    Fill(pages, Color(1, 1, 1, 0), true);
    // Cuts off the neighbouring pages, which stand on the same strip outside this area.
    pages->AddComponent<Engine::RectMask2D>();
    auto* outer = pages->AddComponent<Engine::ScrollRect>();
    outer->SetVertical(false);
    // Without inertia the strip doesn't glide on after a drag, which leaves its further movement
    // to the snapper.
    outer->SetInertia(false);
    GameObject* strip = Node("Strip", pages->transform(), {0, 0}, {0, 1});
    // Pivoted on the left, so the strip grows to the right as PlacePages widens it and page 0
    // keeps its place.
    strip->rectTransform()->SetPivot({0, 0.5f});
    outer->SetContent(strip->rectTransform());
    auto* snap = pages->AddComponent<Scroll::ScrollSnap>();
    snap->Setup(outer, pages->rectTransform());
    screen->_parentScroll = outer;
    screen->_parentScrollSnap = snap;
    screen->_leaderboardsContainer = strip->rectTransform();
    if (!modal) {
        // Stands 24 above the bottom and is 56 high, so its top is at 80. UpdateContentLayout
        // reads both numbers to end the boards above it, and replaces the width of 295 with its
        // own.
        GameObject* play = Node("PlayButton", sheet->transform(), {0.5f, 0}, {0.5f, 0}, {295, 56}, {0, 24});
        play->rectTransform()->SetPivot({0.5f, 0});
        ::Corvane::Tallyrun::UI::VaneButton* playButton =
            KeyedButton(play, main, Color::white(), "tournaments_play", s.Button);
        screen->_actionBtn = &playButton->Button();
        screen->_actionBtnRect = play->rectTransform();
    }
    using TournamentsMedalPictures::Disc;
    // The colour stands twice in a row, once drawn into the disc and once as a plain value, so a
    // change has to be made in both. Gold, silver and bronze also match the medals of the prize
    // strip.
    screen->_ranksInfo = {{TrophyType::Gold, Disc(0xE0A812FF), 0xE0A812FF},
                          {TrophyType::Silver, Disc(0x9CA3AFFF), 0x9CA3AFFF},
                          {TrophyType::Bronze, Disc(0xB86B32FF), 0xB86B32FF},
                          {TrophyType::Copper, Disc(0xB5651DFF), 0xB5651DFF}};
    return root;
}

} // namespace

// Gives others the very row the boards use, so a row shown outside a board looks the same.
UI::LeaderboardPlayerEntryView* BuildBoardRow(Transform* parent) {
    return BuildRow(parent);
}

// Registers the full screen and the modal sheet once for a phone and once for a tablet.
void Register() {
    using Engine::DeviceKind;
    using Full = TournamentsLeaderboardsScreenController;
    using Modal = TournamentsLeaderboardsModalScreenController;
    for (const auto& [kind, sizes] :
         {std::pair{DeviceKind::Phone, Phone}, std::pair{DeviceKind::Tablet, Tablet}}) {
        // A plain copy for the lambdas to hold by value: they run long after the loop, and a
        // structured binding can't be captured before C++20.
        const Sizes s = sizes;
        Engine::TemplateRegistry::Register<Full>(
            Full::TemplateName, [s](Transform* parent) { return BuildScreen<Full>(parent, s, false); },
            {kind, std::nullopt});
        Engine::TemplateRegistry::Register<Modal>(
            Modal::ModalTemplateName, [s](Transform* parent) { return BuildScreen<Modal>(parent, s, true); },
            {kind, std::nullopt});
    }
    // Given without a device kind: phone and tablet share one board page.
    Engine::TemplateRegistry::Register<LeaderboardView>(Full::PageTemplateName, BuildPage);
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsLeaderboardsTemplates
