/*
 * Passes the active variant on when the client reports a change. Initialize only subscribes and
 * pushes no variant; an event takes its first one in its own constructor.
 */
#include "events/book_story/balance/SubControllerVariants.h"

#include "events/book_story/module/BookStoryConstants.h"
#include "events/framework/common/SubControllerClient.h"

namespace Corvane::Tallyrun::Events::BookStory {

void SubControllerVariants::Initialize(Core::SubControllerClient& client) {
    _client = &client;
    _variantChanged = client.ActiveVariantChanged().Subscribe([this] { ActualizeActiveVariantIndex(); });
}

void SubControllerVariants::ActualizeActiveVariantIndex() {
    if (_client == nullptr || !_controllers) {
        return;
    }
    const std::uint32_t active = _client->GetActiveVariant(Constants::EventTypeId);
    // The list is asked for anew each time, so no controller pointer is kept.
    for (BalanceController* controller : _controllers()) {
        controller->UpdateVariantIndex(active);
    }
}

} // namespace Corvane::Tallyrun::Events::BookStory
