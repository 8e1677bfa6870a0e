// The cup and trophy cells as their templates build them, over the sample
// services: texts, marks, bars and crowns, and what a tap on a cup does.
#include "ListsFixture.h"
#include "awards/ui/rows/AwardRowViews.h"
#include "awards/ui/rows/ChallengeCellView.h"
#include "awards/ui/rows/EventCellView.h"
#include "engine/SceneTree.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "l10n/themes/ThemeManager.h"

namespace Corvane::Awards::UI::Testing {
namespace {

using Engine::GameObject;

// Asks for the state in the hierarchy, so a part under a hidden parent counts as hidden. Null
// counts as hidden too, which lets a missing path be checked without a separate test.
bool Active(const Engine::Component* component) {
    return component && component->gameObject()->activeInHierarchy();
}

// The descendant at a path of child names ("Texts/Title"), or null.
const Engine::Transform* At(const Engine::Component& from, const std::string& path) {
    // Goes down one name at a time and stops at the first child not found. For "Texts/Title" the
    // first slash is at 5, so it takes "Texts" and goes on from 6. No slash follows, so the end is
    // capped at the length 11, "Title" is taken, and start becomes 12, which ends the loop.
    const Engine::Transform* at = from.transform();
    std::size_t start = 0;
    while (at && start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        at = at->Find(path.substr(start, end - start));
        start = end + 1;
    }
    return at;
}

const Engine::TextComponent* TextAt(const Engine::Component& cell, const std::string& path) {
    const Engine::Transform* found = At(cell, path);
    return found ? found->GetComponent<Engine::TextComponent>() : nullptr;
}

// Built anew inside each test or case. Row can be set by its initializer because the base, which
// holds the templates, is complete by then.
struct CupCells : ListsFixture {
    ChallengeRowView* Row = RowOf(Templates.CupRow);

