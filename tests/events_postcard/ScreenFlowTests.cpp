// The event screen on the fixture's windows manager, opened with a made-up
// argument: which postcard plays, where the play button and a drag lead,
// and the presentation of a finished postcard or of rewards on a
// frame-stepped clock.
#include "PostcardUiFixture.h"
#include "core/api/ILocalizationController.h"
#include "engine/Graphic.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/Image.h"
#include "engine/image/RawImage.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/TextComponent.h"
#include "events/framework/ui/themes/CommonEventThemesController.h"
#include "events/framework/ui/themes/CommonEventThemesProviderScriptable.h"
#include "events/framework/ui/themes/SubControllerThemes.h"
#include "events/postcard/ui/anim/PostcardParticleMakerNew.h"
#include "events/postcard/ui/screen/ILevelPreviewController.h"
#include "events/postcard/ui/screen/PostcardEventScreenFader.h"
#include "events/postcard/ui/screen/PostcardScreenBackgroundGradient.h"
#include "ui/elements/UIGradient.h"
#include "ui/elements/effects/ParticleSystemScaleSetter.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard::Tests {
namespace {

using Presentation = PostcardEventScreenData::Presentation;
using PostcardViewerRules::PlayLabel;

// Postcards of nine cells with that many solved each, the rest unlocked.
std::vector<std::vector<PostcardEventScreenData::Cell>> Postcards(const std::vector<int>& solved) {
    std::vector<std::vector<PostcardEventScreenData::Cell>> stages;
    for (std::uint32_t stage = 0; stage < solved.size(); ++stage) {
        auto& cells = stages.emplace_back();
        for (std::uint32_t cell = 0; cell < 9; ++cell) {
            // The solved cells are the leading ones, so {4, 0} makes cells 0 to 3 of the first
            // postcard Complete and leaves cell 4 as its first open one; 9 leaves none open.
            const bool done = static_cast<int>(cell) < solved[stage];
            // The first number runs on across postcards: cell 0 of the second one is 1 * 9 + 0 =
            // 9. It is the number OnPlay later puts into started, while the text, such as "p0_4",
            // is what the preview test reads back.
            cells.push_back({stage * 9 + cell, stage, cell,
                             done ? PostcardLevelState::Complete : PostcardLevelState::Unlocked, 0, 0,
                             "p" + std::to_string(stage) + "_" + std::to_string(cell)});
        }
    }
    return stages;
}

// Opens the screen with an argument whose callbacks just count or record, so a test can read what
// the screen asked for and decide itself when a tutorial or the rewards close. The flags are set
// before Show, the counters and kept callbacks are read after it.
class PostcardScreenFlow : public PostcardUi {
protected:
    // Builds the argument, lets the test change it, opens the window and runs one frame of 1 ms.
    // That is enough for the screen to be on top, and short enough that pauses and fades counted
    // from the show have hardly begun when the pointer is returned.
    PostcardEventScreenVc* Show(const std::vector<int>& solved, std::uint32_t current, bool complete = false,
                                Presentation present = Presentation::None) {
        PostcardEventScreenData data;
        data.EventId = 8001;
        data.Title = "Postcards";
        data.Stages = Postcards(solved);
        data.CurrentStage = current;
        data.IsComplete = complete;
        data.Present = present;
        data.CanPlay = canPlay;
        data.TutorialDue = tutorialDue;
        // The screen learns from the returned flag whether a tutorial opened. Its closing callback
        // is kept, not called, so the tutorial counts as open until the test runs tutorialClosed.
        data.ShowTutorial = [this](std::function<void()> onClosed) {
            tutorialClosed = std::move(onClosed);
            ++tutorials;
            return tutorialOpens;
        };
        data.LabelGoNext = "next";
        data.LabelCurrent = "play";
        data.LabelGoBack = "back";
        data.OnClick = [this] { ++clicks; };
        data.OnPlay = [this](const PostcardEventScreenData::Cell& cell) {
            started.push_back(cell.GlobalIndex);
        };
        data.OnWin = [this] { ++wins; };
        // With nothingShowable the callback runs inside the screen's own call, before ShowRewards
        // has returned; otherwise the rewards stay open until the test calls closeRewards.
        data.ShowRewards = [this](std::function<void(bool)> after) {
            ++rewards;
            closeRewards = std::move(after);
            if (nothingShowable) {
                closeRewards(true);
            }
        };
        // Runs after all the defaults, so a test can overwrite any of them. The function stays set
        // for later shows in the same test until it is replaced.
        if (adjust) {
            adjust(data);
        }
        manager->Open<PostcardEventScreenVc>(data, false);
        engine.StepFrames(1, 1.0e-3F);
        return Top<PostcardEventScreenVc>();
    }
    std::string Label(PostcardEventScreenVc* screen) const { return screen->_playLabel->text(); }
    // Steps in frames of 10 ms, so 0.35 s is about 35 of them. The cast drops a part of a frame,
    // and a quotient just under a whole number gives one frame fewer: don't time a check to the
    // exact frame.
    void Seconds(float seconds) { engine.StepFrames(static_cast<int>(seconds / 0.01F), 0.01F); }

