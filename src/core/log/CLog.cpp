#include "core/log/CLog.h"

#include "core/extensions/CoreDictionaryExt.h"
#include "core/extensions/CoreListExt.h"
#include "core/log/CLogAttribute.h"
#include "core/runtime/Runtime.h"

#include <algorithm>
#include <mutex>

namespace Corvane::Log {
namespace {

struct TagRegistry {
    std::mutex Mutex;
    std::vector<std::string> Tags;
};

// Never destroyed: attributes of other source files register during start-up
// in any order.
TagRegistry& Registry() {
    static TagRegistry* registry = new TagRegistry();
    return *registry;
}

void Declare(const std::vector<std::string>& tags) {
    auto& registry = Registry();
    std::lock_guard lock(registry.Mutex);
    registry.Tags.insert(registry.Tags.end(), tags.begin(), tags.end());
}

} // namespace

CLogAttribute::CLogAttribute(std::string tag, std::vector<std::string> additionalTags) {
    _tags.push_back(std::move(tag));
    _tags.insert(_tags.end(), additionalTags.begin(), additionalTags.end());
    Declare(_tags);
}

CLogsEnumAttribute::CLogsEnumAttribute(std::vector<std::string> valueNames) {
    Declare(valueNames);
}

std::vector<std::string> Detail::DeclaredTags() {
    auto& registry = Registry();
    std::lock_guard lock(registry.Mutex);
    return registry.Tags;
}

bool CLog::IsLog(const std::string&) {
    return false;
}

CLog& CLog::GetCurrent() {
    return Core::Runtime::Current().GetOrCreate<CLog>([] { return std::make_unique<CLog>(GetSavedLog()); });
}

void CLog::SetLog(const std::string& tag, bool isEnable) {
    GetCurrent().SetLogEnabled(tag, isEnable);
}

void CLog::SetLogEnabled(const std::string& tag, bool isEnabled) {
    Extensions::CoreDictionaryExt::AddSafely(_logs, tag, isEnabled);
}

bool CLog::IsLogEnabled(const std::string& tag) const {
    for (const auto& entry : _logs) {
        if (entry.first == tag) {
            return entry.second;
        }
    }
    return false;
}

void CLog::Save() {
    Save(GetCurrent());
}

void CLog::Save(CLog& settings) {
    settings._serialized.clear();
    for (const auto& [key, value] : settings._logs) {
        settings._serialized.push_back({key, value});
    }
}

void CLog::UpdateLogTags(std::vector<std::string>& tags) {
    tags.clear();
    for (auto& tag : Detail::DeclaredTags()) {
        Extensions::CoreListExt::AddOnce(tags, std::move(tag));
    }
    std::sort(tags.begin(), tags.end());
}

} // namespace Corvane::Log