    std::vector<ChallengeCellView*> Show(std::vector<IAwardPictures::Award> cups) {
        for (const auto& cup : cups) {
            // The parameters must be in place before the row is filled and ticked; month 4 is what
            // the cells show as "April".
            Services.Params[cup->AwardId()] = {{"dc_month", "4"}, {"dc_year", "2026"}};
        }
        Row->SetData({cups, 3}, 360, 16, 16, 8);
        // Lets the pictures arrive, so the cells come back with their pictures set unless the test
        // made them fail or get lost.
        Tick();
        std::vector<ChallengeCellView*> cells;
        for (AwardsCellAbstract* cell : Row->Cells()) {
            cells.push_back(static_cast<ChallengeCellView*>(cell));
        }
        return cells;
    }
};

TEST(CupCell, ThreeCellsOfA360RowAre104WideAt16And128And240) {
    CupCells f;
    const auto cells =
        f.Show({ListsFixture::Cup(1, 1, 30), ListsFixture::Cup(2, 2, 30), ListsFixture::Cup(3, 3, 30)});
    ASSERT_EQ(cells.size(), 3u);
    const float expected[] = {16, 128, 240};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(cells[i]->rectTransform()->rect().width, 104);
        EXPECT_FLOAT_EQ(cells[i]->rectTransform()->anchoredPosition().x, expected[i]);
    }
}

TEST(CupCell, ProgressCompletedAndZeroRequiredCupsShowTheirTextsMarksAndBars) {
    // LineWidth is the share of 76 units: 12 of 30 gives 30.4, and 0 of 31 gives the minimum of 6.
    // With nothing required, 5 of 0 is not complete but counts as zero progress, so ProgressOnZero
    // decides between a line of 6 and none. A completed cup shows its mark and hides the whole
    // bar.
    struct Case {
        const char* Name;
        int Current, Required;
        bool ProgressOnZero;
        const char* Text;
        bool Mark, Bar;
        float LineWidth; // of the bar's 76-unit track; negative: the line is hidden
    };
    const Case cases[] = {
        {"5 of 0, progress on zero", 5, 0, true, "5 of 0", false, true, 6},
        {"5 of 0, no progress on zero", 5, 0, false, "5 of 0", false, true, -1},
        {"31 of 31", 31, 31, true, "Completed!", true, false, -1},
        {"12 of 30", 12, 30, true, "12 of 30", false, true, 76 * 12.0f / 30},
        {"0 of 31", 0, 31, true, "0 of 31", false, true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CupCells f;
        // Set before the cup is shown, since the cell draws its bar while it is being filled.
        f.Services.ProgressOnZero = c.ProgressOnZero;
        ChallengeCellView* cell = f.Show({ListsFixture::Cup(7, c.Current, c.Required)}).at(0);
        ASSERT_TRUE(cell->IsSpriteSet());
        EXPECT_EQ(TextAt(*cell, "Texts/ProgressText")->text(), c.Text);
        EXPECT_EQ(TextAt(*cell, "Texts/Title")->text(), "April");
        EXPECT_TRUE(Active(TextAt(*cell, "Texts/ProgressText")));
        EXPECT_EQ(Active(At(*cell, "Icon/Completed")), c.Mark);
        EXPECT_EQ(Active(At(*cell, "Texts/Progress")), c.Bar);
        // The cast keeps a null pointer null, so the assertion below still catches a missing line.
        const auto* line = static_cast<const Engine::RectTransform*>(At(*cell, "Texts/Progress/Line"));
        ASSERT_NE(line, nullptr);
        if (c.LineWidth < 0) {
            // The line may be hidden by switching off its image or its object; either one passes.
            EXPECT_FALSE(line->GetComponent<Engine::Image>()->enabled() && Active(line)) << "no line";
        } else {
            EXPECT_NEAR(line->rect().width, c.LineWidth, 0.01f);
        }
    }
}

TEST(CupCell, ATapDoesNothingUntilThePictureShowsAndThenOnlyWhenTheCalendarOpens) {
    CupCells f;
    auto cup = ListsFixture::Cup(9, 3, 30);
    // Show() is not used here because it ticks until the picture is there. A single step leaves
    // the cell laid out with its picture still to come.
    f.Services.Params[9] = {{"dc_month", "4"}, {"dc_year", "2026"}};
    f.Row->SetData({{cup}, 3}, 360, 16, 16, 8);
    f.Harness.Step();
    const std::string cell = "Canvas/Area/awards_cup_row(Clone)/Cells/awards_cup_cell(Clone)";
    f.Services.OpenCalendarAnswer = true;
    // The press itself must succeed, which shows that it reached the cell. With the calendar ready
    // to open, the missing picture is the one thing left to hold the click back.
    ASSERT_TRUE(f.Harness.Press(cell));
    EXPECT_EQ(f.Services.Clicks, 0) << "no picture yet";
    EXPECT_TRUE(f.Services.Actions.empty());

    f.Tick();
    ASSERT_TRUE(f.Harness.Press(cell));
    EXPECT_EQ(f.Services.Clicks, 1);
    EXPECT_EQ(f.Services.Actions,
              std::vector<Analytics::AwardsActions>{Analytics::AwardsActions::dc_calendar});

    f.Services.OpenCalendarAnswer = false;
    // A refused calendar adds neither a click nor an action, so both counts stay at 1.
    ASSERT_TRUE(f.Harness.Press(cell));
    EXPECT_EQ(f.Services.Clicks, 1) << "the calendar did not open";
    EXPECT_EQ(f.Services.Actions.size(), 1u);

    // A reused cell answers one tap once.
    f.Row->SetData({{ListsFixture::Cup(10, 1, 30)}, 3}, 360, 16, 16, 8);
    f.Services.Params[10] = {{"dc_month", "5"}, {"dc_year", "2026"}};
    f.Tick();
    f.Services.OpenCalendarAnswer = true;
    ASSERT_TRUE(f.Harness.Press(cell));
    // A tap handler left over from the first fill would answer as well and make this 3.
    EXPECT_EQ(f.Services.Clicks, 2);
}

TEST(CupCell, AFailedPictureLeavesTheNoConnectionIconAndAFailedCupCannotBeTapped) {
    CupCells f;
    f.Services.FailingPictures.insert(11);
    // The calendar would open, so the zero clicks below come from the failed picture alone.
    f.Services.OpenCalendarAnswer = true;
    ChallengeCellView* cell = f.Show({ListsFixture::Cup(11, 3, 30)}).at(0);
    EXPECT_FALSE(cell->IsSpriteSet());
    EXPECT_TRUE(Active(At(*cell, "IconSkeleton/NoWifi")));
    ASSERT_TRUE(f.Harness.Press("Canvas/Area/awards_cup_row(Clone)/Cells/awards_cup_cell(Clone)"));
    EXPECT_EQ(f.Services.Clicks, 0);
}

TEST(CupCell, APictureThatNeverComesKeepsTheShineRunningAndHoldsNoPicture) {
    CupCells f;
    f.Services.LostPictures.insert(12);
    ChallengeCellView* cell = f.Show({ListsFixture::Cup(12, 3, 30)}).at(0);
    // Waits on well past the usual arrival, to show that the cell neither gives up nor turns to
    // the no-connection state by itself.
    f.Tick(200);
    EXPECT_FALSE(cell->IsSpriteSet());
    auto* skeletons = cell->GetComponent<SkeletonsCellController>();
    EXPECT_EQ(skeletons->State(), StubCellState::Loading);
    EXPECT_TRUE(skeletons->IsAnimating());
    EXPECT_EQ(f.Services.Lent(), 0);
}

struct TrophyCells : ListsFixture {
    EventRowView* Row = RowOf(Templates.TrophyRow);

    // Fills the same row each time, and the row keeps its cells, so later calls return the cell of
    // the first one with a new trophy.
    EventCellView* Show(IAwardPictures::Award trophy) {
        Row->SetData({{std::move(trophy)}, 3}, 360, 16, 16, 8);
        Tick();
        return static_cast<EventCellView*>(Row->Cells().at(0));
    }
};

TEST(TrophyCell, ARankedTrophyWearsItsMedalsCrownWithTheRankInItsSizeAndOtherCrownsShowNone) {
    TrophyCells f;
    EventCellView* cell = f.Show(ListsFixture::Trophy(1, 200, 150));
    ASSERT_TRUE(cell->IsSpriteSet());
    EventCellCrownView* crown = cell->Crown();
    ASSERT_NE(crown, nullptr);
    EXPECT_TRUE(Active(crown));
    // Taken once and read again after the next trophy. That works only while the crown is kept and
    // refilled, which the assertion on Crown() checks before the pointer is used again.
    const Engine::Transform* rank = At(*crown, "Rank");
    EXPECT_EQ(rank->GetComponent<Engine::TextComponent>()->text(), "150");
    EXPECT_EQ(rank->GetComponent<Localization::LocalizedTextFont>()->FontStyle,
              Localization::ProjectFontStyle::Caption2Bold);
    EXPECT_EQ(crown->GetComponent<Engine::Image>()->sharedSprite(),
              f.Services.NamedSprite("awards/crown_silver", {}));
    EXPECT_EQ(TextAt(*cell, "Title")->text(), "Tournament trophy");

    // The same cell for rank 7 of a white crown: the smaller style.
    cell = f.Show(ListsFixture::Trophy(2, 400, 7));
    ASSERT_EQ(cell->Crown(), crown) << "the crown is made once";
    EXPECT_EQ(rank->GetComponent<Engine::TextComponent>()->text(), "7");
    EXPECT_EQ(rank->GetComponent<Localization::LocalizedTextFont>()->FontStyle,
              Localization::ProjectFontStyle::FootnoteMedium);

    // No medal 250, nor a crown without its rank: the earlier crown goes.
    for (const auto& trophy : {ListsFixture::Trophy(3, 250, 4), ListsFixture::Trophy(4)}) {
        cell = f.Show(trophy);
        ASSERT_TRUE(cell->IsSpriteSet());
        // Checks the crown object seen before: it has to be switched off, or a reused cell would
        // wear the rank of its last trophy.
        EXPECT_FALSE(Active(crown));
    }
    // No pool is involved here, so the row is released by hand. The count then covers the pictures
    // of all four trophies shown.
    f.Row->OnRelease();
    EXPECT_EQ(f.Services.Lent(), 0) << "every picture went back";
}

TEST(TrophyCell, MedalTypesConvertOnlyForTheirFiveValues) {
    for (std::uint32_t value : {0u, 100u, 200u, 300u, 400u}) {
        EXPECT_EQ(TryConvertToMedalSubType(value), static_cast<MedalSubType>(value));
    }
    // The values lie beside, between and beyond the valid ones. The last, 65636, has 100 in its
    // low 16 bits, so a conversion that cut the number down before checking it would wrongly
    // accept it.
    for (std::uint32_t value : {1u, 99u, 250u, 500u, 65536u + 100u}) {
        EXPECT_EQ(TryConvertToMedalSubType(value), std::nullopt) << value;
    }
}

TEST(AwardsPalette, ItReadsEveryKeyAtTheFirstConfigureAndAgainAfterEachThemeChange) {
    ListsFixture f;
    AwardsPalette palette;
    EXPECT_FALSE(palette.IsConfigured());
    palette.Configure();
    // Looks the color up by the key's name in whichever theme is current at the call, so the same
    // lambda serves before and after the change.
    const auto theme = [](PaletteKey key) {
        return Localization::ThemeManager::GetColorStatic(Base::NameOf(key));
    };
    for (const auto& entry : EnumNames(PaletteKey{})) {
        // Asserted before the next line reads the value, since a key missing from the theme would
        // give nothing to read.
        ASSERT_TRUE(theme(entry.Value)) << entry.Name << " is in the Light theme";
        EXPECT_EQ(palette.Get(entry.Value), *theme(entry.Value)) << entry.Name;
    }
    // Kept as a copy, so it still holds the first theme's color after the change.
    const Engine::Color light = palette.Get(PaletteKey::awards_dc_background_row_top);
    // Configure() is not called again: the palette has to take up the new theme by itself.
    Localization::ThemeManager::SetThemeStatic(1);
    EXPECT_NE(palette.Get(PaletteKey::awards_dc_background_row_top), light);
    EXPECT_EQ(palette.Get(PaletteKey::awards_dc_background_row_top),
              *theme(PaletteKey::awards_dc_background_row_top));
}

} // namespace
} // namespace Corvane::Awards::UI::Testing
