// The second half of the signals to view (the first is in SignalsToView.cpp).
#include "session/signals/SignalsToView.h"

#include <utility>

namespace Corvane::Tallyrun::Gameplay {

#define TALLYRUN_ROW(...) TALLYRUN_BUS_DEFINITIONS(SignalsToView, void, __VA_ARGS__)
TALLYRUN_SIGNALS_TO_VIEW_SECOND(TALLYRUN_ROW)
#undef TALLYRUN_ROW

} // namespace Corvane::Tallyrun::Gameplay
