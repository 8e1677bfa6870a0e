#pragma once

#include "core/di/ICInitialize.h"
#include "platform/api/Metric.h"

#include <span>
#include <string>

// The native metrics plugin's counters: registered with a lifetime, then
// incremented, set, unregistered or reset by key. Every call before the
// module is initialised throws CNotInitializedException; binding it into an
// initialised context initialises it at once. Main thread.
namespace Corvane::Platform {

class IVaneMetrics : public virtual Core::ICInitialize {
public:
    virtual void RegisterMetrics(std::span<const Metric> metrics) = 0;
    virtual void UnregisterMetric(const std::string& key) = 0;
    template <MetricValue T> void IncrementMetric(const std::string& key, const T& increment) {
        IncrementMetricText(key, MetricValueText(increment));
    }
    template <MetricValue T> void SetMetric(const std::string& key, const T& value) {
        SetMetricText(key, MetricValueText(value));
    }
    virtual void ResetMetrics() = 0;

protected:
    // The value's text as MetricValueText writes it.
    virtual void IncrementMetricText(const std::string& key, const std::string& increment) = 0;
    virtual void SetMetricText(const std::string& key, const std::string& value) = 0;
};

} // namespace Corvane::Platform
