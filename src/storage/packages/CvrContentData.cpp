/*
 * Converts a content listing between its JSON text and CvrContentData. Reading goes through two
 * helpers that skip missing or null members and let the library throw on wrong kinds; FromJson
 * turns those exceptions into none. Writing uses the same member names, so a listing written by
 * ToJson reads back equal.
 */
#include "storage/packages/CvrContentData.h"

#include <nlohmann/json.hpp>

namespace Corvane::CVR {

namespace {

template <typename T> void ReadMember(const nlohmann::json& object, const char* name, T& field) {
    const auto it = object.find(name);
    if (it != object.end() && !it->is_null()) {
        it->get_to(field);
    }
}

template <typename T, typename ReadOne>
void ReadList(const nlohmann::json& object, const char* name, std::vector<T>& list, ReadOne readOne) {
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) {
        return;
    }
    // get_ref throws type_error for anything but an array, which FromJson catches.
    for (const auto& element : it->get_ref<const nlohmann::json::array_t&>()) {
        // find on a non-object gives end(), so without this check an entry such as 5 would pass as
        // an entry with default values.
        if (!element.is_object()) {
            throw nlohmann::json::type_error::create(302, "listing entry is not an object", &element);
        }
        list.push_back(readOne(element));
    }
}

} // namespace

std::optional<CvrContentData> CvrContentData::FromJson(std::string_view text) {
    try {
        const auto json = nlohmann::json::parse(text);
        if (!json.is_object()) {
            return std::nullopt;
        }
        CvrContentData data;
        ReadMember(json, "package_name", data.package_name);
        ReadMember(json, "compress", data.compress);
        ReadList(json, "categories", data.categories, [](const nlohmann::json& e) {
            CvrContentCategory category;
            ReadMember(e, "category", category.category);
            ReadMember(e, "count", category.count);
            return category;
        });
        ReadList(json, "resources", data.resources, [](const nlohmann::json& e) {
            CvrContentResource resource;
            ReadMember(e, "name", resource.name);
            ReadMember(e, "path", resource.path);
            return resource;
        });
        return data;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

void to_json(nlohmann::json& json, const CvrContentData& data) {
    // array() makes an empty list come out as []; a default json value would come out as null.
    auto categories = nlohmann::json::array();
    for (const auto& c : data.categories) {
        categories.push_back({{"category", c.category}, {"count", c.count}});
    }
    auto resources = nlohmann::json::array();
    for (const auto& r : data.resources) {
        resources.push_back({{"name", r.name}, {"path", r.path}});
    }
    json = nlohmann::json::object();
    json["package_name"] = data.package_name;
    json["compress"] = data.compress;
    json["categories"] = std::move(categories);
    json["resources"] = std::move(resources);
}

std::string CvrContentData::ToJson() const {
    nlohmann::json json;
    to_json(json, *this);
    // The library sorts object members by name, so the text starts with "categories" whatever
    // order to_json assigns in. dump throws type_error on strings that are not valid UTF-8.
    return json.dump();
}

} // namespace Corvane::CVR
