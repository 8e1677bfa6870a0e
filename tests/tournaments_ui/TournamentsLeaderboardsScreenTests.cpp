// The leaderboards screen's rules and a board page's timelines on driven
// frames: where the player's row opens, how a rank change plays and what a
// hide in the middle of one leaves behind.

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/TemplateRegistry.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "l10n/TextFontsController.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryGift.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryView.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryViewRank.h"
#include "tournaments/ui/leaderboard/LeaderboardPrizesElement.h"
#include "tournaments/ui/leaderboard/PlayerEntryFontsProvider.h"
#include "tournaments/ui/leaderboard/TournamentsLeaderboardsPrizesContainer.h"
#include "tournaments/ui/screens/LeaderboardView.h"
#include "tournaments/ui/screens/LeaderboardsScreenRules.h"
#include "tournaments/ui/screens/TournamentsLeaderboardsScreenController.h"
#include "tournaments/ui/screens/TournamentsLeaderboardsTemplates.h"
#include "tournaments/ui/screens/TournamentsPrizesTemplates.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

using Events::LeaderboardUserData;
namespace Rules = LeaderboardsScreenRules;

TEST(LeaderboardsRanks, EachTrophyTakesItsPlacesWithTheFirstLookOfItsType) {
    const std::vector<Events::TrophyInfo> trophies = {
        {TrophyType::Gold, 1, 11}, {TrophyType::Silver, 3, 12}, {TrophyType::Bronze, 10, 13}};
    const std::vector<RankInfo> all = {{TrophyType::Gold, nullptr, 0xFFD700FF},
                                       {TrophyType::Silver, nullptr, 0xC0C0C0FF},
                                       {TrophyType::Silver, nullptr, 0x000000FF},
                                       {TrophyType::Bronze, nullptr, 0xCD7F32FF}};
    const std::vector<RankInfo> noSilver = {all[0], all[3]};
    struct Case {
        const char* Name;
        std::vector<RankInfo> Looks;
        std::vector<std::uint32_t> Medals; // per place
        std::uint32_t SecondColour;
    };
    const Case cases[] = {
        {"all looks: 1 gold, 2 silver, 7 bronze", all, {11, 12, 12, 13, 13, 13, 13, 13, 13, 13}, 0xC0C0C0FF},
        // Silver takes nothing: bronze starts where gold ended.
        {"no silver look", noSilver, {11, 13, 13, 13, 13, 13, 13, 13, 13, 13}, 0xCD7F32FF},
        {"no looks", {}, {}, 0},
    };
    for (const Case& c : cases) {
        const auto ranks = Rules::CreateRanksData(trophies, c.Looks);
        std::vector<std::uint32_t> medals;
        for (const auto& rank : ranks) {
            medals.push_back(rank.MedalId);
        }
        EXPECT_EQ(medals, c.Medals) << c.Name;
        if (ranks.size() > 1) {
            EXPECT_EQ(ranks[1].Color, c.SecondColour) << c.Name;
        }
    }
}

TEST(LeaderboardsLayout, OffsetsAndButtonWidthPerDevice) {
    const LeaderboardsLayoutConfiguratorConfig config;
    struct Case {
        const char* Name;
        LeaderboardsDevice Device;
        int WithTabs;
        int WithoutTabs;
        int Button;
    };
    const Case cases[] = {
        {"phone", {false, false}, 16, 4, 295},
        {"tablet portrait", {true, false}, 12, 24, 343},
        {"tablet landscape", {true, true}, 12, 16, 343},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rules::GetLeaderboardTopOffset(config, true, c.Device), c.WithTabs) << c.Name;
        EXPECT_EQ(Rules::GetLeaderboardTopOffset(config, false, c.Device), c.WithoutTabs) << c.Name;
        EXPECT_EQ(Rules::ButtonWidth(config, c.Device), c.Button) << c.Name;
        // The tabs sit 12 below the top; the board starts under them.
        EXPECT_FLOAT_EQ(Rules::BoardTopEdge(config, true, 36, c.Device), -(36.0f + 12 + c.WithTabs))
            << c.Name;
        EXPECT_FLOAT_EQ(Rules::BoardTopEdge(config, false, 36, c.Device), -static_cast<float>(c.WithoutTabs))
            << c.Name;
    }
    // A 60-high button at 24 ends the board 100 above the bottom.
    EXPECT_FLOAT_EQ(Rules::BoardBottomEdge(config, 60, 24), 100);
}

