#pragma once

#include "base/Event.h"

#include <cstdint>

namespace Corvane::Tallyrun::UI {

// A count a badge shows (unwatched awards, say) and the event raised on the
// main thread when it may have changed.
class IBadgeCountSource {
public:
    virtual ~IBadgeCountSource() = default;
    virtual std::int32_t Count() const = 0;
    virtual Base::Event<>& CountChanged() = 0;
};

} // namespace Corvane::Tallyrun::UI
