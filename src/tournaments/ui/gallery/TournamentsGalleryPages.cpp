/*
 * Builds gallery pages that show the leaderboards, the gifts' flight and the prize strip on
 * made-up players, and registers them. A builder makes a shared state with the sample boards, then
 * the canvas and its objects, and returns the state. Callbacks on the page reach back into that
 * state, and the board page hands its rows' config and data over by address, so the state has to
 * outlive the objects. Steps that need real sizes run from an AfterLayout hook, set before the
 * page is activated.
 */
#include "tournaments/ui/gallery/TournamentsGalleryPages.h"

#include "avatars/ui/AvatarsContent.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/image/TextureLoader.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/ArabicFixers.h"
#include "l10n/LocalizationControllerBase.h"
#include "tournaments/core/IPlayerAvatarController.h"
#include "tournaments/event/LeaderboardUserData.h"
#include "tournaments/rewards/TournamentsAvatarController.h"
#include "tournaments/rewards/TournamentsAwardsController.h"
#include "tournaments/ui/TournamentsMedalPictures.h"
#include "tournaments/ui/gallery/TournamentsScreensGalleryPages.h"
#include "tournaments/ui/leaderboard/InnerScrollRect.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryGift.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryView.h"
#include "tournaments/ui/leaderboard/LeaderboardsPrizesLayout.h"
#include "tournaments/ui/leaderboard/PlayerEntryConfig.h"
#include "tournaments/ui/leaderboard/ScrollSnap.h"
#include "tournaments/ui/leaderboard/TournamentUsersInfoDataList.h"
#include "tournaments/ui/leaderboard/TournamentsFlyGiftAnimation.h"
#include "tournaments/ui/leaderboard/TournamentsLeaderboardsPrizesContainer.h"
#include "tournaments/ui/screens/TournamentsGiftTemplates.h"
#include "tournaments/ui/screens/TournamentsPrizesTemplates.h"
#include "tournaments/ui/screens/TournamentsScreenParts.h"
#include "ui/gallery/PageParts.h"
#include "ui/gallery/registry/GalleryPageRegistry.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Gallery {

namespace {

using namespace Corvane::Engine;
using namespace Corvane::Gallery;
using Events::LeaderboardUserData;

// Used twice: BuildRow sizes a row to it and the list is told it in Initialize. The two have to
// agree.
constexpr float RowHeight = 56;
constexpr int BoardRows = 50;

const Color Ink = Color::FromBytes(0x1E, 0x24, 0x33);

// The row factory that BuildBoardPage hands to both lists. Labels start empty, as no player is
// known yet. The pieces are gathered in `parts` and passed to the view in one go, so a new piece
// has to be assigned before Setup.
UI::LeaderboardPlayerEntryView* BuildRow(Transform* parent) {
    RectTransform* row = Box("Row", parent, {0, 1}, {1, 1}, {0, -RowHeight}, {0, 0});
    row->SetPivot({0.5f, 1});
    // The anchors span the parent's width, so a width delta of 0 means as wide as the parent, and
    // the height is 56. The position is set after the pivot because it is measured to the pivot:
    // zero now puts the row's top edge on the parent's.
    row->SetSizeDelta({0, RowHeight});
    row->SetAnchoredPosition({0, 0});
    Fill(row, Color(1, 1, 1, 0.01f));
    UI::LeaderboardPlayerEntryParts parts;
    RectTransform* highlight = Box("Highlight", row, {0, 0}, {1, 1}, {4, 3}, {-4, -3});
    Fill(highlight, Color::FromBytes(0xFF, 0xE9, 0xA8), true);
    parts.Highlighter = highlight->gameObject();
    RectTransform* divider = Box("Divider", row, {0, 0}, {1, 0}, {16, 0}, {-16, 1});
    Fill(divider, Color::FromBytes(0xD5, 0xD9, 0xE2));
    parts.Divider = divider->gameObject();
    // The medal and the place number share one centre, 34 from the left edge. The medal covers 16
    // to 52, which leaves 16 free before the avatar at 68.
    RectTransform* medal = Placed("Medal", row, {0, 0.5f}, {0.5f, 0.5f}, {34, 0}, {36, 36});
    parts.RankImage = Fill(medal, Color::FromBytes(0xFF, 0xF4, 0xD6), true);
    parts.RankText = Label(Placed("Place", row, {0, 0.5f}, {0.5f, 0.5f}, {34, 0}, {40, 30}), "", 17, Ink);
    // Pivoted at its left edge, so it covers 68 to 104. The picture is a child stretched over the
    // background and moves with this frame.
    RectTransform* avatar = Placed("Avatar", row, {0, 0.5f}, {0, 0.5f}, {68, 0}, {36, 36});
    parts.AvatarFrame = avatar;
    parts.AvatarBackground = Fill(avatar, Color::FromBytes(0xE1, 0xE6, 0xEE), true);
    parts.Avatar = Fill(Stretched("Picture", avatar), Color::white(), true);
    parts.AvatarPaddingToRight = 8;
    // The box starts at the avatar's own left edge, not beside it; the view gets the frame and the
    // padding separately. The -10 and 10 let it reach past the row above and below, 76 high in a
    // row of 56.
    parts.Username = Label(Box("Name", row, {0, 0}, {1, 1}, {68, -10}, {-32, 10}), "", 17, Ink,
                           TextAlignmentOptions::Left);
    // Pivoted at its middle: turned back in a mirrored page, it stays where it is.
    parts.Score = Label(Placed("Score", row, {1, 0.5f}, {0.5f, 0.5f}, {-61, 0}, {90, 30}), "", 17, Ink,
                        TextAlignmentOptions::Right);
    // The view gets a builder here and not a finished gift, so a row may have none; AddFlight
    // checks Gift() for null for that reason.
    parts.BuildGift = TournamentsGiftTemplates::BuildGift;
    parts.GiftPaddingToLeft = 6;
    parts.GiftPaddingToRight = 6;
    auto* view = row->gameObject()->AddComponent<UI::LeaderboardPlayerEntryView>();
    view->Setup(parts);
    return view;
}

// Two boards' sample rows and what every row of them shares.
// The game's avatars as the sample shows them: every picture at once, the
// shipped basic avatars by id.
class SampleAvatars final : public IPlayerAvatarController {
public:
    // Keeps the assets folder and no sprites: Picture makes a new one for each request.
    explicit SampleAvatars(std::filesystem::path assets) : _assets(std::move(assets)) {}
    bool AreAvatarsEnabled() const override { return true; }
    bool AreSpecialAvatarsEnabled() const override { return true; }
    Corvane::Avatars::AvatarSpritePtr DefaultAvatarSprite() const override { return Picture(0); }
    void LoadAvatar(std::uint32_t avatarId,
                    Corvane::Avatars::AvatarsSpriteRequestCallback callback) override {
        // The callback runs before LoadAvatar returns, and reports success for any id, so a caller
        // must be ready for the answer inside its own call.
        callback(true, Picture(avatarId));
    }
    void LoadAvatar(const std::string&, bool, std::uint32_t avatarId,
                    Corvane::Avatars::AvatarsSpriteRequestCallback callback) override {
        callback(true, Picture(avatarId));
    }
    std::int32_t GetUserStage(const std::string&, bool) const override { return 0; }
    // There is nothing to give back: a sprite from Picture is held by shared pointers alone and
    // goes with its last holder.
    void ReleaseAvatar(const Corvane::Avatars::AvatarSpritePtr&) override {}
    void CacheAvatars(const std::vector<std::uint32_t>&) override {}
    void ClaimAvatar(std::uint32_t, const std::string&) override {}
    void SetAvatar(std::uint32_t) override {}

private:
    Corvane::Avatars::AvatarSpritePtr Picture(std::uint32_t avatarId) const {
        // Wraps any id into folders 1 to 12, one above the id: 0 gives "01", 7 gives "08", 11
        // gives "12" and 12 comes round to "01" again. The leading zero is added below 10 to match
        // the two-digit folder names.
        const std::uint32_t shown = avatarId % 12 + 1;
        const std::string name = (shown < 10 ? "0" : "") + std::to_string(shown);
        const auto file = _assets / "avatars" / "pictures" / "basic" / name / "thumbnail.png";
        return std::make_shared<Corvane::Avatars::AvatarsEngineSprite>(
            TextureLoader::SpriteOrPlaceholder(TextureLoader::FromPngFile(file.string()), name));
    }
    std::filesystem::path _assets;
};

// The medals' colours of the sample's first three places.
constexpr std::array<std::uint32_t, 3> MedalColors = {0xA6790AFF, 0x6B7280FF, 0x9A5B2AFF};

// What the page's rows share and the pictures they show; the page's objects
// go first, while the controllers they hold are still here.
struct BoardsState {
    // MedalPictures is static because it is called here, while the members are still being built.
    explicit BoardsState(const std::filesystem::path& assets)
        : Game(assets), Avatars(&Game, [] { return nullptr; }), Awards(MedalPictures()) {}
    // The flight is stopped before the page is destroyed, since it moves objects that stand on the
    // page.
    ~BoardsState() {
        Flight.Kill();
        if (Page) {
            Object::DestroyImmediate(Page);
        }
    }
    // Avatars holds Game's address and Config points at both controllers, so a copy would still
    // point into the state it was made from.
    BoardsState(const BoardsState&) = delete;
    BoardsState& operator=(const BoardsState&) = delete;

