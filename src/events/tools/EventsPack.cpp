// Packing lives apart from the dump: each instantiates the records' JSON and
// container code for its own direction.
#include "events/tools/EventsPack.h"

#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "events/framework/records/VariantsTableBytes.h"
#include "events/tools/CrocoRecordNames.h"
#include "events/tools/HolidayRecordNames.h"
#include "events/tools/PostcardRecordNames.h"
#include "storage/packages/CvrContentData.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "storage/serialization/GeneratedContainer.h"
#include "tools/common/ToolFiles.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace Corvane::Tallyrun::Events::Tools {

namespace {

namespace fs = std::filesystem;
namespace Common = Tallyrun::Tools;
namespace Holiday = Preparation;
namespace LevelPack = ModulesImplementation::Events::Core::Data;
using Bytes = std::vector<std::uint8_t>;
using Packed = Base::Result<Bytes, PackFailure>;

// The failure converts to a Result of any value type with this error, so JSON parsing and the
// packing functions share it.
Base::Failure<PackFailure> Bad(const std::string& file, const std::string& why) {
    return Base::Fail(PackFailure::BadSource, file + ": " + why);
}

// Nine digits at most, so the largest value, 999999999, fits 32 bits and the std::stoul in
// VariantsTable neither throws nor overflows. Leading zeros are accepted.
bool IsNumber(std::string_view text) {
    return !text.empty() && text.size() <= 9 &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// "balance" or "balance_V".
bool IsBalanceName(std::string_view name) {
    // 8 is the length of "balance_": "balance_12" leaves "12", while "balance_" leaves nothing and
    // is refused.
    return name == "balance" || (name.starts_with("balance_") && IsNumber(name.substr(8)));
}

// The postcard's "postcard_balance" or "postcard_balance_S".
bool IsPostcardBalanceName(std::string_view name) {
    // 17 is the length of "postcard_balance_", so the number starts right after the second
    // underscore.
    return name == "postcard_balance" || (name.starts_with("postcard_balance_") && IsNumber(name.substr(17)));
}

// "segmentS" or "segment_V_S".
bool IsSegmentName(std::string_view name) {
    if (!name.starts_with("segment")) {
        return false;
    }
    // "segment3" leaves "3". "segment_2_5" leaves "_2_5", which is split below into "2" and "5";
    // "segment_4" has no second underscore and is refused.
    name.remove_prefix(7);
    if (!name.starts_with("_")) {
        return IsNumber(name);
    }
    name.remove_prefix(1);
    const auto split = name.find('_');
    return split != std::string_view::npos && IsNumber(name.substr(0, split)) &&
           IsNumber(name.substr(split + 1));
}

// "<prefix>" or "<prefix>_S" (the croco quest's default and segment resources).
bool IsSegmentedName(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) {
        return false;
    }
    // What follows the prefix must be nothing or an underscore and a number, so a longer word that
    // merely begins with the prefix does not match.
    name.remove_prefix(prefix.size());
    return name.empty() || (name.starts_with("_") && IsNumber(name.substr(1)));
}

Base::Result<nlohmann::ordered_json, PackFailure> ParseJson(const std::string& text,
                                                            const std::string& file) {
    // The nesting limit is tested on the raw text before the parser sees it, and accept() reports
    // bad syntax without throwing, so the parse below does not meet malformed text.
    if (Json::NestsDeeperThan(text) || !nlohmann::ordered_json::accept(text)) {
        return Bad(file, "not valid JSON");
    }
    return nlohmann::ordered_json::parse(text);
}

// Two failures are kept apart: JSON that does not fit the record is BadSource, the user's to
// correct, while a record that cannot be serialized is NotWritten.
template <class T> Packed Encode(const nlohmann::ordered_json& json, const std::string& file) {
    T record;
    try {
        record = Serialization::FromJson<T>(json);
    } catch (const Serialization::JsonShapeError& e) {
        return Bad(file, e.what());
    }
    auto bytes = Serialization::GeneratedContainer<T>::SerializeContainerSafe(record);
    if (!bytes) {
        return Base::Fail(PackFailure::NotWritten, file + ": " + bytes.Error().message);
    }
    return std::move(*bytes);
}

// Each key is a variant index and each value its variant number: {"0": 3, "12": 5} adds 0 to 3 and
// 12 to 5.
Packed VariantsTable(const nlohmann::ordered_json& json, const std::string& file) {
    if (!json.is_object()) {
        return Bad(file, "expected an object of variant index to variant");
    }
    Core::BalanceVariantsUtils::VariantsTable table;
    for (const auto& [index, variant] : json.items()) {
        // Negative and fractional numbers fail is_number_unsigned. The value is compared as 64
        // bits before it is narrowed, so 4294967296 is refused instead of turning into 0.
        if (!IsNumber(index) || !variant.is_number_unsigned() || variant.get<std::uint64_t>() > UINT32_MAX) {
            return Bad(file, index + ": expected a variant index with a whole variant number");
        }
        table.Add(static_cast<std::uint32_t>(std::stoul(index)), variant.get<std::uint32_t>());
    }
    auto bytes = Core::BalanceVariantsUtils::TryPackVariantsTable(table);
    if (!bytes) {
        return Bad(file, bytes.Error().message);
    }
    return std::move(*bytes);
}

// A Levels package's resource of the file named `name` (without extension).
Packed LevelsResource(const std::string& name, const std::string& text, const std::string& file) {
    // Parsing comes before the name is looked at, so a file with both bad JSON and an unknown name
    // is reported for its JSON.
    auto json = ParseJson(text, file);
    if (!json) {
        return json.Error();
    }
    // The name alone picks the record type. Each prefix is tested at the start of the name, so
    // "postcard_balance_1" is not taken for a "balance_V" file.
    if (IsBalanceName(name)) {
        return Encode<Holiday::EventBalance>(*json, file);
    }
    if (IsPostcardBalanceName(name)) {
        return Encode<Postcard::PostcardEventBalanceData>(*json, file);
    }
    if (IsSegmentName(name)) {
        return Encode<Holiday::SegmentBalance>(*json, file);
    }
    if (name == Core::BalanceVariantsUtils::VariantsTableName) {
        return VariantsTable(*json, file);
    }
    if (name == "levels") {
        return Encode<LevelPack::EventCoreLevelsData>(*json, file);
    }
    if (IsSegmentedName(name, CrocoQuest::Constants::Path::Balance)) {
        return Encode<CrocoQuest::CrocoQuestEventBalanceData>(*json, file);
    }
    if (IsSegmentedName(name, CrocoQuest::Constants::Path::Sequence)) {
        return Encode<CrocoQuest::CrocoQuestEventSequenceData>(*json, file);
    }
    return Bad(
        file,
        "none of a Levels package's files (balance[_V], segmentS, segment_V_S, variants_table, levels, "
        "postcard_balance[_S], crocoquest_balance[_S], crocoquest_sequence[_S])");
}

} // namespace

