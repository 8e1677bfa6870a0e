/*
 * Hands each metric operation to the native metrics plugin as one static call through
 * AndroidInvoker, under one shared tag. Nothing is stored, checked or returned here, so the keys,
 * the number texts and the JSON payload must already have the form the plugin expects.
 */
#include "platform/metrics/VaneMetricsAndroid.h"

#include "platform/bridge/AndroidInvoker.h"

namespace Corvane::Platform {

namespace {
// The plugin shares the adverts' log switch.
constexpr std::string_view MetricsTag = "[ads]";
} // namespace

void VaneMetricsAndroid::RegisterMetrics(const std::string& jsonPayload) {
    AndroidInvoker::CallStatic(AndroidModule::MetricsPlugin, RegisterMethod, MetricsTag, {jsonPayload});
}

void VaneMetricsAndroid::UnregisterMetric(const std::string& key) {
    AndroidInvoker::CallStatic(AndroidModule::MetricsPlugin, UnregisterMethod, MetricsTag, {key});
}

void VaneMetricsAndroid::IncrementMetric(const std::string& key, const std::string& increment) {
    AndroidInvoker::CallStatic(AndroidModule::MetricsPlugin, IncrementMethod, MetricsTag, {key, increment});
}

void VaneMetricsAndroid::SetMetric(const std::string& key, const std::string& value) {
    AndroidInvoker::CallStatic(AndroidModule::MetricsPlugin, SetMethod, MetricsTag, {key, value});
}

// The one call without an argument list, since it names no key.
void VaneMetricsAndroid::ResetMetrics() {
    AndroidInvoker::CallStatic(AndroidModule::MetricsPlugin, ResetMethod, MetricsTag);
}

} // namespace Corvane::Platform
