#pragma once

#include "base/Random.h"
#include "board/generators/CellsGeneratorEnum.h"
#include "board/model/BoardModel.h"
#include "board/model/CellAndPos.h"
#include "board/model/IBoardActionEvent.h"

#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Gameplay {

// The add step: appends new cells when the player asks for more digits,
// then, by type, re-deals their digits so that the new tail is neither a
// plain copy nor arbitrary. Only the new cells' digits are re-dealt: old
// cells, ids, positions, generations, the pattern and the board's counters
// are the board's append alone.
//
// The re-deal is random and need not repeat; callers may rely only on its
// rules. Each call works in the workspace it is given, or in its own, so add
// steps of different boards may run on different threads.
class CellsGenerator {
public:
    // The re-deal's working arrays, for a caller that adds again and again
    // (a game, the bot): kept from call to call, they are allocated once at
    // the board's size. One call at a time may use a workspace.
    class Workspace {
    public:
        struct Arrays;

        Workspace();
        ~Workspace();
        Workspace(Workspace&&) noexcept;
        Workspace& operator=(Workspace&&) noexcept;

        // Made at the first use.
        Arrays& Get();

    private:
        std::unique_ptr<Arrays> _arrays;
    };

    // What one re-deal did, for callers that check or log it.
    struct RedealResult {
        // CellA is the new cell, CellB the old neighbour whose digit it took.
        std::vector<CellPair> Pairs;
        // Partner searches that found nothing.
        int Attempts = 0;
        // The pairing gave up after more than 100 such searches, so the
        // unpaired new cells got drawn digits without the safety check.
        bool Failed = false;
    };

    // One add step, drawing from the calling thread's random source. A
    // count appends that many digits by frequency (Random and SavePairs
    // only); the tutorial flag appends 5, 1, 4 instead (likewise). Returns
    // the new cells with their positions in reading order, placeholders
    // left out; `events` receives the board's events of the append (none
    // for the tutorial add).
    static std::vector<CellAndPos> Generate(CellsGeneratorEnum type, BoardModel& board,
                                            std::optional<int> cellsCount, bool isTutorial,
                                            BoardActionEvents& events);
    // The same with the caller's random source; `redeal`, when given,
    // receives what the re-deal did (left empty when nothing was re-dealt).
    static std::vector<CellAndPos> Generate(CellsGeneratorEnum type, BoardModel& board,
                                            std::optional<int> cellsCount, bool isTutorial,
                                            BoardActionEvents& events, Base::Random& random,
                                            RedealResult* redeal = nullptr);
    // The same in the caller's workspace.
    static std::vector<CellAndPos> Generate(CellsGeneratorEnum type, BoardModel& board,
                                            std::optional<int> cellsCount, bool isTutorial,
                                            BoardActionEvents& events, Base::Random& random,
                                            Workspace& workspace, RedealResult* redeal = nullptr);

    // Appends 5, 1, 4 with generation 1 through the pattern.
    static void AddTutorialCells(BoardModel& board);
    // The pairs that a plain copy would create across the seam between the
    // old cells and their copies, without touching the board: two entries
    // per pair, the old cell first, positions as in the copy.
    static std::vector<CellAndPos> GetBorderPairs(const BoardModel& board);
    // Re-deals the digits of `newCells` (cells on the board, in reading
    // order). With pairsCount 0, or when the pairing gives up, every new
    // digit is drawn from the digits open on the board; otherwise up to
    // pairsCount new cells take the digit of an old open neighbour and the
    // rest get digits that match no settled neighbour where one exists. The
    // cells of `pairsBefore` are settled from the start. A cell that is not
    // on the board throws ArgumentException("newCells" or "pairsBefore").
    static RedealResult RandomizeCellsSequentially(int pairsCount, BoardModel& board,
                                                   const std::vector<CellAndPos>& newCells,
                                                   const std::optional<std::vector<CellPair>>& pairsBefore,
                                                   Base::Random& random);
    static RedealResult RandomizeCellsSequentially(int pairsCount, BoardModel& board,
                                                   const std::vector<CellAndPos>& newCells,
                                                   const std::optional<std::vector<CellPair>>& pairsBefore,
                                                   Base::Random& random, Workspace& workspace);
    // Neighbours for the re-deal: touching (also diagonally), or on one row,
    // column or diagonal with only closed cells between. Unlike the match
    // rule there is no wrap from a row's end to the next row's start.
    static bool AreNeighbors(const BoardModel& board, CellPos a, CellPos b);
};

} // namespace Corvane::Tallyrun::Gameplay
