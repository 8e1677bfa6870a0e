#pragma once

#include "awards/records/AwardType.h"
#include "awards/ui/rows/IAwardCellServices.h"
#include "awards/ui/rows/RetryRowLogic.h"
#include "base/Event.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Awards::UI {

// Everything the awards lists' rows reach: the cells' services, the retry
// row's, its texts and the end of each catalog request.
class IAwardsListServices : public IAwardCellServices, public IRetryRowServices {
public:
    // One click sound for the cells, the retry row and the screens.
    using IAwardCellServices::PlayClick;

    // The no-network texts when offline, else the poor-network ones; with no
    // server set, offline says the awards are not available here.
    virtual std::string RetryTitle(bool offline) const = 0;
    virtual std::string RetryDescription(bool offline) const = 0;
    // A text of the lists' templates by key, shaped for drawing.
    virtual std::string Text(const char* key) const = 0;
    // Whether an awards server is set: without one nothing could be retried.
    virtual bool HasServer() const { return true; }
    // Raised with success at the end of each catalog request.
    virtual Base::Event<bool>& CatalogUpdated() = 0;

    // The tabs' awards.
    virtual std::vector<Award> ChallengesAwards() const = 0;
    // The accepted trophies by the year they were won, years and each
    // year's trophies newest first.
    virtual std::vector<std::pair<std::int32_t, std::vector<Award>>> TrophiesByYear() const = 0;
    // A cup's catalog UI parameter as it stands; null without one.
    virtual const std::string* UiParamText(std::uint32_t awardId, const char* key) const = 0;
    // Some cup is Locked or Accepted (Challenges) or some trophy Accepted
    // (Events), with a catalog entry.
    virtual bool HasCollected(bool challenges) const = 0;
    virtual std::string YearText(std::int32_t year) const = 0;

    // The awards toast: a picture that failed (its award's kind and id),
    // the toast's texts for the network as it is now, and its analytics.
    virtual Base::Event<AwardType, std::uint32_t>& AwardLoadFail() = 0;
    struct ToastTexts {
        std::string Title;
        std::string Description;
        Analytics::ToastType Type = Analytics::ToastType::offline;
    };
    virtual ToastTexts ConfigureToastTexts() const = 0;
    virtual void SendToastShow(Analytics::ToastType type) = 0;
};

} // namespace Corvane::Awards::UI
