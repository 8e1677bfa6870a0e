/*
 * Turns holiday containers and whole packages into JSON. A container is recognised by its payload
 * type alone, and its matching reader does the rest. A package is walked header by header: names
 * are recovered from its listing by hash, and the content is tried as a variants table, then with
 * the caller's module callback, then as a holiday record. A resource that nothing recognises still
 * gets an entry with its name, hash and size.
 */
#include "tools/events/holiday/HolidayRecordsJson.h"

#include "events/framework/records/VariantsTableBytes.h"
#include "events/holiday/records/EventBalance.h"
#include "events/holiday/records/EventConfigData.h"
#include "events/holiday/records/EventPackagesPersistantData.h"
#include "events/holiday/records/EventPersistantData.h"
#include "events/holiday/records/EventsPersistantData.h"
#include "events/holiday/records/SegmentBalance.h"
#include "session/api/events/EventCoreLevelsData.h"
#include "storage/packages/CVRPackageParser.h"
#include "storage/packages/HashValue.h"
#include "storage/serialization/GeneratedContainer.h"
#include "tools/events/holiday/HolidayRecordNames.h"

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Tools {

namespace Holiday = Preparation;
namespace LevelPack = ModulesImplementation::Events::Core::Data;

namespace {

// Carries no description block, unlike ContainerKind, because holiday containers are matched by
// payload type alone.
struct Kind {
    std::uint16_t PayloadType;
    std::function<std::optional<DumpedRecord>(std::span<const std::uint8_t>)> Dump;
};

template <class T> Kind HolidayKindOf() {
    return {Serialization::ContainerTraits<T>::ContainerId,
            [](std::span<const std::uint8_t> bytes) -> std::optional<DumpedRecord> {
                auto read = Serialization::GeneratedContainer<T>::DeserializeContainerSafe(bytes);
                // The reader's error is dropped here, so a refused container looks the same to the
                // caller as an unknown one.
                if (!read) {
                    return std::nullopt;
                }
                return DumpedRecord{Serialization::RecordTraits<T>::Name,
                                    std::make_shared<nlohmann::ordered_json>(Serialization::ToJson(*read))};
            }};
}

} // namespace

std::optional<DumpedRecord> DumpHolidayRecord(std::span<const std::uint8_t> bytes) {
    // The payload type sits after the format byte.
    if (bytes.size() < 3) {
        return std::nullopt;
    }
    // Low byte first: 0x05 0x01 gives 0x0105, which is 261.
    const auto payload = static_cast<std::uint16_t>(bytes[1] | (bytes[2] << 8));
    const std::vector<Kind> kinds = {HolidayKindOf<Holiday::EventsPersistantData>(),
                                     HolidayKindOf<Holiday::EventPersistantData>(),
                                     HolidayKindOf<Holiday::EventPackagesPersistantData>(),
                                     HolidayKindOf<Holiday::EventConfigData>(),
                                     HolidayKindOf<Holiday::EventBalance>(),
                                     HolidayKindOf<Holiday::SegmentBalance>(),
                                     HolidayKindOf<LevelPack::EventCoreLevelsData>()};
    for (const Kind& kind : kinds) {
        if (kind.PayloadType == payload) {
            // The first kind with this type has the last word; if its reader refuses the bytes, no
            // later kind is tried.
            return kind.Dump(bytes);
        }
    }
    return std::nullopt;
}

// Gives an empty result just when the parser refuses the package. Trouble with a single resource
// is noted in that resource's entry and the walk goes on. When modules returns a value, its Json
// must not be null, since it is dereferenced without a check.
std::optional<nlohmann::ordered_json> DumpPackage(std::span<const std::uint8_t> bytes,
                                                  const ModuleResourceDump& modules) {
    CVR::CVRPackageParser parser;
    if (!parser.Initialize(bytes)) {
        return std::nullopt;
    }
    // A package keeps hashes; its listing, when it has one, gives the names.
    std::map<std::uint32_t, std::string> names;
    // Without a listing the map stays empty, and the entries below get a null name.
    if (const auto listing = parser.FindContent()) {
        for (const auto& resource : listing->resources) {
            // If two names share a hash, emplace keeps the first one.
            names.emplace(CVR::HashValue::Hash(resource.name), resource.name);
        }
    }
    nlohmann::ordered_json resources = nlohmann::ordered_json::array();
    const auto headers = parser.ResourceHeaders();
    for (const auto& header : headers) {
        const auto name = names.find(header.hash_name);
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        entry["name"] = name != names.end() ? nlohmann::ordered_json(name->second) : nlohmann::ordered_json();
        entry["hash"] = header.hash_name;
        entry["bytes"] = header.length;
        // Name, hash and length are set before the content is fetched, so a damaged resource still
        // reports them. The branches below dereference content, so this test has to come first.
        const auto content = parser.TryGetResourceBytes(header.hash_name);
        if (!content) {
            entry["damaged"] = true;
        } else if (name != names.end() && name->second == Core::BalanceVariantsUtils::VariantsTableName) {
            // A table that fails to parse adds nothing to the entry. The name has already chosen
            // this branch, so the bytes are not tried as a record either.
            if (const auto table = Core::BalanceVariantsUtils::TryParseVariantsTable(*content)) {
                nlohmann::ordered_json json = nlohmann::ordered_json::object();
                for (const auto& [index, variant] : *table) {
                    // JSON member names are strings, so index 2 becomes "2".
                    json[std::to_string(index)] = variant;
                }
                entry["variants"] = std::move(json);
            }
        } else if (auto module = modules
                                     ? modules(name != names.end() ? name->second : std::string(), *content)
                                     : std::nullopt) {
            entry["record"] = module->Kind;
            entry["content"] = std::move(*module->Json);
        } else if (auto record = DumpHolidayRecord(*content)) {
            // Holiday comes last because it goes by payload type alone, and the book and croco
            // modules use the same types. Asked earlier, it could take their records for its own.
            entry["record"] = record->Kind;
            entry["content"] = std::move(*record->Json);
        }
        resources.push_back(std::move(entry));
    }
    // The inner braces form a name and value pair, so this builds an object with one member and
    // not a nested array.
    return nlohmann::ordered_json{{"resources", std::move(resources)}};
}

} // namespace Corvane::Tallyrun::Events::Tools
