// tallyrun-avatars: prints the avatars module's containers ("ModuleData",
// the saved catalogs, the services' bodies) as JSON and writes them from
// JSON.
//
//   tallyrun-avatars show ~/.local/share/tallyrun/persistent/save/ops/com.corvane.avatars/ModuleData
//   tallyrun-avatars encode basic catalog.json BasicCatalog
//
// Exit codes: 0 done, 1 the work failed, 2 usage or bad input.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "avatars/protocol/AvatarsCatalogModels.h"
#include "avatars/protocol/AvatarsDataModel.h"
#include "avatars/protocol/AvatarsSyncModels.h"
#include "avatars/protocol/UserProfileModels.h"
#include "avatars/tools/RecordJson.h"
#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "core/runtime/Runtime.h"
#include "storage/serialization/GeneratedContainer.h"
#include "tools/common/ToolCli.h"
#include "tools/common/ToolFiles.h"

namespace Corvane::Avatars::Tools {

// Member names of every record, in trait-table order.
template <> struct FieldNames<AvatarModel> {
    static constexpr std::array Names = {"Id", "Type", "ReceivedTimestamp", "Flags"};
};
template <> struct FieldNames<AvatarBasicModelProgress> {
    static constexpr std::array Names = {"Current", "Required", "CurrentOnWidget"};
};
template <> struct FieldNames<AvatarBasicModel> {
    static constexpr std::array Names = {"Progress"};
};
template <> struct FieldNames<AvatarSpecialModel> {
    static constexpr std::array<const char*, 0> Names = {};
};
template <> struct FieldNames<AvatarsDataModel> {
    static constexpr std::array Names = {"Version",          "UserAvatarId",       "CachedSpecialIds",
                                         "CachedGeneralIds", "BasicModels",        "SpecialModels",
                                         "BasicSyncModels",  "BasicCatalogEtag",   "SpecialCatalogEtag",
                                         "GeneralCatalogEtag", "UserAvatarsRequestTimestamp", "Flags"};
};
template <> struct FieldNames<AvatarsBasicSyncModel> {
    static constexpr std::array Names = {"Id", "ReceivedTimestamp", "IsUnlocked", "Progress"};
};
template <> struct FieldNames<AvatarsSpecialSyncModel> {
    static constexpr std::array Names = {"Id", "ReceivedTimestamp"};
};
template <> struct FieldNames<AvatarsSyncModels> {
    static constexpr std::array Names = {"BasicAvatars", "SpecialAvatars"};
};
template <> struct FieldNames<AvatarsCatalogRequestModel> {
    static constexpr std::array Names = {"ids"};
};
template <> struct FieldNames<AvatarsCatalogResponseAvatarModel> {
    static constexpr std::array Names = {"avatar_id", "res", "crc"};
};
template <> struct FieldNames<AvatarsCatalogResponseBasicAvatarModel> {
    static constexpr std::array Names = {"order", "rules"};
};
template <> struct FieldNames<AvatarsCatalogResponseSpecialAvatarModel> {
    static constexpr std::array Names = {"localization"};
};
template <> struct FieldNames<AvatarsCatalogResponseGeneralAvatarModel> {
    static constexpr std::array<const char*, 0> Names = {};
};
template <class T> struct FieldNames<AvatarsCatalogResponseModel<T>> {
    static constexpr std::array Names = {"cdn", "models"};
};
template <> struct FieldNames<AvatarsCatalogResponseBasicModel> {
    static constexpr std::array<const char*, 0> Names = {};
};
template <> struct FieldNames<AvatarsCatalogResponseSpecialModel> {
    static constexpr std::array<const char*, 0> Names = {};
};
template <> struct FieldNames<AvatarsCatalogResponseGeneralModel> {
    static constexpr std::array<const char*, 0> Names = {};
};
template <> struct FieldNames<UserAvatarsResponseAvatarModel> {
    static constexpr std::array Names = {"id", "type", "obtained_at"};
};
template <> struct FieldNames<UserAvatarsResponseModel> {
    static constexpr std::array Names = {"avatars", "timestamp"};
};
template <> struct FieldNames<UserClaimedAvatarModel> {
    static constexpr std::array Names = {"id", "obtained_at"};
};
template <> struct FieldNames<UserClaimedAvatarsModel> {
    static constexpr std::array Names = {"avatars"};
};
template <> struct FieldNames<UserSetAvatarModel> {
    static constexpr std::array Names = {"id"};
};

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace Common = Corvane::Tallyrun::Tools;

// One container kind: its name on the command line, its payload type and
// its two conversions. Both report failures as a message.
struct Kind {
    std::string_view Name;
    std::uint16_t PayloadType;
    std::string_view What;
    std::function<Base::Result<nlohmann::ordered_json, int>(std::span<const std::uint8_t>)> Show;
    std::function<Base::Result<Bytes, int>(const nlohmann::ordered_json&)> Encode;
};

template <class T>
Kind KindOf(std::string_view name, std::string_view what) {
    using Container = Serialization::GeneratedContainer<T>;
    return Kind{
        name,
        Serialization::ContainerTraits<T>::ContainerId,
        what,
        [](std::span<const std::uint8_t> bytes) -> Base::Result<nlohmann::ordered_json, int> {
            auto read = Container::DeserializeContainerSafe(bytes);
            if (!read) {
                // The reader's account is about its buffer, not for a user.
                return Base::Fail(Common::ExitUsage, std::string("its bytes do not read as one (cut short, or "
                                                                 "not written by the game)"));
            }
            return ToJson(*read);
        },
        [](const nlohmann::ordered_json& json) -> Base::Result<Bytes, int> {
            T record;
            try {
                record = FromJson<T>(json);
            } catch (const JsonShapeError& e) {
                return Base::Fail(Common::ExitUsage, e.what());
            }
            auto bytes = Container::SerializeContainerSafe(record);
            if (!bytes) {
                return Base::Fail(Common::ExitUsage, bytes.Error().message);
            }
            return std::move(*bytes);
        },
    };
}

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        KindOf<AvatarsCatalogRequestModel>("request", "catalog and avatar-id request body"),
        KindOf<AvatarsCatalogResponseBasicModel>("basic", "basic catalog (\"BasicCatalog\")"),
        KindOf<AvatarsCatalogResponseSpecialModel>("special", "special catalog (\"SpecialCatalog\")"),
        KindOf<AvatarsCatalogResponseGeneralModel>("general", "general catalog (\"GeneralCatalog\")"),
        KindOf<UserAvatarsResponseModel>("user-avatars", "the player's avatars, as the user profile replies"),
        KindOf<UserClaimedAvatarsModel>("claimed", "post of obtained avatars"),
        KindOf<UserSetAvatarModel>("set-avatar", "post of the selected avatar"),
        KindOf<AvatarsDataModel>("module", "the saved module data (\"ModuleData\")"),
        KindOf<AvatarsSyncModels>("sync", "the avatars' part of a cloud save"),
    };
    return kinds;
}

std::string KindList() {
    std::string list;
    for (const Kind& kind : Kinds()) {
        list += (list.empty() ? "" : ", ") + std::string(kind.Name);
    }
    return list;
}

int Show(const std::string& file) {
    const auto content = Common::ReadSourceText(file, DataManagement::RegularFile::Limits::Package);
    if (!content) {
        std::cerr << "tallyrun-avatars: " << content.Error().message << "\n";
        return Common::ExitUsage;
    }
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(content->data()), content->size());
    // The payload type sits after the version byte.
    if (bytes.size() < 3) {
        std::cerr << "tallyrun-avatars: " << file << " is too short to be an avatars file (" << bytes.size()
                  << " bytes)\n";
        return Common::ExitUsage;
    }
    const auto payload = static_cast<std::uint16_t>(bytes[1] | (bytes[2] << 8));
    for (const Kind& kind : Kinds()) {
        if (kind.PayloadType == payload) {
            auto json = kind.Show(bytes);
            if (!json) {
                std::cerr << "tallyrun-avatars: " << file << " is a damaged " << kind.Name
                          << " file: " << json.Error().message << "\n";
                return Common::ExitUsage;
            }
            std::cout << json->dump(2) << "\n";
            return Common::ExitOk;
        }
    }
    std::cerr << "tallyrun-avatars: " << file << " is no avatars file: its type " << payload
              << " is none of the kinds that 'tallyrun-avatars --help' lists\n";
    return Common::ExitUsage;
}

