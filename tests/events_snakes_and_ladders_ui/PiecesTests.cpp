// The board's pieces playing their moves on the frame clock: a forced move
// ends as the played one would, callbacks fire once and in order, a finished
// piece leaves the board, opponents move silently, and a destroyed board
// calls nothing.
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/TemplateRegistry.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBoardLayout.h"
#include "events/snakes_and_ladders/ui/pieces/SnakesAndLaddersScreenPlayersController.h"
#include "ui/helpers/TemplateParts.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using Strings = std::vector<std::string>;
using Controller = SnakesAndLaddersScreenPlayersController;

// The harness and the layout are declared before the controller, so they are destroyed after it.
class SnlPieces : public ::testing::Test {
protected:
    // A 10-cell board in lines of 4 (cell 5 starts the second line, 9 the
    // third), a portal from 2 to 7 and a rope from 3 to 8.
    void Build(std::uint32_t user, std::vector<Controller::EnemyPosition> enemies = {}) {
        // Build may run several times in one test; each call replaces the board, the layout and
        // the controller. Loops that reuse it mostly destroy the old board first.
        board = Engine::GameObject::Create("Board");
        board->rectTransform()->SetSizeDelta({400, 800});
        layout = SnakesAndLaddersBoardLayout::Build(10, 4, 400, {});
        SnakesAndLaddersPiecesServices services;
        // Only the set of cells lit at the moment is kept, not the order of the calls, so tests
        // can ask what remains highlighted after a move.
        services.Select = [this](std::uint32_t cell, bool on, bool) {
            if (on) {
                selected.insert(cell);
            } else {
                selected.erase(cell);
            }
        };
        services.Focus = [this](const SnakesAndLaddersFocusPlan& f) {
            // Blocks count from 0, so the scroll to cell 5 is logged as "focus 4".
            log.push_back("focus " + std::to_string(f.BlockIndex));
        };
        services.SoundStep = [this] { log.push_back("step"); };
        // The part tells a mover's sounds apart: a portal plays 0 going in and 1 coming out, a
        // rope only 0.
        services.SoundMover = [this](SnakesAndLaddersMoverType, int part) {
            log.push_back("mover " + std::to_string(part));
        };
        pieces = std::make_unique<Controller>(
            layout, board->rectTransform(),
            std::vector<Controller::Mover>{{2, 7, SnakesAndLaddersMoverType::Portal},
                                           {3, 8, SnakesAndLaddersMoverType::Rope}},
            services);
        // Looks are set before the pieces are built, so a test changes the member before calling
        // Build.
        pieces->SetLooks(looks);
        pieces->Build(user, enemies);
    }
    std::function<void()> Note(const char* what) {
        // The pointer is kept, not the text, so the argument must outlive the move; the string
        // literals used here do.
        return [this, what] { log.push_back(what); };
    }
    // Frames of 50 ms (the engine caps a frame's time).
    void Advance(float seconds) { harness.Step(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }
    // The root's position is the piece's point on the board. The shift that makes room for others
    // on a cell is on _chunkRoot and is read separately.
    Engine::Vector2 At(const SnakesAndLaddersScreenPlayer* p) const { return p->_root->anchoredPosition(); }

    Engine::HeadlessHarness harness;
    SnakesAndLaddersBoardLayout layout;
    Engine::GameObject* board = nullptr;
    std::unique_ptr<Controller> pieces;
    SnakesAndLaddersRacerLooks looks;
    std::set<std::uint32_t> selected;
    Strings log;
};

TEST_F(SnlPieces, AForcedMoveEndsOnItsFinalCellWithOnlyThatCellHighlightedAndItsCallbacksOnce) {
    struct Case {
        const char* Name;
        float PlayedFirst; // seconds before the force: 0 is inside the start delay
    };
    // 0.55 s is 11 frames: the half-second delay has passed and the first hop has begun, but
    // nothing has landed, so the log is still empty.
    for (const Case c : {Case{"in the delay", 0}, Case{"during the first hop", 0.55f}}) {
        SCOPED_TRACE(c.Name);
        log.clear();
        // Drops the 6 left by the previous pass, so the check after Build sees only the start
        // cell.
        selected.clear();
        Build(3);
        EXPECT_EQ(selected, (std::set<std::uint32_t>{3}));
        // Middle and final are both 6, which means a plain walk with no mover at its end.
        pieces->MoveUser(6, 6, Note("pre-done"), Note("done"));
        Advance(c.PlayedFirst);
        EXPECT_TRUE(log.empty());
        pieces->User()->ForceCompleteCurrentMove();
        // Both callbacks in the same call, the scroll of the new line asked
        // for only by a played jump.
        Strings expected = {"pre-done", "done"};
        // The path 4, 5, 6 is skipped by the force, so no step sounds are logged for it either.
        EXPECT_EQ(log, expected);
        EXPECT_EQ(selected, (std::set<std::uint32_t>{6}));
        EXPECT_EQ(pieces->User()->Position, 6u);
        EXPECT_EQ(At(pieces->User()), pieces->FloorPoint(6));
        EXPECT_FALSE(pieces->User()->IsMoving());
        // Longer than the rest of the move would have taken, so a step still running after the
        // force would show up as an extra log entry.
        Advance(2);
        EXPECT_EQ(log, expected);
        Engine::Object::DestroyImmediate(board);
    }
}

TEST_F(SnlPieces, APlayedWalkHopsEveryCellFlipsHalfwayThroughItsJumpAndSoundsEachLanding) {
    Build(3);
    SnakesAndLaddersScreenPlayer* user = pieces->User();
    // The sign of the horizontal scale is the way the piece faces, and it turns on going from one
    // line to the next.
    const float facing = user->_root->localScale().x;
    pieces->MoveUser(6, 6, Note("pre-done"), Note("done"));
    // The delay, Up 4, Down 4, up to the jump onto the new line asking for
    // the new line's scroll.
    for (int frame = 0; frame < 200 && log.size() < 2; ++frame) {
        // Frames of 10 ms stop the loop close to the start of the jump, where 50 ms ones could
        // overshoot it. The limit of 200 frames, 2 s, makes a missing entry fail the test and not
        // hang it.
        harness.Step(1, 0.01f);
    }
    // A piece in the air between two cells stands on none, and its position reads 0.
    EXPECT_EQ(user->Position, 0u);
    // One step for the landing on 4, then the scroll to block 4, the block of cell 5, asked for as
    // the jump begins.
    ASSERT_EQ(log, (Strings{"step", "focus 4"}));
    Advance(0.1f); // not turned yet
    EXPECT_EQ(user->_root->localScale().x, facing);
    Advance(0.1f);
    EXPECT_EQ(user->_root->localScale().x, -facing);
    Advance(2);
    // The three steps are the landings on 4, 5 and 6. Pre-done comes before the last of them
    // because it is called at the top of the final hop, and done follows the landing.
    EXPECT_EQ(log, (Strings{"step", "focus 4", "step", "pre-done", "step", "done"}));
    EXPECT_EQ(user->Position, 6u);
    EXPECT_EQ(selected, (std::set<std::uint32_t>{6}));
    EXPECT_EQ(At(user), pieces->FloorPoint(6));
}

TEST_F(SnlPieces, AFinishingMoveRemovesThePieceBeforeItsDoneAndALaterRequestOnlyCallsBack) {
    struct Case {
        const char* Name;
        bool Forced;
    };
    for (const Case c : {Case{"played", false}, Case{"forced", true}}) {
        SCOPED_TRACE(c.Name);
        log.clear();
        // The opponent stands on 9 of 10 cells, so a single hop finishes the race for it.
        Build(8, {{1, 9}});
        SnakesAndLaddersScreenPlayer* enemy = pieces->GetEnemy(1);
        ASSERT_NE(enemy, nullptr);
        // The done callback looks the piece up while it runs, so the log shows whether the piece
        // had already left the controller by then.
        pieces->MoveEnemy(1, 9, 10, 10, Note("pre-done"),
                          [this] { log.push_back(pieces->GetEnemy(1) ? "done with the piece" : "done"); });
        if (c.Forced) {
            enemy->ForceCompleteCurrentMove();
        } else {
            // Up 0.12, Down 0.12, then 0.6 s of the disappearing.
            Advance(0.24f + 0.5f);
            // 0.74 s rounds to 15 frames, 0.75 s, which is short of the 0.84 s the whole move
            // takes. The three frames that follow bring it to 0.9 s and past the end.
            EXPECT_EQ(log, (Strings{"pre-done"}));
            Advance(0.15f);
        }
        EXPECT_EQ(log, (Strings{"pre-done", "done"}));
        // The controller no longer knows the piece, and the enemy pointer is not used from here
        // on.
        EXPECT_EQ(pieces->GetEnemy(1), nullptr);
        pieces->MoveEnemy(1, 9, 10, 10, Note("again pre-done"), Note("again done"));
        // Both callbacks have run before MoveEnemy returned, with no frame in between, so a caller
        // waiting on them is not left hanging.
        EXPECT_EQ(log, (Strings{"pre-done", "done", "again pre-done", "again done"}));
        Advance(0.1f);
        Engine::Object::DestroyImmediate(board);
    }
}

TEST_F(SnlPieces, OpponentsMoveSilentlyAndStartFromTheCellTheirThrowReports) {
    Build(1, {{2, 1}});
    SnakesAndLaddersScreenPlayer* enemy = pieces->GetEnemy(2);
    // Removes the user's own highlight on cell 1; whatever appears in the set later would come
    // from the opponent.
    selected.clear();
    // Shown on 1, reported from 4 (throws unseen): put there, then on to 6.
    pieces->MoveEnemy(2, 4, 6, 6, Note("pre-done"), Note("done"));
    // The correction to the reported cell is immediate, before any frame, and only the way from 4
    // to 6 is played.
    EXPECT_EQ(At(enemy), pieces->FloorPoint(4));
    Advance(2);
    // The way passes cell 5, the start of a line, where the user's move would log a focus and
    // steps; an opponent's logs only its callbacks.
    EXPECT_EQ(log, (Strings{"pre-done", "done"}));
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(enemy->Position, 6u);
    EXPECT_EQ(At(enemy), pieces->FloorPoint(6));
}

TEST_F(SnlPieces, PortalsAndRopesEndOnTheirFinalCell) {
    struct Case {
        const char* Name;
        std::uint32_t Mid, Final;
        Strings Sounds;
    };
    // The portal case has no step for cell 2, because the piece goes in without landing, and its
    // one step is the landing on 7. The rope case has two: the landing on 3 at the rope's foot and
    // the one on 8 at its end. Both scroll to the final cell's block, 6 for cell 7 and 7 for cell
    // 8.
    const Case cases[] = {
        {"portal", 2, 7, {"mover 0", "focus 6", "pre-done", "mover 1", "step", "done"}},
        {"rope", 3, 8, {"step", "focus 7", "mover 0", "pre-done", "step", "done"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        log.clear();
        selected.clear();
        // Starts one cell before the mover, so each case is a single hop followed by the ride.
        Build(c.Mid - 1);
        pieces->MoveUser(c.Mid, c.Final, Note("pre-done"), Note("done"));
        Advance(4);
        EXPECT_EQ(log, c.Sounds);
        EXPECT_EQ(pieces->User()->Position, c.Final);
        EXPECT_EQ(At(pieces->User()), pieces->FloorPoint(c.Final));
        // Neither the start cell nor the mover's own cell may stay lit.
        EXPECT_EQ(selected, (std::set<std::uint32_t>{c.Final}));
        Engine::Object::DestroyImmediate(board);
    }
}

TEST_F(SnlPieces, ASecondArrivalSlidesBothPiecesToTheirSharedPlacesInATenthAndAHalf) {
    Build(5, {{1, 4}});
    SnakesAndLaddersScreenPlayer* user = pieces->User();
    SnakesAndLaddersScreenPlayer* enemy = pieces->GetEnemy(1);
    // A piece alone on its cell stands in the middle, with no shift.
    EXPECT_EQ(user->_chunkRoot->anchoredPosition(), (Engine::Vector2{0, 0}));
    // Empty callbacks are passed on purpose: a move has to run without them.
    pieces->MoveEnemy(1, 4, 5, 5, {}, {});
    Advance(0.3f + 0.05f); // the jump onto 5 ends, its landing registers
    Advance(0.05f);
    EXPECT_NE(user->_chunkRoot->localScale().x, 1.0f * 0.9f);
    // Three more frames complete the slide, so the scales and offsets read below are the resting
    // ones.
    Advance(0.15f);
    // The expected places come from the same calculation the shared cell table checks, fed with
    // this board's real cell and piece widths.
    const std::vector<SnakesAndLaddersPieceSpot> spots{{0, 5}, {1, 5}};
    const float width = pieces->PieceSize().x;
    const auto userPlace =
        SnakesAndLaddersSharedCells::GetPlayerFloor(spots, 0, 5, layout.InlineBlockSize.x, width);
    const auto enemyPlace =
        SnakesAndLaddersSharedCells::GetPlayerFloor(spots, 1, 5, layout.InlineBlockSize.x, width);
    EXPECT_FLOAT_EQ(user->_chunkRoot->localScale().x, userPlace.Scale);
    EXPECT_FLOAT_EQ(enemy->_chunkRoot->localScale().x, enemyPlace.Scale);
    // Only the distance from the centre is compared. Cell 5 is on the second line, where pieces
    // face the other way.
    EXPECT_FLOAT_EQ(std::abs(user->_chunkRoot->anchoredPosition().x), std::abs(userPlace.OffsetX));
    EXPECT_FLOAT_EQ(std::abs(enemy->_chunkRoot->anchoredPosition().x), std::abs(enemyPlace.OffsetX));
}

TEST_F(SnlPieces, ABoardDestroyedMidMoveCallsNothingAndAnUnknownOpponentOnlyCallsBack) {
    Build(3, {{1, 2}});
    pieces->MoveUser(6, 6, Note("pre-done"), Note("done"));
    pieces->MoveEnemy(1, 2, 4, 4, Note("enemy pre-done"), Note("enemy done"));
    // After 0.3 s the user is still in the start delay and the opponent is on its way up to cell
    // 4, so neither has called back yet.
    Advance(0.3f);
    // Opponent 9 was never built, so both of its callbacks run inside this call.
    pieces->MoveEnemy(9, 1, 3, 3, Note("unknown pre-done"), Note("unknown done"));
    EXPECT_EQ(log, (Strings{"unknown pre-done", "unknown done"}));
    // The controller is still alive here; only the board's objects go, and the two moves must end
    // with them.
    Engine::Object::DestroyImmediate(board);
    // Three seconds would be enough for both moves to finish, so silence here means they were
    // dropped.
    Advance(3);
    EXPECT_EQ(log, (Strings{"unknown pre-done", "unknown done"}));
}

// Each opponent wears entry (id - 1) of the extra looks, in turn, on its
// badge (the user none); a registered piece template is built in the drawn
// body's place and its own "Additional" picture takes the look.
TEST_F(SnlPieces, EachOpponentWearsItsExtraLookInTurnAndARegisteredTemplateReplacesTheDrawnBody) {
    const auto texture = Engine::Texture2D::Create(8, 8, Engine::TextureFormat::RGBA32, 1, false);
    const auto red = Engine::Sprite::Create(texture, {0, 0, 8, 8});
    const auto blue = Engine::Sprite::Create(texture, {0, 0, 4, 4});
    // The template carries its own "Additional" picture inside "EnemyLook", one level deeper than
    // the badge on a drawn body.
    Engine::TemplateRegistry::Register("Test.Enemy", [](Engine::Transform* parent) {
        using UI::TemplateParts::Node;
        Engine::GameObject* look = Node("EnemyLook", parent, {0, 0}, {1, 1});
        UI::TemplateParts::Fill(Node("Additional", look->transform(), {0, 0.5f}, {1, 1}),
                                Engine::Color::white());
        return look;
    });
    // Finds the badge in either place and returns null when there is none. It reads the board
    // member on each call, so it follows every Build.
    const auto badge = [this](const char* piece) -> const Engine::Image* {
        const Engine::Transform* found = board->transform()->Find(piece);
        const Engine::Transform* body = found ? found->Find("Chunk")->Find("Body") : nullptr;
        if (!body) {
            return nullptr;
        }
        const Engine::Transform* additional = body->Find("Additional");
        if (!additional && body->Find("EnemyLook")) {
            additional = body->Find("EnemyLook")->Find("Additional");
        }
        return additional ? additional->GetComponent<Engine::Image>() : nullptr;
    };
    struct Case {
        const char* Name;
        std::string Template;
        bool Built;
    };
    // A name that is not registered has to fall back to the drawn body, exactly like the first
    // case.
    for (const Case& c : {Case{"drawn", "", false}, Case{"unknown template", "Pieces/Enemy", false},
                          Case{"registered template", "Test.Enemy", true}}) {
        SCOPED_TRACE(c.Name);
        // Resetting first keeps one case's looks out of the next; Build hands them to the
        // controller, so they must be complete before it.
        looks = {};
        looks.Enemy = c.Template;
        looks.EnemyVariants = {red, blue};
        Build(1, {{1, 2}, {2, 3}, {3, 4}});
        // Two looks for three opponents, so the third is back at the first entry, red.
        for (const auto& [piece, look] : std::vector<std::pair<const char*, const Engine::Sprite*>>{
                 {"Enemy1", red.get()}, {"Enemy2", blue.get()}, {"Enemy3", red.get()}}) {
            SCOPED_TRACE(piece);
            const Engine::Image* image = badge(piece);
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->sprite(), look);
            const Engine::Transform* body = board->transform()->Find(piece)->Find("Chunk")->Find("Body");
            EXPECT_EQ(body->Find("EnemyLook") != nullptr, c.Built);
            EXPECT_EQ(body->Find("Eye") == nullptr, c.Built) << "the drawn face";
            // The body's picture is disabled and not removed under a template, so it can be
            // fetched in every case.
            EXPECT_EQ(body->GetComponent<Engine::Image>()->enabled(), !c.Built);
        }
        EXPECT_EQ(badge("UserPiece"), nullptr) << "the user wears none";
    }
    looks = {};
    Build(1, {{1, 2}});
    EXPECT_EQ(badge("Enemy1"), nullptr) << "no extra looks: no badge";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