    // Changes to the open argument before each show.
    std::function<void(PostcardEventScreenData&)> adjust;
    // Copied into the argument by Show, so a change counts from the next show on; tutorialDue
    // works the same way.
    bool canPlay = true;
    // Read when the rewards are asked for, not when the screen opens. In the same way
    // tutorialOpens is read at each request for a tutorial.
    bool nothingShowable = false;
    bool tutorialDue = false;
    bool tutorialOpens = true;
    // This and the next three counters are running totals: Show does not reset them, so a test
    // that shows the screen twice has to expect the sum or clear them itself.
    int tutorials = 0;
    int clicks = 0;
    int wins = 0;
    int rewards = 0;
    std::vector<std::uint32_t> started;
    // Empty until the screen has asked for rewards, which is why the tests assert the count of
    // rewards before they call it. It is held by the fixture and can outlive the screen that
    // passed it.
    std::function<void(bool)> closeRewards;
    std::function<void()> tutorialClosed;
};

// A cell's decoration lies under its face; an id without an entry, a
// template the registry lacks and a complete cell get none.
TEST_F(PostcardScreenFlow, ACellsDecorationIsItsBackgroundIdsTemplateUnderItsFace) {
    // The factory names its object Stars. That name, not the template's, is what the checks look
    // for under a cell.
    Engine::TemplateRegistry::Register("postcard_test_stars", [](Engine::Transform* parent) {
        return Engine::GameObject::Create("Stars", parent);
    });
    adjust = [](PostcardEventScreenData& data) {
        // Id 1 has an entry and a registered template, id 2 has an entry whose template is
        // unknown, and id 9 has no entry at all. Cells 0 and 1 share id 1, so their different
        // results come from cell 0 being complete.
        data.Backgrounds = {{1, "postcard_test_stars"}, {2, "postcard_test_unregistered"}};
        data.Stages[0][0].BackgroundId = 1; // complete
        data.Stages[0][1].BackgroundId = 1;
        data.Stages[0][2].BackgroundId = 2;
        data.Stages[0][3].BackgroundId = 9;
    };
    auto* screen = Show({1, 0}, 0);
    ASSERT_NE(screen, nullptr);
    Engine::Transform* cells = screen->_strip->Find("Postcard0")->Find("Cells");
    const auto decorated = [cells](int cell) {
        Engine::Transform* slot = cells->Find("Cell" + std::to_string(cell));
        return slot->Find("Stars") != nullptr;
    };
    EXPECT_FALSE(decorated(0)) << "a complete cell";
    EXPECT_TRUE(decorated(1));
    // Children are drawn in their order, so a decoration added after the face would cover it;
    // index 0 puts it behind.
    EXPECT_EQ(cells->Find("Cell1")->GetChild(0)->name(), "Stars") << "drawn first, under the face";
    EXPECT_FALSE(decorated(2)) << "a template the registry lacks";
    EXPECT_FALSE(decorated(3)) << "an id without an entry";
    // The two failures happen at different steps, one at the template and one at the entry. Equal
    // child counts show that the failed template left no empty object behind.
    EXPECT_EQ(cells->Find("Cell2")->childCount(), cells->Find("Cell3")->childCount());
}

TEST_F(PostcardScreenFlow, ACellTakesItsDifficultysColoursTheLastForOneUnlistedAndTheSelectedOneItsOwn) {
    using PostcardViewerRules::CellColours;
    const CellColours easy{Engine::Color(1, 0.9f, 0.8f, 1), Engine::Color(1, 0.7f, 0.2f, 1),
                           Engine::Color(0.9f, 0.8f, 0.6f, 1)};
    const CellColours hard{Engine::Color(1, 0.8f, 0.9f, 1), Engine::Color(0.9f, 0.3f, 0.5f, 1),
                           Engine::Color(0.9f, 0.7f, 0.8f, 1)};
    const CellColours chosen{Engine::Color(1, 1, 1, 1), Engine::Color(0.2f, 0.3f, 0.9f, 1),
                             Engine::Color(0.5f, 0.5f, 0.5f, 1)};
    adjust = [&](PostcardEventScreenData& data) {
        // The order of the list matters: hard stands last and is therefore the fallback for the
        // unlisted 7, although 5 is the larger key. With chosen in the middle, a fallback that
        // took the highest key would be noticed.
        data.Difficulties = {{0, easy}, {5, chosen}, {1, hard}};
        // Names an entry of Difficulties instead of giving colours itself: 5 leads to chosen.
        data.SelectedItemDifficult = 5;
        data.Stages[0][1].Difficulty = 1;
        data.Stages[0][2].Difficulty = 7;
        data.Stages[0][3].Progress = 0.5f;
    };
    auto* screen = Show({0, 0}, 0);
    ASSERT_NE(screen, nullptr);
    Engine::Transform* cells = screen->_strip->Find("Postcard0")->Find("Cells");
    // The face is the graphic of the cell's Level child, while slot below reads the graphic of the
    // cell object itself. They take different colours of the same set, Main and Background.
    const auto face = [&](int cell) {
        return cells->Find("Cell" + std::to_string(cell))
            ->Find("Level")
            ->gameObject()
            ->GetComponent<Engine::Graphic>()
            ->color();
    };
    const auto slot = [&](int cell) {
        return cells->Find("Cell" + std::to_string(cell))
            ->gameObject()
            ->GetComponent<Engine::Graphic>()
            ->color();
    };
    ASSERT_EQ(screen->SelectedCell(), std::optional<std::size_t>(0));
    EXPECT_EQ(face(0), chosen.Main) << "the selected cell takes the selection's difficulty";
    // Selection recolours the face and leaves the slot alone, so cell 0 shows chosen.Main on
    // easy.Background.
    EXPECT_EQ(slot(0), easy.Background);
    EXPECT_EQ(face(1), hard.Main);
    EXPECT_EQ(slot(1), hard.Background);
    EXPECT_EQ(face(2), hard.Main) << "an unlisted difficulty takes the last entry";
    // The ring takes Main for its filled part and ProgressBackground for the track behind it, both
    // from the cell's own difficulty as it is not selected.
    Engine::Transform* ring = cells->Find("Cell3");
    EXPECT_EQ(ring->Find("Ring")->gameObject()->GetComponent<Engine::Graphic>()->color(), easy.Main);
    EXPECT_EQ(ring->Find("RingBack")->gameObject()->GetComponent<Engine::Graphic>()->color(),
              easy.ProgressBackground);

    // Moving the selection has two halves, restoring the old face and colouring the new one, and
    // both are checked. Cell 1 goes from hard.Main to chosen.Main.
    Press(cells->Find("Cell1")->Find("Level")->gameObject()->GetComponent<Engine::Button>());
    EXPECT_EQ(face(0), easy.Main) << "let go, its own difficulty again";
    EXPECT_EQ(face(1), chosen.Main);
}

// A begun level's ring is a radial fill round its face, which shrinks
// inside it: an almost finished level keeps a gap. The selected face
// pulses down to 0.8 of its scale and back, 0.6 s each way, until let go.
TEST_F(PostcardScreenFlow, ABegunCellsRingFillsRoundItsSmallerFaceAndTheSelectedFacePulses) {
    adjust = [&](PostcardEventScreenData& data) {
        data.Stages[0][1].Progress = 0.5f;
        data.Stages[0][2].Progress = 0.98f;
    };
    auto* screen = Show({0, 0}, 0);
    ASSERT_NE(screen, nullptr);
    Engine::Transform* cells = screen->_strip->Find("Postcard0")->Find("Cells");
    const auto scale = [&](int cell) {
        return cells->Find("Cell" + std::to_string(cell))->Find("Level")->localScale().x;
    };
    struct Case {
        int Cell;
        float Fill;
    };
    // A progress of 0.5 is shown as it is, whereas 0.98 comes out as 0.975, so the circle never
    // looks closed before the level is complete.
    for (const Case& c : {Case{1, 0.5f}, Case{2, 0.975f}}) {
        SCOPED_TRACE(c.Cell);
        Engine::Transform* ring = cells->Find("Cell" + std::to_string(c.Cell))->Find("Ring");
        ASSERT_NE(ring, nullptr);
        const auto* bar = ring->gameObject()->GetComponent<Engine::Image>();
        EXPECT_EQ(bar->type(), Engine::Image::Type::Filled);
        EXPECT_EQ(bar->fillMethod(), Engine::Image::FillMethod::Radial360);
        EXPECT_FLOAT_EQ(bar->fillAmount(), c.Fill);
        EXPECT_FLOAT_EQ(scale(c.Cell), 0.7f) << "inside its ring";
    }
    EXPECT_EQ(cells->Find("Cell3")->Find("Ring"), nullptr) << "not begun: no ring";
    ASSERT_EQ(screen->SelectedCell(), std::optional<std::size_t>(0));
    // A face without a ring rests at 0.9, one inside a ring at 0.7. The pulse multiplies this
    // resting scale: 0.9 * 0.8 = 0.72 is its lowest point here.
    EXPECT_FLOAT_EQ(scale(0), 0.9f);
    Seconds(0.6F);
    EXPECT_NEAR(scale(0), 0.72f, 0.01f) << "down to 0.8 of its scale";
    Seconds(0.6F);
    EXPECT_NEAR(scale(0), 0.9f, 0.01f) << "and back";
    // Stops in the middle of a pulse, where the scale is below 0.9. The press that follows must
    // therefore put the scale back; it can't just happen to be right.
    Seconds(0.3F);
    Press(cells->Find("Cell1")->Find("Level")->gameObject()->GetComponent<Engine::Button>());
    EXPECT_FLOAT_EQ(scale(0), 0.9f) << "let go: its own scale";
    // Half a way down for the new face, whose lowest point is 0.7 * 0.8 = 0.56. The old face must
    // not move in this time, which shows that its pulse was stopped and not merely reset.
    Seconds(0.3F);
    EXPECT_FLOAT_EQ(scale(0), 0.9f);
    EXPECT_LT(scale(1), 0.7f) << "the new one pulses from its ring's scale";
}

TEST_F(PostcardScreenFlow,
       TheAvatarsPromotionComesAPauseAfterTheFirstTutorialClosesOrAfterTheShowWithoutOne) {
    int promotions = 0;
    bool promotionOpens = true;
    adjust = [&](PostcardEventScreenData& data) {
        data.AvatarPromotionDue = true;
        // The badge and both callbacks are ignored, so the promotion never reports back to the
        // screen. The returned flag is all the screen gets to know about it.
        data.ShowAvatarPromotion = [&](Core::CommonAvatarBadge*, std::function<void()>,
                                       std::function<void()>) {
            ++promotions;
            return promotionOpens;
        };
    };
    tutorialDue = true;
    auto* screen = Show({0, 0}, 0);
    ASSERT_NE(screen, nullptr);
    Seconds(0.35F);
    EXPECT_EQ(tutorials, 1);
    EXPECT_EQ(promotions, 0) << "the tutorial first";
    // Far longer than the pause, so it is the open tutorial that holds the promotion back and not
    // a timer still running.
    Seconds(1.0F);
    EXPECT_EQ(promotions, 0) << "and it waits for the tutorial to close";
    ASSERT_TRUE(tutorialClosed);
    // The pause is counted afresh from this call: 0.2 s later there is no promotion yet, 0.35 s
    // later there is one.
    tutorialClosed();
    Seconds(0.2F);
    EXPECT_EQ(promotions, 0);
    Seconds(0.15F);
    EXPECT_EQ(promotions, 1);
    manager->Back();
    Seconds(0.3F);

    // Without a tutorial it follows the show; one that does not open leaves
    // the screen bound.
    tutorialDue = false;
    // The promotion now reports that it did not open. The screen then has nothing to wait for and
    // must bind its controls itself.
    promotionOpens = false;
    screen = Show({0, 0}, 0);
    Press(screen->_play.Get());
    EXPECT_TRUE(started.empty()) << "nothing is bound while the promotion waits";
    Seconds(0.35F);
    EXPECT_EQ(promotions, 2);
    // The list holds one entry although play was pressed twice: the press made while nothing was
    // bound is lost, not kept for later.
    Press(screen->_play.Get());
    EXPECT_EQ(started, (std::vector<std::uint32_t>{0}));
}

TEST_F(PostcardScreenFlow, APreviewFollowsTheSelectedCellThePostcardShownAndTheScreen) {
    RecordingPreview preview;
    adjust = [&](PostcardEventScreenData& data) {
        data.Preview = &preview;
        data.Stages[0][5].Progress = 0.5f;
    };
    auto* screen = Show({4, 0}, 0);
    ASSERT_NE(screen, nullptr);
    // Four solved cells make p0_4 the first open one and so the selected one. It is reported as
    // new because it has no progress, while p0_5, with 0.5, is reported as played further down.
    EXPECT_EQ(preview.Calls, (std::vector<std::string>{"initialize 107 8001", "screen show",
                                                       "data p0_4 stage 0 new", "show"}))
        << "then the carousel's jump to the playable postcard shows it";
    preview.Calls.clear();
    Engine::Transform* cells = screen->_strip->Find("Postcard0")->Find("Cells");
    const auto press = [&](int cell) {
        Press(cells->Find("Cell" + std::to_string(cell))
                  ->Find("Level")
                  ->gameObject()
                  ->GetComponent<Engine::Button>());
    };
    // Three presses on one cell give three different results: the first brings new data and a
    // change, the second hides the preview, the third shows it again.
    press(5);
    press(5);
    press(5);
    EXPECT_EQ(preview.Calls, (std::vector<std::string>{"data p0_5 stage 0 played", "change", "hide", "show"}))
        << "another level changes it; the same one hides and shows it";
    preview.Calls.clear();
    // Leaving the postcard hides the preview and coming back shows it, with no new data in
    // between: the selected level survives the trip, as the press on the preview confirms by
    // starting level 5.
    screen->MoveTo(1, false);
    screen->MoveTo(0, false);
    EXPECT_EQ(preview.Calls, (std::vector<std::string>{"hide", "show"}))
        << "it shows on its own postcard only";
    ASSERT_TRUE(preview.Click);
    preview.Click();
    EXPECT_EQ(started, (std::vector<std::uint32_t>{5})) << "a press on it plays the selected level";
    preview.Calls.clear();
    manager->Back();
    Seconds(0.3F);
    // The order counts: the preview itself is hidden before it is told that its screen goes.
    EXPECT_EQ(preview.Calls, (std::vector<std::string>{"hide", "screen hide"}));

    // A complete event uses none.
    preview.Calls.clear();
    // The argument still carries the preview, since adjust is unchanged, so the silence comes from
    // the screen's own choice on a complete event.
    Show({9, 9}, 2, true);
    EXPECT_TRUE(preview.Calls.empty());
}

TEST_F(PostcardScreenFlow, AScreenThatFadesOpensFromUnderItsCoverAndClosesOnceTheCoverIsBack) {
    // Both ways run through the same steps, because the fader object exists either way and the
    // flag decides whether its cover is switched on.
    for (const bool fades : {true, false}) {
        SCOPED_TRACE(fades ? "with the fade" : "without");
        adjust = [fades](PostcardEventScreenData& data) { data.WithFade = fades; };
        auto* screen = Show({0, 0}, 0);
        ASSERT_NE(screen, nullptr);
        PostcardEventScreenFader* fader = screen->_fader.Get();
        ASSERT_NE(fader, nullptr);
        EXPECT_EQ(fader->_fade->activeSelf(), fades);
        if (fades) {
            // Show has already run 1 ms of the 0.2 s fade, so the cover may have lost a little of
            // its opacity; hence a bound and not an exact 1.
            EXPECT_GT(fader->_graphic->color().a, 0.9f) << "opaque as it opens";
        }
        Seconds(0.25F);
        EXPECT_FALSE(fader->_fade->activeSelf()) << "faded out after 0.2 s";

        Press(screen->_back.Get());
        // A single frame after the press is early enough to catch the window while its cover is
        // still coming back. Without the fade nothing is expected of this frame.
        engine.StepFrames(1, 0.01F);
        if (fades) {
            EXPECT_TRUE(screen->gameObject()->activeInHierarchy()) << "the window waits for its cover";
            EXPECT_TRUE(fader->_fade->activeSelf());
        }
        Seconds(0.3F);
        EXPECT_FALSE(screen->gameObject()->activeInHierarchy());
    }
}

TEST_F(PostcardScreenFlow, TheBackgroundRunsFromTheThemesSideColourToItsCentreAndBack) {
    Core::SubControllerThemes themes;
    themes.Initialize();
    Core::CommonEventThemesController front{107};
    front.Initialize(themes);
    const nlohmann::json colours = {{"um_ev_postcard_screen_background_side", "#FF0000"},
                                    {"um_ev_postcard_screen_background_center", "#0000FF"}};
    const nlohmann::json asset = {{"Themes",
                                   {{{"Key", "Light"},
                                     {"IsDefault", true},
                                     {"Setting", {{"Setting", "postcard"}, {"Colors", colours}}}}}}};
    // The provider is added for event 8001 alone. That makes 8002 an event that has a themes
    // controller but no colours in it.
    front.AddThemesProvider(8001, Core::EventThemesJson::ReadSimple({}, asset.dump(), "themes"));
    const Engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    struct Case {
        const char* Name;
        std::uint32_t EventId;
        bool WithThemes;
        Engine::Color Side, Centre;
    };
    const Engine::Color template_ = Engine::Color::FromBytes(0xC2, 0x45, 0x6E);
    // The template's colours remain only when the argument gives no themes at all. Once it gives
    // some, a missing colour is written as transparent black and does not fall back to the
    // template.
    const Case cases[] = {{"no theme: the template's", 8001, false, template_, template_},
                          {"the event's colours", 8001, true, red, blue},
                          {"an event without them: transparent black", 8002, true, Engine::Color::clear(),
                           Engine::Color::clear()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        adjust = [&](PostcardEventScreenData& data) {
            data.EventId = c.EventId;
            if (c.WithThemes) {
                data.Themes = [&front] { return &front; };
            }
        };
        auto* screen = Show({0, 0}, 0);
        ASSERT_NE(screen, nullptr);
        PostcardScreenBackgroundGradient* background = screen->_background.Get();
        ASSERT_NE(background, nullptr);
        // The halves mirror each other: with the event's colours the top runs from red to blue and
        // the bottom from blue to red, so they meet in the same centre colour without a seam.
        EXPECT_EQ(background->_top->m_color1, c.Side);
        EXPECT_EQ(background->_top->m_color2, c.Centre);
        EXPECT_EQ(background->_bottom->m_color1, c.Centre);
        EXPECT_EQ(background->_bottom->m_color2, c.Side);
        manager->Back();
        Seconds(0.3F);
    }
}

TEST_F(PostcardScreenFlow, ThePlayButtonStartsOnThePlayablePostcardAndElseMovesTowardsIt) {
    struct Case {
        const char* Name;
        std::vector<int> Solved;
        std::uint32_t Current;
        bool Complete;
        int ShownBefore;
        int ShownAfter;
        std::vector<std::uint32_t> Started;
    };
    // Before the playable postcard the button goes one step, from 0 to 1 with 2 playable, but from
    // behind it jumps the whole way, from 2 to 0. In a complete event the current index is 3, one
    // past the last postcard, so there is nothing to play and the steps wrap.
    const Case cases[] = {
        {"on the playable postcard: its first open cell", {3, 0, 0}, 0, false, 0, 0, {3}},
        {"before it: one postcard on", {9, 9, 2}, 2, false, 0, 1, {}},
        {"after it: straight back", {4, 0, 0}, 0, false, 2, 0, {}},
        {"a complete event steps on", {9, 9, 9}, 3, true, 0, 1, {}},
        {"and wraps from the last", {9, 9, 9}, 3, true, 2, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The list would otherwise still hold the level started by the first case.
        started.clear();
        auto* screen = Show(c.Solved, c.Current, c.Complete);
        ASSERT_NE(screen, nullptr);
        // Moves without animation, so the press finds the carousel at rest on the postcard the
        // case names. The 0.5 s after the press are for the slide it starts.
        screen->MoveTo(c.ShownBefore, false);
        Press(screen->_play.Get());
        Seconds(0.5F);
        EXPECT_EQ(screen->ShownIndex(), c.ShownAfter);
        EXPECT_EQ(started, c.Started);
        manager->Back();
        engine.StepFrames(2, 1.0e-3F);
    }
}

TEST_F(PostcardScreenFlow, ThePostcardsStatesAndThePlayLabelFollowTheShownPostcard) {
    auto* screen = Show({9, 4, 0}, 1);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->PlayableIndex(), 1);
    EXPECT_EQ(screen->ShownIndex(), 1) << "the current postcard first";
    EXPECT_EQ(screen->SelectedCell(), std::optional<std::size_t>(4)) << "its first open cell";
    Engine::Transform* strip = screen->_strip.Get();
    EXPECT_NE(strip->Find("Postcard0")->Find("Complete"), nullptr);
    EXPECT_NE(strip->Find("Postcard1")->Find("Cells"), nullptr);
    EXPECT_NE(strip->Find("Postcard2")->Find("Locked"), nullptr);
    EXPECT_EQ(strip->Find("Postcard0")->Find("Cells"), nullptr) << "only the playable postcard has cells";
    // The label depends on where the shown postcard lies relative to the playable one, index 1
    // here: 0 lies before it, 2 behind it.
    EXPECT_EQ(Label(screen), "play");
    screen->MoveTo(0, false);
    EXPECT_EQ(Label(screen), "next");
    screen->MoveTo(2, false);
    EXPECT_EQ(Label(screen), "back");
    // The index is absolute, not a step from the shown postcard, and is wrapped at both ends: of
    // three postcards -1 becomes 2 and 3 becomes 0.
    screen->MoveTo(-1, false);
    EXPECT_EQ(screen->ShownIndex(), 2) << "a move before the first lands on the last";
    screen->MoveTo(3, false);
    EXPECT_EQ(screen->ShownIndex(), 0) << "a move past the last lands on the first";
}

TEST_F(PostcardScreenFlow, ADragMovesOnePostcardAndPastEitherEndStaysWithoutAClick) {
    struct Case {
        const char* Name;
        int Shown;
        float Distance;
        int Expected;
        int Clicks;
    };
    // A negative distance is a drag to the left and leads to the next postcard. Unlike MoveTo, a
    // drag does not wrap: from 0 to the right or from 2 to the left it stays, and since nothing
    // moved there is no click either.
    const Case cases[] = {
        {"left: the next", 0, -80, 1, 1},    {"right: the previous", 1, 80, 0, 1},
        {"right at the first", 0, 80, 0, 0}, {"left at the last", 2, -80, 2, 0},
        {"no distance", 1, 0, 1, 0},
    };
    auto* screen = Show({0, 0, 0}, 0);
    ASSERT_NE(screen, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        screen->MoveTo(c.Shown, false);
        // Cleared after the move that sets up the case, so that just the drag's own click is
        // counted.
        clicks = 0;
        screen->OnDragEnded(c.Distance);
        Seconds(0.5F);
        EXPECT_EQ(screen->ShownIndex(), c.Expected);
        EXPECT_EQ(clicks, c.Clicks);
    }
}

TEST_F(PostcardScreenFlow, AFinishedPostcardWinsThenPausesThenShowsTheRewardsThenSlidesOn) {
    // The current postcard is already 1, yet the award belongs to the one before it, so the screen
    // opens on 0 and has to get to 1 by itself at the end.
    auto* screen = Show({9, 0}, 1, false, Presentation::Award);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->ShownIndex(), 0) << "the postcard just finished";
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(screen->IsBound()) << "no control while the win plays";
    // Gives the particle system some frames to emit; its count is checked right after.
    Seconds(0.1F);
    PostcardParticleMakerNew* maker = screen->ParticleMaker();
    ASSERT_NE(maker, nullptr);
    ASSERT_NE(maker->Instance(), nullptr);
    EXPECT_GT(maker->Instance()->ParticleSystems().front()->particleCount(), 0) << "the win's confetti";
    EXPECT_TRUE(screen->_particlesImage->gameObject()->activeSelf()) << "its picture shows";
    // With the 0.1 s before, 2.6 s have passed. The next step takes it to 3.1 s, so the rewards
    // have to be asked for between these two moments.
    Seconds(2.5F);
    EXPECT_EQ(rewards, 0) << "the win animation and then 2 s";
    Seconds(0.5F);
    ASSERT_EQ(rewards, 1);
    // The slide to the next postcard and the binding of the controls both wait for this call;
    // until then the screen stays on the finished postcard.
    closeRewards(true);
    Seconds(0.5F);
    EXPECT_EQ(screen->ShownIndex(), 1) << "on to the current postcard";
    EXPECT_TRUE(screen->IsBound());
}

// In a right-to-left language the window mirrors itself; every tick, the
// finished postcard's and a won cell's, must face the way its postcard's
// counter reads, not mirrored with the window.
TEST_F(PostcardScreenFlow, InArabicEveryTickFacesTheWayTheCountersRead) {
    auto provider = std::make_shared<Localization::LocalizationTextFileProvider>(
        Localization::Testing::FilesOf(
            {Localization::Testing::JsonFile("en", {{"general", "app"}}, true, false,
                                             {Localization::Testing::Lang("en")}),
             Localization::Testing::JsonFile("ar", {{"general", "app"}}, false, true,
                                             {Localization::Testing::Lang("ar")})}),
        nullptr, nullptr, nullptr);
    provider->Initialize();
    auto arabic = std::make_shared<Localization::LocalizationControllerBase>(provider);
    arabic->Initialize();
    arabic->SetLanguage("ar");
    ASSERT_TRUE(arabic->IsArabic());
    framework.Localization().Initialize(arabic);
    // The views' fixers read the live controller; the test's is live for it.
    struct Live {
        std::shared_ptr<Localization::ILocalizationController> previous;
        ~Live() { Localization::ILocalizationController::SetInstance(previous); }
    } live{Localization::ILocalizationController::Instance()};
    Localization::ILocalizationController::SetInstance(arabic);
    // The first postcard is finished and carries the Won tick; the second is being played and has
    // three won cells, of which Cell0 is looked at.
    auto* screen = Show({9, 3}, 1);
    ASSERT_NE(screen, nullptr);
    Seconds(0.1F);
    // The x of the world scale of the object at `path` under the strip.
    const auto facing = [&](std::initializer_list<const char*> path) {
        const Engine::Transform* found = screen->_strip.Get();
        for (const char* name : path) {
            found = found ? found->Find(name) : nullptr;
        }
        return found ? found->lossyScale().x : 0.0F;
    };
    // The world scale multiplies the scales of all parents, so a negative x means an odd number of
    // mirrorings on the way up.
    const float counter = facing({"Postcard1", "Playing"});
    ASSERT_LT(counter, 0.0F) << "the counter is turned back against the window's mirror";
    const std::initializer_list<const char*> ticks[] = {{"Postcard0", "Won"},
                                                        {"Postcard1", "Cells", "Cell0", "Complete", "Label"}};
    for (const auto& tick : ticks) {
        SCOPED_TRACE(*(tick.end() - 1));
        // The product is positive just when both signs agree, so the check asks for the same
        // direction as the counter without fixing which one that is.
        EXPECT_GT(facing(tick) * counter, 0.0F) << "the tick faces as the text reads";
    }
}

// The maker lives outside the screen's tree (its camera draws its own
// canvas), so nothing but the screen itself takes it away.
TEST_F(PostcardScreenFlow, TheWinsParticleMakerGoesWithTheScreen) {
    auto* screen = Show({9, 0}, 1, false, Presentation::Award);
    ASSERT_NE(screen, nullptr);
    Seconds(0.1F);
    // A handle turns false once its object is destroyed, where a plain pointer would keep its old
    // value and tell nothing.
    const Engine::Handle<PostcardParticleMakerNew> maker = screen->ParticleMaker();
    ASSERT_TRUE(maker);
    // The object is destroyed directly, without closing the window through the manager, so the
    // maker must also go when no regular close has run.
    Engine::Object::Destroy(screen->gameObject());
    Seconds(0.1F);
    EXPECT_FALSE(maker) << "destroyed with the screen";
}

TEST_F(PostcardScreenFlow, OnAJustCompletedEventTheLastPostcardWinsAndNothingFollowsTheRewards) {
    // With the event complete the award goes to the current postcard itself, index 1, and not to
    // the one before it as in a running event.
    auto* screen = Show({9, 9}, 1, true, Presentation::Award);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->ShownIndex(), 1);
    Seconds(3.0F);
    ASSERT_EQ(rewards, 1);
    closeRewards(true);
    Seconds(0.5F);
    EXPECT_EQ(screen->ShownIndex(), 1);
    // The last postcard still offers a step on, since in a complete event the button wraps to the
    // first.
    EXPECT_EQ(Label(screen), "next") << "a complete event only steps on";
}

