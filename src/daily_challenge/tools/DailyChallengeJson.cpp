#include "daily_challenge/tools/DailyChallengeJson.h"

#include <string>

namespace Corvane::Tallyrun::DailyChallenge::Tools {

using Json = nlohmann::ordered_json;

namespace {

Json ToJson(const DailyChallengeMonthDataModel& month) {
    Json days = Json::array();
    for (const float day : month.Days) {
        days.push_back(day);
    }
    return Json{{"Key", month.Key},
                {"IsAwardReceived", month.IsAwardReceived},
                {"IsCompletedMonth", month.IsCompletedMonth},
                {"Days", std::move(days)}};
}

Json ToJson(const DailyChallengeBackendContentModel& content) {
    return Json{{"Date", content.Date},
                {"FileId", content.FileId},
                {"AwardId", content.AwardId},
                {"UpdatedAt", content.UpdatedAt}};
}

Json ToJson(const DailyChallengeBackendFileModel& file) {
    return Json{{"FileId", file.FileId}, {"Url", file.Url}, {"Crc", file.Crc}, {"UpdatedAt", file.UpdatedAt}};
}

template <class V> Json TableJson(const Serialization::Dictionary<std::uint32_t, V>& table) {
    Json object = Json::object();
    for (const auto& [key, value] : table) {
        object[std::to_string(key)] = ToJson(value);
    }
    return object;
}

template <class T> Json ListJson(const std::vector<T>& items) {
    Json list = Json::array();
    for (const T& item : items) {
        list.push_back(ToJson(item));
    }
    return list;
}

} // namespace

Json ToJson(const DailyChallengeModuleDataModel& data) {
    return Json{{"InstallDate", data.InstallDate},
                {"FirstMonthDate", data.FirstMonthDate},
                {"IsTutorialShown", data.IsTutorialShown},
                {"Months", TableJson(data.Months)}};
}

Json ToJson(const DailyChallengeBackendResponseModel& reply) {
    return Json{{"Content", ListJson(reply.Content)},
                {"Files", ListJson(reply.Files)},
                {"Cdn", Json(std::vector<std::string>(reply.Cdn))},
                {"IsRepeatable", reply.IsRepeatable}};
}

Json ToJson(const DailyChallengeBackendDataModel& data) {
    return Json{{"Response", data.Response ? ToJson(*data.Response) : Json()},
                {"ServerTime", data.ServerTime},
                {"ResponseEtag", data.ResponseEtag}};
}

Json ToJson(const DailyChallengeCacheManagerDataModel& data) {
    return Json{{"CachedFiles", TableJson(data.CachedFiles)},
                {"CachedContent", TableJson(data.CachedContent)},
                {"CachedContentToUpdate", TableJson(data.CachedContentToUpdate)}};
}

} // namespace Corvane::Tallyrun::DailyChallenge::Tools
