// The carousel's arithmetic: where a move lands, what a cell's ring shows,
// a postcard grid's cells and the play button's label; and the particles'
// render texture.
#include "events/postcard/ui/anim/PostcardParticleTexture.h"
#include "events/postcard/ui/screen/PostcardScreenSettings.h"
#include "events/postcard/ui/viewer/PostcardViewerRules.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace Corvane::Tallyrun::Events::Postcard {
namespace {

using namespace PostcardViewerRules;

TEST(PostcardViewerRulesTable, MovesLandOnASlideRingsKeepAGapAndLabelsFollowThePlayablePostcard) {
    // Index is what SlideIndex must answer; -1 means there is no slide to show, so a caller has to
    // check for it before using the result as an index.
    struct Move {
        const char* Name;
        int Target, Length;
        bool Clamped;
        int Index;
    };
    // With three slides the valid indices are 0 to 2. Target 3 wraps to 0 when unclamped, while a
    // clamped 5 stops at 2. Length 0 has nothing to wrap or clamp to and gives -1.
    for (const Move& m :
         {Move{"a move within", 1, 3, false, 1}, Move{"to count wraps to the first", 3, 3, false, 0},
          Move{"to -1 lands on the last", -1, 3, false, 2}, Move{"clamped past the end", 5, 3, true, 2},
          Move{"clamped before the first", -1, 3, true, 0}, Move{"no slides", 0, 0, false, -1}}) {
        EXPECT_EQ(SlideIndex(m.Target, m.Length, m.Clamped), m.Index) << m.Name;
    }
    struct Ring {
        float Progress, Fill;
    };
    // Progress near the end is held back so the ring keeps a visible gap: 0.98 draws as 0.975. The
    // hold must not catch 0.9999, which passes unchanged like 1, nor touch 0.5.
    for (const Ring& r :
         {Ring{0.9999F, 0.9999F}, Ring{0.98F, 0.975F}, Ring{1.0F, 1.0F}, Ring{0.5F, 0.5F}, Ring{0, 0}}) {
        EXPECT_FLOAT_EQ(RingFill(r.Progress), r.Fill) << r.Progress;
    }
    struct Label {
        int Shown, Play;
        PlayLabel Expected;
    };
    // The label says which way to travel from the shown postcard to the playable one: from 0 to 1
    // is GoNext, from 2 to 1 is GoBack.
    for (const Label& l :
         {Label{1, 1, PlayLabel::Current}, Label{0, 1, PlayLabel::GoNext}, Label{2, 1, PlayLabel::GoBack}}) {
        EXPECT_EQ(PlayLabelFor(l.Shown, l.Play), l.Expected) << l.Shown << " against " << l.Play;
    }
}

TEST(PostcardViewerRulesTable, AGridTakesTheSquareRootOfItsCellsAsColumns) {
    // Sixteen cells make four columns with three gaps of 4 between them. The last two arguments
    // come off once per axis, not per cell: the width is (300 - 12 - 10) / 4 = 69.5 and the height
    // (300 - 12 - 20) / 4 = 67.
    const GridCell sixteen = GridCellSize(16, 300, 4, 10, 20);
    EXPECT_FLOAT_EQ(sixteen.Width, (300 - 3 * 4 - 10) / 4.0F) << "4 x 4";
    EXPECT_FLOAT_EQ(sixteen.Height, (300 - 3 * 4 - 20) / 4.0F);
    // The root is not rounded to whole columns. Ten cells give about 3.162 columns and 2.162 gaps,
    // so a cell is about 92.1 wide; rounding either way would change every such grid.
    const float k = std::sqrt(10.0F);
    EXPECT_FLOAT_EQ(GridCellSize(10, 300, 4, 0, 0).Width, (300 - (k - 1) * 4) / k) << "10 cells: √10 columns";
    EXPECT_FLOAT_EQ(GridCellSize(0, 300, 4, 0, 0).Width, 0) << "no cells";
}

TEST(PostcardViewerRulesTable, TheParticlesTextureFollowsTheAreaAndItsFactorOrRefuses) {
    using Texture = PostcardParticleTexture;
    struct Case {
        const char* Name;
        float Width, Height, Factor;
        std::optional<Texture> Expected;
    };
    // The factor divides the area: 400 x 300 by 0.5 is 800 x 600, and 401 / 2 = 200.5 is cut to
    // 200. A side of 3 pixels is refused and one of 4 accepted. Zero and negative factors must be
    // refused too, not divided by.
    const Case cases[] = {
        {"twice the layout's resolution", 400, 300, 0.5F, Texture{800, 600}},
        {"truncated pixels", 401, 301, 2, Texture{200, 150}},
        {"factor 200 leaves 2 x 1 pixels", 400, 300, 200, std::nullopt},
        {"a factor of 0 renders nothing", 400, 300, 0, std::nullopt},
        {"a negative factor", 400, 300, -1, std::nullopt},
        {"3 pixels high is too few", 400, 3, 1, std::nullopt},
        {"4 pixels each way will do", 4, 4, 1, Texture{4, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Texture::For(c.Width, c.Height, c.Factor), c.Expected) << c.Name;
    }
}

TEST(PostcardViewerRulesTable, APostcardsStateIsFixedByItsSolvedCellsAndTheCurrentStage) {
    using enum StageState;
    struct Case {
        const char* Name;
        // Each count is the solved cells followed by the postcard's total, so {9, 9} is finished.
        std::vector<StageCount> Stages;
        std::uint32_t Current;
        std::vector<StageState> Expected;
    };
    // Current alone does not decide what plays: with postcard 0 at {9, 9} and Current still 0,
    // postcard 1 is Playing. Current may also be one past the end, as in the complete event, where
    // nothing is left to play.
    const Case cases[] = {
        {"the current postcard plays, later ones wait",
         {{3, 9}, {0, 9}, {0, 9}},
         0,
         {Playing, Locked, Locked}},
        {"a finished current postcard: the next plays",
         {{9, 9}, {0, 9}, {0, 9}},
         0,
         {Complete, Playing, Locked}},
        {"earlier postcards are complete", {{9, 9}, {9, 9}, {2, 9}}, 2, {Complete, Complete, Playing}},
        {"an unfinished earlier postcard is locked", {{4, 9}, {0, 9}}, 1, {Locked, Playing}},
        {"a complete event", {{9, 9}, {9, 9}}, 2, {Complete, Complete}},
        {"no postcards", {}, 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StageStates(c.Stages, c.Current), c.Expected) << c.Name;
    }
}

TEST(PostcardViewerRulesTable, ACellsColoursAreItsDifficultysTheLastEntrysOrTheDefaults) {
    const CellColours red{Engine::Color(1, 0, 0, 1), Engine::Color(1, 0, 0, 1), Engine::Color(1, 0, 0, 1)};
    const CellColours blue{Engine::Color(0, 0, 1, 1), Engine::Color(0, 0, 1, 1), Engine::Color(0, 0, 1, 1)};
    // Difficulty 2 is listed twice with different colours, so one list checks both rules: looking
    // up 2 must stop at the first entry (red), and the unlisted 9 must take the last (blue).
    const std::vector<DifficultySetting> settings = {{2, red}, {4, blue}, {2, blue}};
    struct Case {
        const char* Name;
        std::vector<DifficultySetting> Settings;
        std::uint32_t Difficulty;
        CellColours Expected;
    };
    const CellColours defaults{Engine::Color::white(), Engine::Color::white(),
                               Engine::Color(0.5f, 0.5f, 0.5f, 1)};
    const Case cases[] = {
        {"its own entry", settings, 4, blue},
        {"the first of two entries", settings, 2, red},
        {"unlisted: the last entry", settings, 9, blue},
        {"no entries: white, white and grey", {}, 2, defaults},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColoursFor(c.Settings, c.Difficulty), c.Expected) << c.Name;
    }
}

TEST(PostcardViewerRulesTable, TheScreenSettingsGiveTheCellsColoursAndRefuseWhatIsNotAnObject) {
    // The third entry is a bare 7, which must cost only itself and not the two entries before it.
    const auto looks = ReadScreenSettings(R"({"SelectedItemDifficult": 9, "Difficulties": [
        {"Difficulty": 1, "BackgroundColor": "#FF0000", "MainColor": "#00FF00", "ProgressBackgroundColor": "#0000FF"},
        {"Difficulty": 2, "MainColor": "not a colour"}, 7]})");
    ASSERT_TRUE(looks);
    EXPECT_EQ(looks->SelectedItemDifficult, 9u);
    ASSERT_EQ(looks->Difficulties.size(), 2u) << "an entry that is not an object is skipped";
    EXPECT_EQ(looks->Difficulties[0].Difficulty, 1u);
    EXPECT_EQ(looks->Difficulties[0].Colours,
              (CellColours{Engine::Color(1, 0, 0, 1), Engine::Color(0, 1, 0, 1), Engine::Color(0, 0, 1, 1)}));
    EXPECT_EQ(looks->Difficulties[1].Colours, CellColours{})
        << "colours missing or unreadable keep the defaults";
    // An empty object is a valid document with nothing in it, unlike the inputs below, which give
    // no settings at all.
    EXPECT_TRUE(ReadScreenSettings("{}")->Difficulties.empty());
    for (const char* bad : {"", "[1]", "{", "\"x\""}) {
        EXPECT_FALSE(ReadScreenSettings(bad)) << bad;
    }
}

