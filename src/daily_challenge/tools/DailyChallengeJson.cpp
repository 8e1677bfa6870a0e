/*
 * Builds JSON trees from the module's records, using the library's ordered type so that members
 * come out in the order they are written here. The public overloads handle whole files; they pass
 * nested tables and lists to TableJson and ListJson, which call the file-local overloads for each
 * element. Nothing is read or written here: the caller turns the tree into text.
 */
#include "daily_challenge/tools/DailyChallengeJson.h"

#include <nlohmann/json.hpp>
#include <string>

namespace Corvane::Tallyrun::DailyChallenge::Tools {

using OrderedJson = nlohmann::ordered_json;

namespace {

OrderedJson ToJson(const DailyChallengeMonthDataModel& month) {
    OrderedJson days = OrderedJson::array();
    // Starting from array() makes a month without days print as []; a default-made value would
    // print as null.
    for (const float day : month.Days) {
        // The library stores the float as a double, so 0.1 prints as 0.10000000149011612.
        days.push_back(day);
    }
    // The library reads a braced list as an object when every entry is a pair led by a text, so
    // each entry must keep that form.
    return OrderedJson{{"Key", month.Key},
                       {"IsAwardReceived", month.IsAwardReceived},
                       {"IsCompletedMonth", month.IsCompletedMonth},
                       {"Days", std::move(days)}};
}

OrderedJson ToJson(const DailyChallengeBackendContentModel& content) {
    return OrderedJson{{"Date", content.Date},
                       {"FileId", content.FileId},
                       {"AwardId", content.AwardId},
                       {"UpdatedAt", content.UpdatedAt}};
}

OrderedJson ToJson(const DailyChallengeBackendFileModel& file) {
    return OrderedJson{
        {"FileId", file.FileId}, {"Url", file.Url}, {"Crc", file.Crc}, {"UpdatedAt", file.UpdatedAt}};
}

// Ordinary lookup in a template sees only what is declared above it, so the overloads for the
// element records stay before this one.
template <class V> OrderedJson TableJson(const Serialization::Dictionary<std::uint32_t, V>& table) {
    OrderedJson object = OrderedJson::object();
    for (const auto& [key, value] : table) {
        // JSON member names are texts, so the key 3 becomes "3". Entries follow the table's own
        // order.
        object[std::to_string(key)] = ToJson(value);
    }
    return object;
}

template <class T> OrderedJson ListJson(const std::vector<T>& items) {
    OrderedJson list = OrderedJson::array();
    for (const T& item : items) {
        list.push_back(ToJson(item));
    }
    return list;
}

} // namespace

OrderedJson ToJson(const DailyChallengeModuleDataModel& data) {
    return OrderedJson{{"InstallDate", data.InstallDate},
                       {"FirstMonthDate", data.FirstMonthDate},
                       {"IsTutorialShown", data.IsTutorialShown},
                       {"Months", TableJson(data.Months)}};
}

OrderedJson ToJson(const DailyChallengeBackendResponseModel& reply) {
    return OrderedJson{{"Content", ListJson(reply.Content)},
                       {"Files", ListJson(reply.Files)},
                       {"Cdn", OrderedJson(std::vector<std::string>(reply.Cdn))},
                       {"IsRepeatable", reply.IsRepeatable}};
}

OrderedJson ToJson(const DailyChallengeBackendDataModel& data) {
    // A record without a reply prints "Response": null, which keeps it apart from a reply with
    // empty lists.
    return OrderedJson{{"Response", data.Response ? ToJson(*data.Response) : OrderedJson()},
                       {"ServerTime", data.ServerTime},
                       {"ResponseEtag", data.ResponseEtag}};
}

OrderedJson ToJson(const DailyChallengeCacheManagerDataModel& data) {
    return OrderedJson{{"CachedFiles", TableJson(data.CachedFiles)},
                       {"CachedContent", TableJson(data.CachedContent)},
                       {"CachedContentToUpdate", TableJson(data.CachedContentToUpdate)}};
}

} // namespace Corvane::Tallyrun::DailyChallenge::Tools