TEST_F(PostcardScreenFlow, RewardsAloneOpenAFrameAfterTheShowAndNothingShowableStillBindsTheControls) {
    // The rewards then report their end from within the request, so the screen has to cope with
    // its callback running before the request returns.
    nothingShowable = true;
    auto* screen = Show({3, 0}, 0, false, Presentation::Rewards);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(wins, 0) << "no win animation";
    engine.StepFrames(1, 1.0e-3F);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(screen->IsBound());
}

TEST_F(PostcardScreenFlow, AnEventThatNoLongerRunsStartsNoLevel) {
    // Has to precede Show, which copies it. Three solved cells leave cell 3 to be played, so the
    // empty list is due to this flag and not to a lack of open levels.
    canPlay = false;
    auto* screen = Show({3, 0}, 0);
    ASSERT_NE(screen, nullptr);
    Press(screen->_play.Get());
    EXPECT_TRUE(started.empty());
}

TEST_F(PostcardScreenFlow, TheFirstVisitsTutorialComesAfterAPauseAndUntilThenNothingIsBound) {
    tutorialDue = true;
    // The request is refused, so no closing callback will ever come; the screen must bind its
    // controls on the returned flag alone.
    tutorialOpens = false;
    auto* screen = Show({0, 0}, 0);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(tutorials, 0);
    EXPECT_FALSE(screen->IsBound());
    // The two waits of 0.2 s lie on either side of the 0.3 s pause.
    Seconds(0.2F);
    EXPECT_EQ(tutorials, 0) << "0.3 s after the show";
    Seconds(0.2F);
    EXPECT_EQ(tutorials, 1);
    EXPECT_TRUE(screen->IsBound()) << "a tutorial that did not open leaves the screen usable";
    Press(screen->_info.Get());
    EXPECT_EQ(tutorials, 2) << "info opens it again";
    manager->Back();
    engine.StepFrames(2, 1.0e-3F);
    tutorialDue = false;
    Show({0, 0}, 0);
    Seconds(0.5F);
    // The total is still 2 from the first show, so the second show has added none.
    EXPECT_EQ(tutorials, 2) << "not due: none by itself";
}