TEST(LeaderboardsTabs, KindsAndBadges) {
    using TournamentsAnalytics::PopupType;
    EXPECT_EQ(Rules::ScreenKind(1, 0), PopupType::tr_screen);
    EXPECT_EQ(Rules::ScreenKind(2, 0), PopupType::tr_screen_sum_tab);
    EXPECT_EQ(Rules::ScreenKind(2, 1), PopupType::tr_screen_best_tab);
    // Never on the open tab, whatever changed there.
    EXPECT_FALSE(Rules::TabNeedsBadge(0, 0, true, true));
    EXPECT_TRUE(Rules::TabNeedsBadge(1, 0, true, false));
    EXPECT_TRUE(Rules::TabNeedsBadge(1, 0, false, true));
    EXPECT_FALSE(Rules::TabNeedsBadge(1, 0, false, false));
    EXPECT_EQ(LeaderboardsOpenData(30, 3).Diff, 27);
    EXPECT_EQ(LeaderboardsOpenData(2, 5).Diff, 3);
    EXPECT_EQ(LeaderboardsOpenData(2, 5).OldScore, -1);
}

// The game's fonts as a test sets them: a style missing from the language's
// file answers none.
class FakeFonts final : public Localization::TextFontsControllerBase {
public:
    std::optional<Localization::TextFont> GetFont(Localization::ProjectFontStyle style) const override {
        const auto found = Fonts.find(style);
        return found == Fonts.end() ? std::nullopt : std::optional(found->second);
    }
    std::map<Localization::ProjectFontStyle, Localization::TextFont> Fonts;
};

TEST(PlayerEntryFonts, RowsTakeTheLanguagesSubheadlineFontsAgainAfterEveryFontsChange) {
    using Localization::ProjectFontStyle;
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    auto fonts = std::make_shared<FakeFonts>();
    const auto mono = Engine::DefaultFonts::Load("DejaVuSansMono.ttf");
    const auto sans = Engine::DefaultFonts::Load("DejaVuSans.ttf");
    fonts->Fonts[ProjectFontStyle::SubheadlineDefault] = {
        ProjectFontStyle::SubheadlineDefault, mono, 2, 40, 15, 0, 1};
    UI::PlayerEntryFontsProvider provider(fonts);
    auto* label = Engine::GameObject::Create("Label")->AddComponent<Engine::TextComponent>();
    label->SetFont(sans);
    label->SetFontSize(17);
    EXPECT_TRUE(provider.Apply(*label, false));
    EXPECT_EQ(label->font(), mono);
    EXPECT_FLOAT_EQ(label->fontSize(), 15);
    // No bold style in this file: the label keeps what it has.
    EXPECT_FALSE(provider.Apply(*label, true));
    EXPECT_EQ(label->font(), mono);
    // A language change brings a bold style; the provider reads it at once.
    fonts->Fonts[ProjectFontStyle::SubheadlineBold] = {
        ProjectFontStyle::SubheadlineBold, sans, 2, 40, 0, 0, 0};
    fonts->InvokeFontsUpdated();
    EXPECT_TRUE(provider.Apply(*label, true));
    EXPECT_EQ(label->font(), sans);
    EXPECT_FLOAT_EQ(label->fontSize(), 15) << "a font without a size keeps the label's";
    // Without the game's fonts nothing applies.
    const UI::PlayerEntryFontsProvider none(nullptr);
    EXPECT_FALSE(none.Apply(*label, false));
}

// A board page from the screen's own template, 560 units tall (ten rows of
// 56), over `count` rows with the player at `player`.
class LeaderboardViewTest : public ::testing::Test {
protected:
    LeaderboardViewTest() : Harness(Engine::DeviceProfile::ForWindow(400, 1200, 160)) {
        TournamentsLeaderboardsTemplates::Register();
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject* holder = Engine::GameObject::Create("Holder", canvas->transform());
        holder->rectTransform()->SetSizeDelta({343, 560});
        Engine::GameObject* page = Engine::Instantiate(
            TournamentsLeaderboardsScreenController::PageTemplateName, holder->transform(), {});
        page->rectTransform()->SetSizeDelta({343, 0});
        View = page->GetComponent<LeaderboardView>();
        Harness.Step();
    }
    Events::LeaderboardData Board(int count, int player, int playerScore = 100) {
        auto rows = std::make_shared<LeaderboardUserData::Rows>();
        for (int i = 0; i < count; ++i) {
            rows->push_back({"player " + std::to_string(i), i == player, 0, 0,
                             i == player ? playerScore : 100000 - i, 0, 0});
        }
        Events::LeaderboardData board{LeaderboardType::total_score, {}};
        for (int i = 0; i < count; ++i) {
            board.data.emplace_back(rows, static_cast<std::size_t>(i), LeaderboardType::total_score, i);
        }
        return board;
    }
    void Open(const Events::LeaderboardData& board, int oldRank, int newRank, bool animateScore = false) {
        View->Init({}, oldRank, newRank, board, animateScore, true, {});
        View->ShowLeaderboard(LeaderboardsOpenData(oldRank, newRank), board);
    }
    float Position() const {
        return View->List()->GetComponent<Engine::ScrollRect>()->verticalNormalizedPosition();
    }
    float CentredOn(int index) const {
        const auto g = View->List()->Geometry();
        return g.NormalizedPosForIndex(index - g.EntriesShiftToCenter());
    }
    // The place each shown row says, by row index.
    std::vector<int> Places() const {
        std::vector<int> places;
        for (const auto& row : View->ShownRows()) {
            places.push_back(row.Pos);
        }
        return places;
    }
    const UI::LeaderboardPlayerEntryView* RowAt(int index) const {
        const auto& rows = View->List()->ItemViews();
        const auto found = rows.find(index);
        return found == rows.end() ? nullptr : found->second;
    }

    Engine::HeadlessHarness Harness;
    LeaderboardView* View = nullptr;
};

TEST_F(LeaderboardViewTest, AFirstVisitCentresThePlayerOverASecondAndAnAlreadyCentredOneAtOnce) {
    int changes = 0;
    const auto counted = View->OnAnimatingStateChanged.Subscribe([&] { ++changes; });
    const auto board = Board(100, 57);
    Open(board, -1, 57);
    EXPECT_TRUE(View->Animating());
    EXPECT_EQ(changes, 1);
    Harness.Step(30, 1.0f / 60);
    EXPECT_TRUE(View->Animating());
    const float halfway = Position();
    EXPECT_GT(halfway, CentredOn(57));
    EXPECT_LT(halfway, 1);
    Harness.Step(32, 1.0f / 60);
    EXPECT_FALSE(View->Animating());
    EXPECT_EQ(changes, 2);
    EXPECT_NEAR(Position(), CentredOn(57), 1e-4);
    // A player the opened top already shows centred: entered and left at
    // once, no tween.
    const auto near = Board(100, 2);
    View->ShowLeaderboard(LeaderboardsOpenData(-1, 2), near);
    EXPECT_FALSE(View->Animating());
    EXPECT_FALSE(View->PositionChangeAnimation().IsActive());
    EXPECT_EQ(changes, 4);
    EXPECT_FLOAT_EQ(Position(), 1);
}

TEST_F(LeaderboardViewTest, AMoveUpOfOnePlaceSwapsAfterTheLiftAndLandsAfterItsSixTenths) {
    const auto board = Board(40, 11);
    Open(board, 12, 11);
    // Shown as last seen: the player on row 12.
    EXPECT_TRUE(View->ShownRows()[12].IsPlayer());
    ASSERT_TRUE(View->Animating());
    EXPECT_FALSE(RowAt(12)->gameObject()->activeSelf());
    // Pause 0.3 s, lift 0.4 s, movement 0.6 s, drop 0.3 s: 1.6 s, the whole
    // eased by the module's curve, which puts the end of the lift (and the
    // swap of the numbers) at 0.84 s.
    Harness.Step(48, 1.0f / 60);
    EXPECT_EQ(View->ShownRows()[12].Pos, 12);
    Harness.Step(6, 1.0f / 60);
    EXPECT_EQ(View->ShownRows()[12].Pos, 11);
    EXPECT_EQ(View->ShownRows()[11].Pos, 12);
    EXPECT_TRUE(View->Animating());
    Harness.Step(40, 1.0f / 60);
    EXPECT_TRUE(View->Animating());
    Harness.Step(4, 1.0f / 60);
    EXPECT_FALSE(View->Animating());
    EXPECT_TRUE(View->ShownRows()[11].IsPlayer());
    EXPECT_EQ(Places()[11], 11);
    EXPECT_EQ(Places()[12], 12);
    EXPECT_TRUE(RowAt(12)->gameObject()->activeSelf());
}

