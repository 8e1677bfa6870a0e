/*
 * Starts an awards manager on fake services, an online-looking queue and empty service links, with
 * its preferences under the given folder. The constructor runs Init, so the manager is ready once
 * the object exists, and Cup then looks up a challenge cup in the manager's loaded data.
 */
#pragma once

#include "NetworkTestSupport.h"
#include "awards/images/IAwardsContentProvider.h"
#include "awards/manager/AwardsManager.h"
#include "core/json/LibraryJsonProvider.h"
#include "engine/core/RoutineManager.h"
#include "fakes/FakeFolderDataProvider.h"
#include "fakes/FakeLocalizationController.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace Corvane::Tallyrun::DailyChallenge::Testing {

// The awards module offline (no service links) over a folder of its own.
class OfflineAwards {
public:
    explicit OfflineAwards(const std::filesystem::path& folder) : _provider(folder / "prefs") {
        Manager->Init({_provider,
                       _json,
                       _app,
                       *_network,
                       _localization,
                       {},
                       _ab,
                       Awards::AwardsServiceLinks{},
                       _content,
                       *Corvane::Utils::RoutineManager::Instance()},
                      {});
    }
    // A linear search over the challenge models. The first match is returned, and null when no cup
    // has the id, so callers check before use.
    std::shared_ptr<Awards::DataModels::AwardChallengeModel> Cup(std::uint32_t id) const {
        for (const auto& cup : Manager->DataManager().Data().ChallengeModels) {
            if (cup->AwardId() == id) {
                return cup;
            }
        }
        return nullptr;
    }

private:
    Fakes::FakeFolderDataProvider _provider;
    Json::LibraryJsonProvider _json;
    IdentifiedApp _app;
    TwoGroups _ab;
    Fakes::FakeLocalizationController _localization;
    Awards::NoAwardsContent _content;
    std::unique_ptr<Net::CNetwork> _network = MakeQueue();

public:
    // Declared last, so it is released before the services that Init received. A copy of this
    // pointer kept elsewhere would outlive them.
    std::shared_ptr<Awards::AwardsManager> Manager = std::make_shared<Awards::AwardsManager>();
};

} // namespace Corvane::Tallyrun::DailyChallenge::Testing
