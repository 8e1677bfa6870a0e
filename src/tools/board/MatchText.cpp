/*
 * Renders a found match as one line for a person: MatchText prints both cells through CellText,
 * then the type, kind and distance, and appends a clause for removed rows and a cleared field when
 * the match reports them.
 */
#include "tools/board/MatchText.h"

#include "base/Format.h"

namespace Corvane::Tallyrun::BoardTools {

std::string CellText(const Gameplay::BoardCellData& cell, Gameplay::CellPos pos) {
    const std::string digit = cell.Number() == 0 ? std::string(".") : std::to_string(cell.Number());
    // Number 0 prints as a dot and never gets the star, even when the cell reports itself closed.
    return Base::Format("{0}{1} {2}", cell.IsClosed() && cell.Number() != 0 ? "*" : "", digit, pos);
}

std::string MatchText(const Gameplay::MatchInfo& match) {
    std::string text =
        Base::Format("{0} + {1}: {2}, {3}, distance {4}", CellText(*match.CellA(), match.CellPosA()),
                     CellText(*match.CellB(), match.CellPosB()), Gameplay::ToString(match.GetMatchType()),
                     Gameplay::ToString(match.GetMatchKind()), match.Distance());
    if (const auto& rows = match.LinesRemoved()) {
        text += rows->size() == 1 ? ", row" : ", rows";
        for (std::size_t i = 0; i < rows->size(); ++i) {
            // Rows 2 and 3 end up as ", rows 2, 3 removed".
            text += (i == 0 ? " " : ", ") + std::to_string((*rows)[i]);
        }
        text += " removed";
    }
    if (match.FieldCleared()) {
        text += ", field cleared";
    }
    return text;
}

} // namespace Corvane::Tallyrun::BoardTools