TEST_F(LeaderboardViewTest, AMoveFromThirtyToThreeNumbersThePassedRowsBeforeTheLiftAndCountsUpInTheSheet) {
    const auto board = Board(40, 3, 460);
    View->Init({}, 30, 3, board, true, true, {});
    int particles = 0;
    const auto counted = View->OnParticles.Subscribe([&](Engine::Transform*) { ++particles; });
    LeaderboardsOpenData data(30, 3);
    data.OldScore = 400;
    data.NewScore = 460;
    View->ShowLeaderboard(data, board);
    // Rows 3 to 29 already show their new places; the player's says 3.
    const std::vector<int> places = Places();
    EXPECT_EQ(places[3], 4);
    EXPECT_EQ(places[29], 30);
    EXPECT_EQ(places[30], 3);
    // 2 s of count-up (60 × 0.25 is more than 2), 0.3 pause, 0.4 lift, 1 s, 0.3 drop.
    Harness.Step(60, 1.0f / 60);
    EXPECT_TRUE(View->Animating());
    Harness.Step(60 * 3, 1.0f / 60);
    EXPECT_TRUE(View->Animating());
    Harness.Step(6, 1.0f / 60);
    EXPECT_FALSE(View->Animating());
    EXPECT_TRUE(View->ShownRows()[3].IsPlayer());
    EXPECT_EQ(particles, 1);
    EXPECT_NEAR(Position(), CentredOn(3), 1e-4);
}

// With the screen's prize strip over the board: a move that ends on the
// strip plays the strip's change after the drop (the places fade out and
// come back with the board's new first three, a flare over the player's
// place); a move below the strip leaves it as it is.
TEST_F(LeaderboardViewTest, AMoveOntoThePrizeStripPlaysItsChangeAndAMoveBelowItLeavesItBe) {
    Engine::GameObject* band = Engine::GameObject::Create("Band", View->transform()->parent());
    band->rectTransform()->SetSizeDelta({375, 310});
    UI::TournamentsLeaderboardsPrizesContainer* strip =
        TournamentsPrizesTemplates::BuildStrip(band->rectTransform());
    strip->Init(nullptr, {"You", {}, {}}, false);
    const struct {
        const char* Name;
        int To;
        const char* BronzeBefore;
        const char* BronzeAfter;
        bool Changes;
    } cases[] = {{"onto bronze", 2, "player 3", "You", true},
                 {"below the strip", 5, "player 2", "player 2", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto board = Board(40, c.To);
        View->Init({}, 30, c.To, board, false, false, {}, strip);
        View->ShowLeaderboard(LeaderboardsOpenData(30, c.To), board);
        UI::LeaderboardPrizesElement* bronze = strip->Place(2);
        const auto name = [bronze] {
            return bronze->Root()->Find("Name")->GetComponent<Engine::TextComponent>()->text();
        };
        EXPECT_EQ(name(), c.BronzeBefore) << "the board as last seen";
        float lowest = 1;
        bool flared = false;
        for (int frame = 0; frame < 60 * 5 && View->Animating(); ++frame) {
            Harness.Step(1, 1.0f / 60);
            lowest = std::min(lowest, bronze->Group()->alpha());
            flared = flared || bronze->Flare()->gameObject()->activeSelf();
        }
        EXPECT_FALSE(View->Animating());
        EXPECT_EQ(lowest < 0.01f, c.Changes) << "the places fade out";
        EXPECT_EQ(flared, c.Changes) << "the player climbed onto bronze";
        EXPECT_FLOAT_EQ(bronze->Group()->alpha(), 1);
        EXPECT_EQ(name(), c.BronzeAfter);
        EXPECT_EQ(bronze->IsPlayer(), c.Changes);
        View->HideLeaderboard();
    }
}

TEST_F(LeaderboardViewTest, AHideMidMoveRestoresTheOrderAndTheRowAndADropPlaysNoParticles) {
    int particles = 0;
    const auto counted = View->OnParticles.Subscribe([&](Engine::Transform*) { ++particles; });
    const auto board = Board(40, 5);
    Open(board, 2, 5);
    Harness.Step(50, 1.0f / 60);
    ASSERT_TRUE(View->Animating());
    // The stand-in row lives under the viewport while the move plays.
    const auto* viewport = View->List()->rectTransform();
    EXPECT_EQ(viewport->childCount(), 3);
    View->HideLeaderboard();
    EXPECT_FALSE(View->Animating());
    EXPECT_TRUE(View->ShownRows()[5].IsPlayer());
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Places()[static_cast<std::size_t>(i)], i) << i;
    }
    EXPECT_TRUE(RowAt(2)->gameObject()->activeSelf());
    Harness.Step();
    EXPECT_EQ(viewport->childCount(), 2);
    EXPECT_EQ(particles, 0);
}

TEST_F(LeaderboardViewTest, AnUpdateWithTheSameRankRefreshesWithoutMovingAndAMissingRowIsSkipped) {
    const auto board = Board(40, 20);
    Open(board, 20, 20);
    EXPECT_FALSE(View->Animating());
    const float before = Position();
    View->OnLeaderboardUpdated(20, 20, Board(40, 20, 999));
    EXPECT_FALSE(View->Animating());
    EXPECT_FLOAT_EQ(Position(), before);
    // A seen rank past the board: no row to move, centred on the new place.
    View->ShowLeaderboard(LeaderboardsOpenData(90, 20), board);
    EXPECT_FALSE(View->Animating());
    EXPECT_TRUE(View->ShownRows()[20].IsPlayer());
}

// The server's answer arrives while the player's row is still climbing:
// whether the update plays the move again or not, the rows end in the
// board's order, the player's row once, at its new place.
TEST_F(LeaderboardViewTest, AnUpdateArrivingMidMoveLeavesTheRowsInTheBoardsOrder) {
    bool blocked = false;
    for (const bool replays : {true, false}) {
        SCOPED_TRACE(replays ? "the update plays the move again" : "the update plays no move");
        const auto board = Board(40, 1);
        View->Init({}, 4, 1, board, false, true, [&blocked] { return blocked; });
        View->ShowLeaderboard(LeaderboardsOpenData(4, 1), board);
        Harness.Step(30, 1.0f / 60);
        ASSERT_TRUE(View->Animating());
        blocked = !replays;
        View->OnLeaderboardUpdated(4, 1, board);
        Harness.Step(600, 1.0f / 60);
        EXPECT_FALSE(View->Animating());
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(View->ShownRows()[static_cast<std::size_t>(i)].IsPlayer(), i == 1) << i;
            EXPECT_EQ(Places()[static_cast<std::size_t>(i)], i) << i;
        }
        blocked = false;
    }
}

// The first three places win the board's avatar; its promotion popup is up
// while `PromotionUp` holds.
class LeaderboardGiftsTest : public LeaderboardViewTest {
protected:
    void OpenUnderPromotion(int player) {
        UI::PlayerEntryConfig config;
        config.EarnsPrize = [](const LeaderboardUserData& user) { return user.Pos < 3; };
        config.GiftArrivesByFlight = [this] { return PromotionUp; };
        BoardRows = Board(40, player);
        View->Init(std::move(config), -1, player, BoardRows, false, true, [this] { return PromotionUp; });
        View->ShowLeaderboard(LeaderboardsOpenData(-1, player), BoardRows);
    }
    const UI::LeaderboardPlayerEntryGift* GiftAt(int index) const {
        const auto* row = RowAt(index);
        const auto* gift = row ? row->Gift() : nullptr;
        return gift && gift->IsActive() ? gift : nullptr;
    }
    float GiftAlpha(int index) const { return GiftAt(index)->GetComponent<Engine::CanvasGroup>()->alpha(); }
    int Flying() const { return View->transform()->Find("FlyGifts")->childCount(); }
    void Seconds(float seconds) { Harness.Step(static_cast<int>(seconds * 60 + 0.5f), 1.0f / 60); }

    bool PromotionUp = true;
    Events::LeaderboardData BoardRows;
};

TEST_F(LeaderboardGiftsTest, ThePrizeRowsGiftsWaitUnseenForTheirFlightWhichEndsCentredOnThePlayer) {
    OpenUnderPromotion(20);
    EXPECT_FALSE(View->Animating()) << "no move under the promotion";
    EXPECT_FLOAT_EQ(Position(), 1);
    for (int place = 0; place < 3; ++place) {
        ASSERT_NE(GiftAt(place), nullptr) << place;
        EXPECT_FLOAT_EQ(GiftAlpha(place), 0) << place;
    }
    EXPECT_EQ(GiftAt(3), nullptr);

    PromotionUp = false;
    View->PlayFlyGiftAnimation(10, 3);
    EXPECT_TRUE(View->Animating());
    EXPECT_TRUE(View->IsFlyAnimationPlaying());
    EXPECT_FALSE(View->CanPlayScrollAnimation()) << "while the gifts fly";
    EXPECT_EQ(Flying(), 3);
    Seconds(0.6f);
    EXPECT_EQ(Flying(), 3);
    EXPECT_FLOAT_EQ(GiftAlpha(0), 0) << "a gift shows only as its item lands";
    // Landed at 0.8 s, grown and shown by 1 s.
    Seconds(0.5f);
    EXPECT_EQ(Flying(), 0);
    for (int place = 0; place < 3; ++place) {
        EXPECT_FLOAT_EQ(GiftAlpha(place), 1) << place;
        EXPECT_NEAR(GiftAt(place)->rectTransform()->localScale().x, 1, 1e-4) << place;
    }
    // The prizes' end is already in view; the player is centred only after.
    Seconds(0.8f);
    EXPECT_TRUE(View->Animating());
    EXPECT_FLOAT_EQ(Position(), 1);
    Seconds(1.3f);
    EXPECT_FALSE(View->Animating());
    EXPECT_FALSE(View->IsFlyAnimationPlaying());
    EXPECT_NEAR(Position(), CentredOn(20), 1e-4);
}

