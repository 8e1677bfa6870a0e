#pragma once

#include <functional>
#include <string>

namespace Corvane::Tallyrun::Tournaments {

struct TournamentsBundleData;
struct TournamentsResponseData;

// Downloads a tournament's content bundle and loads it. One download and one
// load at a time: a call while one runs is dropped. Main thread only; the
// callbacks arrive there.
class ITournamentsResourceLoader {
public:
    virtual ~ITournamentsResourceLoader() = default;
    // Calls back only when the content of the reply's tournament arrived.
    virtual void
    DownloadTournamentResources(const TournamentsResponseData& reply,
                                std::function<void(const std::string& resourceName)> onSuccess) = 0;
    virtual void CleanUpAfterDownload(const std::string& resourceName) = 0;
    // onLoaded once a valid bundle became the current one; onFailed when the
    // load ended without one (the next load downloads again when needed).
    virtual void LoadBundleData(const std::string& tournamentName, std::function<void()> onLoaded,
                                std::function<void()> onFailed) = 0;
    virtual bool HasCurrentBundle() const = 0;
    // The current bundle's data; null without one.
    virtual const TournamentsBundleData* CurrentBundleData() const { return nullptr; }
    // Downloaded bytes wait for a load.
    virtual bool HasDownloadedData() const = 0;
    virtual void ClearAllData() = 0;
};

} // namespace Corvane::Tallyrun::Tournaments