// Works in stages: list the files, turn each into a named resource, build the listing with a hash
// check, then write the package. The first problem ends the work, and no partial package is
// returned.
Packed PackFolder(const fs::path& folder, PackageKind kind) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        return Base::Fail(PackFailure::BadSource, folder.string() + " is not a folder");
    }
    std::vector<fs::path> files;
    // The error_code overloads report a failed listing without throwing. A failure also ends the
    // loop, so the check after it is what tells a broken listing from a finished one.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_directory(error)) {
            files.push_back(it->path());
        }
    }
    if (error) {
        return Base::Fail(PackFailure::BadSource, "cannot list " + folder.string() + ": " + error.message());
    }
    // Directory order is unspecified; sorting makes the same folder report the same file first on
    // every run.
    std::ranges::sort(files);
    // Being ordered by name, the map also fixes the order of the resources in the listing and in
    // the package.
    std::map<std::string, std::pair<std::string, Bytes>> resources; // name: path, bytes
    for (const fs::path& path : files) {
        const std::string file = path.string();
        const fs::path relative = path.lexically_relative(folder);
        const std::string extension = relative.extension().string();
        // The name keeps subfolders and drops the last extension: "icons/a.png" becomes "icons/a".
        // generic_string uses forward slashes on every platform, so names and their hashes do not
        // depend on where the package is built.
        const std::string name = fs::path(relative).replace_extension().generic_string();
        const bool json = extension == ".json";
        // Extensions are compared exactly, so ".JSON" is refused for either kind.
        if (kind == PackageKind::Levels ? (!json || relative.has_parent_path())
                                        : (!json && extension != ".png")) {
            return Bad(file, kind == PackageKind::Levels
                                 ? "a Levels package takes JSON files at the top of its folder"
                                 : "a Banner or Resources package takes JSON and PNG files");
        }
        const auto text = Common::ReadSourceText(path, json ? DataManagement::RegularFile::Limits::ToolSource
                                                            : DataManagement::RegularFile::Limits::Picture);
        if (!text) {
            return Base::Fail(PackFailure::BadSource, text.Error().message);
        }
        Bytes bytes;
        // Levels files are re-encoded as binary containers. For the other kinds the bytes go in
        // unchanged, and JSON is parsed just to refuse a malformed file.
        if (kind == PackageKind::Levels) {
            auto made = LevelsResource(name, *text, file);
            if (!made) {
                return made.Error();
            }
            bytes = std::move(*made);
        } else {
            if (json) {
                if (auto parsed = ParseJson(*text, file); !parsed) {
                    return parsed.Error();
                }
            }
            bytes.assign(text->begin(), text->end());
        }
        // "a.json" and "a.png" share the name "a", so the second is refused. "cvr_content" is
        // reserved for the listing built below.
        if (name == "cvr_content" || resources.contains(name)) {
            return Bad(file, "a second resource named \"" + name + "\"");
        }
        resources.emplace(name, std::pair{"/" + relative.generic_string(), std::move(bytes)});
    }
    CVR::CvrContentData listing;
    // A path with a trailing slash, such as "out/pack/", has an empty filename; its parent path
    // then gives "pack".
    const fs::path named = folder.lexically_normal();
    listing.package_name = (named.has_filename() ? named : named.parent_path()).filename().string();
    listing.resources.push_back({"cvr_content", "/cvr_content.json"});
    // Seeded with the listing's own hash, so a resource that collides with "cvr_content" is caught
    // too.
    std::map<std::uint32_t, std::string> hashes = {{CVR::HashValue::Hash("cvr_content"), "cvr_content"}};
    for (const auto& [name, entry] : resources) {
        // The package keeps only the hash: two names of one hash would read as one.
        if (const auto [other, added] = hashes.emplace(CVR::HashValue::Hash(name), name); !added) {
            return Bad(folder.string() + entry.first,
                       "its name \"" + name + "\" has the hash of \"" + other->second + "\"");
        }
        listing.resources.push_back({name, entry.first});
    }
    // Turned into text only after the loop has added every resource, since the listing is itself
    // stored as one.
    const std::string listingText = listing.ToJson();
    CVR::CvrPackageWriter writer(false);
    writer.AddResource(CVR::HashValue::Hash("cvr_content"), Bytes(listingText.begin(), listingText.end()));
    for (const auto& [name, entry] : resources) {
        writer.AddResource(CVR::HashValue::Hash(name), entry.second);
    }
    return writer.Build();
}

} // namespace Corvane::Tallyrun::Events::Tools
