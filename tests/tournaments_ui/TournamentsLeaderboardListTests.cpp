// A board's pooled rows on driven frames: which rows exist, what they show,
// how they are recycled and moved.

#include "avatars/ui/AvatarsContent.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "fakes/FakePlayerAvatars.h"
#include "tournaments/rewards/TournamentsAvatarController.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryView.h"
#include "tournaments/ui/leaderboard/PlayerEntryConfig.h"
#include "tournaments/ui/leaderboard/TournamentUsersInfoDataList.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

using Engine::GameObject;
using Events::LeaderboardUserData;
using UI::LeaderboardPlayerEntryView;

// The font is monospaced, so a label's width follows from the number of its characters, which the
// name-cutting test relies on for its long and short scores.
Engine::TextComponent* Label(const std::string& name, Engine::Transform* parent) {
    auto* label = GameObject::Create(name, parent)->AddComponent<Engine::TextComponent>();
    label->SetFont(Engine::DefaultFonts::Load("DejaVuSansMono.ttf"));
    label->SetFontSize(20);
    return label;
}

// A row 100 units tall across a 300-unit board, built as the row template is.
LeaderboardPlayerEntryView* BuildRow(Engine::Transform* parent) {
    GameObject* go = GameObject::Create("Row", parent);
    // Anchored to the top edge with the pivot at the top, a row's anchored y is simply -100 times
    // its index. The width of 0 is added to the anchors' span, so the row is as wide as the
    // content.
    auto* rect = go->rectTransform();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 100});
    UI::LeaderboardPlayerEntryParts parts;
    // The name must be the first label created under the row: the highlight test takes the first
    // text it finds among the children and expects the player's pointer text there.
    parts.Username = Label("Name", go->transform());
    auto* nameRect = parts.Username->rectTransform();
    nameRect->SetAnchorMin({0, 0});
    nameRect->SetAnchorMax({1, 1});
    // These offsets are the template's own: on a 300-unit row the name has 300 - 68 - 16 = 216
    // units before the score takes its share. With avatars off the name has to come back to 68.
    nameRect->SetOffsetMin({68, -10});
    nameRect->SetOffsetMax({-16, 10});
    parts.Score = Label("Score", go->transform());
    parts.RankText = Label("Place", go->transform());
    parts.RankImage = GameObject::Create("Medal", go->transform())->AddComponent<Engine::Image>();
    parts.Highlighter = GameObject::Create("Highlight", go->transform());
    parts.Divider = GameObject::Create("Divider", go->transform());
    // A 40-unit avatar 8 units before the name.
    GameObject* avatar = GameObject::Create("Avatar", go->transform());
    avatar->rectTransform()->SetSizeDelta({40, 40});
    parts.AvatarFrame = avatar->rectTransform();
    parts.AvatarBackground = avatar->AddComponent<Engine::Image>();
    GameObject* picture = GameObject::Create("Picture", avatar->transform());
    // Stretched over the whole frame, the picture has offsets that are directly its inset, 0 when
    // it fills the frame.
    picture->rectTransform()->SetAnchorMin({0, 0});
    picture->rectTransform()->SetAnchorMax({1, 1});
    parts.Avatar = picture->AddComponent<Engine::Image>();
    parts.AvatarPaddingToRight = 8;
    auto* view = go->AddComponent<LeaderboardPlayerEntryView>();
    view->Setup(parts);
    return view;
}

// A board of `count` rows (the player at `player`) in a 1,000-unit viewport.
class LeaderboardListTest : public ::testing::Test {
protected:
    // Harness is the first member, so the engine is running before the body creates its first
    // object. Moving the member below the others would still leave it ahead of the body, but no
    // member that needs the engine may come before it.
    LeaderboardListTest() : Harness(Engine::DeviceProfile::ForWindow(400, 1200, 160)) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        GameObject* board = GameObject::Create("Board", canvas->transform());
        Viewport = board->rectTransform();
        Viewport->SetSizeDelta({300, 1000});
        board->AddComponent<Engine::Image>();
        Scroll = board->AddComponent<Engine::ScrollRect>();
        Scroll->SetHorizontal(false);
        // Without inertia the content moves only when a test or the list moves it, so positions
        // can be compared exactly.
        Scroll->SetInertia(false);
        // Clamping brings content that lies past an end back on a driven frame, not at the moment
        // the position is set.
        Scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
        GameObject* content = GameObject::Create("Content", board->transform());
        Content = content->rectTransform();
        // With anchors and pivot at the top, the content's anchored y is the distance scrolled:
        // 1234 means that 1234 units have gone past the viewport's top.
        Content->SetAnchorMin({0, 1});
        Content->SetAnchorMax({1, 1});
        Content->SetPivot({0.5f, 1});
        Scroll->SetContent(Content);
        // One entry for each rewarded place, in order; the last value is the medal id a ranked row
        // reports, so row 1 answers 12.
        Config.RanksData = {{nullptr, 0xFFD700FF, 11}, {nullptr, 0xC0C0C0FF, 12}, {nullptr, 0xCD7F32FF, 13}};
        Config.PlayerPointerText = "You";
        // Places count from 0, so the first three rows earn a prize. This is separate from
        // RanksData: a row can have a gift without a medal.
        Config.EarnsPrize = [](const LeaderboardUserData& user) { return user.Pos < 3; };
        List = board->AddComponent<Scroll::TournamentUsersInfoDataList>();
        // A frame is driven before the list is set up so that the viewport has been laid out; a
        // viewport of no height would give no window and no rows.
        Harness.Step();
        // The list gets a pointer to Config, so a test may change Config later, but has to refresh
        // the data before the rows show it.
        List->Initialize({Viewport, Content, Scroll, 100, BuildRow}, &Config);
    }
    void Fill(int count, int player) {
        auto rows = std::make_shared<LeaderboardUserData::Rows>();
        for (int i = 0; i < count; ++i) {
            // Scores fall by one with each place, from 100000, so the records are already in order
            // of rank.
            rows->push_back({"player " + std::to_string(i), i == player, 0, 0, 100000 - i, 0,
                             static_cast<std::uint32_t>(i + 1)});
        }
        // Data is refilled in place because the list is given its address; the vector has to
        // outlive the list's use of it.
        Data.clear();
        for (int i = 0; i < count; ++i) {
            Data.emplace_back(rows, static_cast<std::size_t>(i), LeaderboardType::total_score, i);
        }
        // Set before the data: rows are configured as the data arrives, and their dividers depend
        // on the player's final place.
        List->PlayerPosFinal = player;
        List->SetData(&Data, true);
    }
    void ScrollTo(float y) {
        // No frame is driven here, so the window is worked out from y exactly as given, before the
        // scroll can clamp it.
        Content->SetAnchoredPosition({0, y});
        List->TryUpdateView();
    }
    // Counts the rows the pool has ever made, not those in use, so a value that stays the same
    // proves reuse.
    int Instantiated() const { return List->Pool()->Instantiated(); }

    Engine::HeadlessHarness Harness;
    Engine::RectTransform* Viewport;
    Engine::RectTransform* Content;
    // This member has the same name as the Scroll namespace. Before :: only namespaces and types
    // are looked up, so Scroll::RowWindow still means the namespace inside the fixture.
    Engine::ScrollRect* Scroll;
    UI::PlayerEntryConfig Config;
    Scroll::TournamentUsersInfoDataList* List;
    std::vector<LeaderboardUserData> Data;
};

TEST_F(LeaderboardListTest, RowsExistForTheWindowAndShowTheirRecords) {
    Fill(50, 7);
    EXPECT_FLOAT_EQ(Content->sizeDelta().y, 5008);
    ScrollTo(1234);
    ASSERT_EQ(List->Window(), (Scroll::RowWindow{12, 22}));
    ASSERT_EQ(List->ItemViews().size(), 11u);
    // The views are keyed by row index, not by place on screen: only eleven exist, yet 15 is a
    // valid key because it lies within 12 to 22.
    const auto* row = List->ItemViews().at(15);
    EXPECT_EQ(row->Position(), 15);
    EXPECT_FLOAT_EQ(row->rectTransform()->anchoredPosition().y, -1500);
    EXPECT_TRUE(row->gameObject()->activeSelf());

    // Empty data: no rows, a content 8 units tall.
    List->SetData(nullptr, true);
    EXPECT_TRUE(List->ItemViews().empty());
    EXPECT_FALSE(List->Window());
    EXPECT_FLOAT_EQ(Content->sizeDelta().y, 8);

    // Three rows in a ten-row viewport: exactly three, and centring stays at the top.
    // The board was scrolled far down: the scroll clamps at the next frame.
    Fill(3, 1);
    Harness.Step();
    EXPECT_EQ(List->ItemViews().size(), 3u);
    // Three rows need 308 of the 1000 units, so there is no travel to divide by and the content
    // has to stay at 0.
    List->ForceScrollToIndexCentered(2);
    EXPECT_FALSE(std::isnan(Scroll->verticalNormalizedPosition()));
    EXPECT_FLOAT_EQ(Content->anchoredPosition().y, 0);
}

TEST_F(LeaderboardListTest, AJumpAcrossTheBoardReusesThePooledRows) {
    Fill(1000, 700);
    const int made = Instantiated();
    // At the top the window is rows 0 to 10.
    EXPECT_EQ(made, 11);
    ScrollTo(50000);
    EXPECT_EQ(List->Window(), (Scroll::RowWindow{499, 510}));
    EXPECT_EQ(Instantiated(), made + 1) << "twelve rows fit this window, one more than the first";
    ScrollTo(0);
    ScrollTo(50000);
    EXPECT_EQ(Instantiated(), made + 1);
    // Scrolling row by row over the whole board makes no new row either.
    for (float y = 0; y < 99000; y += 37) {
        Content->SetAnchoredPosition({0, y});
        List->TryUpdateView();
    }
    EXPECT_EQ(Instantiated(), made + 1);
    EXPECT_EQ(List->ItemViews().at(List->Window()->Top)->Position(), List->Window()->Top);
}

TEST_F(LeaderboardListTest, RowsRankHighlightAndDivideByPlace) {
    // Cut before Fill, as the rows read the rewarded places when they are configured.
    Config.RanksData.resize(2);
    Fill(50, 40);
    ScrollTo(0);
    const struct {
        int Index;
        bool Ranked;
        bool Highlighted;
        bool Gift;
        bool Divider;
    } cases[] = {
        {0, true, true, true, true},
        {2, false, true, true, true}, // two rewarded places: the third unranked, still highlighted
        {5, false, false, false, true},
    };
    for (const auto& c : cases) {
        const auto* row = List->ItemViews().at(c.Index);
        EXPECT_EQ(row->IsRanked(), c.Ranked) << c.Index;
        EXPECT_EQ(row->IsHighlighted(), c.Highlighted) << c.Index;
        EXPECT_EQ(row->HasGiftToReceive(), c.Gift) << c.Index;
        EXPECT_EQ(row->TryGetRankMedalId().has_value(), c.Ranked) << c.Index;
    }
    EXPECT_EQ(List->ItemViews().at(1)->TryGetRankMedalId(), 12u);
    // The player at 40: highlighted, the pointer text, no divider on the
    // row nor on the one above it.
    ScrollTo(3500);
    const auto* player = List->ItemViews().at(40);
    EXPECT_TRUE(player->IsHighlighted());
    EXPECT_FALSE(player->IsRanked());
    // The pointer text takes the place of the user's name, "player 40", in the name label.
    EXPECT_EQ(player->GetComponentInChildren<Engine::TextComponent>()->text(), "You");
    // The view is looked up anew on each call, since scrolling can hand a row to another index.
    auto divider = [this](int index) {
        return List->ItemViews().at(index)->rectTransform()->Find("Divider")->gameObject()->activeSelf();
    };
    EXPECT_FALSE(divider(40));
    EXPECT_FALSE(divider(39));
    EXPECT_TRUE(divider(38));
    EXPECT_TRUE(divider(41));
    // No rewarded places: nothing ranked, the first three still highlighted.
    Config.RanksData.clear();
    Fill(50, 40);
    EXPECT_FALSE(List->ItemViews().at(0)->IsRanked());
    EXPECT_TRUE(List->ItemViews().at(2)->IsHighlighted());
}

TEST_F(LeaderboardListTest, ThePrizeRowsComeByPlace) {
    Fill(50, 20);
    ScrollTo(0);
    std::vector<int> places;
    // The order matters here: the rows have to come as 0, 1, 2 whatever order the pool gave them
    // out in.
    for (const auto* row : List->GetPrizesElements()) {
        places.push_back(row->Position());
    }
    EXPECT_EQ(places, (std::vector<int>{0, 1, 2}));
    ScrollTo(1000);
    // At 1000 the window starts near row 9, so the prize rows are back in the pool and none may be
    // returned.
    EXPECT_TRUE(List->GetPrizesElements().empty());
}

TEST_F(LeaderboardListTest, AReplacementSlidesTheRowsBetweenAsTheGapCloses) {
    Fill(50, 10);
    ScrollTo(0);
    auto moving = List->AnimateEntryReplacement(10, 3, 0.5f);
    ASSERT_TRUE(moving);
    // The tween only changes the gap; the rows take their new positions when the view is updated,
    // so without this callback they would stay where they were.
    moving->OnUpdate([this] { List->TryUpdateView(); });
    // The positions expected below are those of a closed gap, so the frames have to cover the
    // whole half second.
    Harness.Step(31);
    for (int i = 0; i <= 10; ++i) {
        const bool moved = i >= 3 && i <= 9;
        // Row 3 ends at -300 - 100 = -400, the place row 4 had, while row 10 itself stays at
        // -1000.
        EXPECT_FLOAT_EQ(List->ItemViews().at(i)->rectTransform()->anchoredPosition().y,
                        -100.0f * i - (moved ? 100.0f : 0.0f))
            << "row " << i;
    }
    // Fifty rows end at index 49, so 50 as a target and -1 as a source both give no animation.
    EXPECT_FALSE(List->AnimateEntryReplacement(10, 50, 0.5f));
    EXPECT_FALSE(List->AnimateEntryReplacement(-1, 3, 0.5f));
}

TEST_F(LeaderboardListTest, ACountUpKeepsTheNameStillAndNamesOfAnyShapeStayText) {
    Fill(50, 40);
    auto* row = List->ItemViews().at(4);
    auto* name = row->rectTransform()->Find("Name")->GetComponent<Engine::TextComponent>();
    auto* score = row->rectTransform()->Find("Score")->GetComponent<Engine::TextComponent>();
    // The first number is the score to show now, the second the one the count ends on, for which
    // the room is kept.
    row->SetScore(120, 480);
    EXPECT_EQ(score->text(), "120");
    const float laidOut = name->rectTransform()->offsetMax().x;
    row->SetScore(480, 480);
    EXPECT_FLOAT_EQ(name->rectTransform()->offsetMax().x, laidOut) << "laid out for 480 from the start";
    row->UpdateView();
    // The record of row 4 holds 100000 - 4 = 99996, so a refresh that read the record again would
    // show that instead of 480.
    EXPECT_EQ(score->text(), "480") << "a refresh keeps the count-up's score";

    // Names as the server sends them: drawn as their characters, cut to the
    // label, never broken into invalid text.
    const std::string longName(300, 'W');
    // The last name mixes characters of two and four bytes in UTF-8, so a cut at just any byte
    // could split one.
    const std::string names[] = {"<size=999>X", longName, "", "   ",
                                 "Zo\xC3\xAB \xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"};
    for (const auto& sent : names) {
        auto rows = std::make_shared<LeaderboardUserData::Rows>();
        const bool tag = sent == "<size=999>X";
        // The largest score leaves the tag-like name too little room to show whole.
        rows->push_back({sent, false, 0, 0, tag ? 0 : 2147483647, 0, 0});
        Data = {LeaderboardUserData(rows, 0, LeaderboardType::total_score, 0)};
        List->SetData(&Data, true);
        ASSERT_EQ(List->ItemViews().size(), 1u) << sent;
        auto* only = List->ItemViews().at(0);
        auto* label = only->rectTransform()->Find("Name")->GetComponent<Engine::TextComponent>();
        // With rich text off, <size=999> is drawn as characters and cannot change the size of the
        // label.
        EXPECT_FALSE(label->richText()) << sent;
        const std::string& shown = label->text();
        // Sizes are in bytes; the 3 leaves room for the dots that mark a cut.
        EXPECT_LE(shown.size(), sent.size() + 3) << sent;
        if (tag) {
            EXPECT_EQ(shown, sent);
        }
        if (sent == longName) {
            EXPECT_TRUE(shown.ends_with("...")) << shown;
        }
        EXPECT_EQ(only->rectTransform()->Find("Score")->GetComponent<Engine::TextComponent>()->text(),
                  tag ? "0" : "2147483647");
    }
}

TEST_F(LeaderboardListTest, InArabicTheNameAlignsRight) {
    Config.IsArabic = true;
    Fill(5, 1);
    // The label is fetched once and checked again after the refresh, so the row has to be
    // configured in place and not replaced.
    auto* name =
        List->ItemViews().at(3)->rectTransform()->Find("Name")->GetComponent<Engine::TextComponent>();
    EXPECT_EQ(name->alignment(), Engine::TextAlignmentOptions::Right);
    Config.IsArabic = false;
    // Changing Config alone does not touch the rows; this call configures them again with the same
    // data.
    List->OnDataUpdated();
    EXPECT_EQ(name->alignment(), Engine::TextAlignmentOptions::Left);
}

// Each row asks for its user's picture; a row recycled for another user
// gives its picture back, and one that comes for a user the row no longer
// shows is given back at once: every picture handed out comes back.
TEST_F(LeaderboardListTest, ARecycledRowGivesUpItsOldUsersPictureEvenWhenItComesLate) {
    FakePlayerAvatars game;
    game.MakePicture = [] {
        return std::make_shared<Corvane::Avatars::AvatarsEngineSprite>(Engine::Sprite::Create(
            Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false), {0, 0, 4, 4}));
    };
    TournamentsAvatarController avatars(&game, [] { return nullptr; });
    Config.Avatars = &avatars;
    Fill(50, 30);
    ASSERT_EQ(game.Loads.size(), 11u);
    // One of the eleven loads finishes while its row still shows the user, so that row keeps the
    // picture.
    const auto first = game.EndLoad();
    ScrollTo(2500);
    // Scrolling to 2500 recycles all eleven rows, but only one of them had a picture to give back;
    // the other ten are still waiting.
    EXPECT_EQ(game.Released, std::vector<Corvane::Avatars::AvatarSpritePtr>{first});
    const std::size_t rows = List->ItemViews().size();
    ASSERT_EQ(game.Loads.size(), 10u + rows) << "the old users' loads are still out, the new ones asked";
    // Twelve rows fill the new window, so 10 + 12 loads are out. The ten old pictures go straight
    // back, making 1 + 10 = 11, and the twelve new ones stay with their rows.
    while (!game.Loads.empty()) {
        game.EndLoad();
    }
    EXPECT_EQ(game.Released.size(), 11u) << "every old user's picture, the late ones at once";
    ScrollTo(2500);
    EXPECT_TRUE(game.Loads.empty()) << "a row showing the same user asks nothing again";
    // The controller and the fake are locals of this test and go before the fixture does, so the
    // rows that use them have to be destroyed first. Their twelve pictures bring the count to 11 +
    // 12 = 23. List must not be used after this.
    Engine::Object::DestroyImmediate(List->gameObject());
    EXPECT_EQ(game.Released.size(), 11u + rows) << "nothing kept once the rows are gone";
}

// While the player's avatars are on every row shows its avatar and the name
// starts after it, the player's picture a unit inside its frame; with them
// off no row shows one and the name starts where the template put it.
TEST_F(LeaderboardListTest, TheAvatarComesBeforeTheNameOnlyWhileAvatarsAreOn) {
    FakePlayerAvatars game;
    TournamentsAvatarController avatars(&game, [] { return nullptr; });
    Config.Avatars = &avatars;
    // The third case turns avatars on again after off, to show that a row reused in between gets
    // its picture and its wider start back.
    const struct {
        const char* Name;
        bool Enabled;
        float NameLeft;
    } cases[] = {{"on: 68 + 40 + 8", true, 116}, {"off", false, 68}, {"on again", true, 116}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        game.Enabled = c.Enabled;
        // The switch takes effect as the rows are configured, so the data is set again for each
        // case.
        Fill(5, 1);
        for (int place = 0; place < 2; ++place) {
            auto* row = List->ItemViews().at(place)->rectTransform();
            auto* frame = row->Find("Avatar");
            EXPECT_EQ(frame->gameObject()->activeSelf(), c.Enabled) << place;
            EXPECT_FLOAT_EQ(row->Find("Name")->gameObject()->rectTransform()->offsetMin().x, c.NameLeft)
                << place;
            if (c.Enabled) {
                // Place 1 is the player's row from Fill(5, 1); its picture is drawn in by one unit
                // on each side checked, so offsetMin is 1 and offsetMax is -1.
                const float inset = place == 1 ? 1.0f : 0.0f;
                auto* picture = frame->Find("Picture")->gameObject()->rectTransform();
                EXPECT_FLOAT_EQ(picture->offsetMin().x, inset) << place;
                EXPECT_FLOAT_EQ(picture->offsetMax().y, -inset) << place;
            }
        }
    }
    EXPECT_FALSE(game.Loads.empty()) << "rows ask for their users' pictures while avatars are on";
    // As above, the rows go before the local controller that Config.Avatars points to, and here
    // with loads still unfinished.
    Engine::Object::DestroyImmediate(List->gameObject());
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
