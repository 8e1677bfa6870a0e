// The game's start-up as its output shows it, headless: the scenes and the
// start-up steps of a new player's first start and of the next start over
// the same data folder, line by line, as recorded before the composition
// roots became tables of installers. A change of order here is a change a
// player sees.
#include "PlayerProgramFixture.h"

#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

// Long enough for either start to settle in its first scene of play.
constexpr const char* Settle = "step 240\n";

class StartupLines : public PlayerProgram {};

TEST_F(StartupLines, AFirstAndASecondStartPrintTheRecordedLines) {
    struct Start {
        const char* name;
        std::vector<std::string> lines;
    };
    // Consent runs step 0 before Bootstrap loads; a new player, and one who
    // left in the intro tutorial, go from start-up straight to its game scene.
    const Start starts[] = {
        {"first start",
         {"scene Gdpr", "startup 0", "scene Bootstrap", "startup 1", "startup 2", "startup 3", "startup 4",
          "startup done", "scene Game"}},
        {"second start",
         {"scene Gdpr", "startup 0", "scene Bootstrap", "startup 1", "startup 2", "startup 3", "startup 4",
          "startup done", "scene Game"}},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        const auto outcome = Play(Settle);
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        EXPECT_EQ(FlowLines(outcome.Out), start.lines) << outcome.Out;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
