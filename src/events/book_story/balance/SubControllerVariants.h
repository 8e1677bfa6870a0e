#pragma once

#include "base/Subscription.h"
#include "events/book_story/balance/BalanceController.h"

#include <functional>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {
class SubControllerClient;
}

namespace Corvane::Tallyrun::Events::BookStory {

// Hands a change of the game's active variant for the book event type to
// every event's balance controller, in the processor's order. Main thread.
class SubControllerVariants {
public:
    // The balance controllers of the processor's events, none while it has none.
    using Controllers = std::function<std::vector<BalanceController*>()>;

    explicit SubControllerVariants(Controllers controllers) : _controllers(std::move(controllers)) {}

    // `client` outlives this object.
    void Initialize(Core::SubControllerClient& client);
    void ActualizeActiveVariantIndex();

private:
    Controllers _controllers;
    Core::SubControllerClient* _client = nullptr;
    Base::Subscription _variantChanged;
};

} // namespace Corvane::Tallyrun::Events::BookStory
