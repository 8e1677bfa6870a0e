#pragma once

#include "session/api/SignalsToGameplayTable.h"

namespace Corvane::Tallyrun::Gameplay {

// The sending side of the signals to gameplay: one pure virtual per row of
// the table, e.g. `SendCellClick(CellId id)`.
class ISignalsToGameplaySender {
public:
    virtual ~ISignalsToGameplaySender() = default;

#define TALLYRUN_ROW(...) TALLYRUN_BUS_SEND_PURE(void, __VA_ARGS__)
    TALLYRUN_SIGNALS_TO_GAMEPLAY(TALLYRUN_ROW)
#undef TALLYRUN_ROW
};

} // namespace Corvane::Tallyrun::Gameplay
