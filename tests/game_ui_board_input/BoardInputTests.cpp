/*
 * Plays finger paths on a scrolled board and compares what the simple and the dragging select send
 * to the game. InputRig wires the scene, one provider, one select and the scroll binder together,
 * and its Run turns places into pointer events, one per frame. A table gives each path with the
 * expected messages of both selects, the touch types and whether the board moves. Separate tests
 * cover the input lock and the disposal of a provider.
 */
#include "engine/Input.h"
#include "engine/InputQueue.h"
#include "engine/ScrollRect.h"
#include "game_ui/board/input/BoardViewInputDraggingSelect.h"
#include "game_ui/board/input/BoardViewInputScrollRectBinder.h"
#include "game_ui/board/input/BoardViewInputSimpleSelect.h"
#include "game_ui/board/input/InputProvider.h"
#include "game_ui_board_input/BoardInputScene.h"
#include "game_ui_board_input/RecordingGameplaySignals.h"
#include "session/api/TouchTypeInfo.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::GameUi {
namespace {

using Engine::PointerInput;
using Engine::Vector2;
using Strings = std::vector<std::string>;
using TT = TouchType;

// Ids are reading-order indexes: row 1 holds the closed 10 and the
// placeholder 12 (a hole of the pattern, without a view); the view of
// (2, 8) carries an id no cell has.
const std::vector<std::string> Board = {
    "123456789",
    "5.5_12345",
    "987654321",
};
// Outside the board's ids, which run from 0 to 359.
constexpr std::uint32_t ForeignId = 999;

// Where the finger is: on a cell, in the gap right of it, or off the board.
struct Place {
    enum Kind { Cell, Gap, Off } kind = Cell;
    int row = 0;
    int col = 0;
};
// Short forms for the table below: C(1, 2) is the middle of cell 11, as 1 * 9 + 2 = 11, and G(1,
// 2) is the gap to its right.
Place C(int row, int col) {
    return {Place::Cell, row, col};
}
Place G(int row, int col) {
    return {Place::Gap, row, col};
}
// Row and column stay 0 and are not read for this kind.
const Place Off{Place::Off};

// The board's objects in the game scene's order, with one of the selects.
class InputRig {
public:
    // The provider comes first because both the select and the binder are built on it. The select
    // subscribes before the binder is made, which keeps the scene's order of listeners.
    InputRig(bool dragging) : _scene(Board) {
        _scene.SetForeignId(2, 8, ForeignId);
        _provider = std::make_unique<InputProvider>(*_scene.Listener, _scene.Signals);
        if (dragging) {
            _select = std::make_unique<BoardViewInputDraggingSelect>(_sent, *_scene.Scroll, *_provider,
                                                                     _scene.Models, TouchTypes);
        } else {
            // The simple select finds cells through GetView, which gives null for the view with
            // the foreign id; the dragging one gets the scroll controller and the models instead.
            _select = std::make_unique<BoardViewInputSimpleSelect>(
                _sent, *_provider, [this](Gameplay::CellId id) { return _scene.GetView(id); });
        }
        _select->Subscribe();
        _binder = std::make_unique<BoardViewInputScrollRectBinder>(*_provider, *_scene.Scroll);
    }
    // Everything is disconnected while all the objects are still alive. The members are then
    // destroyed in reverse order of declaration, so the binder and the select go before the
    // provider, and the scene goes after them.
    ~InputRig() {
        _binder->Dispose();
        _provider->Dispose();
        _select->Unsubscribe();
    }

    // Presses at the first place, moves through the middle ones and releases
    // at the last; the touch type after each step. Places are taken where
    // they are before the finger goes down.
    std::vector<TT> Run(const std::vector<Place>& path) {
        // All points are fixed up front because a move may scroll the content. Looking up C(0, 1)
        // after the board had moved would give a point that follows the cell, not the finger's
        // intended path.
        std::vector<Vector2> points;
        for (const Place& p : path) {
            points.push_back(p.kind == Place::Cell  ? _scene.CellPoint(p.row, p.col)
                             : p.kind == Place::Gap ? _scene.GapPoint(p.row, p.col)
                                                    : Testing::BoardInputScene::OffPoint());
        }
        std::vector<TT> types;
        // A path needs at least two places: a single one would press and never release, leaving
        // the finger down for the next path. Three places give Down, Move, Up, so a path repeats
        // its last place to release where the finger already is.
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto phase = i == 0                   ? PointerInput::Phase::Down
                               : i + 1 == points.size() ? PointerInput::Phase::Up
                                                        : PointerInput::Phase::Move;
            _scene.Harness.host().QueuePointer({phase, 0, points[i]});
            // One frame per event lets the press, move or release be handled before the touch type
            // is read, so types[i] belongs to path[i].
            _scene.Harness.Step();
            types.push_back(TouchTypes->Type);
        }
        return types;
    }

    Testing::BoardInputScene& Scene() { return _scene; }
    Strings& Sent() { return _sent->Sent; }

    // Shared with the dragging select, which writes it; with the simple select it keeps its
    // initial value. It is declared above the other members, so it exists when the constructor
    // hands it over.
    std::shared_ptr<TouchTypeInfo> TouchTypes = std::make_shared<TouchTypeInfo>();

private:
    // The declaration order is also the order of construction, and later members hold references
    // to earlier ones, so moving them changes which is destroyed first.
    Testing::BoardInputScene _scene;
    std::shared_ptr<Testing::RecordingGameplaySignals> _sent =
        std::make_shared<Testing::RecordingGameplaySignals>();
    std::unique_ptr<InputProvider> _provider;
    std::unique_ptr<IBoardViewInput> _select;
    std::unique_ptr<BoardViewInputScrollRectBinder> _binder;
};

// One path with the results for both selects, so a difference between them shows side by side.
struct InputCase {
    const char* name;
    std::vector<Place> path;
    Strings simple;
    Strings dragging;
    // After each step of the path, with the dragging select (the simple one
    // never changes it).
    std::vector<TT> touchTypes;
    // The finger moved the board.
    bool scrolls;
};

// Numbers after Click, StartDrag, Drag and Undrag are cell ids, row * 9 + col. The flag is true
// when no open cell lies between the two: 0 to 1 is true, 0 to 2 is false because the 2 is in the
// way, and 9 to 11 is true across the closed 10. The 12 in "Unselect 12" is the same for drags
// from 0, 1, 9 and 18, so it does not follow the start cell.
const InputCase Cases[] = {
    {"a tap on an open cell", {C(0, 0), C(0, 0)}, {"Click 0"}, {"Click 0"}, {TT::Clicking, TT::None}, false},
    {"a tap on a closed cell",
     {C(1, 1), C(1, 1)},
     {"Click 10"},
     {"Click 10"},
     {TT::Clicking, TT::None},
     false},
    {"a tap on a placeholder's slot", {C(1, 3), C(1, 3)}, {}, {}, {TT::None, TT::None}, false},
    {"a tap in a gap", {G(0, 4), G(0, 4)}, {}, {}, {TT::None, TT::None}, false},
    {"a tap off the board", {Off, Off}, {}, {}, {TT::None, TT::None}, false},
    {"a tap on a view of no board cell", {C(2, 8), C(2, 8)}, {}, {}, {TT::None, TT::None}, false},
    {"a drag onto the next open cell, released there",
     {C(0, 0), C(0, 1), C(0, 1)},
     {"Click 0"},
     {"Unselect 12", "StartDrag 0", "Drag 1 true", "SelectDrag 0 true", "Click 1"},
     {TT::Clicking, TT::Dragging, TT::None},
     false},
    {"a drag past an open cell",
     {C(0, 0), C(0, 2), C(0, 2)},
     {"Click 0"},
     {"Unselect 12", "StartDrag 0", "Drag 2 false", "SelectDrag 0 false", "Click 2"},
     {TT::Clicking, TT::Dragging, TT::None},
     false},
    {"a drag over a closed cell",
     {C(1, 0), C(1, 2), C(1, 2)},
     {"Click 9"},
     {"Unselect 12", "StartDrag 9", "Drag 11 true", "SelectDrag 9 true", "Click 11"},
     {TT::Clicking, TT::Dragging, TT::None},
     false},
    {"a drag back onto the start, released there",
     {C(0, 0), C(0, 1), C(0, 0), C(0, 0)},
     {"Click 0"},
     {"Unselect 12", "StartDrag 0", "Drag 1 true", "SelectDrag 0 true", "Undrag 1", "Click 0"},
     {TT::Clicking, TT::Dragging, TT::Dragging, TT::None},
     false},
    {"a drag off every cell, released in a gap",
     {C(0, 0), C(0, 1), G(0, 4), G(0, 4)},
     {"Click 0"},
     {"Unselect 12", "StartDrag 0", "Drag 1 true", "SelectDrag 0 true", "SelectDrag 0 false", "Undrag 1",
      "Unselect 12"},
     {TT::Clicking, TT::Dragging, TT::Dragging, TT::None},
     false},
    {"a drag from one cell to another, then onto a third",
     {C(0, 0), C(0, 1), C(0, 2), C(0, 2)},
     {"Click 0"},
     {"Unselect 12", "StartDrag 0", "Drag 1 true", "SelectDrag 0 true", "Undrag 1", "Drag 2 false",
      "SelectDrag 0 false", "Click 2"},
     {TT::Clicking, TT::Dragging, TT::Dragging, TT::None},
     false},
    {"a drag released on a closed cell",
     {C(0, 1), C(1, 1), C(1, 1)},
     {"Click 1"},
     {"Unselect 12", "StartDrag 1", "SelectDrag 1 false", "Unselect 12"},
     {TT::Clicking, TT::Dragging, TT::None},
     false},
    {"a drag released off the board",
     {C(0, 0), C(0, 1), Off, Off},
     {"Click 0"},
     {"Unselect 12", "StartDrag 0", "Drag 1 true", "SelectDrag 0 true", "SelectDrag 0 false", "Undrag 1",
      "Unselect 12"},
     {TT::Clicking, TT::Dragging, TT::Dragging, TT::None},
     false},
    {"a drag up from an open cell selects and keeps the board still",
     {C(2, 0), C(1, 0), C(1, 0)},
     {"Click 18"},
     {"Unselect 12", "StartDrag 18", "Drag 9 true", "SelectDrag 18 true", "Click 9"},
     {TT::Clicking, TT::Dragging, TT::None},
     true},
    {"a drag up from a closed cell scrolls",
     {C(1, 1), C(0, 1), C(0, 1)},
     {"Click 10"},
     {},
     {TT::Clicking, TT::Scrolling, TT::None},
     true},
    {"a drag up from a gap scrolls",
     {G(1, 4), G(0, 4), G(0, 4)},
     {},
     {},
     {TT::None, TT::None, TT::None},
     true},
    {"a drag up from a placeholder's slot scrolls",
     {C(1, 3), C(0, 3), C(0, 3)},
     {},
     {},
     {TT::None, TT::None, TT::None},
     true},
};

