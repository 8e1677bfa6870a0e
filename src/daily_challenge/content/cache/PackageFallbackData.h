#pragma once

#include "core/runtime/FallbackData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::DailyChallenge {

// A pack download that failed: the request's own record and the pack's id.
class PackageFallbackData final : public Core::IFallbackData {
public:
    PackageFallbackData(std::shared_ptr<Core::IFallbackData> internalFallBackData, std::uint32_t fileId)
        : InternalFallBackData(std::move(internalFallBackData)), FileId(fileId) {}
    int Code() const override { return 0; }
    // {"InternalFallBackData":<the inner record's JSON or null>,"FileId":N}
    std::string ToString() const override;

    std::shared_ptr<Core::IFallbackData> InternalFallBackData;
    std::uint32_t FileId;
};

} // namespace Corvane::Tallyrun::DailyChallenge
