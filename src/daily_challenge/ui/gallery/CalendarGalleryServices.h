#pragma once

#include "awards/images/IAwardsContentProvider.h"
#include "core/json/LibraryJsonProvider.h"
#include "platform/api/NoAbTests.h"
#include "platform/api/NoVaneApp.h"
#include "ui/gallery/MemoryDataProvider.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Corvane::Awards {
class AwardsManager;
}
namespace Corvane::CGAS {
class IRequestsHeadersProvider;
}
namespace Corvane::Localization {
class ILocalizationController;
}
namespace Corvane::Net {
class CNetwork;
class IWebRequest;
} // namespace Corvane::Net
namespace Corvane::Utils {
class RoutineManager;
}

// What the calendar's gallery page stands on besides the module: requests
// that are never answered (a pack download stays under way and nothing
// leaves the machine), a device for their headers, the awards offline.
namespace Corvane::Tallyrun::DailyChallenge::Gallery {

// A request that is sent and never answered.
std::unique_ptr<Net::IWebRequest> UnansweredRequest(std::string url);
// A request queue whose transport never answers; the network is reachable
// as `internet` says.
std::unique_ptr<Net::CNetwork> UnansweredRequests(bool internet);
std::shared_ptr<CGAS::IRequestsHeadersProvider> MakeGalleryDevice();

// An initialised awards manager with no service links, saving to memory;
// `texts` must outlive it.
class OfflineGalleryAwards {
public:
    OfflineGalleryAwards(const std::filesystem::path& assets, Localization::ILocalizationController& texts,
                         bool internet);
    ~OfflineGalleryAwards();
    OfflineGalleryAwards(const OfflineGalleryAwards&) = delete;
    OfflineGalleryAwards& operator=(const OfflineGalleryAwards&) = delete;

private:
    Corvane::Gallery::MemoryDataProvider _data;
    Json::LibraryJsonProvider _json;
    Platform::NoVaneApp _app;
    Platform::NoAbTests _ab;
    Awards::NoAwardsContent _content;
    std::unique_ptr<Net::CNetwork> _network;
    // The manager's own routines, on an object of the scene it removes.
    Corvane::Utils::RoutineManager* _routines;

public:
    std::shared_ptr<Awards::AwardsManager> Manager;
};

} // namespace Corvane::Tallyrun::DailyChallenge::Gallery
