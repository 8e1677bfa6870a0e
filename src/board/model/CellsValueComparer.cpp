/*
 * Compares two cell pointers in stages, where the first difference found decides the sign of the
 * result.
 */
#include "board/model/CellsValueComparer.h"

namespace Corvane::Tallyrun::Gameplay {

int CellsValueComparer::Compare(const BoardCellPtr& a, const BoardCellPtr& b) {
    // Also covers two null pointers, so below at most one is missing.
    if (a == b) {
        return 0;
    }
    if (!a) {
        return -1;
    }
    if (!b) {
        return 1;
    }
    if (const int byId = a->CompareTo(*b); byId != 0) {
        return byId;
    }
    if (a->Number() != b->Number()) {
        return a->Number() < b->Number() ? -1 : 1;
    }
    if (a->IsClosed() != b->IsClosed()) {
        return a->IsClosed() ? 1 : -1;
    }
    return 0;
}

} // namespace Corvane::Tallyrun::Gameplay
