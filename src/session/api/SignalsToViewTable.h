/*
 * Lists signals that game logic sends to the view as macro rows, which declare nothing until a
 * site expands them. The site passes a row macro that turns each row into an interface method, an
 * event member or a method body, so interfaces and implementation stay in step by sharing one
 * list. At run time a generated send raises the event of its row, and the handlers added through
 * the matching subscribe receive its arguments. The type names in the rows are looked up where the
 * table is expanded, so ScrollPosition and UnselectReason need a site that can see names of
 * Corvane::Tallyrun::Gameplay.
 */
#pragma once

#include "board/model/CellId.h"
#include "board/model/IBoardInfo.h"
#include "economy/api/BoosterType.h"
#include "session/api/AddScoreData.h"
#include "session/api/EmojiPopupKind.h"
#include "session/api/GameEventData.h"
#include "session/api/NewCellAppearInfo.h"
#include "session/api/ScrollPosition.h"
#include "session/api/SignalBus.h"
#include "session/api/UnselectReason.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The signals to view, one row each (see SignalBus.h): name, send,
// parameters, their names. Subscribe<Name> receives what the send sends;
// two sends are named apart from their signal (SendUpdateProgressForEvents,
// SendBoardInit). ShowEmojiPopup is declared by hand on the interfaces: its
// send has a fallback without receivers.
// The table in two halves, each defined in a unit of its own (each signal
// instantiates its event and handler types: one unit was too slow to
// compile).
#define TALLYRUN_SIGNALS_TO_VIEW(SIGNAL)                                                                     \
    TALLYRUN_SIGNALS_TO_VIEW_FIRST(SIGNAL) TALLYRUN_SIGNALS_TO_VIEW_SECOND(SIGNAL)

// The first two columns name different things: the UpdateProgress row yields
// SubscribeUpdateProgress, an event called UpdateProgress and the method
// SendUpdateProgressForEvents(float progress). The parentheses around a parameter list keep its
// commas inside one macro argument, so ShowBottomText with three strings still fills the same four
// columns as HideBottomText with none. Parameters are taken by value because the generated body
// moves them into the event; with a non-const reference it would move from the caller's own
// object. Every row but the last needs its trailing backslash, and a line comment placed between
// rows would swallow the rows after it.
#define TALLYRUN_SIGNALS_TO_VIEW_FIRST(SIGNAL)                                                               \
    SIGNAL(BlockUi, SendBlockUi, (bool blocked), (blocked))                                                  \
    SIGNAL(UpdateProgress, SendUpdateProgressForEvents, (float progress), (progress))                        \
    SIGNAL(BoardChangedPos, SendBoardChangedPos, (ScrollPosition val, bool isScrollEnabled),                 \
           (val, isScrollEnabled))                                                                           \
    SIGNAL(BoosterRewardedRequest, SendBoosterRewardedRequest,                                               \
           (Boosters::BoosterType type, std::string key), (type, key))                                       \
    SIGNAL(ShowHintTooltip, SendShowHintTooltip, (std::optional<std::string> key, float delay),              \
           (key, delay))                                                                                     \
    SIGNAL(HintSuggestAllowance, SendHintSuggestAllowance, (bool isAllowed), (isAllowed))                    \
    SIGNAL(ShowBottomText, SendShowBottomText,                                                               \
           (std::string title, std::string description, std::string step), (title, description, step))       \
    SIGNAL(HideBottomText, SendHideBottomText, (), ())                                                       \
    SIGNAL(SuggestionOfUsingHint, SendSuggestionOfUsingHint, (), ())                                         \
    SIGNAL(ShowHandAtCells, SendShowHandAtCells, (CellId a, CellId b), (a, b))                               \
    SIGNAL(StopHandsAnimations, SendStopHandsAnimations, (), ())                                             \
    SIGNAL(HintHighlight, SendHintHighlight, (CellId cellA, CellId cellB, bool skip, float delay),           \
           (cellA, cellB, skip, delay))                                                                      \
    SIGNAL(HintUnhighlightAll, SendHintUnhighlightAll, (), ())                                               \
    SIGNAL(IdleHint, SendIdleHint, (CellId id), (id))                                                        \
    SIGNAL(CancelIdleHint, SendCancelIdleHint, (CellId id), (id))                                            \
    SIGNAL(HammerActivate, SendHammerActivate, (), ())                                                       \
    SIGNAL(HammerDeactivate, SendHammerDeactivate, (), ())                                                   \
    SIGNAL(InitModel, SendInitModel, (std::shared_ptr<IBoardInfo> boardInfo), (boardInfo))                   \
    SIGNAL(AddShowAnimation, SendAddShowAnimation, (float delay), (delay))

