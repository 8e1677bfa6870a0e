#pragma once

#include "session/api/IBoardScrollController.h"

namespace Corvane::Tallyrun::GameUi {

// No board under the window: it never scrolls.
class NoBoardScroll final : public IBoardScrollController {
public:
    bool IsScrollEnabled() const override { return false; }
    Base::Subscription SubscribeIsScrollingChanged(Base::Event<bool>::Handler) override { return {}; }
};

} // namespace Corvane::Tallyrun::GameUi
