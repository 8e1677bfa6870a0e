/*
 * The interface VaneMetrics forwards to, with everything passed as text: registration as one JSON
 * array, increments and values as strings.
 */
#pragma once

#include <string>

namespace Corvane::Platform {

// The native side of the metrics module.
class IVaneMetricsImplementation {
public:
    // VaneMetrics owns its implementation through this type, so deletion needs the virtual
    // destructor.
    virtual ~IVaneMetricsImplementation() = default;
    virtual void RegisterMetrics(const std::string& jsonPayload) = 0;
    virtual void UnregisterMetric(const std::string& key) = 0;
    virtual void IncrementMetric(const std::string& key, const std::string& increment) = 0;
    virtual void SetMetric(const std::string& key, const std::string& value) = 0;
    virtual void ResetMetrics() = 0;
};

} // namespace Corvane::Platform
