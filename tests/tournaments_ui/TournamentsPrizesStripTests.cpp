// The strip of the three prize places: what each shows, and the change
// animation's timeline on the driven clock.

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "tournaments/ui/leaderboard/LeaderboardPrizesElement.h"
#include "tournaments/ui/leaderboard/TournamentsLeaderboardsPrizesContainer.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

using Engine::GameObject;
using Events::LeaderboardUserData;
using UI::LeaderboardPrizesElement;

// Makes one entry per name, in place order, with total scores falling by 100 from 900: the third
// name gets 900 - 2 * 100 = 700. The player is an index into the names; -1 or an index past the
// end marks no row as the player's.
std::vector<LeaderboardUserData> Board(std::vector<std::string> names, int player) {
    // All entries share this one list of rows and point into it by index, so the list is filled
    // completely before the first entry is made.
    auto rows = std::make_shared<LeaderboardUserData::Rows>();
    for (std::size_t i = 0; i < names.size(); ++i) {
        rows->push_back(
            {names[i], static_cast<int>(i) == player, 0, 0, 900 - static_cast<int>(i) * 100, 0, 0});
    }
    std::vector<LeaderboardUserData> board;
    for (std::size_t i = 0; i < names.size(); ++i) {
        board.emplace_back(rows, i, LeaderboardType::total_score, static_cast<int>(i));
    }
    return board;
}

class PrizesStripTest : public ::testing::Test {
protected:
    PrizesStripTest() : Harness(Engine::DeviceProfile::ForWindow(400, 400, 160)) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        std::array<LeaderboardPrizesElement*, 3> places{};
        // The children's names matter: the tests find "Name", "Score", "Gift" and "Border" under a
        // place's root by these strings. Place 0 is gold, 1 silver and 2 bronze.
        for (int i = 0; i < 3; ++i) {
            GameObject* go = GameObject::Create("Place" + std::to_string(i), canvas->transform());
            go->rectTransform()->SetSizeDelta({100, 117});
            LeaderboardPrizesElement::Parts parts;
            parts.Root = go->rectTransform();
            parts.Group = go->AddComponent<Engine::CanvasGroup>();
            parts.GiftBox = GameObject::Create("Gift", go->transform());
            parts.Name = GameObject::Create("Name", go->transform())->AddComponent<Engine::TextComponent>();
            parts.Score = GameObject::Create("Score", go->transform())->AddComponent<Engine::TextComponent>();
            parts.Border = GameObject::Create("Border", go->transform());
            parts.Flare = GameObject::Create("Flare", go->transform())->rectTransform();
            parts.Flare->SetSizeDelta({20, 117});
            places[static_cast<std::size_t>(i)] = go->AddComponent<LeaderboardPrizesElement>();
            places[static_cast<std::size_t>(i)]->Setup(parts);
        }
        Strip = canvas->AddComponent<UI::TournamentsLeaderboardsPrizesContainer>();
        Strip->Setup(places, nullptr);
        // "You" is what the player's place shows instead of the row's name. The predicate accepts
        // position 0 alone, and the first test expects the gift box there and not on the second
        // place.
        Strip->Init(nullptr, {"You", [](const LeaderboardUserData& row) { return row.Pos == 0; }, {}}, false);
        Harness.Step();
    }
    const std::string& Name(int place) const {
        return Strip->Place(place)->Root()->Find("Name")->GetComponent<Engine::TextComponent>()->text();
    }
    float Alpha(int place) const { return Strip->Place(place)->Group()->alpha(); }
    // Reads the flare object's own active flag, so it tells whether the flare is switched on, not
    // where it is in its sweep.
    bool Flaring(int place) const { return Strip->Place(place)->Flare()->gameObject()->activeSelf(); }

    Engine::HeadlessHarness Harness;
    UI::TournamentsLeaderboardsPrizesContainer* Strip;
};

TEST_F(PrizesStripTest, ThePlacesShowTheFirstThreeRowsAndKeepWhatRowsAreMissing) {
    // Index 1 makes "kenji" the player, so that place reads "You" and has the border. The third
    // name looks like a markup tag and must appear letter for letter, which is why rich text has
    // to be off on its label.
    Strip->SetLeaderboard(Board({"Anna Maria Lopez", "kenji", "<size=999>X"}, 1));
    EXPECT_EQ(Name(0), "Anna Maria Lopez") << "on one line: it fits the fixture's box";
    EXPECT_EQ(Name(1), "You");
    EXPECT_EQ(Name(2), "<size=999>X");
    EXPECT_FALSE(Strip->Place(2)->Root()->Find("Name")->GetComponent<Engine::TextComponent>()->richText());
    EXPECT_TRUE(Strip->Place(1)->IsPlayer());
    EXPECT_TRUE(Strip->Place(1)->Root()->Find("Border")->gameObject()->activeSelf());
    EXPECT_FALSE(Strip->Place(0)->Root()->Find("Border")->gameObject()->activeSelf());
    EXPECT_TRUE(Strip->Place(0)->Root()->Find("Gift")->gameObject()->activeSelf());
    EXPECT_FALSE(Strip->Place(1)->Root()->Find("Gift")->gameObject()->activeSelf());
    EXPECT_EQ(Strip->Place(2)->Root()->Find("Score")->GetComponent<Engine::TextComponent>()->text(), "700");

    // A board of one row refills gold only.
    Strip->SetLeaderboard(Board({"Solo"}, -1));
    // Places 1 and 2 have no row in the new board, so they keep the earlier texts and are not
    // cleared.
    EXPECT_EQ(Name(0), "Solo");
    EXPECT_EQ(Name(1), "You");
    EXPECT_EQ(Name(2), "<size=999>X");
}

// In a podium box of the shipped size a name that fits stays on one line
// (the podium read "Player / 2"); one too wide for it breaks after its
// first word, at the name's largest size.
TEST_F(PrizesStripTest, ANameThatFitsItsBoxStaysOnOneLineAndALongerOneBreaksAfterItsFirstWord) {
    // The font, the size of 11 and the 100 wide box are fixed here, because whether a name fits on
    // one line depends on all three.
    for (int i = 0; i < 3; ++i) {
        auto* label = Strip->Place(i)->Root()->Find("Name")->GetComponent<Engine::TextComponent>();
        label->SetFont(Engine::DefaultFonts::Sans());
        label->SetFontSizeMax(11);
        label->SetFontSize(11);
        label->rectTransform()->SetSizeDelta({100, 40});
    }
    const struct {
        const char* Name;
        const char* Shown;
    } cases[] = {
        {"Player 2", "Player 2"},
        {"Solo", "Solo"},
        {"Maximiliana Constantinopolitana", "Maximiliana\nConstantinopolitana "},
    };
    // The player is at index 1, so place 0 shows the name under test and not "You". The comparison
    // is exact, so the trailing space expected after the broken name's second word counts too.
    for (const auto& c : cases) {
        Strip->SetLeaderboard(Board({c.Name, "kenji", "ana"}, 1));
        EXPECT_EQ(Name(0), c.Shown) << c.Name;
    }
}

