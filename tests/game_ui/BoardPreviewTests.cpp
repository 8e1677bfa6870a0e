/*
 * Drives the preview feature with a board model, signals and events, while lambdas over the
 * fixture's fields stand in for the board view around it. A test starts a board from a string of
 * digits, raises a match, an add or a row removal, steps the clock, and then reads the previews'
 * slots, their visibility or the locker. Start has to come before Match, which reads the board
 * that Start creates. Time moves only when a test steps the host's frames.
 */
#include "BoardViewFixture.h"
#include "board/model/BoardData.h"
#include "board/model/BoardModel.h"
#include "board/model/MatchInfo.h"
#include "game_ui/board/copies/CellPreviewController.h"
#include "game_ui/board/preview/BoardPreviewControllerFeature.h"
#include "session/events/GameEvents.h"
#include "session/input/GameUiLocker.h"
#include "session/signals/SignalsToView.h"
#include "ui/runtime/UpdateProvider.h"

#include <gtest/gtest.h>
#include <map>

namespace Corvane::Tallyrun::GameUi::BoardViewFixture {
namespace {

// A board of digits in reading order ('.' a closed 1), nine wide, and its
// previews over the shipped cell templates.
class BoardPreview : public ::testing::Test {
protected:
    BoardPreview() : host(Engine::DeviceProfile::ForWindow(400, 800, 160)) {
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        cells = Engine::GameObject::Create("Cells", canvas->transform())->rectTransform();
        cells->Stretch();
        factory = std::make_shared<CellViewFactory>(BoardTemplates::Create(canvas->transform(), {}, cells));
        update = canvas->AddComponent<Utils::UpdateProvider>();
        BoardPreviewControllerFeature::Services services;
        services.Receiver = signals;
        services.GameEvents = events;
        services.Locker = locker;
        services.GameModel = game;
        // The feature gets raw pointers to the factory and the update provider, so the fixture has
        // to keep both alive for as long as the feature exists.
        services.Factory = factory.get();
        services.Update = update;
        services.Styles = [this] { return creator.GetBoardStyleProvider(); };
        services.CellSize = [] { return Side; };
        // Null is the answer for a cell without a registered view. The map starts empty, so a test
        // that wants previews to find their cells must fill boardViews itself.
        services.FindCellView = [this](Gameplay::CellId id) -> CellView* {
            const auto it = boardViews.find(id.Value);
            return it == boardViews.end() ? nullptr : it->second;
        };
        // The lambdas read the fields at call time, so a test can change cellViews or boardViews
        // after the feature was built.
        services.CellViewsCount = [this] { return cellViews; };
        services.UpdatePreviewSize = [this](int count) { previewSizes.push_back(count); };
        preview = std::make_unique<BoardPreviewControllerFeature>(std::move(services));
    }
    void TearDown() override {
        // The feature goes first because it was given the update provider, a component of the
        // canvas that the loop below destroys.
        preview.reset();
        for (Engine::GameObject* go : host.GetRootGameObjects()) {
            Engine::Object::DestroyImmediate(go);
        }
    }
    // Each character becomes one cell whose id is its index, so ids and positions can be used
    // alike in the tests. Characters other than '.' must be digits, because '0' is subtracted from
    // them without a check.
    void Start(const std::string& digits) {
        Gameplay::BoardData::CellList list;
        for (std::size_t i = 0; i < digits.size(); ++i) {
            const bool closed = digits[i] == '.';
            list.push_back(std::make_shared<Gameplay::BoardCellData>(
                static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(closed ? 1 : digits[i] - '0'),
                closed, 0));
        }
        board = std::make_shared<Gameplay::BoardModel>(
            std::make_shared<Gameplay::BoardData>(9, std::move(list), Gameplay::BoardRules(), std::nullopt,
                                                  std::nullopt, std::nullopt, 0,
                                                  Gameplay::MatchSettings::Everything),
            Gameplay::BoardModel::Settings{});
        signals->SendInitModel(board);
        signals->SendBoardInit();
    }
    // Takes indexes into the board's cells. Passing the same index twice describes a hammer hit on
    // one cell. The match type is Horizontal whatever the positions are.
    void Match(std::uint32_t a, std::uint32_t b) {
        Gameplay::MatchEventData data;
        data.MatchInfo =
            Gameplay::MatchInfo(board->Cells()[a], board->Cells()[b], board->FindPos(static_cast<int>(a)),
                                board->FindPos(static_cast<int>(b)), Gameplay::MatchType::Horizontal,
                                Gameplay::MatchKind{}, 1, std::nullopt, false);
        // The task is stored so that it stays alive while the frames below run and until the
        // fixture is destroyed.
        pending.push_back(events->InvokeMatch({}, data));
        Advance(0.5f);
    }
    // The slot each preview stands in, by its connected cell.
    std::vector<std::pair<std::uint32_t, int>> Slots() const {
        // Row and column are folded into one reading-order number over nine columns: row 1, column
        // 1 is slot 10.
        std::vector<std::pair<std::uint32_t, int>> slots;
        for (const auto& p : preview->Previews()) {
            slots.emplace_back(p->ConnectedID().Value, p->Pos().Row * 9 + p->Pos().Col);
        }
        return slots;
    }
    // Runs frames of 0.01 s. Adding 0.5 before the cut to int rounds to the nearest frame, so 0.98
    // gives 98 frames even if the product falls a hair short of 98.
    void Advance(float seconds) { host.StepFrames(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }

    Engine::Gamehost host;
    Engine::RectTransform* cells = nullptr;
    std::shared_ptr<CellViewFactory> factory;
    Utils::UpdateProvider* update = nullptr;
    std::shared_ptr<TypedGame> game = std::make_shared<TypedGame>();
    OneProvider creator;
    std::shared_ptr<Gameplay::SignalsToView> signals = std::make_shared<Gameplay::SignalsToView>();
    std::shared_ptr<Gameplay::GameEvents> events = std::make_shared<Gameplay::GameEvents>();
    std::shared_ptr<Gameplay::GameUiLocker> locker = std::make_shared<Gameplay::GameUiLocker>(signals);
    std::shared_ptr<Gameplay::BoardModel> board;
    std::unique_ptr<BoardPreviewControllerFeature> preview;
    std::vector<Core::Tasks::Task<>> pending;
    std::vector<int> previewSizes;
    int cellViews = 0;
    std::map<std::uint32_t, CellView*> boardViews;
};

// A preview can exist and still be hidden: it counts as shown once its number image has any alpha.
bool Shows(const CellPreviewController& preview) {
    return preview.View()->NumberImage->color().a > 0;
}

TEST_F(BoardPreview, ShowsOnePreviewPerOpenCellBehindTheBoard) {
    Start("12.4567891");
    ASSERT_EQ(preview->Previews().size(), 9u);
    // Behind the ten cells, in reading order: cell 0 in slot 10.
    EXPECT_EQ(Slots().front(), std::make_pair(0u, 10));
    // Cell 2 is closed and has no preview, so the third preview belongs to cell 3 and stands in
    // slot 10 + 2 = 12.
    EXPECT_EQ(Slots()[2], std::make_pair(3u, 12));
    EXPECT_EQ(previewSizes.back(), 9);
    // The open cells run 0, 1, 3, 4, so the fourth preview is cell 4's, whose digit is 5.
    EXPECT_EQ(preview->Previews()[3]->Number(), 5);
}

TEST_F(BoardPreview, AMatchClosesTheGapOfItsPreviews) {
    Start("1234567891");
    // Slots 3 and 7 of 10: 4 to 6 move left by 1, 8 and 9 by 2.
    Match(3, 7);
    EXPECT_EQ(Slots(), (std::vector<std::pair<std::uint32_t, int>>{
                           {0, 10}, {1, 11}, {2, 12}, {4, 13}, {5, 14}, {6, 15}, {8, 16}, {9, 17}}));
}

TEST_F(BoardPreview, AHammerDeletesOnePreviewAndShiftsTheRestByOne) {
    Start("1234567891");
    // One cell stands on both sides of the match, so one preview goes. Cell 9's preview moves from
    // slot 19 to 18, and those before cell 4 stay.
    Match(4, 4);
    EXPECT_EQ(Slots(), (std::vector<std::pair<std::uint32_t, int>>{
                           {0, 10}, {1, 11}, {2, 12}, {3, 13}, {5, 14}, {6, 15}, {7, 16}, {8, 17}, {9, 18}}));
}

TEST_F(BoardPreview, AnAddRebuildsThePreviewsUnderALockOfOneSecond) {
    Start("1.2..3.4..");
    // The lock is already held after this event, before the signal below says that the add
    // animation was shown.
    pending.push_back(events->InvokeCellsAdded({}, {}));
    EXPECT_TRUE(locker->IsLocked());
    Gameplay::CellsAddedEventData added;
    added.OldCells = Gameplay::CellSequence{};
    signals->SendAddCellsAnimationShown(added);
    ASSERT_EQ(preview->Previews().size(), 4u);
    // The two steps come to 98 and then 103 frames, which puts the checks at 0.98 s and 1.03 s, on
    // either side of the one-second lock.
    Advance(0.98f);
    for (const auto& p : preview->Previews()) {
        EXPECT_TRUE(Shows(*p));
    }
    EXPECT_TRUE(locker->IsLocked());
    Advance(0.05f);
    EXPECT_FALSE(locker->IsLocked());
}

TEST_F(BoardPreview, AfterAnAddEachPreviewFliesOutOfItsCellInTurn) {
    Start("1.2..3.4..");
    // Views are registered for exactly the four open cells, so each preview has a cell to fly out
    // of.
    for (const std::uint32_t id : {0u, 2u, 5u, 7u}) {
        boardViews[id] = factory->GetOrCreateView(Gameplay::CellId(id), false);
    }
    Gameplay::CellsAddedEventData added;
    added.OldCells = Gameplay::CellSequence{};
    signals->SendAddCellsAnimationShown(added);
    const auto& previews = preview->Previews();
    ASSERT_EQ(previews.size(), 4u);
    // The i-th open cell's preview leaves after i x 0.85 / 9 s: 0, 0.094,
    // 0.189 and 0.283.
    const struct {
        // Times since the signal, each between two departures: 0.14 s lies after the second at
        // 0.094 and before the third at 0.189.
        float At;
        std::size_t Shown;
    } times[] = {{0.05f, 1}, {0.14f, 2}, {0.23f, 3}, {0.33f, 4}};
    float now = 0;
    for (const auto& t : times) {
        // Advance takes a duration, so the time already run is subtracted: from 0.05 to 0.14 is 9
        // frames.
        Advance(t.At - now);
        now = t.At;
        for (std::size_t i = 0; i < previews.size(); ++i) {
            // Checked both ways, so a preview that appears too early fails as well as one that is
            // late.
            EXPECT_EQ(Shows(*previews[i]), i < t.Shown) << "preview " << i << " at " << t.At;
        }
    }
}

TEST_F(BoardPreview, AFullRowRemovedMovesThePreviewsUpAtOnce) {
    Start("123456789"
          "123");
    // Three views are left of twelve once the row is gone. The model here still holds all twelve
    // cells, so twelve previews follow, from slot 3 to slot 3 + 11 = 14.
    cellViews = 3;
    Gameplay::RowsRemovedData removed;
    removed.RemovedCells.resize(9);
    signals->SendRowsRemovedAnimationShown(removed);
    EXPECT_EQ(Slots().front().second, 3);
    EXPECT_EQ(Slots().back().second, 3 + 11);
    EXPECT_TRUE(locker->IsLocked());
    Advance(0.2f);
    EXPECT_FALSE(locker->IsLocked());
}

TEST_F(BoardPreview, TheTutorialTakesNoLockForARowRemoval) {
    game->Type = Gameplay::GameType::Tutorial;
    Start("123456789");
    Gameplay::RowsRemovedData removed;
    removed.RemovedCells.resize(9);
    // The locker is read straight after the signal, the point at which the test above finds it
    // locked.
    signals->SendRowsRemovedAnimationShown(removed);
    EXPECT_FALSE(locker->IsLocked());
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi::BoardViewFixture