TEST_F(PostcardScreenFlow, TheCardsAndThePlayButtonStandWhereTheLayoutRulePutsThem) {
    engine.StepFrames(1, 1.0e-3F); // the canvas takes the screen's size
    auto* screen = Show({0, 0}, 0);
    ASSERT_NE(screen, nullptr);
    const Engine::Rect root = screen->rectTransform()->rect();
    // The expected places come from the same rule, fed with the root's real size, so this checks
    // that the screen applies the rule's result. The rule's own numbers are tested in
    // ScreenLayoutTests.cpp.
    const auto layout =
        PostcardScreenLayout::Compute({}, root.width, root.height, Utils::ScreenUtils::IsTablet());
    EXPECT_FLOAT_EQ(screen->_cards->sizeDelta().x, layout.CardSize);
    EXPECT_FLOAT_EQ(screen->_cards->anchoredPosition().y, layout.CardsY);
    EXPECT_FLOAT_EQ(screen->_play->rectTransform()->anchoredPosition().y, layout.ButtonY);
}

TEST_F(PostcardScreenFlow, RewardsThatCloseAfterTheScreenIsGoneTouchNothing) {
    auto* screen = Show({3, 0}, 0, false, Presentation::Rewards);
    ASSERT_NE(screen, nullptr);
    engine.StepFrames(1, 1.0e-3F);
    ASSERT_EQ(rewards, 1);
    // The next line unloads whatever is on top, so this makes sure that it is the screen whose
    // callback is held.
    ASSERT_EQ(Top<PostcardEventScreenVc>(), screen);
    manager->UnloadController(manager->GetTop());
    engine.StepFrames(2, 1.0e-3F);
    // The sanitizers' build fails here on a call into the freed screen.
    closeRewards(true);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests
