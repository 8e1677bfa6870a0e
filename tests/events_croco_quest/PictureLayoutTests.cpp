// The race picture's layout without any engine object: the chain's columns,
// facings, states and islands, the content's sky, the players' formation,
// the tablet's strips and the opening scroll.
#include "RaceFixtures.h"
#include "base/Exceptions.h"
#include "events/croco_quest/ui/picture/CrocoQuestPictureLayout.h"
#include "events/croco_quest/ui/picture/CrocoQuestPictureStep.h"
#include "events/croco_quest/ui/picture/CrocoQuestScreenScrollSettings.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

using namespace CrocoQuestPictureLayout;
using State = CrocoQuestScreenCrocodileState;

// A crocodile 100 x 60 in a phone's root: the area is the preferred 304
// wide, so the columns are 102 apart.
constexpr Engine::Vector2 Croco{100, 60};
constexpr float Phone = 375;
// The defaults give three columns. A body 100 wide inside an area of 304 leaves its centre 204 to
// travel, which makes two gaps of 102, so the centres lie at -102, 0 and 102 from the middle. A
// change of Croco's width moves these numbers.
constexpr float Left = -102, Centre = 0, Right = 102;

// Gathers the x of the crocodiles in chain order, so that a whole zigzag compares as one list of
// columns.
std::vector<float> Columns(const Chain& chain) {
    std::vector<float> xs;
    for (const Crocodile& c : chain.Crocodiles) {
        xs.push_back(c.Position.x);
    }
    return xs;
}

TEST(CrocoPictureChain, TenLevelsZigzagFacingTheNextWithIslandsBesideTheTurns) {
    const Chain chain = LayOutChain({}, Phone, Croco, 10, 0);
    EXPECT_FLOAT_EQ(chain.Coefficient, 1);
    EXPECT_EQ(Columns(chain),
              (std::vector<float>{Centre, Left, Left, Centre, Right, Right, Centre, Left, Left}));
    std::vector<bool> mirrored;
    for (const Crocodile& c : chain.Crocodiles) {
        mirrored.push_back(c.Mirrored);
    }
    // A crocodile is mirrored while the chain heads left. Where the next one stands in the same
    // column the heading is kept: 1 and 2 are both on the left, so 1 still faces left, while 2
    // looks back to the centre and is plain. The last one faces the column the zigzag would take
    // next, though no crocodile stands there.
    EXPECT_EQ(mirrored, (std::vector<bool>{true, true, false, false, false, true, true, true, false}));
    // After crocodiles 1, 4 and 7, on the side away from them, at the next one's height.
    ASSERT_EQ(chain.IslandPoints.size(), 3U);
    // A row is the body's 60 and a gap of 6, so 66. The islands then lie at 128 + 132 = 260, 128 +
    // 330 = 458 and 128 + 528 = 656, the heights of crocodiles 2, 5 and 8 counted from 0.
    const float row = Croco.y + 6;
    const Engine::Vector2 islands[] = {{102, 128 + 2 * row}, {-102, 128 + 5 * row}, {102, 128 + 8 * row}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(chain.IslandPoints[i].x, islands[i].x) << i;
        EXPECT_FLOAT_EQ(chain.IslandPoints[i].y, islands[i].y) << i;
    }
    EXPECT_FLOAT_EQ(chain.TotalHeight, 128 + 9 * row);
    EXPECT_FLOAT_EQ(chain.Crocodiles[0].Position.y, 128);
    EXPECT_FLOAT_EQ(chain.Crocodiles[3].Position.y, 128 + 3 * row);
}

TEST(CrocoPictureChain, StatesFollowTheLevelsWon) {
    struct Case {
        const char* Name;
        std::uint32_t Total;
        std::uint32_t Completed;
        std::vector<State> States;
    };
    const Case cases[] = {
        {"none won: all ahead", 4, 0, {State::Inactive, State::Inactive, State::Inactive}},
        {"one won: on the first", 4, 1, {State::Active, State::Inactive, State::Inactive}},
        {"on the last crocodile", 4, 3, {State::Done, State::Done, State::Active}},
        {"finished: all behind", 4, 4, {State::Done, State::Done, State::Done}},
        {"one level: no crocodile", 1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // With n levels won the active crocodile has index n - 1; lower indexes are done and
        // higher ones inactive. For 3 of 4 that is index 2, the last. For 4 of 4 it would be index
        // 3, past the three crocodiles, so none is active.
        const Chain chain = LayOutChain({}, Phone, Croco, c.Total, c.Completed);
        std::vector<State> states;
        for (const Crocodile& croco : chain.Crocodiles) {
            states.push_back(croco.State);
        }
        EXPECT_EQ(states, c.States);
    }
    EXPECT_FLOAT_EQ(LayOutChain({}, Phone, Croco, 1, 0).TotalHeight, 128)
        << "a one-level race is the finish alone";
}

TEST(CrocoPictureChain, ANarrowRootScalesTheChainAndAShortChainKeepsItsLastTurnsBare) {
    const Chain narrow = LayOutChain({}, 200, Croco, 4, 0);
    // The root's 200 less 16 leaves 184, below the preferred 304, and the ratio of about 0.605
    // shrinks the bodies. The gap of 6 between rows is not scaled: a row is 36.3 + 6 = 42.3, and
    // three of them over 128 come to about 254.9.
    EXPECT_FLOAT_EQ(narrow.Coefficient, 184.0f / 304);
    EXPECT_FLOAT_EQ(narrow.AreaWidth, 184);
    EXPECT_FLOAT_EQ(narrow.TotalHeight, 128 + 3 * (60 * narrow.Coefficient + 6));

    CrocoQuestCrocodilesSettings limited;
    limited.DynamicIslandsLimiter = 5;
    EXPECT_TRUE(LayOutChain(limited, Phone, Croco, 3, 0).IslandPoints.empty())
        << "a chain shorter than the limiter has no island at its last turns";
    // Two columns make the chain turn at crocodiles 0, 2 and 4 of its five. Two crocodiles still
    // follow number 2, which satisfies a limiter of 2; none follows number 4.
    limited.XPositions = 2;
    limited.DynamicIslandsLimiter = 2;
    EXPECT_EQ(LayOutChain(limited, Phone, Croco, 6, 0).IslandPoints.size(), 2U)
        << "turns after 0 and 2, not after 4";

    CrocoQuestCrocodilesSettings oneColumn;
    // The free width is shared by the gaps between columns, one fewer than the columns, so a
    // single column would leave zero gaps to divide by.
    oneColumn.XPositions = 1;
    EXPECT_THROW(LayOutChain(oneColumn, Phone, Croco, 4, 0), Base::ArgumentOutOfRangeException);
}

TEST(CrocoPictureChain, TheGroupStandsAtTheOffsetMirroredWithItsCrocodile) {
    const Chain chain = LayOutChain({}, Phone, Croco, 4, 0);
    // The offset's x is seen from the crocodile: on the mirrored one at 0 the -2 becomes +2, on
    // the plain one at -102 it stays and gives -104. Its y is not mirrored, so the group stands at
    // 128 + 43 = 171.
    const Engine::Vector2 onMirrored = PlayersPosition(chain.Crocodiles[0], {-2, 43});
    EXPECT_FLOAT_EQ(onMirrored.x, Centre + 2);
    EXPECT_FLOAT_EQ(onMirrored.y, 128 + 43);
    const Engine::Vector2 onPlain = PlayersPosition(chain.Crocodiles[2], {-2, 43});
    EXPECT_FLOAT_EQ(onPlain.x, Left - 2);
}

TEST(CrocoPictureContent, ASkyTakesHalfTheSpareHeightAtMostItsLimit) {
    struct Case {
        const char* Name;
        float View;
        ContentFit Fit;
    };
    // Chain 600 and finish 340: content 940.
    const Case cases[] = {
        {"taller content: no sky", 900, {940, 0, 0, 0, 0}},
        {"as tall: no sky", 940, {940, 0, 0, 0, 0}},
        {"160 spare: 80 of sky", 1100, {1100, -160, 0, 80, 80}},
        {"500 spare: the sky stops at 200", 1440, {1440, -500, 50, 200, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The spare height is split between the sky and the bottom. At 1100 there are 160 to spare
        // and 80 go to either side. At 1440 half of the 500 would be 250, the sky stops at 200 and
        // the bottom takes the other 300; the active part moves by half of that difference, 50.
        const ContentFit fit = FitContent(600, 340, 200, c.View);
        EXPECT_FLOAT_EQ(fit.ContentRootHeight, c.Fit.ContentRootHeight);
        EXPECT_FLOAT_EQ(fit.ActiveSizeDeltaY, c.Fit.ActiveSizeDeltaY);
        EXPECT_FLOAT_EQ(fit.ActivePositionY, c.Fit.ActivePositionY);
        EXPECT_FLOAT_EQ(fit.Sky, c.Fit.Sky);
        EXPECT_FLOAT_EQ(fit.Bottom, c.Fit.Bottom);
    }
}

TEST(CrocoPictureFormation, MarkersFillTheFrontLineThenTheNextAndBeyondReuseTheLastShifted) {
    // A front line of 2 and a second of 3; a variant's positions say which
    // line and variant gave them (line * 100 + variant * 10 + index).
    const auto line = [](std::int32_t capacity, float id) {
        LinePattern pattern{capacity, {}};
        for (std::int32_t variant = 0; variant < capacity; ++variant) {
            std::vector<Engine::Vector2> positions;
            for (std::int32_t i = 0; i <= variant; ++i) {
                positions.push_back({id * 100 + static_cast<float>(variant * 10 + i), id});
            }
            pattern.Variants.push_back(positions);
        }
        return pattern;
    };
    const std::vector<LinePattern> lines{line(2, 1), line(3, 2)};
    struct Case {
        std::uint32_t Index;
        std::uint32_t Amount;
        std::optional<Engine::Vector2> Position;
    };
    const Case cases[] = {
        {0, 1, Engine::Vector2{100, 1}},                       // alone: the front line's first variant
        {1, 2, Engine::Vector2{111, 1}},                       // the full front line
        {0, 7, Engine::Vector2{110, 1}},                       // more than the line holds: its full variant
        {2, 3, Engine::Vector2{200, 2}},                       // the second line with one marker
        {4, 5, Engine::Vector2{222, 2}},                       // the second line full
        {5, 6, Engine::Vector2{200, 8}},                       // beyond every line: the last again, 6 higher
        {6, 7, Engine::Vector2{211, 8}}, {0, 0, std::nullopt}, // a formation of none
        {9, 10, std::nullopt},                                 // the last line has no fifth place
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Index) + " of " + std::to_string(c.Amount));
        // The two lines hold 2 + 3 = 5 markers. Marker 5 of 6 is alone beyond them, so it takes
        // the last line's first variant with y 2 + 6 = 8. Marker 9 of 10 would be the fifth of
        // that extra line, whose fullest variant has three places, so it gets no position.
        const auto position = FormationPosition(lines, 6, c.Index, c.Amount);
        ASSERT_EQ(position.has_value(), c.Position.has_value());
        if (position) {
            EXPECT_FLOAT_EQ(position->x, c.Position->x);
            EXPECT_FLOAT_EQ(position->y, c.Position->y);
        }
    }
    EXPECT_EQ(FormationPosition({}, 6, 0, 1), std::nullopt) << "no lines";
}

TEST(CrocoPictureTablet, StripsComeInTwosBetweenGapsOfTwo) {
    EXPECT_EQ(TabletStrips(10, 2, 2), (std::vector<std::size_t>{0, 1, 4, 5, 8, 9}));
    EXPECT_EQ(TabletStrips(3, 1, 0), (std::vector<std::size_t>{0, 1, 2}));
    // With neither strips nor gaps the cycle has length zero; the answer is an empty list instead
    // of a division by it or a loop that does not advance.
    EXPECT_TRUE(TabletStrips(5, 0, 0).empty());
}

TEST(CrocoPictureScroll, TheOpeningScrollCentresTheGroupWithinTheEnds) {
    struct Case {
        float GroupY;
        float Content;
        float Target;
    };
    const Case cases[] = {{100, 2000, 0}, {1950, 2000, 1}, {650, 2000, 0.25f}, {300, 500, 0}, {300, 600, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.GroupY) + " in " + std::to_string(c.Content));
        // The target is the group's height less half the view, as a share of what can scroll: (650
        // - 300) / (2000 - 600) = 0.25. It is held between 0 and 1 at the ends. Content of 500 or
        // exactly 600 has nothing to scroll in a view of 600, so the target is 0 with no division
        // by zero.
        EXPECT_FLOAT_EQ(OpeningScrollTarget(c.GroupY, c.Content, 600), c.Target);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

using CrocoQuestPictureStep::Falls;
using CrocoQuestPictureStep::PlanFalls;

TEST(CrocoPictureStep, AStepShowsAtLeastTheMinimalFallsWithLetteredStandIns) {
    const std::vector<std::uint32_t> shown{1, 2, 3, 4};
    struct Case {
        const char* Name;
        bool User;
        std::optional<std::vector<std::uint32_t>> Failed;
        std::uint32_t Real;
        Falls Planned;
    };
    const Case cases[] = {
        {"three eliminated, none shown: three stand-ins", false, std::nullopt, 3, {false, {}, 3}},
        {"ten eliminated, two shown: one stand-in",
         false,
         std::vector<std::uint32_t>{2, 4},
         10,
         {false, {2, 4}, 1}},
        {"one eliminated and shown: only that one", false, std::vector<std::uint32_t>{3}, 1, {false, {3}, 0}},
        {"the user with them", true, std::vector<std::uint32_t>{1}, 1, {true, {1}, 0}},
        {"a key without a marker is skipped", false, std::vector<std::uint32_t>{9, 1, 1}, 3, {false, {1}, 0}},
        {"nobody", false, std::vector<std::uint32_t>{}, 0, {false, {}, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(PlanFalls(c.User, c.Failed, shown, c.Real, 3), c.Planned);
    }
}

TEST(CrocoPictureStep, TheArcPeaksAtHalfTheJumpAndRestsAtItsEnds) {
    EXPECT_FLOAT_EQ(CrocoQuestPictureStep::ArcHeight(60, 0), 0);
    EXPECT_FLOAT_EQ(CrocoQuestPictureStep::ArcHeight(60, 0.5f), 60);
    // The arc is a parabola, 4 * 60 * 0.25 * 0.75 = 45 at a quarter of the way. Past the end the
    // same formula would go below zero, hence the separate check at 1.5.
    EXPECT_FLOAT_EQ(CrocoQuestPictureStep::ArcHeight(60, 0.25f), 45);
    EXPECT_FLOAT_EQ(CrocoQuestPictureStep::ArcHeight(60, 1), 0);
    EXPECT_FLOAT_EQ(CrocoQuestPictureStep::ArcHeight(60, 1.5f), 0) << "past the end it rests";
}

// From the start point a fallen marker lands up to 20 to either side and
// 50 to 69 below the group's destination, whatever the source answers.
TEST(CrocoPictureStep, AFallFromTheStartPointLandsBelowTheDestinationWithinTwentySideways) {
    struct Case {
        const char* Name;
        float Sideways;
        std::int32_t Below;
        CrocoQuestPictureStep::Landing Landing;
    } cases[] = {
        {"the middle", 0, 0, {100, 250}},     {"the far left and deepest", -20, 19, {80, 231}},
        {"the far right", 20, 7, {120, 243}}, {"a source past its range is held to it", 35, 40, {120, 231}},
        {"and below it", -35, -3, {80, 250}},
    };
    for (const Case& c : cases) {
        Testing::ScriptedRaceRandom random;
        random.Share = c.Sideways;
        random.Index = c.Below;
        // The x is 100 plus the share held to -20..20, and the y is 300 - 50 less the index held
        // to 0..19. An index of 40 counts as 19 and gives 231; -3 counts as 0 and gives 250.
        EXPECT_EQ(CrocoQuestPictureStep::StartPointLanding(100, 300, random), c.Landing) << c.Name;
        // The order of the draws is part of the contract: a scripted or seeded source gives the
        // same landing only while the share is asked before the index.
        EXPECT_EQ(random.Draws, (std::vector<std::string>{"share", "index 20"}))
            << c.Name << ": one of each, in order";
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

// The reader takes an asset as raw bytes, so the text is copied without a terminating zero.
std::vector<std::uint8_t> Asset(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(CrocoScreenSettingsAsset, TheValuesThatWouldBreakTheScreenAreRefusedByName) {
    using Failure = CrocoQuestScreenSettingsFailure;
    struct Case {
        const char* Name;
        const char* Json;
        std::optional<Failure> Refused;
        const char* Says;
    };
    const Case cases[] = {
        {"the sample's name only keeps the defaults", R"({"name": "screen_settings"})", std::nullopt, ""},
        {"a whole one", R"({"ScrollSettings": {"XPositions": 4, "Palette": ["#112233", "#445566AA"],
            "LinePatterns": [{"LineMaxCapacity": 2, "Variants": [[[0, 0]], [[-10, 0], [10, 0]]]}],
            "MinimalFailedCountPerMove": 26, "FrameRate": 12}})",
         std::nullopt, ""},
        {"not JSON", "screen", Failure::ParseError, "not a JSON object"},
        {"an empty palette", R"({"ScrollSettings": {"Palette": []}})", Failure::InvalidValue,
         "Palette is empty"},
        {"a colour that is none", R"({"ScrollSettings": {"Palette": ["red"]}})", Failure::InvalidValue,
         "not a colour"},
        {"one column", R"({"ScrollSettings": {"XPositions": 1}})", Failure::InvalidValue, "XPositions is 1"},
        {"a line short of its markers",
         R"({"ScrollSettings": {"LinePatterns": [{"LineMaxCapacity": 3, "Variants": [[[0, 0]], [[1, 0], [2, 0]]]}]}})",
         Failure::InvalidValue, "no position for 3 markers"},
        {"a variant short of its markers",
         R"({"ScrollSettings": {"LinePatterns": [{"LineMaxCapacity": 2, "Variants": [[[0, 0]], [[1, 0]]]}]}})",
         Failure::InvalidValue, "no position for 2 markers"},
        {"too many falls a move", R"({"ScrollSettings": {"MinimalFailedCountPerMove": 27}})",
         Failure::InvalidValue, "above 26"},
        {"no frame rate", R"({"ScrollSettings": {"FrameRate": 0}})", Failure::InvalidValue, "FrameRate"},
        {"a value of the wrong kind", R"({"ScrollSettings": {"XPositions": "three"}})", Failure::InvalidValue,
         "wrong kind"},
        {"settings that are no object", R"({"ScrollSettings": 3})", Failure::InvalidValue, "not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto read = CrocoQuestScreenScrollSettingsAsset::Read(Asset(c.Json));
        // This must be an ASSERT: the lines below read the error, which exists only when the
        // reading was refused.
        ASSERT_EQ(!read, c.Refused.has_value());
        if (c.Refused) {
            EXPECT_EQ(read.Error().reason, *c.Refused);
            EXPECT_NE(read.Error().message.find(c.Says), std::string::npos) << read.Error().message;
        }
    }
    // Index 1 is the whole asset, so the order of the table matters here. Variants.at(1) is the
    // layout for two markers and its second place is {10, 0}.
    const auto whole = CrocoQuestScreenScrollSettingsAsset::Read(Asset(cases[1].Json));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->Crocodiles.XPositions, 4U);
    EXPECT_EQ(whole->Lines.at(0).Variants.at(1).at(1), (Engine::Vector2{10, 0}));
    EXPECT_EQ(whole->FrameRate, 12);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest
