// Packing lives apart from the dump: each instantiates the records' JSON and
// container code for its own direction.
#include "tools/events/EventsPack.h"

#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "events/framework/records/VariantsTableBytes.h"
#include "storage/packages/CvrContentData.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "tools/common/ToolFiles.h"
#include "tools/events/EventsPackLevels.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace Corvane::Tallyrun::Events::Tools {

namespace {

namespace fs = std::filesystem;
namespace Common = Tallyrun::Tools;
using PackLevels::Bad;
using PackLevels::Bytes;
using PackLevels::IsNumber;
using PackLevels::Packed;

// Each module's Levels resources; a name belongs to at most one of them.
constexpr PackLevels::Encoder ModuleEncoders[] = {
    PackLevels::BookResource,
    PackLevels::HolidayResource,
    PackLevels::PostcardResource,
    PackLevels::CrocoResource,
};

// Nesting is checked first, so overly deep text never reaches the nlohmann parser. accept()
// reports bad syntax as false instead of throwing, so the parse after it only runs on text already
// known to be valid.
Base::Result<nlohmann::ordered_json, PackFailure> ParseJson(const std::string& text,
                                                            const std::string& file) {
    if (Json::NestsDeeperThan(text) || !nlohmann::ordered_json::accept(text)) {
        return Bad(file, "not valid JSON");
    }
    return nlohmann::ordered_json::parse(text);
}

Packed VariantsTable(const nlohmann::ordered_json& json, const std::string& file) {
    if (!json.is_object()) {
        return Bad(file, "expected an object of variant index to variant");
    }
    Core::BalanceVariantsUtils::VariantsTable table;
    for (const auto& [index, variant] : json.items()) {
        // IsNumber lets at most nine digits through, so stoul cannot overflow and the largest
        // index, 999999999, fits 32 bits. The variant is compared as 64 bits before it is
        // narrowed: {"3": 12} adds variant 12 at index 3, while -1, 1.5 and 4294967296 are refused
        // rather than truncated.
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
    auto json = ParseJson(text, file);
    if (!json) {
        return json.Error();
    }
    // The variants table is taken by its name here, so the module encoders are never asked about
    // it.
    if (name == Core::BalanceVariantsUtils::VariantsTableName) {
        return VariantsTable(*json, file);
    }
    // An encoder answers nothing when the name is not its own. Any other answer ends the search, a
    // failure included, so a malformed record is reported with its own module's message and not as
    // an unknown file name.
    for (const PackLevels::Encoder encode : ModuleEncoders) {
        if (auto packed = encode(name, *json, file)) {
            return std::move(*packed);
        }
    }
    return Bad(
        file, "none of a Levels package's files (balance[_V], segmentS, segment_V_S, variants_table, levels, "
              "postcard_balance[_S], crocoquest_balance[_S], crocoquest_sequence[_S])");
}

} // namespace

// Works in passes: list the files, turn each into bytes keyed by resource name, check the hashes
// of the names, then write the listing and the resources. Any failure returns before the writer
// exists, so no partial package comes out.
Packed PackFolder(const fs::path& folder, PackageKind kind) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        return Base::Fail(PackFailure::BadSource, folder.string() + " is not a folder");
    }
    std::vector<fs::path> files;
    // The error-code overloads keep a listing failure from throwing. The loop also stops on an
    // error, so the check after it is what tells a complete list from a broken one.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_directory(error)) {
            files.push_back(it->path());
        }
    }
    if (error) {
        return Base::Fail(PackFailure::BadSource, "cannot list " + folder.string() + ": " + error.message());
    }
    // Directory iteration has no fixed order. Sorting makes the file named in an error the same on
    // each run: of a.json and a.png, a.png is the one reported as the duplicate.
    std::ranges::sort(files);
    // An event cannot play a Levels package without a level.
    if (kind == PackageKind::Levels && files.empty()) {
        return Base::Fail(PackFailure::BadSource,
                          folder.string() + " is empty: a Levels package needs its balance or levels files");
    }
    std::map<std::string, std::pair<std::string, Bytes>> resources; // name: path, bytes
    for (const fs::path& path : files) {
        const std::string file = path.string();
        // For folder "lv" and file "lv/sprites/item_1.png", the relative path is
        // "sprites/item_1.png", the extension ".png" and the name "sprites/item_1". generic_string
        // keeps forward slashes on every platform, so names and their hashes do not depend on
        // where the package is built.
        const fs::path relative = path.lexically_relative(folder);
        const std::string extension = relative.extension().string();
        const std::string name = fs::path(relative).replace_extension().generic_string();
        const bool json = extension == ".json";
        // Levels refuses subfolders as well as other extensions; the other kinds may nest. The
        // comparison is case-sensitive, so "item.PNG" is refused.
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
        if (kind == PackageKind::Levels) {
            auto made = LevelsResource(name, *text, file);
            if (!made) {
                return made.Error();
            }
            bytes = std::move(*made);
        } else {
            // The parse is only a syntax check here: its result is dropped and the file's own
            // bytes are packed, with their formatting. PNG bytes go in without a look at their
            // content.
            if (json) {
                if (auto parsed = ParseJson(*text, file); !parsed) {
                    return parsed.Error();
                }
            }
            bytes.assign(text->begin(), text->end());
        }
        // Names have lost their extension, so two files that differ only in it collide.
        // "cvr_content" is reserved for the listing added below.
        if (name == "cvr_content" || resources.contains(name)) {
            return Bad(file, "a second resource named \"" + name + "\"");
        }
        resources.emplace(name, std::pair{"/" + relative.generic_string(), std::move(bytes)});
    }
    CVR::CvrContentData listing;
    // A path with a trailing slash, such as "fixture/levels/", has an empty filename; its parent
    // path then gives "levels", the same name as without the slash.
    const fs::path named = folder.lexically_normal();
    listing.package_name = (named.has_filename() ? named : named.parent_path()).filename().string();
    listing.resources.push_back({"cvr_content", "/cvr_content.json"});
    // Starts with the listing's own hash, so a resource whose name hashes to the same value is
    // caught too.
    std::map<std::uint32_t, std::string> hashes = {{CVR::HashValue::Hash("cvr_content"), "cvr_content"}};
    for (const auto& [name, entry] : resources) {
        // The package keeps only the hash: two names of one hash would read as one.
        if (const auto [other, added] = hashes.emplace(CVR::HashValue::Hash(name), name); !added) {
            return Bad(folder.string() + entry.first,
                       "its name \"" + name + "\" has the hash of \"" + other->second + "\"");
        }
        listing.resources.push_back({name, entry.first});
    }
    const std::string listingText = listing.ToJson();
    CVR::CvrPackageWriter writer(false);
    // The listing goes in first, then the resources in the map's name order, so the order in which
    // the files were found does not matter.
    writer.AddResource(CVR::HashValue::Hash("cvr_content"), Bytes(listingText.begin(), listingText.end()));
    for (const auto& [name, entry] : resources) {
        writer.AddResource(CVR::HashValue::Hash(name), entry.second);
    }
    return writer.Build();
}

} // namespace Corvane::Tallyrun::Events::Tools
