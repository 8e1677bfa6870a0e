#pragma once

#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "core/runtime/TimeSpan.h"
#include "menus/banners/history/IBannerHistory.h"
#include "records/save/DataManagerBase.h"
#include "records/serialization/BannersHistoryData.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::UI::Banners {

// The saved show history ("save/banners.bin"): banner hash to the local time
// of its first show, as a binary date. Loaded once, when start-up makes it;
// saved on every new first show. Main thread only.
class BannersHistoryManager final : public DataSave::DataManagerBase<History::BannersHistoryData>,
                                    public IBannerHistory {
public:
    static constexpr std::int32_t Everlasting = 0;
    // Entries further than this from now, either way, are dropped at start: a
    // banner is not kept for ever, and a clock that was set back must not pin
    // one as seen.
    static Core::TimeSpan Timeout() { return Core::TimeSpan::FromDays(30); }
    // The most entries the record format holds in one map.
    static constexpr std::size_t MaxEntries = 65535;

    // Loads the record (a missing or unreadable file gives an empty history)
    // and drops timed-out entries, saving when any went. A stored value that
    // is no date is reported and stops the check; start-up goes on. Without
    // `errors`, nothing is reported.
    explicit BannersHistoryManager(
        std::shared_ptr<DataManagement::IDataProvider> binaryProvider,
        std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors = {});

    bool WasShown(std::int32_t hash) const override;
    // Records the current local time under a new hash and saves. A full map
    // refuses the new hash with a report, since it could no longer be saved.
    void SetShown(std::int32_t hash) override;

protected:
    std::string DataKey() const override { return "save/banners.bin"; }
    void OnDefaultDataCreated() override {}

private:
    void CheckTimeout();

    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> _errors;
};

} // namespace Corvane::Tallyrun::UI::Banners
