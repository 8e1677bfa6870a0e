#pragma once

#include "platform/api/Metric.h"

#include <span>
#include <string>

// The registration text of the metrics plugin, written in the plugin's own
// spacing: {"key": "p_lev_start","value": 0,"ttl": "lifetime","type": "Int"}.
// Keys and text values are JSON-escaped.
namespace Corvane::Platform::MetricConversions {

// ArgumentException (parameter "type") for a lifetime outside MetricType.
std::string ConvertMetricToJson(const Metric& metric);
// "[" + the metrics joined with "," + "]"; "[]" for none.
std::string ConvertMetricsToJson(std::span<const Metric> metrics);

} // namespace Corvane::Platform::MetricConversions
