#pragma once

#include "records/save/DataManagerBase.h"
#include "records/serialization/DevelopProfileData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Data {

enum class DebugRemoveMode : std::int32_t { Disabled = 0, Cell = 1, Row = 2, Field = 3 };

// The developer overrides, all switched off in this build: the record under
// "save/develop_profile.bin" is loaded (a fresh one when missing) but never
// written, and every override reads its fixed value whatever it holds.
class DevelopProfileManager final : public DataSave::DataManagerBase<UserData::DevelopProfileData> {
public:
    explicit DevelopProfileManager(std::shared_ptr<DataManagement::IDataProvider> dataProvider);

    DebugRemoveMode RemoveMode() const { return DebugRemoveMode::Disabled; }
    bool IsCustomDcEnabled() const { return false; }
    bool ShowPairs() const { return false; }
    bool IsRuntimeDebugEnabled() const { return false; }
    // When not 0, its value minus 1 would be the event segment.
    std::uint8_t LiveOpsSegmentOverride() const { return 0; }
    float ShuffleAnimTime() const { return 0.5f; }
    float CollapseAnimTime() const { return 0.5f; }

protected:
    std::string DataKey() const override { return "save/develop_profile.bin"; }
    void OnDefaultDataCreated() override {}
};

} // namespace Corvane::Tallyrun::Data
