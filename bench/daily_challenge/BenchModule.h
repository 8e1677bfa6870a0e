/*
 * Supplies a device with constant answers and an awards manager that is initialised as soon as its
 * owner is constructed. The caller keeps the network, while OfflineAwards owns the other helpers
 * it passes to Init. The routine manager is the exception: it is the shared instance, not one per
 * object.
 */
#pragma once

#include "awards/images/IAwardsContentProvider.h"
#include "awards/manager/AwardsManager.h"
#include "core/json/LibraryJsonProvider.h"
#include "engine/core/RoutineManager.h"
#include "fakes/DiscardingDataProvider.h"
#include "fakes/FakeVaneAppController.h"
#include "net/CNetwork.h"
#include "net/cgas/IRequestsHeadersProvider.h"
#include "platform/api/NoAbTests.h"
#include "session/api/l10n/NoLocalization.h"

#include <memory>
#include <string>

// What the module's benchmarks build the module over: a device for the
// content service's headers and the awards module offline, its saves
// going nowhere.
namespace DailyChallengeBench {

// Fixed answers keep the headers the same on every machine and run.
struct NoDevice final : Corvane::CGAS::IRequestsHeadersProvider {
    std::string CAID() const override { return "bench"; }
    std::string CUID() const override { return "bench"; }
    std::int32_t RAM() const override { return 4096; }
    std::string Platform() const override { return "android"; }
    std::string AppVersion() const override { return "2.4.0"; }
    std::string ScreenResolution() const override { return "1080x1920"; }
    std::string Locale() const override { return "en"; }
    std::string Status() const override { return "published"; }
};

// An initialised awards manager with no service links over `network`,
// which must outlive it.
class OfflineAwards {
public:
    // Manager can be used here although it is declared last, because member initialisers run
    // before the constructor's body.
    explicit OfflineAwards(Corvane::Net::CNetwork& network) {
        Manager->Init({_data,
                       _json,
                       _app,
                       network,
                       _localization,
                       {},
                       _ab,
                       Corvane::Awards::AwardsServiceLinks{},
                       _pictures,
                       *Corvane::Utils::RoutineManager::Instance()},
                      {});
    }

private:
    Corvane::Fakes::DiscardingDataProvider _data;
    Corvane::Json::LibraryJsonProvider _json;
    Corvane::Fakes::FakeVaneAppController _app;
    Corvane::Localization::NoLocalization _localization;
    Corvane::Platform::NoAbTests _ab;
    Corvane::Awards::NoAwardsContent _pictures;

public:
    // Declared after the helpers so that it is released before them, as members are destroyed in
    // reverse order. A copy of this pointer held elsewhere puts that off, so it should be dropped
    // before the OfflineAwards object goes.
    std::shared_ptr<Corvane::Awards::AwardsManager> Manager =
        std::make_shared<Corvane::Awards::AwardsManager>();
};

} // namespace DailyChallengeBench
