#pragma once

#include "platform/analytics/IAnalytics.h"

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

namespace Corvane::Platform::Bench {

// Takes finished events and only counts their bytes, so the figures are the
// cost of building the events, not of writing them.
class CountingAnalytics final : public IAnalytics {
public:
    void SetCommonParam(std::string_view, std::string_view) override {}
    void RemoveCommonParam(std::string_view) override {}
    void SendEvent(std::string_view, std::string_view json, bool) override { Bytes += json.size(); }
    void BeginEvent(std::string& buffer, std::string_view) override { buffer.push_back('{'); }
    void CompleteBuilder(std::string& buffer) override { buffer.push_back('}'); }
    void LogToFirebase(std::string_view) override {}
    void SetFirebaseCustomValue(std::string_view, std::string_view) override {}
    std::atomic<std::size_t> Bytes{0};
};

} // namespace Corvane::Platform::Bench