    static TournamentsAwardsController::Services MedalPictures() {
        TournamentsAwardsController::Services services;
        services.ProvideThumbnail = [](std::uint32_t medalId, TournamentsAwardsController::OnSprite onLoaded,
                                       std::function<void()> onFailed) {
            // Medal ids count from 1: ids 1 to 3 give a disc in the colour at id - 1, while 0 and
            // 4 end in onFailed. The test for 0 has to come first, as the unsigned id - 1 would
            // wrap round. One of the two callbacks runs before this returns.
            if (medalId < 1 || medalId > MedalColors.size()) {
                onFailed();
                return;
            }
            onLoaded(TournamentsMedalPictures::Disc(MedalColors[medalId - 1]));
        };
        services.ReleaseThumbnail = [](const std::shared_ptr<Sprite>&) {};
        return services;
    }

    // Declared before Avatars, which takes its address: Game is built earlier and destroyed later.
    SampleAvatars Game;
    TournamentsAvatarController Avatars;
    TournamentsAwardsController Awards;
    GameObject* Page = nullptr;
    // The lists get the address of this config and of the vectors in Boards, so neither may be
    // moved or replaced while the page is up.
    UI::PlayerEntryConfig Config;
    std::array<std::vector<LeaderboardUserData>, 2> Boards;
    // The latest flight. The replay button ends it before storing the next one.
    Engine::Sequence Flight;
};

// The flight page's starting point and its button, which replays the
// gifts' flight to the first board's prize rows.
void AddFlight(RectTransform* root, Scroll::TournamentUsersInfoDataList* list,
               const std::shared_ptr<BoardsState>& state, std::function<void(const std::string&)> print) {
    // Both objects stand in the 200 units that BuildBoardPage leaves free under the boards: the
    // starting point covers 130 to 170 from the bottom, the button 40 to 88.
    RectTransform* start = Placed("FlyStart", root, {0.5f, 0}, {0.5f, 0.5f}, {0, 150}, {40, 40});
    auto* fly = start->gameObject()->AddComponent<UI::TournamentsFlyGiftAnimation>();
    fly->Setup(TournamentsGiftTemplates::BuildFlyItem);
    RectTransform* replay = Placed("ReplayFlight", root, {0.5f, 0}, {0.5f, 0}, {0, 40}, {220, 48});
    Fill(replay, Color::white(), true);
    Label(Stretched("Label", replay), "Replay the flight", 17, Ink);
    // Held weakly because the state's destructor destroys the page this button stands on; a strong
    // pointer here would keep the state alive through its own page.
    std::weak_ptr<BoardsState> weak = state;
    replay->gameObject()
        ->AddComponent<Button>()
        ->onClick()
        .Subscribe([weak, list, fly, print] {
            // Holding the state for the whole click also covers the raw `list` and `fly` pointers,
            // whose objects go when the state destroys the page.
            auto held = weak.lock();
            if (!held) {
                return;
            }
            // A flight still under way is ended first, so that two do not move towards the same
            // gifts at once.
            held->Flight.Kill(true);
            std::vector<UI::LeaderboardPlayerEntryGift*> gifts;
            for (auto* row : list->GetPrizesElements()) {
                // Rows without a gift are skipped, so the printed count is that of gifts flown to,
                // which may be zero.
                if (auto* gift = row->Gift()) {
                    gifts.push_back(gift);
                }
            }
            held->Flight = fly->CreateFlyAnimation(gifts, 20);
            print("flight to " + std::to_string(gifts.size()) + " gifts");
        })
        .Detach();
}

// Makes one board of 50 entries over a single shared set of rows. `player` is the 0-based index of
// the row marked as the player's own. Both scores fall as the index grows, so the index is the
// place whichever `type` is asked for.
std::vector<LeaderboardUserData> SampleBoard(LeaderboardType type, int player) {
    // Short and long names, a non-ASCII letter and a text that looks like a size tag, so that the
    // rows' labels are tried with more than plain words.
    static constexpr std::array<const char*, 10> names = {"Anna Maria Lopez",
                                                          "kenji",
                                                          "Oluwaseun Adebayo-Williams",
                                                          "<size=999>X",
                                                          "Marie",
                                                          "Dmitri",
                                                          "Zoë",
                                                          "Thandiwe",
                                                          "Liam O'Connor",
                                                          "Priyanka Venkataraman-Subramanian"};
    auto rows = std::make_shared<LeaderboardUserData::Rows>();
    for (int i = 0; i < BoardRows; ++i) {
        TournamentsResponseTournamentLeaderboardData row;
        // The ten names repeat, and the number keeps them apart: row 0 ends in 1, and row 10 has
        // the same name ending in 11.
        row.U = std::string(names[static_cast<std::size_t>(i) % names.size()]) + " " + std::to_string(i + 1);
        row.P = i == player;
        // Total scores run from 2480000 down to 460563 at row 49, best scores from 98000 to 17150.
        // With more than 60 rows the best score would drop below zero: row 60 would have -1000.
        row.Ts = 2480000 - i * 41213;
        row.Ms = 98000 - i * 1650;
        // Ids 1 to 12. SampleAvatars shifts them by one, so row 0 shows folder "02" and row 11,
        // with id 12, shows "01".
        row.AvatarId = static_cast<std::uint32_t>(i % 12 + 1);
        rows->push_back(row);
    }
    std::vector<LeaderboardUserData> board;
    // A second loop, because an entry is an index into the shared rows: all of them are in place
    // before the first entry is made.
    for (int i = 0; i < BoardRows; ++i) {
        board.emplace_back(rows, static_cast<std::size_t>(i), type, i);
    }
    return board;
}

// Builds an empty board: a clipping viewport, a vertical scroll and its content. The list it
// returns has no rows or data until BuildBoardPage initializes it after layout.
Scroll::TournamentUsersInfoDataList* BuildBoard(const char* name, RectTransform* page,
                                                Scroll::ScrollSnap* snap, ScrollRect* outer) {
    RectTransform* viewport = Box(name, page, {0, 0}, {1, 1}, {8, 8}, {-8, -8});
    Fill(viewport, Color::white(), true);
    viewport->gameObject()->AddComponent<RectMask2D>();
    auto* inner = viewport->gameObject()->AddComponent<Scroll::InnerScrollRect>();
    inner->SetHorizontal(false);
    inner->SetMovementType(ScrollRect::MovementType::Clamped);
    // Hung from the viewport's top edge with no height of its own yet; the list receives it
    // through the scroll's content().
    RectTransform* content = Box("Content", viewport, {0, 1}, {1, 1}, {0, 0}, {0, 0});
    content->SetPivot({0.5f, 1});
    inner->SetContent(content);
    // This scroll moves up and down, the outer one sideways. It is given the outer scroll and the
    // snap so that a swipe begun on a row can still turn the page.
    inner->InitOuterScroll(outer, snap);
    return viewport->gameObject()->AddComponent<Scroll::TournamentUsersInfoDataList>();
}

// Serves both the board page and the flight page. `flight` leaves room under the boards, adds the
// replay button and opens both lists at the top instead of at the player.
GalleryPageState BuildBoardPage(const GalleryPageRun& run, bool flight) {
    auto state = std::make_shared<BoardsState>(run.Assets);
    // Ids start at 1 as in MedalPictures, so a medal has the same colour in the ranks' data and in
    // the awards' thumbnails: medal 1 takes MedalColors[0].
    for (std::uint32_t medal = 1; medal <= MedalColors.size(); ++medal) {
        const std::uint32_t color = MedalColors[medal - 1];
        state->Config.RanksData.push_back({TournamentsMedalPictures::Disc(color), color, medal});
    }
    state->Config.Avatars = &state->Avatars;
    state->Config.Awards = &state->Awards;
    state->Config.PrizeAvatarId = [](const LeaderboardUserData&) -> std::uint32_t { return 7; };
    state->Config.PlayerPointerText = "You";
    // The page mirrors itself for a right-to-left language, as the game's
    // window does, and the rows' labels turn back: they keep their alignment.
    state->Config.IsArabic = false;
    // Gifts go to places 0, 1 and 2 of the total board; the best-score board has none. That is why
    // the flight is aimed at the first list.
    state->Config.EarnsPrize = [](const LeaderboardUserData& user) {
        return !user.IsMaxLeaderboard() && user.Pos < 3;
    };
    // Without texts or a formatter the format is left unset. The lambda holds its own pointer to
    // the texts and asks for the formatter at each call, so it does not keep one from an earlier
    // language.
    if (run.Texts && run.Texts->NumberFormatter()) {
        state->Config.NumberFormat = [texts = run.Texts](std::int32_t score) {
            return texts->NumberFormatter()->FormatNumber(score, "N0");
        };
    }
    state->Config.Theme.EntryTitleColor = Ink;
    state->Config.Theme.EntryTitleHighlightedColor = Color::FromBytes(0x0B, 0x3D, 0x91);
    state->Config.Theme.EntrySelectorColor = Color::FromBytes(0xFF, 0xE9, 0xA8);
    state->Config.Theme.EntryDividerColor = Color::FromBytes(0xD5, 0xD9, 0xE2);
    // The player's indexes, 4 and 7, are repeated as PlayerPosFinal in the hook below; change them
    // together.
    state->Boards[0] = SampleBoard(LeaderboardType::total_score, 4);
    state->Boards[1] = SampleBoard(LeaderboardType::max_score, 7);

    GameObject* page = PageCanvas("TournamentsBoardPage");
    state->Page = page;
    RectTransform* root = Stretched("Root", page->transform());
    root->gameObject()->AddComponent<Localization::TransformArabicFixer>();
    Fill(root, Color::FromBytes(0x2B, 0x4C, 0x9B));
    RectTransform* title = Box("Title", root, {0, 1}, {1, 1}, {16, -64}, {-16, -16});
    Label(title, "Total score   |   Best score", 20, Color::white());
    // The top offset of -72 keeps the boards 8 units below the title, which ends at -64.
    RectTransform* pages = Box("Pages", root, {0, 0}, {1, 1}, {0, flight ? 200.0f : 16.0f}, {0, -72});
    Fill(pages, Color(1, 1, 1, 0.01f));
    // Clips the strip, so the board beside the current one stays hidden until it is swiped in.
    pages->gameObject()->AddComponent<RectMask2D>();
    auto* outer = pages->gameObject()->AddComponent<ScrollRect>();
    outer->SetVertical(false);
    // Without inertia the strip does not coast after a drag, which leaves the resting position to
    // the snap.
    outer->SetInertia(false);
    // Anchored from 0 to 2, the strip is twice as wide as `pages`, and each board takes half of
    // it: on a width of 400 the strip is 800 and a board 400. A third board would need new anchors
    // here and another count in Configure.
    RectTransform* strip = Box("Strip", pages, {0, 0}, {2, 1}, {0, 0}, {0, 0});
    outer->SetContent(strip);
    auto* snap = pages->gameObject()->AddComponent<Scroll::ScrollSnap>();
    snap->Setup(outer, pages);
    snap->Configure(2);
    snap->OnPageSwiped()
        .Subscribe([print = run.Printer()](int shown) { print("page " + std::to_string(shown)); })
        .Detach();
    // Same order as state->Boards, total first: the hook below pairs lists and boards by index.
    std::array<Scroll::TournamentUsersInfoDataList*, 2> lists = {
        BuildBoard("TotalBoard", Box("TotalPage", strip, {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}), snap, outer),
        BuildBoard("BestBoard", Box("BestPage", strip, {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}), snap, outer)};
    // Set once both lists exist, and closes the popovers on both boards, whichever one asks.
    state->Config.HidePopovers = [lists] {
        for (auto* list : lists) {
            list->HidePopovers();
        }
    };
    // The viewports' heights are known once the canvas has its size.
    auto* start = page->AddComponent<AfterLayout>();
    if (flight) {
        AddFlight(root, lists[0], state, run.Printer());
    }
    start->Run = [lists, state, flight] {
        for (std::size_t i = 0; i < lists.size(); ++i) {
            auto* list = lists[i];
            auto* viewport = list->rectTransform();
            auto* scroll = list->GetComponent<Scroll::InnerScrollRect>();
            list->Initialize({viewport, scroll->content(), scroll, RowHeight, BuildRow}, &state->Config);
            list->PlayerPosFinal = i == 0 ? 4 : 7;
            list->SetData(&state->Boards[i], true);
            // The flight page opens at the top, where the rows with gifts are; the board page is
            // centred on the player's row.
            list->ForceScrollToIndexCentered(flight ? 0 : list->PlayerPosFinal);
        }
    };
    // Activated last, when the hook already has its work to run.
    page->SetActive(true);
    return state;
}

// The strip's two boards: the player second, then first.
struct PrizesState {
    std::array<std::vector<LeaderboardUserData>, 2> Boards;
    // Index into Boards of the one now on the strip: 0 has the player second, 1 has the player
    // first.
    int Shown = 0;
    Engine::Sequence Animation;
};

GalleryPageState BuildPrizesPage(const GalleryPageRun& run) {
    auto state = std::make_shared<PrizesState>();
    // Both boards have the same names and scores; what differs is the row marked as the player's.
    state->Boards[0] = SampleBoard(LeaderboardType::total_score, 1);
    state->Boards[1] = SampleBoard(LeaderboardType::total_score, 0);
    GameObject* page = PageCanvas("TournamentsPrizesPage");
    RectTransform* root = Stretched("Root", page->transform());
    root->gameObject()->AddComponent<Localization::TransformArabicFixer>();
    Fill(root, Color::FromBytes(0x2B, 0x4C, 0x9B));
    // The band gets its height from the layout's own calculation for a phone, not from a number
    // kept here.
    const float top = UI::LeaderboardsPrizesLayout::TopHeight(UI::LeaderboardsLayoutKind::Phone, false, true);
    RectTransform* band = Box("Top", root, {0, 1}, {1, 1}, {0, -top}, {0, 0});
    auto* container = TournamentsPrizesTemplates::BuildStrip(band);
    container->Init(nullptr,
                    {"You", [](const LeaderboardUserData& row) { return row.Pos < 3; },
                     TournamentsScreenParts::ScoreFormat(run.Texts.get())},
                    false);
    // Board 0, in step with Shown's starting value; the first click therefore changes to board 1.
    container->SetLeaderboard(state->Boards[0]);
    RectTransform* replay = Placed("Replay", root, {0.5f, 0}, {0.5f, 0}, {0, 40}, {200, 48});
    Fill(replay, Color::white(), true);
    Label(Stretched("Label", replay), "Replay the change", 17, Ink);
    replay->gameObject()
        ->AddComponent<Button>()
        ->onClick()
        .Subscribe([state, container, print = run.Printer()] {
            // The running change is ended before Shown flips and a new one is built on the same
            // strip.
            state->Animation.Kill(true);
            state->Shown = 1 - state->Shown;
            state->Animation =
                container->CreatePrizesAnimation(state->Boards[static_cast<std::size_t>(state->Shown)], true);
            // Board 1 has the player at index 0, so it prints place 1; board 0 prints place 2.
            print("change to place " + std::to_string(state->Shown == 1 ? 1 : 2));
        })
        .Detach();
    // The strip stretches on a narrow screen and is centred on a wide one.
    auto* placeStrip = page->AddComponent<AfterLayout>();
    placeStrip->Run = [container] { container->ConfigureView(); };
    page->SetActive(true);
    return state;
}

} // namespace

// The board and flight entries share BuildBoardPage and differ in its flag. The two calls at the
// end add the windows' and the widget's pages, so a caller registers the whole set through this
// one function.
void RegisterTournamentsGalleryPages(Corvane::Gallery::GalleryPageRegistry& pages) {
    pages.Register(MakeGalleryPage(
        "tournaments_board",
        [](const GalleryPageRun& run) -> GalleryPageState { return BuildBoardPage(run, false); },
        "--headless --script tests/data/tournaments_board.script"));
    pages.Register(MakeGalleryPage(
        "tournaments_prizes",
        [](const GalleryPageRun& run) -> GalleryPageState { return BuildPrizesPage(run); },
        "--headless --script tests/data/tournaments_prizes.script"));
    pages.Register(MakeGalleryPage(
        "tournaments_flygift",
        [](const GalleryPageRun& run) -> GalleryPageState { return BuildBoardPage(run, true); },
        "--headless --script tests/data/tournaments_flygift.script"));
    RegisterTournamentsScreensGalleryPages(pages);
    RegisterTournamentsWidgetGalleryPage(pages);
}

} // namespace Corvane::Tallyrun::Tournaments::Gallery
