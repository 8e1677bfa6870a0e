/*
 * Shows boards to a debug overlay that joins matching cells with lines, and checks how many lines
 * are active and when. The fixture sends a board through the signals object, the overlay finds
 * each cell's transform through a callback into the fixture's map, and simulated frames run its
 * delays. Some tests remove an entry from that map to make a pair undrawable. Expected counts come
 * from the board model or from a row with four known pairs.
 */
#include "board/model/BoardCellData.h"
#include "board/model/BoardData.h"
#include "board/model/BoardMatches.h"
#include "board/model/BoardModel.h"
#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/image/LineRenderer.h"
#include "game_ui/board/debug/PairsView.h"
#include "session/events/GameEvents.h"
#include "session/signals/SignalsToView.h"
#include "ui/runtime/UpdateProvider.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace Corvane::Tallyrun::GameUi {
namespace {

using namespace Corvane::Engine;
using Gameplay::CellId;

// Ids are the positions in the string, nine to a row, so in "192837465" id 0 holds 1 and id 7
// holds 6.
std::shared_ptr<Gameplay::BoardModel> Board(const std::string& digits) {
    Gameplay::BoardData::CellList cells;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        cells.push_back(std::make_shared<Gameplay::BoardCellData>(
            static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(digits[i] - '0'), false, 0));
    }
    return std::make_shared<Gameplay::BoardModel>(
        std::make_shared<Gameplay::BoardData>(9, std::move(cells), Gameplay::BoardRules(), std::nullopt,
                                              std::nullopt, std::nullopt, 0,
                                              Gameplay::MatchSettings::Everything),
        Gameplay::BoardModel::Settings{});
}

