// The leaderboards screen's boards on the software renderer: opening two
// board pages from the screen's page template (build, the first layout and
// the first frame, centred on the player) for 500, 5,000 and 50,000 rows,
// which should follow the visible rows, not the board (target under 50 ms);
// and one frame of a rank change from place 30 to 3 (target under 4 ms).

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "tournaments/ui/screens/LeaderboardView.h"
#include "tournaments/ui/screens/TournamentsLeaderboardsScreenController.h"
#include "tournaments/ui/screens/TournamentsLeaderboardsTemplates.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Corvane;
using namespace Corvane::Tallyrun::Tournaments;
using Engine::GameObject;

// Builds a board whose entries share one row table and differ by index. The player argument is a
// zero-based index, and a value outside 0 to count - 1 marks no row. Scores descend by one, so the
// rows are already in rank order.
Events::LeaderboardData SampleBoard(int count, int player, LeaderboardType type) {
    auto rows = std::make_shared<Events::LeaderboardUserData::Rows>();
    for (int i = 0; i < count; ++i) {
        // 30 characters: cut at every row.
        rows->push_back(
            {"Priyanka Venkataraman-Subram " + std::to_string(i % 10), i == player, 0, 0, 2000000 - i, 0, 0});
    }
    Events::LeaderboardData board{type, {}};
    board.data.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        board.data.emplace_back(rows, static_cast<std::size_t>(i), type, i);
    }
    return board;
}

// Holds the canvas and an empty parent for pages. Pages opened here remain under Holder until the
// caller destroys them.
struct Screen {
    Screen() : Harness(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        // Has to come before OpenPage, which instantiates the page by its template name.
        TournamentsLeaderboardsTemplates::Register();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Holder = GameObject::Create("Pages", canvas->transform());
        Holder->rectTransform()->SetSizeDelta({343, 560});
        Harness.Step();
    }
    // Instantiates a page, sizes it, initializes the view and only then shows the board; the view
    // has to be initialized before it is shown. Both calls get the same ranks. Being const
    // protects only the Holder pointer, as each call still adds a child to it.
    LeaderboardView* OpenPage(const Events::LeaderboardData& board, int oldRank, int newRank) const {
        GameObject* page = Engine::Instantiate(TournamentsLeaderboardsScreenController::PageTemplateName,
                                               Holder->transform(), {});
        page->rectTransform()->SetSizeDelta({343, 0});
        auto* view = page->GetComponent<LeaderboardView>();
        view->Init({}, oldRank, newRank, board, false, true, {});
        view->ShowLeaderboard(LeaderboardsOpenData(oldRank, newRank), board);
        return view;
    }

    Engine::HeadlessHarness Harness;
    GameObject* Holder = nullptr;
};

// The boards are built once outside the loop. With 500 rows the player is at index 250 on the
// first and 500 / 3 = 166 on the second, and the same numbers are passed as the new ranks.
void BM_OpenTwoBoards(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const auto total = SampleBoard(rows, rows / 2, LeaderboardType::total_score);
    const auto best = SampleBoard(rows, rows / 3, LeaderboardType::max_score);
    Screen screen;
    for (auto _ : state) {
        LeaderboardView* first = screen.OpenPage(total, -1, rows / 2);
        first->ForceScrollToRank(rows / 2);
        LeaderboardView* second = screen.OpenPage(best, -1, rows / 3);
        // The second page is built and shown in full before being hidden, so its opening is timed
        // although the frame that follows has only the first board showing.
        second->HideLeaderboard();
        screen.Harness.Step();
        // Removing the pages is not part of opening them, so it is left out of the time. Without
        // it each pass would add two more pages under Holder and later passes would carry the
        // earlier ones.
        state.PauseTiming();
        Engine::Object::DestroyImmediate(first->gameObject());
        Engine::Object::DestroyImmediate(second->gameObject());
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_OpenTwoBoards)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_RankChangeFrame(benchmark::State& state) {
    // The player is marked at index 3, the same number given as the new rank.
    const auto board = SampleBoard(1000, 3, LeaderboardType::total_score);
    Screen screen;
    LeaderboardView* view = screen.OpenPage(board, 30, 3);
    for (auto _ : state) {
        // The animation ends after some frames while the loop may run far longer, so it is started
        // again when finished. The restart is excluded from the time, which leaves animated frames
        // as what is measured.
        if (!view->Animating()) {
            state.PauseTiming();
            view->ShowLeaderboard(LeaderboardsOpenData(30, 3), board);
            state.ResumeTiming();
        }
        screen.Harness.Step();
    }
}
BENCHMARK(BM_RankChangeFrame)->Unit(benchmark::kMicrosecond);

} // namespace
