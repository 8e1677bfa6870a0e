#include "base/Exceptions.h"
#include "storage/legacy/LiveOpsCommonProgress.h"
#include "storage/legacy/LiveOpsEventProgress.h"
#include "storage/legacy/LiveOpsStageBasedProgress.h"

#include <nlohmann/json.hpp>

namespace Corvane::LiveOps {
namespace {

// A member that is missing or null keeps the field's default.
template <typename T> void Read(const nlohmann::json& json, const char* name, T& field) {
    const auto it = json.find(name);
    if (it != json.end() && !it->is_null()) {
        it->get_to(field);
    }
}

template <typename T>
void ReadOptional(const nlohmann::json& json, const char* name, std::optional<T>& field) {
    const auto it = json.find(name);
    if (it == json.end()) {
        return;
    }
    if (it->is_null()) {
        field.reset();
    } else {
        field = it->get<T>();
    }
}

// Members whose value is absent are left out.
template <typename T>
void WriteOptional(nlohmann::json& json, const char* name, const std::optional<T>& field) {
    if (field) {
        json[name] = *field;
    }
}

template <typename E> void ReadEnum(const nlohmann::json& json, const char* name, E& field) {
    std::int32_t raw = static_cast<std::int32_t>(field);
    Read(json, name, raw);
    field = static_cast<E>(raw);
}

void RequireObject(const nlohmann::json& json) {
    if (!json.is_object()) {
        throw nlohmann::json::type_error::create(302, "a record must be a JSON object", &json);
    }
}

std::optional<std::string> FindValue(const std::vector<LiveOpsProgressKeyValue>& values,
                                     const std::string& key) {
    if (key.empty()) {
        throw Base::ArgumentException("Value cannot be null or empty.", "key");
    }
    for (const LiveOpsProgressKeyValue& entry : values) {
        if (entry.Key == key) {
            return entry.Value;
        }
    }
    return std::nullopt;
}

} // namespace

void to_json(nlohmann::json& json, const LiveOpsFinishedEvent& value) {
    json = {{"Id", value.Id},
            {"FinishedTimeLong", value.FinishedTimeLong},
            {"State", static_cast<std::int32_t>(value.State)}};
}

void from_json(const nlohmann::json& json, LiveOpsFinishedEvent& value) {
    RequireObject(json);
    value = {};
    Read(json, "Id", value.Id);
    Read(json, "FinishedTimeLong", value.FinishedTimeLong);
    ReadEnum(json, "State", value.State);
}

void to_json(nlohmann::json& json, const LiveOpsCommonProgress& value) {
    nlohmann::json tutorials = nlohmann::json::array();
    for (const LiveOpsEventType type : value.FinishedTutorials) {
        tutorials.push_back(static_cast<std::int32_t>(type));
    }
    json = {{"CurrentEventId", value.CurrentEventId},
            {"FinishedEvents", value.FinishedEvents},
            {"FinishedTutorials", std::move(tutorials)}};
}

void from_json(const nlohmann::json& json, LiveOpsCommonProgress& value) {
    RequireObject(json);
    value = {};
    Read(json, "CurrentEventId", value.CurrentEventId);
    Read(json, "FinishedEvents", value.FinishedEvents);
    std::vector<std::int32_t> tutorials;
    Read(json, "FinishedTutorials", tutorials);
    for (const std::int32_t type : tutorials) {
        value.FinishedTutorials.push_back(static_cast<LiveOpsEventType>(type));
    }
}

void to_json(nlohmann::json& json, const LiveOpsProgressKeyValue& value) {
    json = {{"Key", value.Key}, {"Value", value.Value}};
}

void from_json(const nlohmann::json& json, LiveOpsProgressKeyValue& value) {
    RequireObject(json);
    value = {};
    Read(json, "Key", value.Key);
    Read(json, "Value", value.Value);
}

void to_json(nlohmann::json& json, const LiveOpsRewardItem_v3& value) {
    json = {{"Id", value.Id}, {"Type", static_cast<std::int32_t>(value.Type)}, {"Data", value.Data}};
}

void from_json(const nlohmann::json& json, LiveOpsRewardItem_v3& value) {
    RequireObject(json);
    value = {};
    Read(json, "Id", value.Id);
    ReadEnum(json, "Type", value.Type);
    Read(json, "Data", value.Data);
}

void to_json(nlohmann::json& json, const LiveOpsEventProgress& value) {
    json = nlohmann::json::object();
    WriteOptional(json, "EventId", value.EventId);
    json["State"] = static_cast<std::int32_t>(value.State);
    json["EventStage"] = value.EventStage;
    json["StartTimeLong"] = value.StartTimeLong;
    json["FinishTimeLong"] = value.FinishTimeLong;
    json["ActualFinishTimeLong"] = value.ActualFinishTimeLong;
    json["CustomValues"] = value.CustomValues;
    json["NotSyncableCustomValues"] = value.NotSyncableCustomValues;
    WriteOptional(json, "NotVisitedRewards", value.NotVisitedRewards);
    json["CompletedOnBoardingSteps"] = value.CompletedOnBoardingSteps;
    json["Segment"] = value.Segment;
}

void from_json(const nlohmann::json& json, LiveOpsEventProgress& value) {
    RequireObject(json);
    value = {};
    ReadOptional(json, "EventId", value.EventId);
    ReadEnum(json, "State", value.State);
    Read(json, "EventStage", value.EventStage);
    Read(json, "StartTimeLong", value.StartTimeLong);
    Read(json, "FinishTimeLong", value.FinishTimeLong);
    Read(json, "ActualFinishTimeLong", value.ActualFinishTimeLong);
    Read(json, "CustomValues", value.CustomValues);
    Read(json, "NotSyncableCustomValues", value.NotSyncableCustomValues);
    ReadOptional(json, "NotVisitedRewards", value.NotVisitedRewards);
    Read(json, "CompletedOnBoardingSteps", value.CompletedOnBoardingSteps);
    Read(json, "Segment", value.Segment);
}

void to_json(nlohmann::json& json, const LiveOpsLevel& value) {
    json = {{"Stage", value.Stage},
            {"Difficulty", value.Difficulty},
            {"LevelNum", value.LevelNum},
            {"State", static_cast<std::int32_t>(value.State)},
            {"Progress", value.Progress},
            {"LevelId", value.LevelId},
            {"ProgressData", value.ProgressData}};
}

void from_json(const nlohmann::json& json, LiveOpsLevel& value) {
    RequireObject(json);
    value = {};
    Read(json, "Stage", value.Stage);
    Read(json, "Difficulty", value.Difficulty);
    Read(json, "LevelNum", value.LevelNum);
    ReadEnum(json, "State", value.State);
    Read(json, "Progress", value.Progress);
    Read(json, "LevelId", value.LevelId);
    Read(json, "ProgressData", value.ProgressData);
}

void to_json(nlohmann::json& json, const LiveOpsStageBasedProgress& value) {
    json = nlohmann::json::object();
    WriteOptional(json, "Levels", value.Levels);
}

void from_json(const nlohmann::json& json, LiveOpsStageBasedProgress& value) {
    RequireObject(json);
    value = {};
    ReadOptional(json, "Levels", value.Levels);
}

bool LiveOpsEventProgress::IsCustomValue(const std::string& key) const {
    for (const LiveOpsProgressKeyValue& entry : CustomValues) {
        if (entry.Key == key) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> LiveOpsEventProgress::GetCustomValue(const std::string& key) const {
    return FindValue(CustomValues, key);
}

std::optional<std::string> LiveOpsEventProgress::GetNonSyncableCustomValue(const std::string& key) const {
    return FindValue(NotSyncableCustomValues, key);
}

bool LiveOpsEventProgress::IsNeedToMerge(const LiveOpsEventProgress* syncProgress) const {
    return syncProgress != nullptr &&
           (static_cast<std::int32_t>(State) < static_cast<std::int32_t>(LiveOpsEventState::Started) ||
            Segment == syncProgress->Segment);
}

bool LiveOpsEventProgress::Merge(const LiveOpsEventProgress* syncProgress) {
    if (syncProgress == nullptr) {
        return false;
    }
    const LiveOpsEventProgress& other = *syncProgress;
    bool changed = false;
    if (static_cast<std::int32_t>(other.State) > static_cast<std::int32_t>(State)) {
        State = other.State;
        changed = true;
    }
    if (other.Segment != Segment) {
        Segment = other.Segment;
        changed = true;
    }
    for (const LiveOpsProgressKeyValue& entry : other.CustomValues) {
        if (!IsCustomValue(entry.Key)) {
            CustomValues.push_back(entry);
            changed = true;
        }
    }
    if (other.StartTimeLong > StartTimeLong) {
        StartTimeLong = other.StartTimeLong;
        changed = true;
    }
    if (other.EventStage > EventStage) {
        EventStage = other.EventStage;
        NotVisitedRewards = other.NotVisitedRewards;
        changed = true;
    }
    if (other.FinishTimeLong > FinishTimeLong) {
        FinishTimeLong = other.FinishTimeLong;
        changed = true;
    }
    if (other.CompletedOnBoardingSteps.size() > CompletedOnBoardingSteps.size()) {
        CompletedOnBoardingSteps = other.CompletedOnBoardingSteps;
        changed = true;
    }
    return changed;
}

} // namespace Corvane::LiveOps
