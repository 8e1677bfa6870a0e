#pragma once

#include "session/api/SignalsToGameplayTable.h"

namespace Corvane::Tallyrun::Gameplay {

// The receiving side of the signals to gameplay. A subscription lasts until
// its token goes; the same handler subscribed twice is called twice. An empty
// handler subscribes nothing.
class ISignalsToGameplayReceiver {
public:
    virtual ~ISignalsToGameplayReceiver() = default;

#define TALLYRUN_ROW(...) TALLYRUN_BUS_SUBSCRIBE_PURE(void, __VA_ARGS__)
    TALLYRUN_SIGNALS_TO_GAMEPLAY(TALLYRUN_ROW)
#undef TALLYRUN_ROW
};

} // namespace Corvane::Tallyrun::Gameplay
