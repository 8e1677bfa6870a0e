#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::CVR {

// The content listing of a package ("cvr_content.json"): which file of the
// content folder became which resource. JSON member names are the field
// names.
struct CvrContentCategory {
    std::string category; // the folder relative to the content folder; "" for the folder itself
    std::int32_t count = 0;

    bool operator==(const CvrContentCategory&) const = default;
};

struct CvrContentResource {
    std::string name; // hashed to identify the resource
    std::string path; // "/" + the file's path relative to the content folder

    bool operator==(const CvrContentResource&) const = default;
};

struct CvrContentData {
    std::string package_name;
    bool compress = false;
    std::vector<CvrContentCategory> categories;
    std::vector<CvrContentResource> resources;

    bool operator==(const CvrContentData&) const = default;

    // Reads a listing member by member: members that are missing keep their
    // defaults, unknown members are ignored. None for text that is not a
    // JSON object or whose members have the wrong kinds.
    static std::optional<CvrContentData> FromJson(std::string_view text);
    std::string ToJson() const;
};

void to_json(nlohmann::json& json, const CvrContentData& data);

} // namespace Corvane::CVR
