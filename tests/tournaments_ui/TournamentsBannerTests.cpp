// The round banner's timer fitter and which state the banner takes.

#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "tournaments/ui/banner/TournamentBannerTimerSizeFitter.h"
#include "tournaments/ui/banner/TournamentsBannerRules.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

// Feeds a size fitter widths by hand, and pure rule functions rows of inputs, then checks what
// comes out. The TimerFitter fixture builds a root with a layout element, a child text and the
// fitter, wires the fitter's fields itself and applies it once before each test. The tests on
// TournamentsBannerRules need no scene: StepFor turns a tournament's facts into a whole banner
// step, and ScoreLineFor turns a key, a score and a count of waiting games into an optional line.
// Both are compared as complete values.
class TimerFitter : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameObject* root = Engine::GameObject::Create("TimerRoot");
        _element = root->AddComponent<Engine::LayoutElement>();
        _text = Engine::GameObject::Create("Text", root->transform())->AddComponent<Engine::TextComponent>();
        _fitter = root->AddComponent<TournamentBannerTimerSizeFitter>();
        // The limit lies between the widths the test feeds: 100 and 100.5 fit inside it, 180 and
        // 180.8 do not.
        _fitter->_maxSize = 150;
        _fitter->_rootLayoutElement = _element;
        _fitter->_rootTransform = root->rectTransform();
        _fitter->_text = _text;
        // Comes after the fields are wired, since the fitter works on the element and text set
        // just above.
        _fitter->Apply();
    }

    // A member, so it exists before SetUp creates the first object and is still there when the
    // test body ends.
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    Engine::LayoutElement* _element = nullptr;
    Engine::TextComponent* _text = nullptr;
    TournamentBannerTimerSizeFitter* _fitter = nullptr;
};

// The rows share one fitter and run in order, each starting from the state the last one left:
// 180.8 is compared with the 180 before it, a difference of 0.8. Moving a row changes what the
// later ones mean. A preferred width of -1 is the value expected while the text keeps its own
// size.
TEST_F(TimerFitter, OnlyAGrowthOfMoreThanAUnitPastTheLimitShrinksTheText) {
    const struct {
        const char* Name;
        float Width;
        bool AutoSizing;
        float PreferredWidth;
    } steps[] = {
        {"100 wide: inside the limit, nothing changes", 100, false, -1},
        {"100.5: half a unit more is ignored", 100.5f, false, -1},
        {"180: past the limit, the text fits itself into 150", 180, true, 150},
        {"180.8: under a unit from the last width, nothing", 180.8f, true, 150},
    };
    for (const auto& step : steps) {
        _fitter->OnRootWidthChanged(step.Width);
        EXPECT_EQ(_text->enableAutoSizing(), step.AutoSizing) << step.Name;
        EXPECT_EQ(_element->preferredWidth(), step.PreferredWidth) << step.Name;
    }
    // The next countdown starts from the text's own size again.
    _fitter->Apply();
    EXPECT_FALSE(_text->enableAutoSizing());
    EXPECT_EQ(_element->preferredWidth(), -1);
}

TEST(TournamentsBannerState, TheBannerShowsARunningTournamentAndAStubOfAFinishedOneItShowed) {
    using namespace TournamentsBannerRules;
    using Events::TournamentState;
    using UiElements::BannerState;
    // The two flags are, in order, whether the tournament is silent and whether its banner has
    // been shown before.
    const TournamentFacts active{TournamentState::Active, false, false};
    const TournamentFacts activeSeen{TournamentState::Active, false, true};
    const TournamentFacts silent{TournamentState::Active, true, false};
    const TournamentFacts pending{TournamentState::Pending, false, false};
    const TournamentFacts finishedSeen{TournamentState::Finished, false, true};
    const TournamentFacts finishedUnseen{TournamentState::Finished, false, false};
    const struct {
        const char* Name;
        bool Shows;
        // An empty value means there is no tournament at all, which is a different case from a
        // pending or finished one.
        std::optional<TournamentFacts> Current;
        bool HasView;
        // Holds the state to take, whether to animate it, and when the view is released. AfterHide
        // goes with an animated hiding, so the view must outlive the animation; Now goes with
        // hiding at once.
        BannerStep Step;
    } cases[] = {
        {"a running tournament's first showing animates",
         true,
         active,
         false,
         {BannerState::Active, true, ViewRelease::Keep}},
        {"shown before: no animation",
         true,
         activeSeen,
         true,
         {BannerState::Active, false, ViewRelease::Keep}},
        {"a silent tournament has no banner",
         true,
         silent,
         true,
         {BannerState::Hidden, false, ViewRelease::Now}},
        {"a pending one neither", true, pending, false, {BannerState::Hidden, false, ViewRelease::Now}},
        {"finished after its banner showed: a stub",
         true,
         finishedSeen,
         true,
         {BannerState::ActiveStub, false, ViewRelease::Keep}},
        {"finished, never shown: hidden",
         true,
         finishedUnseen,
         false,
         {BannerState::Hidden, false, ViewRelease::Now}},
        {"the tournament went: the view hides, then goes",
         true,
         std::nullopt,
         true,
         {BannerState::Hidden, true, ViewRelease::AfterHide}},
        {"no tournament and no view: nothing to hide",
         true,
         std::nullopt,
         false,
         {BannerState::Hidden, false, ViewRelease::Keep}},
        {"module off or banner not allowed",
         false,
         active,
         true,
         {BannerState::Hidden, false, ViewRelease::Now}},
    };
    // The last row has an active tournament and a view, yet expects Hidden: not being allowed to
    // show wins over the facts.
    for (const auto& c : cases) {
        EXPECT_EQ(StepFor(c.Shows, c.Current, c.HasView), c.Step) << c.Name;
    }
}

// The banner's score line: hidden without the settings' key, whatever
// waits; while games wait for the server, the waiting line with the score
// they will make.
TEST(TournamentsBannerState, AnEmptyScoreKeyHidesTheScoreLineAndAWaitingScoreShowsWithItsGames) {
    using TournamentsBannerRules::ScoreLine;
    const struct {
        const char* Name;
        std::string Key;
        std::int32_t Pending;
        // With 9 games waiting the score is 1500 + 9 = 1509 under the waiting key; with none it
        // stays 1500 under the settings' key.
        std::optional<ScoreLine> Line;
    } cases[] = {
        {"the settings' line", "tournaments_banner_score", 0, ScoreLine{"tournaments_banner_score", 1500}},
        {"games waiting", "tournaments_banner_score", 9, ScoreLine{"waiting", 1509}},
        {"no key: no line", "", 0, std::nullopt},
        {"no key, games waiting: still none", "", 9, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TournamentsBannerRules::ScoreLineFor(c.Key, "waiting", 1500, c.Pending), c.Line);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