TEST(PostcardScreenSettings, DecorationsAreReadByIdAndTheFirstOfAnIdWins) {
    const auto looks = ReadScreenSettings(R"({"Backgrounds": [
        {"BackgroundId": 1, "TemplateTransform": "stars"}, {"BackgroundId": 2, "TemplateTransform": ""},
        {"BackgroundId": 1, "TemplateTransform": "hearts"}, {"BackgroundId": 3}, 4,
        {"BackgroundId": 5, "TemplateTransform": "dots"}]})");
    ASSERT_TRUE(looks);
    // Ids 2, 3 and the bare 4 drop out, but both entries for id 1 stay. Duplicates are settled by
    // the lookup below, not by the reader.
    ASSERT_EQ(looks->Backgrounds.size(), 3u) << "entries without a template name are left out";
    struct Case {
        std::uint32_t Id;
        const char* Template; // "-": no decoration
    };
    for (const Case& c : {Case{1, "stars"}, Case{5, "dots"}, Case{2, "-"}, Case{3, "-"}, Case{0, "-"}}) {
        const std::string* found = PostcardViewerRules::DecorationFor(looks->Backgrounds, c.Id);
        // A null result stands for no decoration; it is turned into "-" here so that found and
        // absent ids compare the same way.
        EXPECT_EQ(found ? *found : std::string("-"), c.Template) << "id " << c.Id;
    }
    EXPECT_EQ(PostcardViewerRules::DecorationFor({}, 1), nullptr) << "no list";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard
