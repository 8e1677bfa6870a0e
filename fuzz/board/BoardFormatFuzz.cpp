// Reads arbitrary bytes as the board format, the way daily-challenge packs,
// remote settings and old saves reach the reader. Any input must either fail
// with the reader's error or give a board that holds the model's
// invariants, writes back (when its width fits the written version) to
// bytes that read as the same board, survives the saved record, and can be
// played on: the pair searches and one match must not fail on it.

#include "base/Exceptions.h"
#include "board/format/BoardDataSerializer.h"
#include "board/format/BoardDataValidator.h"
#include "board/model/BoardModel.h"
#include "board/records/BoardDataConverter.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace {

using namespace Corvane::Tallyrun::Gameplay;

bool SameBoard(const BoardData& a, const BoardData& b) {
    if (a.Width() != b.Width() || a.NextCellId() != b.NextCellId() || a.Pattern() != b.Pattern() ||
        a.NextPatternIdx() != b.NextPatternIdx() || a.CellGeneration() != b.CellGeneration() ||
        a.Cells().size() != b.Cells().size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.Cells().size(); ++i) {
        const auto& x = *a.Cells()[i];
        const auto& y = *b.Cells()[i];
        if (x.Id() != y.Id() || x.Number() != y.Number() || x.IsClosed() != y.IsClosed() ||
            x.Generation() != y.Generation()) {
            return false;
        }
    }
    return true;
}

// The searches are cubic at worst; small boards reach every path.
constexpr std::size_t PlayableCells = 300;

void Play(const std::shared_ptr<BoardData>& data) {
    BoardModel board(data->Clone(), BoardModel::Settings::Default());
    const auto matches = board.Matches();
    matches.EnumeratePairsNonIntersectingEdmondBlossom(false);
    matches.FindCellThatCreatesPairIfDestroyed();
    if (const auto pair = matches.TryFindFirstPair(false)) {
        const auto match = board.GetMatchInfo(pair->CellA, pair->CellB);
        if (match.GetMatchType() == MatchType::None) {
            __builtin_trap(); // the search found a pair the rule refuses
        }
        board.PerformMatch(match);
    }
    board.DuplicateNonClosedCells();
}

void Check(std::span<const std::uint8_t> bytes) {
    BoardDataSerializer::Result read;
    try {
        read = BoardDataSerializer::DeserializeWithAddsCount(bytes);
    } catch (const Corvane::Base::Exception&) {
        return;
    }
    const BoardData& data = *read.Data;
    if (BoardDataValidator::FindFault(data) || !data.Rules().empty()) {
        __builtin_trap();
    }
    if (data.Width() <= 255) {
        const auto written = BoardDataSerializer::Serialize(data, read.AddsCount.value_or(255));
        const auto again = BoardDataSerializer::DeserializeWithAddsCount(written);
        if (!SameBoard(data, *again.Data) ||
            BoardDataSerializer::Serialize(*again.Data, again.AddsCount.value_or(255)) != written) {
            __builtin_trap();
        }
    }
    const auto restored = Data::BoardDataConverter::Convert(Data::BoardDataConverter::Convert(data));
    if (!restored || !SameBoard(data, *restored)) {
        __builtin_trap();
    }
    if (data.Cells().size() <= PlayableCells) {
        Play(read.Data);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    Check(bytes);
    // The same bytes as a board text, the form custom boards arrive in.
    try {
        BoardDataSerializer::Deserialize(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Corvane::Base::Exception&) {
    }
    return 0;
}