// A one-place move onto the prize places: with the lift the player's place
// cross-fades to its new medal and its gift comes (its old plain number goes
// at once, as the passed row held a gift), while the passed row's medal
// fades to a plain number and its gift goes; at rest only the main pair of
// each row shows.
TEST_F(LeaderboardGiftsTest, AMoveOntoAMedalCrossFadesBothRowsPlacesAndGiftsWithTheLift) {
    UI::PlayerEntryConfig config;
    config.RanksData.resize(3);
    config.EarnsPrize = [](const LeaderboardUserData& user) { return user.Pos < 3; };
    BoardRows = Board(40, 2);
    View->Init(std::move(config), 3, 2, BoardRows, false, false, {});
    View->ShowLeaderboard(LeaderboardsOpenData(3, 2), BoardRows);
    ASSERT_TRUE(View->Animating());
    const auto fading = [&](bool animated) {
        int count = 0;
        for (auto* rank : View->gameObject()->GetComponentsInChildren<UI::LeaderboardPlayerEntryViewRank>()) {
            auto* pair = (animated ? rank->_canvasGroupAnimated : rank->_canvasGroup).Get();
            count += pair->alpha() > 0.05f && pair->alpha() < 0.95f ? 1 : 0;
        }
        return count;
    };
    int both = 0;
    bool giftMidway = false;
    for (int frame = 0; frame < 100 && View->Animating(); ++frame) {
        Harness.Step(1, 1.0f / 60);
        if (fading(true) == 2 && fading(false) == 1) {
            ++both;
        }
        const auto gifts = View->gameObject()->GetComponentsInChildren<UI::LeaderboardPlayerEntryGift>();
        giftMidway = giftMidway || std::any_of(gifts.begin(), gifts.end(), [](const auto* gift) {
                         const float alpha = gift->template GetComponent<Engine::CanvasGroup>()->alpha();
                         return alpha > 0.05f && alpha < 0.95f;
                     });
    }
    EXPECT_GT(both, 5) << "the places cross-fade over the lift's frames";
    EXPECT_TRUE(giftMidway) << "a gift fades with them";
    EXPECT_FALSE(View->Animating());
    EXPECT_EQ(fading(false) + fading(true), 0);
    ASSERT_NE(RowAt(2), nullptr);
    ASSERT_NE(RowAt(3), nullptr);
    EXPECT_TRUE(View->ShownRows()[2].IsPlayer());
    EXPECT_NE(GiftAt(2), nullptr);
    EXPECT_EQ(GiftAt(3), nullptr) << "the passed row's place wins nothing";
    EXPECT_EQ(RowAt(2)->TryGetRankMedalId(), std::optional<std::uint32_t>(0));
    EXPECT_EQ(RowAt(3)->TryGetRankMedalId(), std::nullopt);
}

TEST_F(LeaderboardGiftsTest, AHideMidFlightTakesTheItemsAwayAndCentresThePlayerAtOnce) {
    OpenUnderPromotion(20);
    PromotionUp = false;
    View->PlayFlyGiftAnimation(10, 3);
    Seconds(0.4f);
    View->HideLeaderboard();
    EXPECT_FALSE(View->Animating());
    EXPECT_FALSE(View->IsFlyAnimationPlaying());
    Harness.Step();
    EXPECT_EQ(Flying(), 0);
    EXPECT_NEAR(Position(), CentredOn(20), 1e-4);
    // Back at the top, the prize rows show their gifts.
    View->ForceScrollToRank(0);
    for (int place = 0; place < 3; ++place) {
        EXPECT_FLOAT_EQ(GiftAlpha(place), 1) << place;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
