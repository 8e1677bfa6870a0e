#pragma once

#include <string>

#include "awards/ui/rows/IAwardCellServices.h"
#include "awards/ui/rows/RetryRowLogic.h"
#include "base/Event.h"

namespace Corvane::Awards::UI {

// Everything the awards lists' rows reach: the cells' services, the retry
// row's, its texts and the end of each catalog request.
class IAwardsListServices : public IAwardCellServices, public IRetryRowServices {
public:
    // The no-network texts when offline, else the poor-network ones.
    virtual std::string RetryTitle(bool offline) const = 0;
    virtual std::string RetryDescription(bool offline) const = 0;
    // A text of the lists' templates by key, shaped for drawing.
    virtual std::string Text(const char* key) const = 0;
    // Raised with success at the end of each catalog request.
    virtual Base::Event<bool>& CatalogUpdated() = 0;
};

} // namespace Corvane::Awards::UI
