/*
 * Writes metrics as JSON text by joining strings, one object per metric, with the array version
 * built on the single one. An unknown lifetime throws, so one bad metric fails the whole array.
 */
#include "platform/metrics/MetricConversions.h"

#include "base/Exceptions.h"
#include "platform/bridge/JsonQuote.h"

namespace Corvane::Platform::MetricConversions {

std::string ConvertMetricToJson(const Metric& metric) {
    const auto ttl = Base::NameIn(MetricTtls, metric.Type);
    if (!ttl) {
        throw Base::ArgumentException("Unknown metric type: " + std::to_string(static_cast<int>(metric.Type)),
                                      "type");
    }
    std::string json = "{\"key\": " + JsonQuote(metric.Key) + ",\"value\": ";
    // Only String values are quoted; others are copied as they stand, so Value must already be
    // valid JSON: 0 stays 0, while the text 0 becomes "0".
    json += metric.ValueType == MetricValueType::String ? JsonQuote(metric.Value) : metric.Value;
    json += ",\"ttl\": " + JsonQuote(*ttl) + ",\"type\": \"";
    json += Base::NameOf(metric.ValueType);
    json += "\"}";
    return json;
}

std::string ConvertMetricsToJson(std::span<const Metric> metrics) {
    std::string json = "[";
    for (std::size_t i = 0; i < metrics.size(); ++i) {
        if (i > 0) {
            json += ',';
        }
        json += ConvertMetricToJson(metrics[i]);
    }
    return json + "]";
}

} // namespace Corvane::Platform::MetricConversions