int Encode(const std::string& kindName, const std::string& source, const std::string& output) {
    const Kind* kind = nullptr;
    for (const Kind& candidate : Kinds()) {
        if (candidate.Name == kindName) {
            kind = &candidate;
        }
    }
    if (kind == nullptr) {
        std::cerr << "tallyrun-avatars: unknown kind \"" << kindName << "\"; give one of " << KindList() << "\n";
        return Common::ExitUsage;
    }
    const auto text = Common::ReadSourceText(source, DataManagement::RegularFile::Limits::ToolSource);
    if (!text) {
        std::cerr << "tallyrun-avatars: " << text.Error().message << "\n";
        return Common::ExitUsage;
    }
    nlohmann::ordered_json json;
    if (Json::NestsDeeperThan(*text) || !nlohmann::ordered_json::accept(*text)) {
        std::cerr << "tallyrun-avatars: " << source << " is not valid JSON\n";
        return Common::ExitUsage;
    }
    json = nlohmann::ordered_json::parse(*text);
    auto bytes = kind->Encode(json);
    if (!bytes) {
        std::cerr << "tallyrun-avatars: " << source << ": " << bytes.Error().message << "\n";
        return bytes.Error().reason;
    }
    if (const auto written = Common::WriteOutputFile(output, *bytes); !written) {
        std::cerr << "tallyrun-avatars: " << written.Error().message << "\n";
        return Common::ExitFailed;
    }
    // Over a game's saved file, the game's checksum list beside it still
    // names the old bytes and would make the game set the new file aside as
    // damaged. A file without a list reads as it is and gets one at its next
    // save.
    const std::filesystem::path written(output);
    std::error_code ignored;
    std::filesystem::remove(written.parent_path() / ("." + written.filename().string() + ".crc32c"),
                            ignored);
    return Common::ExitOk;
}

} // namespace
} // namespace Corvane::Avatars::Tools

int main(int argc, char** argv) {
    namespace Common = Corvane::Tallyrun::Tools;
    using namespace Corvane::Avatars::Tools;
    const Corvane::Core::InstalledRuntime runtime;
    Common::CommandLine line("Prints the avatars module's files as JSON and writes them from JSON.",
                             "tallyrun-avatars");
    std::string kinds;
    for (const Kind& kind : Kinds()) {
        kinds += "  " + std::string(kind.Name) + std::string(14 - kind.Name.size(), ' ') + std::string(kind.What) + "\n";
    }
    line.SetFooter("Kinds:\n" + kinds +
                   "Example:\n"
                   "  tallyrun-avatars show DATA/persistent/save/ops/com.corvane.avatars/ModuleData > module.json\n"
                   "  tallyrun-avatars encode module module.json ModuleData\n"
                   "Exit codes: 0 done, 1 the work failed (an output that could not be written),\n"
                   "2 usage or bad input (a missing or damaged file, JSON that does not fit the kind).");
    line.RequireSubcommands(1, 1);
    std::string file;
    std::string kind;
    std::string source;
    std::string output;
    auto& show = line.Subcommand("show", "Print any avatars file as JSON");
    show.Add("FILE", file, "The file (ModuleData, a saved catalog, a request or reply body)").Required();
    auto& encode = line.Subcommand("encode", "Write an avatars file from JSON");
    encode.Add("KIND", kind, "What to write: " + KindList()).Required();
    encode.Add("IN", source, "The JSON file, in the form show prints").Required();
    encode.Add("OUT", output, "The file to write, in an existing folder").Required();
    if (const auto ended = Common::ParseCommandLine(line, argc, argv, std::cout, std::cerr)) {
        return *ended;
    }
    try {
        if (show.Given()) {
            return Show(file);
        }
        return Encode(kind, source, output);
    } catch (const std::exception& e) {
        std::cerr << "tallyrun-avatars: " << e.what() << "\n";
        return Common::ExitFailed;
    }
}