// One rig serves the whole table, so scroll position and recorded messages are reset before each
// case; otherwise a case would start from what the previous one left.
TEST(BoardInput, OneTableForBothSelects) {
    for (const bool dragging : {false, true}) {
        InputRig rig(dragging);
        for (const InputCase& c : Cases) {
            SCOPED_TRACE(std::string(dragging ? "dragging select: " : "simple select: ") + c.name);
            rig.Scene().ScrollToTop();
            rig.Sent().clear();
            const float before = rig.Scene().ContentY();
            const auto types = rig.Run(c.path);
            EXPECT_EQ(rig.Sent(), dragging ? c.dragging : c.simple);
            if (dragging) {
                EXPECT_EQ(types, c.touchTypes);
            }
            // The dragging select keeps the board still under a pair drag.
            const bool scrolls = c.scrolls && !(dragging && c.touchTypes[1] == TT::Dragging);
            // touchTypes[1] is the state after the first move. In the drag from cell 18 up to 9 it
            // is Dragging, so the table's true holds for the simple select and turns false for the
            // dragging one. Shifts of up to one unit count as standing still.
            EXPECT_EQ(std::fabs(rig.Scene().ContentY() - before) > 1, scrolls) << rig.Scene().ContentY();
            // Vertical scrolling must be on after the release, even when a pair drag held the
            // board still, or later cases could not scroll.
            EXPECT_TRUE(rig.Scene().Views.ScrollRect->vertical());
        }
    }
}

// The paths are a tap, a drag up from a closed cell and a drag up from an open one. Unlocked, they
// would send clicks, scroll the board or start a pair drag, so silence here comes from the lock.
TEST(BoardInput, TheInputLockDropsEveryTouchAndNoDragScrolls) {
    for (const bool dragging : {false, true}) {
        SCOPED_TRACE(dragging ? "dragging select" : "simple select");
        InputRig rig(dragging);
        rig.Scene().Signals->SendBlockUi(true);
        for (const auto& path :
             {std::vector<Place>{C(0, 0), C(0, 0)}, std::vector<Place>{C(1, 1), C(0, 1), C(0, 1)},
              std::vector<Place>{C(2, 0), C(1, 0), C(1, 0)}}) {
            const float before = rig.Scene().ContentY();
            rig.Run(path);
            // Compared exactly, as a locked board must not shift at all.
            EXPECT_EQ(rig.Scene().ContentY(), before);
        }
        EXPECT_EQ(rig.Sent(), Strings{});
        EXPECT_EQ(rig.TouchTypes->Type, TT::None);

        // The same rig must answer again once the lock is lifted, which shows that the dropped
        // touches left no half-finished press behind.
        rig.Scene().Signals->SendBlockUi(false);
        rig.Run({C(0, 0), C(0, 0)});
        EXPECT_EQ(rig.Sent(), Strings{"Click 0"});
    }
}

// Building the provider has to switch multi-touch off, which is checked before any touch is sent.
TEST(BoardInput, DisposedObjectsHearNothingAndTheProviderTakesOneFinger) {
    InputRig rig(true);
    EXPECT_FALSE(Engine::Input::multiTouchEnabled());
    Testing::BoardInputScene& scene = rig.Scene();
    // A second provider on the same listener, disposed twice, passes nothing.
    InputProvider other(*scene.Listener, scene.Signals);
    // A tap holds a single Down, so the first run brings the count to 1. After the disposal the
    // same tap must leave it at 1, and the second Dispose call must do no harm.
    int heard = 0;
    auto counting = other.OnPointerDown().Subscribe([&heard](Engine::PointerEventData&) { ++heard; });
    rig.Run({C(0, 0), C(0, 0)});
    EXPECT_EQ(heard, 1);
    other.Dispose();
    other.Dispose();
    rig.Run({C(0, 0), C(0, 0)});
    EXPECT_EQ(heard, 1);
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
