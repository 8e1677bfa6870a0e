/*
 * Declares a metrics module that keeps its platform back end behind an interface and counts as
 * initialised exactly while it holds one.
 */
#pragma once

#include "core/di/Bindable.h"
#include "platform/api/IVaneMetrics.h"
#include "platform/metrics/IVaneMetricsImplementation.h"

#include <memory>

namespace Corvane::Platform {

// The metrics module over the native metrics plugin. Initialised within
// Initialize(), which makes the plugin's implementation.
class VaneMetrics final : public virtual Core::Bindable, public IVaneMetrics {
public:
    // Read from the pointer itself, so no separate flag can disagree with it. It does not say
    // whether the Initialized() event has been raised.
    bool IsInitialized() const override { return _implementation != nullptr; }
    Core::CInitializedEvent& Initialized() override { return _initialized; }
    void Initialize() override;

    void RegisterMetrics(std::span<const Metric> metrics) override;
    void UnregisterMetric(const std::string& key) override;
    void ResetMetrics() override;

protected:
    void IncrementMetricText(const std::string& key, const std::string& increment) override;
    void SetMetricText(const std::string& key, const std::string& value) override;

private:
    IVaneMetricsImplementation& Implementation() const;

    // Owned here alone; null until an implementation is made.
    std::unique_ptr<IVaneMetricsImplementation> _implementation;
    Core::CInitializedEvent _initialized;
};

} // namespace Corvane::Platform