TEST_F(PrizesStripTest, TheChangeAnimationBringsBronzeSilverAndGoldBackInTurnAndFlaresThePlayersPlace) {
    const struct {
        const char* Name;
        int Player;
        bool Flare;
    } cases[] = {{"the player climbs onto gold", 0, true},
                 {"flare asked, player off the strip", 5, true},
                 {"no flare asked", 0, false}};
    for (const auto& c : cases) {
        // The strip is reused between cases, so each starts again from a board with the player on
        // silver. That puts "a" back on gold, and the name seen later comes from this case's
        // animation.
        Strip->SetLeaderboard(Board({"a", "b", "c", "d", "e", "f"}, 1));
        auto sequence =
            Strip->CreatePrizesAnimation(Board({"a", "b", "c", "d", "e", "f"}, c.Player), c.Flare);
        // 0.01 s frames: the timeline read at the given times.
        const auto at = [this](float seconds) {
            // Adding a half before the cast rounds to the nearest frame, so a float slightly under
            // a whole number does not lose one: 0.41 s gives 41 frames. The time is a step onward
            // from the last reading, not a time since the start.
            Harness.Step(static_cast<int>(seconds * 100 + 0.5f), 0.01f);
        };
        // The steps add up to 0.31, 0.72, 0.86, 1.00, 1.31 and 1.91 s. Each reading falls a little
        // after the moment it checks, which leaves room for frame rounding.
        at(0.31f);
        EXPECT_NEAR(Alpha(0), 0, 1e-3) << c.Name << ": out by 0.3 s";
        EXPECT_NEAR(Alpha(2), 0, 1e-3) << c.Name;
        at(0.41f); // 0.72 s
        EXPECT_NEAR(Alpha(2), 1, 1e-3) << c.Name << ": bronze back at 0.7 s";
        // Silver must still be fading when bronze is complete; this check and the one on gold
        // below are what prove the order, since final alphas alone would also pass if all came
        // back together.
        EXPECT_LT(Alpha(1), 1) << c.Name;
        at(0.14f); // 0.86 s
        EXPECT_NEAR(Alpha(1), 1, 1e-3) << c.Name << ": silver at 0.84 s";
        EXPECT_LT(Alpha(0), 1) << c.Name;
        at(0.14f); // 1.00 s
        EXPECT_NEAR(Alpha(0), 1, 1e-3) << c.Name << ": gold at 0.98 s";
        // By now gold shows the new board: "You" when the player moved there, otherwise "a" again.
        EXPECT_EQ(Name(0), c.Player == 0 ? "You" : "a") << c.Name;
        EXPECT_FALSE(Flaring(0)) << c.Name;
        at(0.31f); // 1.31 s
        // The flare needs both conditions. With the player at index 5 the strip has no place of
        // the player's to light, and with no flare asked gold stays plain although the player is
        // on it.
        EXPECT_EQ(Flaring(0), c.Flare && c.Player == 0) << c.Name << ": flare from 1.28 s";
        at(0.6f); // 1.91 s
        EXPECT_FALSE(Flaring(0)) << c.Name << ": flare over by 1.88 s";
        // The sequence must have ended by itself, so nothing is left running when the next case
        // sets its board.
        EXPECT_FALSE(sequence.IsActive()) << c.Name;
    }
}

// The names share the smallest size auto-fitting gives any of them, but the
// player's place keeps its largest: a long name shrinks its neighbours, not
// the player's pointer.
TEST_F(PrizesStripTest, ThePlayersPlaceKeepsTheLargestNameSizeAndTheOthersShareTheSmallestFit) {
    const auto name = [this](int place) {
        return Strip->Place(place)->Root()->Find("Name")->GetComponent<Engine::TextComponent>();
    };
    // All three labels start alike, with a 90 wide box and sizes from 6 to 20, so any difference
    // afterwards comes from the strip and not from the setup.
    for (int i = 0; i < 3; ++i) {
        Engine::TextComponent* text = name(i);
        text->SetFont(Engine::DefaultFonts::Sans());
        text->rectTransform()->SetSizeDelta({90, 40});
        text->SetFontSizeMin(6);
        text->SetFontSizeMax(20);
        text->SetFontSize(20);
    }
    // The player is on gold, where "You" is shown. The long name is on silver, and the short "ana"
    // on bronze would fit at a larger size than its neighbour.
    Strip->SetLeaderboard(Board({"kenji", "Bartholomew Featherstonehaugh", "ana"}, 0));
    EXPECT_EQ(name(0)->fontSize(), 20) << "the player's place";
    const float shared = name(1)->fontSize();
    EXPECT_LT(shared, 20) << "the long name shrank";
    EXPECT_GE(shared, 6);
    EXPECT_EQ(name(2)->fontSize(), shared) << "and a short one takes its size";
    // Auto-sizing has to be off on the places that share a size; left on, the short name could be
    // fitted again on its own and grow away from the shared size.
    EXPECT_FALSE(name(1)->enableAutoSizing());
    EXPECT_FALSE(name(2)->enableAutoSizing());
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
