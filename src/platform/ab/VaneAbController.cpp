#include "platform/ab/VaneAbController.h"

#include "core/json/LimitedJson.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "platform/api/CorvaneAnalytics.h"
#include "platform/api/VaneInitializationException.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/VaneDispatcher.h"
#include "platform/bridge/WrapperContext.h"

#include <nlohmann/json.hpp>

namespace Corvane::Platform {

AnDataUpdaterAndroid::~AnDataUpdaterAndroid() {
    VaneDispatcher::UnregisterListener(this);
}

void AnDataUpdaterAndroid::OnInitialize() {
    VaneDispatcher::RegisterListener(this, [this](const std::string& message, const std::string& data) {
        if (message == "CABTestUpdated") {
            OnDataReceived(data);
        }
    });
    AndroidInvoker::CallStatic(AndroidModule::Ab, "AbTestInit", "[ab]");
}

std::shared_ptr<VaneAbController> VaneAbController::Create() {
    std::shared_ptr<VaneAbController> controller(new VaneAbController());
    WrapperContext::Bind<IVaneAbController>(controller);
    return controller;
}

VaneAbController::~VaneAbController() {
    *_alive = false;
}

void VaneAbController::OnInitialize() {
    _dataUpdater = std::make_unique<AnDataUpdaterAndroid>();
    _dataUpdater->Initialize([this](const std::string& data) { OnAbTestsUpdated(data); });
}

std::optional<VaneAbController::Assignment> VaneAbController::ReadAssignment(const std::string& data) {
    const nlohmann::json json =
        data.empty() ? nlohmann::json() : Json::ParseLimited(data);
    if (json.is_discarded()) {
        return std::nullopt;
    }
    Assignment assignment;
    if (json.is_null()) {
        return assignment;
    }
    if (!json.is_object()) {
        return std::nullopt;
    }
    for (const auto& [test, group] : json.items()) {
        if (group.is_string()) {
            assignment.emplace_back(test, group.get<std::string>());
        } else if (group.is_boolean()) {
            assignment.emplace_back(test, group.get<bool>() ? "True" : "False");
        } else if (group.is_number()) {
            assignment.emplace_back(test, group.dump());
        } else if (group.is_null()) {
            assignment.emplace_back(test, std::nullopt);
        } else {
            return std::nullopt;
        }
    }
    return assignment;
}

void VaneAbController::OnAbTestsUpdated(const std::string& data) {
    std::optional<Assignment> assignment = ReadAssignment(data);
    if (!assignment) {
        // An excerpt, escaped: the text may be anything, invalid UTF-8 included.
        CorvaneAnalytics::WrappersException("[ab]", HandledExceptionReason::parse_error, "abTestsJson",
                                            Json::Excerpt(data));
    }
    std::shared_ptr<bool> alive = _alive;
    Core::GamehostMainThreadDispatcher::EnqueueStatic([this, alive, assignment = std::move(assignment)] {
        if (*alive) {
            Apply(assignment);
        }
    });
}

void VaneAbController::Apply(const std::optional<Assignment>& assignment) {
    const bool wasInitialized = IsInitialized();
    if (!assignment && wasInitialized) {
        return;
    }
    std::vector<std::pair<std::string, std::string>> changed;
    if (assignment) {
        const std::lock_guard lock(_mutex);
        for (const auto& [test, group] : *assignment) {
            // A missing group counts as no group: an entry is never removed.
            if (!group) {
                continue;
            }
            const auto [index, added] = _groupIndex.try_emplace(test, _actualGroups.size());
            if (added) {
                _actualGroups.emplace_back(test, *group);
            } else if (_actualGroups[index->second].second == *group) {
                continue;
            } else {
                _actualGroups[index->second].second = *group;
            }
            changed.emplace_back(test, *group);
        }
    }
    for (const auto& [test, group] : changed) {
        _groupUpdated.Invoke(test, group);
    }
    if (!wasInitialized) {
        SetInitialized();
        _ready.store(true);
        _actualGroupsUpdated.Invoke(ActualGroups());
    } else if (!changed.empty()) {
        _actualGroupsUpdated.Invoke(ActualGroups());
    }
}

std::vector<std::string> VaneAbController::ActualGroups() {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> groups;
    for (const auto& [test, group] : _actualGroups) {
        if (!group.empty()) {
            groups.push_back(group);
        }
    }
    return groups;
}

std::vector<std::pair<std::string, std::string>> VaneAbController::TestsAndGroups() {
    const std::lock_guard lock(_mutex);
    return _actualGroups;
}

std::optional<std::string> VaneAbController::TryGetGroup(std::string_view testName) {
    if (!_ready.load()) {
        throw VaneInitializationException("Application needs to wait for event AllTestsStarted");
    }
    const std::lock_guard lock(_mutex);
    const auto found = _groupIndex.find(std::string(testName));
    if (found == _groupIndex.end()) {
        return std::nullopt;
    }
    return _actualGroups[found->second].second;
}

} // namespace Corvane::Platform
