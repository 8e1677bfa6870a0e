#pragma once

#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Events::Core::Analytics {

// The analytics identity of one configured event, owned by the module's
// event object.
struct AnalyticsEventMeta {
    AnalyticsEventMeta(std::string analyticsId, std::uint32_t eventId, std::string eventTypeName,
                       std::string moduleVersion)
        : AnalyticsId(std::move(analyticsId)), EventId(eventId), EventTypeName(std::move(eventTypeName)),
          ModuleVersion(std::move(moduleVersion)) {}
    AnalyticsEventMeta(const Records::MasterConfigEventMeta& meta, std::string eventTypeName,
                       std::string moduleVersion)
        : AnalyticsEventMeta(meta.AnalyticsId, meta.EventId, std::move(eventTypeName),
                             std::move(moduleVersion)) {}

    std::string AnalyticsId;
    std::uint32_t EventId = 0;
    std::string EventTypeName; // "lo_type": the module's short type name
    std::string ModuleVersion;
    // Of the event's last package download, set by the downloader on success.
    std::string Url;
    std::uint32_t Time = 0; // whole seconds
};

} // namespace Corvane::Tallyrun::Events::Core::Analytics
