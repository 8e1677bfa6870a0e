/*
 * Names the metrics plugin's static methods and declares the stateless implementation that calls
 * them.
 */
#pragma once

#include "platform/metrics/IVaneMetricsImplementation.h"

#include <string_view>

namespace Corvane::Platform {

// The metrics plugin's static calls, every argument a text.
class VaneMetricsAndroid final : public IVaneMetricsImplementation {
public:
    // These texts are the plugin's own method names and must match it exactly. They are
    // independent of the C++ names: IncrementMetric calls "IncMetric", so renaming a method here
    // must leave its text alone.
    static constexpr std::string_view RegisterMethod = "RegisterMetrics";
    static constexpr std::string_view IncrementMethod = "IncMetric";
    static constexpr std::string_view UnregisterMethod = "UnregisterMetric";
    static constexpr std::string_view SetMethod = "SetMetric";
    static constexpr std::string_view ResetMethod = "ResetMetrics";

    void RegisterMetrics(const std::string& jsonPayload) override;
    void UnregisterMetric(const std::string& key) override;
    void IncrementMetric(const std::string& key, const std::string& increment) override;
    void SetMetric(const std::string& key, const std::string& value) override;
    void ResetMetrics() override;
};

} // namespace Corvane::Platform
