// A board's pooled rows on the software renderer: a frame while scrolling
// end to end (only the rows coming in are configured), for 50, 1,000 and
// 10,000 rows, and a frame after a data change that configures all 11
// visible rows with 30-character names. The scroll frame should not grow
// with the board; target under 2 ms a frame.

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/image/Image.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryView.h"
#include "tournaments/ui/leaderboard/PlayerEntryConfig.h"
#include "tournaments/ui/leaderboard/TournamentUsersInfoDataList.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Corvane;
using namespace Corvane::Tallyrun::Tournaments;
using Engine::GameObject;

// Creates a text child whose size delta is zero. BuildRow gives the labels anchored at a single
// point, Score and Place, a size afterwards; Name is anchored across the whole row and gets
// offsets instead.
Engine::TextComponent* Label(const char* name, Engine::Transform* parent, Engine::Vector2 min,
                             Engine::Vector2 max) {
    auto* label = GameObject::Create(name, parent)->AddComponent<Engine::TextComponent>();
    label->SetFont(Engine::DefaultFonts::Load("DejaVuSans.ttf"));
    label->SetFontSize(17);
    auto* rect = label->rectTransform();
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
    rect->SetSizeDelta({0, 0});
    return label;
}

// Row factory that the list receives through Initialize, so it must return a view that is ready to
// be configured. The row is built in code from its parent alone and keeps no state between calls.
UI::LeaderboardPlayerEntryView* BuildRow(Engine::Transform* parent) {
    GameObject* go = GameObject::Create("Row", parent);
    auto* rect = go->rectTransform();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 1});
    // The height of 56 is given again to Initialize in Board; the two have to change together, or
    // rows and their spacing disagree.
    rect->SetSizeDelta({0, 56});
    UI::LeaderboardPlayerEntryParts parts;
    parts.Username = Label("Name", go->transform(), {0, 0}, {1, 1});
    parts.Username->rectTransform()->SetOffsetMin({68, -10});
    parts.Username->rectTransform()->SetOffsetMax({-16, 10});
    parts.Score = Label("Score", go->transform(), {1, 0.5f}, {1, 0.5f});
    parts.Score->rectTransform()->SetSizeDelta({90, 30});
    parts.RankText = Label("Place", go->transform(), {0, 0.5f}, {0, 0.5f});
    parts.RankText->rectTransform()->SetSizeDelta({40, 30});
    parts.RankImage = GameObject::Create("Medal", go->transform())->AddComponent<Engine::Image>();
    parts.Highlighter = GameObject::Create("Highlight", go->transform());
    parts.Highlighter->AddComponent<Engine::Image>();
    parts.Divider = GameObject::Create("Divider", go->transform());
    auto* view = go->AddComponent<UI::LeaderboardPlayerEntryView>();
    // Setup comes last because it hands over pointers to children that must already exist.
    view->Setup(parts);
    return view;
}

// Holds a complete scene for one benchmark run. The list is given the addresses of Config and
// Data, so a Board has to stay where it was built: a copy or move would leave the list pointing
// into the old object.
struct Board {
    // The harness is constructed before the body creates any game object.
    explicit Board(int count) : Harness(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        GameObject* board = GameObject::Create("Board", canvas->transform());
        board->rectTransform()->SetSizeDelta({343, 600});
        board->AddComponent<Engine::Image>();
        Scroll = board->AddComponent<Engine::ScrollRect>();
        Scroll->SetHorizontal(false);
        // Without inertia the content does not glide on by itself, so the position is the one the
        // benchmark sets.
        Scroll->SetInertia(false);
        GameObject* content = GameObject::Create("Content", board->transform());
        Content = content->rectTransform();
        Content->SetAnchorMin({0, 1});
        Content->SetAnchorMax({1, 1});
        Content->SetPivot({0.5f, 1});
        Scroll->SetContent(Content);
        Config.RanksData = {{nullptr, 0xA6790AFF, 1}, {nullptr, 0x6B7280FF, 2}, {nullptr, 0x9A5B2AFF, 3}};
        Config.PlayerPointerText = "You";
        // One shared table holds the rows; each Data entry keeps the shared table and its own
        // index instead of a separate copy of the table.
        auto rows = std::make_shared<Events::LeaderboardUserData::Rows>();
        for (int i = 0; i < count; ++i) {
            // 30 characters: cut at every row.
            std::string name = "Priyanka Venkataraman-Subram " + std::to_string(i % 10);
            // Marks one row, the middle one, as the player: index 25 of 50. Scores fall by one per
            // row, so the table is already in descending order, and even at 10,000 rows the last
            // score, 1990001, still has seven digits.
            rows->push_back({name, i == count / 2, 0, 0, 2000000 - i, 0, 0});
        }
        for (int i = 0; i < count; ++i) {
            Data.emplace_back(rows, static_cast<std::size_t>(i), LeaderboardType::total_score, i);
        }
        List = board->AddComponent<Scroll::TournamentUsersInfoDataList>();
        // One frame runs before the list is initialized and another after it has data, which keeps
        // the first-frame work out of the timed loops.
        Harness.Step();
        List->Initialize({board->rectTransform(), Content, Scroll, 56, BuildRow}, &Config);
        List->SetData(&Data, true);
        Harness.Step();
    }

    // First member, so it is destroyed last, after the configuration and data that the scene's
    // list points to.
    Engine::HeadlessHarness Harness;
    // This and the other raw pointers refer to components in the scene; Board does not delete
    // them.
    Engine::ScrollRect* Scroll;
    Engine::RectTransform* Content;
    UI::PlayerEntryConfig Config;
    std::vector<Events::LeaderboardUserData> Data;
    Scroll::TournamentUsersInfoDataList* List;
};

void BM_ScrollBoardFrame(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)));
    // The lowest scroll position: the content height less the board's height of 600 set in the
    // constructor.
    const float end = board.List->Geometry().ContentHeight() - 600;
    // Goes 0, 61, 122 and so on, returning to 0 when the next step would pass the end. That jump
    // brings in a whole new set of rows, and it happens more often on a short board than on a long
    // one.
    float y = 0;
    for (auto _ : state) {
        // A fling's step: a little over a row a frame, back to the top at the end.
        y = y + 61 > end ? 0 : y + 61;
        board.Content->SetAnchoredPosition({0, y});
        // The view is updated after the content has moved and before the frame is drawn, so the
        // frame shows the rows for the new position.
        board.List->TryUpdateView();
        board.Harness.Step();
    }
    // How many rows the pool has created; if recycling works this follows the visible rows and
    // stays about the same for the larger boards.
    state.counters["pool"] = board.List->Pool()->Instantiated();
    // Supplies the n that Complexity() in the registration uses to fit the growth of the time.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ScrollBoardFrame)->Arg(50)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_DataChangeFrame(benchmark::State& state) {
    Board board(1000);
    for (auto _ : state) {
        // The data is not altered; the notification alone causes the visible rows to be configured
        // again.
        board.List->OnDataUpdated();
        board.Harness.Step();
    }
    state.counters["rows"] = static_cast<double>(board.List->ItemViews().size());
}
BENCHMARK(BM_DataChangeFrame)->Unit(benchmark::kMicrosecond);

} // namespace
