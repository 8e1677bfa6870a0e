/*
 * Forwards metric calls to the Android implementation, turning registrations into JSON on the way.
 * Initialize must run first, since the forwarding methods reach the implementation through a check
 * that throws without it.
 */
#include "platform/metrics/VaneMetrics.h"

#include "core/di/ContextExceptions.h"
#include "platform/metrics/MetricConversions.h"
#include "platform/metrics/VaneMetricsAndroid.h"

namespace Corvane::Platform {

void VaneMetrics::Initialize() {
    _implementation = std::make_unique<VaneMetricsAndroid>();
    // Raised after the implementation is set, so a handler can already register or raise metrics.
    _initialized.Invoke(this);
}

IVaneMetricsImplementation& VaneMetrics::Implementation() const {
    if (!_implementation) {
        throw Core::CNotInitializedException(Core::TypeKey::Of<VaneMetrics>());
    }
    return *_implementation;
}

void VaneMetrics::RegisterMetrics(std::span<const Metric> metrics) {
    // The implementation is checked again at each call, so an early registration is not queued but
    // ends in CNotInitializedException.
    Implementation().RegisterMetrics(MetricConversions::ConvertMetricsToJson(metrics));
}

void VaneMetrics::UnregisterMetric(const std::string& key) {
    Implementation().UnregisterMetric(key);
}

void VaneMetrics::ResetMetrics() {
    Implementation().ResetMetrics();
}

void VaneMetrics::IncrementMetricText(const std::string& key, const std::string& increment) {
    Implementation().IncrementMetric(key, increment);
}

void VaneMetrics::SetMetricText(const std::string& key, const std::string& value) {
    Implementation().SetMetric(key, value);
}

} // namespace Corvane::Platform