// Names must be unique across both halves, since each becomes a member of the same event struct
// and part of a subscribe method's name. Order matters in rows with neighbouring parameters of one
// type: were RemoveRow to list (height, row), a send with row 5 and height 2 would still compile
// but hand its receivers row 2 and height 5. AnimateShake has the same trap with its two cells.
// The generated send for RemoveNumberBonusAnimation only passes completeCallback on to the event
// and does not call it, so completion is reported by a handler that runs it.
#define TALLYRUN_SIGNALS_TO_VIEW_SECOND(SIGNAL)                                                              \
    SIGNAL(AddCellsAnimationShown, SendAddCellsAnimationShown, (CellsAddedEventData cellsAddedData),         \
           (cellsAddedData))                                                                                 \
    SIGNAL(RowsRemovedAnimationShown, SendRowsRemovedAnimationShown, (RowsRemovedData data), (data))         \
    SIGNAL(CollapseShowAnimation, SendCollapseShowAnimation, (), ())                                         \
    SIGNAL(RemoveRow, SendRemoveRow, (int row, int height), (row, height))                                   \
    SIGNAL(DeactivateScroll, SendDeactivateScroll, (), ())                                                   \
    SIGNAL(AddScoreEffect, SendAddScoreEffect, (AddScoreData data), (data))                                  \
    SIGNAL(RowDestroying, SendRowDestroying, (int y), (y))                                                   \
    SIGNAL(Scan, SendScan, (CellId id, int x), (id, x))                                                      \
    SIGNAL(Select, SendSelect, (CellId id), (id))                                                            \
    SIGNAL(FirstSelect, SendFirstSelect, (CellId id), (id))                                                  \
    SIGNAL(NonMatch, SendNonMatch, (CellId cell), (cell))                                                    \
    SIGNAL(SameSelect, SendSameSelect, (CellId id), (id))                                                    \
    SIGNAL(UnselectAnimated, SendUnselectAnimated, (CellId id), (id))                                        \
    SIGNAL(DragSelectedChangeColor, SendDragSelectedChangeColor, (CellId id, bool isNeighbours),             \
           (id, isNeighbours))                                                                               \
    SIGNAL(DragStart, SendDragStart, (CellId id), (id))                                                      \
    SIGNAL(Drag, SendDrag, (CellId id, bool isNeighbours), (id, isNeighbours))                               \
    SIGNAL(Undrag, SendUndrag, (CellId id), (id))                                                            \
    SIGNAL(UnselectAll, SendUnselectAll, (UnselectReason reason), (reason))                                  \
    SIGNAL(UnselectOnHint, SendUnselectOnHint, (), ())                                                       \
    SIGNAL(AppearNew, SendAppearNew, (GameUi::NewCellAppearInfo info), (info))                               \
    SIGNAL(ScrollTo, SendScrollTo, (ScrollPosition value), (value))                                          \
    SIGNAL(ScrollToCell, SendScrollToCell, (CellId id), (id))                                                \
    SIGNAL(AnimateShake, SendAnimateShake, (CellId from, CellId to, float duration), (from, to, duration))   \
    SIGNAL(HideBoard, SendHideBoard, (), ())                                                                 \
    SIGNAL(EndGameAnimation, SendEndGameAnimation, (float delay, bool isWin), (delay, isWin))                \
    SIGNAL(BoardInitialized, SendBoardInit, (), ())                                                          \
    SIGNAL(GameViewShowed, SendGameViewShowed, (), ())                                                       \
    SIGNAL(RemoveNumberBonusAnimation, SendRemoveNumberBonusAnimation,                                       \
           (std::vector<CellId> ids, std::function<void()> completeCallback), (ids, completeCallback))
