#pragma once

#include "events/croco_quest/records/CrocoQuestCommonData.h"
#include "events/croco_quest/records/CrocoQuestEventData.h"
#include "events/croco_quest/records/CrocoQuestFinishData.h"
#include "events/framework/common/CommonEventDataProviderBase.h"

#include <cstdint>

// The module's three saved files in its folder of the files provider, each
// read once at construction. A missing or broken file gives a fresh record
// (a broken one is kept aside as "<path>.corrupt" and reported with the
// provider's class name as object); every change writes the whole record at
// once, synchronously, through Save(). The files provider must outlive
// them. Main thread.
namespace Corvane::Tallyrun::Events::CrocoQuest {

// "common_data". Its lists are never absent after a read.
class CrocoQuestCommonDataProvider final : public Core::CommonEventDataProviderBase<CrocoQuestCommonData> {
public:
    explicit CrocoQuestCommonDataProvider(Core::CommonEventBinaryFilesProvider& files);

    // The stored module version; "0.0.0" when none is stored (then set and saved).
    std::string Version();
    // Stores and saves only when it differs.
    void SetVersion(std::string_view version);

protected:
    void CreateNewData() override { Data = CrocoQuestCommonData{}; }
    Base::Result<CrocoQuestCommonData, Core::CommonEventDataFailure>
    TryDeserialize(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> Serialize(const CrocoQuestCommonData& data) override;
};

// "finish_data".
class CrocoQuestFinishDataProvider final : public Core::CommonEventDataProviderBase<CrocoQuestFinishData> {
public:
    explicit CrocoQuestFinishDataProvider(Core::CommonEventBinaryFilesProvider& files);

protected:
    void CreateNewData() override { Data = CrocoQuestFinishData{}; }
    Base::Result<CrocoQuestFinishData, Core::CommonEventDataFailure>
    TryDeserialize(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> Serialize(const CrocoQuestFinishData& data) override;
};

// "progresses/<event id>". Every nested record is present after
// construction, whatever the file held.
class CrocoQuestEventDataProvider final : public Core::CommonEventDataProviderBase<CrocoQuestEventData> {
public:
    CrocoQuestEventDataProvider(std::uint32_t eventId, Core::CommonEventBinaryFilesProvider& files);

    // A record with every nested record present and zeroed.
    static CrocoQuestEventData Create();
    // Stores the onboarding progress and saves.
    void SetOnboarding(std::uint32_t value);

protected:
    void CreateNewData() override { Data = Create(); }
    Base::Result<CrocoQuestEventData, Core::CommonEventDataFailure>
    TryDeserialize(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> Serialize(const CrocoQuestEventData& data) override;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