// A board's cells as plain views, and the overlay over them.
struct PairsFixture {
    explicit PairsFixture(bool showPairs = true) {
        GameObject* root = GameObject::Create("Board");
        update = root->AddComponent<Utils::UpdateProvider>();
        content = GameObject::Create("Cells", root->transform())->rectTransform();
        content->SetSizeDelta({340, 600});
        PairsView::Services services;
        services.Receiver = signals;
        services.GameEvents = events;
        // Looked up anew at each call, so erasing a map entry makes the next redraw see that cell
        // as having no view.
        services.FindCellView = [this](CellId id) -> Transform* {
            const auto it = views.find(id.Value);
            return it == views.end() ? nullptr : it->second;
        };
        services.Update = update;
        pairs = std::make_unique<PairsView>(showPairs, content, std::move(services));
        harness.Step(1);
    }
    ~PairsFixture() { pairs.reset(); }
    void Show(const std::shared_ptr<Gameplay::BoardModel>& board) {
        for (std::size_t i = 0; i < board->Cells().size(); ++i) {
            auto& view = views[static_cast<std::uint32_t>(i)];
            // A second board reuses the transforms already there and makes only the missing ones;
            // entries beyond a shorter board stay in the map.
            if (!view) {
                view = GameObject::Create("Cell", content)->transform();
            }
            view->SetLocalPosition({static_cast<float>(i % 9) * 37, -static_cast<float>(i / 9) * 37, 0});
        }
        // Sent after the views are placed, so the overlay can find them when it redraws.
        signals->SendInitModel(board);
    }
    void Seconds(float seconds) { harness.Step(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }

    // Members are built in this order and destroyed in reverse, so the runtime and harness exist
    // before the constructor body creates objects and outlast the overlay.
    Core::InstalledRuntime runtime;
    HeadlessHarness harness{DeviceProfile::ForWindow(375, 667, 160)};
    std::shared_ptr<Gameplay::SignalsToView> signals = std::make_shared<Gameplay::SignalsToView>();
    std::shared_ptr<Gameplay::GameEvents> events = std::make_shared<Gameplay::GameEvents>();
    Utils::UpdateProvider* update = nullptr;
    RectTransform* content = nullptr;
    std::map<std::uint32_t, Transform*> views;
    std::unique_ptr<PairsView> pairs;
};

// Four disjoint pairs in the first row (1 9, 2 8, 3 7, 4 6), no more.
const std::string FourPairs = "192837465";

TEST(PairsView, DrawsAMaximumSetOfDisjointPairsShortlyAfterTheBoardShows) {
    PairsFixture f;
    const auto board = Board(FourPairs);
    f.Show(board);
    // Five frames are too soon and fifteen are enough, so the delay is bracketed between about
    // 0.05 and 0.15 s.
    f.Seconds(0.05f);
    EXPECT_EQ(f.pairs->ActiveLineCount(), 0u);
    f.Seconds(0.1f);
    EXPECT_EQ(f.pairs->ActiveLineCount(), board->Matches().EnumeratePairsNonIntersecting(false).size());
    const LineRenderer* line = f.pairs->Lines().front().Get();
    EXPECT_EQ(line->startColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(line->gameObject()->transform()->parent()->gameObject()->name(), "PairsView");
}

TEST(PairsView, ASeededBoardDrawsOneLinePerPair) {
    PairsFixture f;
    std::string digits;
    std::uint32_t seed = 12345;
    for (int i = 0; i < 9 * 12; ++i) {
        // Unsigned arithmetic wraps, so the seed gives the same digits on each run. The upper bits
        // modulo 9 give 0 to 8, which added to '1' gives the digits 1 to 9.
        seed = seed * 1103515245u + 12345u;
        digits += static_cast<char>('1' + (seed >> 16) % 9);
    }
    const auto board = Board(digits);
    f.Show(board);
    f.Seconds(0.2f);
    const std::size_t expected = board->Matches().EnumeratePairsNonIntersecting(false).size();
    // Makes sure the four-pair board shown later really needs fewer lines.
    ASSERT_GT(expected, 4u);
    EXPECT_EQ(f.pairs->ActiveLineCount(), expected);
    // A board with fewer pairs reuses the lines and hides the rest.
    f.Show(Board(FourPairs));
    f.Seconds(0.2f);
    EXPECT_EQ(f.pairs->ActiveLineCount(), 4u);
    EXPECT_EQ(f.pairs->Lines().size(), expected);
}

TEST(PairsView, TheSwitchDecidesWhetherItDraws) {
    PairsFixture f(false);
    f.Show(Board(FourPairs));
    f.Seconds(0.5f);
    EXPECT_EQ(f.pairs->ActiveLineCount(), 0u);
    EXPECT_FALSE(PairsView::IsEnabled());
    // On: drawn at once.
    PairsView::SetIsEnabled(true);
    // No frame runs between the switch and the check, so the static setter reaches the living
    // overlay directly.
    EXPECT_EQ(f.pairs->ActiveLineCount(), 4u);
    PairsView::SetIsEnabled(false);
    EXPECT_EQ(f.pairs->ActiveLineCount(), 0u);
}

TEST(PairsView, RedrawsLaterAfterAnAddAndHidesWhenTheGameFinishes) {
    PairsFixture f;
    f.Show(Board(FourPairs));
    f.Seconds(0.2f);
    ASSERT_EQ(f.pairs->ActiveLineCount(), 4u);
    // A redraw now would show one line fewer; after an add it waits 1.5 s
    // for the new cells.
    f.views.erase(7);
    const auto added = f.events->InvokeCellsAdded({}, {});
    // 1.4 s falls short of the wait and the next 0.2 s passes it, at 1.6 s in all.
    f.Seconds(1.4f);
    EXPECT_EQ(f.pairs->ActiveLineCount(), 4u);
    f.Seconds(0.2f);
    EXPECT_EQ(f.pairs->ActiveLineCount(), 3u);
    const auto finishing = f.events->InvokeGameFinishing({});
    EXPECT_EQ(f.pairs->ActiveLineCount(), 0u);
}

TEST(PairsView, APairWithoutAViewLeavesNoStaleLine) {
    PairsFixture f;
    f.Show(Board(FourPairs));
    f.Seconds(0.2f);
    ASSERT_EQ(f.pairs->ActiveLineCount(), 4u);
    // The last pair's 6 loses its view: its line is not left with the
    // points it had.
    f.views.erase(7);
    f.pairs->UpdatePairs();
    EXPECT_EQ(f.pairs->ActiveLineCount(), 3u);
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
