// The migrators that move, rename, delete or rewrite whole files.
#include "core/data/RegularFile.h"
#include "core/json/JsonForm.h"
#include "records/migration/LegacyDates.h"
#include "records/migration/MigrationContext.h"
#include "records/save/DataProviderKeyDecorator.h"
#include "records/serialization/BannersHistoryData.h"
#include "records/serialization/CoinsData.h"
#include "records/serialization/ExtraChallengeData.h"
#include "records/serialization/GlobalParametersData.h"
#include "records/serialization/ResourceProviderTags.h"
#include "records/serialization/StoreUserData.h"
#include "records/serialization/UserAnalyticsData.h"
#include "records/serialization/UserProfileData.h"
#include "storage/serialization/GeneratedContainer.h"

#include <cstdint>
#include <fstream>
#include <limits>

namespace {

// The banner history as versions before today's kept it: root class 22.
struct OldBannersHistoryData {
    Corvane::Serialization::Dictionary<std::int32_t, std::int64_t> History;
};

} // namespace

// Both specializations must stand before GP_1_25 first instantiates GeneratedContainer for the old
// record. Name keeps the text "BannersHistoryData" although the struct is called differently here,
// and the 22 of ClassId is the same 22 that the Container below is given, so the two change
// together or not at all.
template <> struct Corvane::Serialization::RecordTraits<OldBannersHistoryData> {
    using Record = OldBannersHistoryData;
    static constexpr std::string_view Name = "BannersHistoryData";
    static constexpr std::uint8_t ClassId = 22;
    static constexpr auto Fields = FieldList(Field(1, &Record::History));
};

template <> struct Corvane::Serialization::ContainerTraits<OldBannersHistoryData> : Container<22> {};

namespace Corvane::Tallyrun::Data {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Reads one member and turns every JSON error into the fallback: a value that is no object, a
// missing name, or a type that cannot convert, such as null or the text "5" for a number. A
// fraction is not refused: 2.7 read as an int32 gives 2.
template <class T> T Member(const json& object, const char* name, T fallback = T{}) {
    if (!object.is_object() || !object.contains(name)) {
        return fallback;
    }
    try {
        return object[name].get<T>();
    } catch (const json::exception&) {
        return fallback;
    }
}

// Holds what the migrators below share. The context is kept by reference, so it must outlive the
// migrator, and the name is only a view, so a subclass has to pass text that lives at least as
// long, as the string literals here do.
class Migrator : public VersionMigratorBase {
public:
    Migrator(MigrationContext& context, VersionMigrationId version, std::string_view name)
        : _context(context), _version(version), _name(name) {}
    VersionMigrationId Version() const override { return _version; }
    std::string_view Name() const override { return _name; }

protected:
    MigrationContext& _context;

private:
    const VersionMigrationId _version;
    const std::string_view _name;
};

// Turns the old profile text into the binary save/profile.bin. A missing or malformed document
// ends the step without writing anything, so no profile of default values is created from it.
class GP_1_17 final : public Migrator {
public:
    explicit GP_1_17(MigrationContext& context)
        : Migrator(context, VersionMigrationId::GP_1_17, "VersionMigrator_GP_1_17") {}

protected:
    void Upgrading(VersionMigrationId) override {
        constexpr const char* key = "TemplateProject.UserData.UserProfileManager";
        const auto old = MigrationContext::ReadDocument(_context.LegacyText(), key);
        if (!old || !old->is_object()) {
            return;
        }
        UserData::UserProfileData profile;
        profile.IsSound = Member<bool>(*old, "IsSound");
        profile.IsVibration = Member<bool>(*old, "IsVibration");
        profile.IsAutoLock = Member<bool>(*old, "IsAutoLock");
        // An absent or unreadable date does not stop the migration: ReadDate then gives the
        // earliest date, and its binary form is stored like any other.
        profile.LastShowInterBinary = LegacyDates::ReadDate(*old, "LastShowInter").ToBinary();
        MigrationContext::WriteVerified(_context.Binary(), "save/profile.bin", profile);
        // Deleted only after the write has returned. If the write throws, this line is not reached
        // and the old entry is still there to read.
        _context.LegacyText().Delete(key);
    }
};

// Removes as many of the matching files as it can. The error_code overload of remove does not
// throw on a file system error, so one file that cannot be deleted does not keep the rest.
void DeleteTopLevel(const fs::path& folder, const std::string& pattern) {
    for (const auto& file : FilesMatching(folder, pattern)) {
        std::error_code ignored;
        fs::remove(file, ignored);
    }
}

// Drops the old progress, high score and profile entries, then converts the remaining legacy text
// entries to binary files. Each conversion is a lambda of its own, so a return for a missing
// document leaves just that conversion and the next one still gets its turn. Inside each, the
// order is read, fill, write, delete; the source has to go last because it is the only input.
class GP_1_18 final : public Migrator {
public:
    explicit GP_1_18(MigrationContext& context)
        : Migrator(context, VersionMigrationId::GP_1_18, "VersionMigrator_GP_1_18") {}

protected:
    void Upgrading(VersionMigrationId) override {
        auto& legacy = _context.LegacyText();
        legacy.Delete("TemplateProject.UserData.LevelProgress");
        legacy.Delete("TemplateProject.GameData.GameProfileManager");
        MigrationContext::Silently([&] {
            DeleteTopLevel(_context.Persistent(), "SavedProgress__*");
            DeleteTopLevel(_context.Persistent(), "SavedProfile__*");
        });
        DeleteTopLevel(_context.Persistent(), "TodaysGoalsAnalyticsRepository*");
        legacy.Delete("HighScoresRepository.HighScoresData");
        legacy.Delete("HighScoresRepository.GameQuitAnalyticsData");

        MigrationContext::Silently([&] {
            const auto old = MigrationContext::ReadDocument(legacy, "CoinsRepository.CoinsData");
            if (!old) {
                return;
            }
            Coins::CoinsData coins;
            // A document without these members still gives a coins record, with 0 for whatever is
            // missing.
            coins.Coins = Member<std::int32_t>(*old, "Coins");
            coins.FinishedGames = Member<std::int32_t>(*old, "FinishedGames");
            MigrationContext::WriteVerified(_context.Binary(), "save/coins.bin", coins);
            legacy.Delete("CoinsRepository.CoinsData");
            // Reached only when a coins document was found and written; the early return above
            // leaves this entry alone too.
            legacy.Delete("SecondChanceRepository.Data");
        });
        MigrationContext::Silently([&] {
            const auto old = MigrationContext::ReadDocument(legacy, "store_data.json");
            if (!old) {
                return;
            }
            UI::Store::StoreUserData store;
            // contains is false for a value that is not an object, so a document of another shape
            // passes here and below without an error.
            if (old->contains("Selection") && (*old)["Selection"].is_object()) {
                for (const auto& [category, item] : (*old)["Selection"].items()) {
                    // The old keys are numbers written as text, so "3" becomes 3. A key that does
                    // not start with a number makes stoi throw, and an item that is no text makes
                    // get throw; either one leaves the lambda before the write and the delete, and
                    // the old entry stays.
                    store.Selection.Add(std::stoi(category), item.get<std::string>());
                }
            }
            // The bought items may stand under either name, and the items of both arrays go into
            // the one BoughtItems collection.
            for (const char* name : {"BoughtItems", "BoughtItemIds"}) {
                if (old->contains(name) && (*old)[name].is_array()) {
                    for (const auto& item : (*old)[name]) {
                        store.BoughtItems.Add(item.get<std::string>(), true);
                    }
                }
            }
            store.HasOpenedStore = Member<bool>(*old, "HasOpenedStore");
            // A binary record under the ".json" name; the last migrator copies
            // it to its ".bin" name.
            MigrationContext::WriteVerified(_context.Binary(), "save/store_data.json", store);
            legacy.Delete("store_data.json");
        });
        MigrationContext::Silently([&] {
            const auto old = MigrationContext::ReadDocument(legacy, "events_user_data");
            if (!old) {
                return;
            }
            Analytics::UserAnalyticsData data;
            data.CompletedLevelsCount = Member<std::int32_t>(*old, "CompletedLevelsCount");
            data.SettingsAutolockChangesCount = Member<std::int32_t>(*old, "SettingsAutolockChangesCount");
            data.SettingsVibrationChangesCount = Member<std::int32_t>(*old, "SettingsVibrationChangesCount");
            data.SettingsSoundChangesCount = Member<std::int32_t>(*old, "SettingsSoundChangesCount");
            data.AllGameClearTimes = Member<float>(*old, "AllGameClearTimes");
            data.StartMessagesCount = Member<float>(*old, "StartMessagesCount");
            MigrationContext::WriteVerified(_context.Binary(), "save/user_analytics.bin", data);
            legacy.Delete("events_user_data");
        });
        MigrationContext::Silently([&] {
            const auto old = MigrationContext::ReadDocument(legacy, "GlobalParametersData");
            if (!old) {
                return;
            }
            GlobalParametersData data;
            data.GamesCounter = Member<std::int32_t>(*old, "GamesCounter");
            MigrationContext::WriteVerified(_context.Binary(), "save/global_parameters.bin", data);
            legacy.Delete("GlobalParametersData");
        });
        MigrationContext::Silently([&] {
            const auto old = MigrationContext::ReadDocument(legacy, "resource_provider_tags.json");
            if (!old || !old->is_object()) {
                return;
            }
            Utils::ResourceProviderTags tags;
            for (const auto& [name, tag] : old->items()) {
                // get is used directly rather than Member, so a tag that is not text throws. The
                // record is then neither written nor the old entry deleted, instead of a tag being
                // lost quietly.
                tags.Data.Add(name, tag.get<std::string>());
            }
            MigrationContext::WriteVerified(_context.Binary(), "save/resource_provider_tags.bin", tags);
            legacy.Delete("resource_provider_tags.json");
        });
    }
};

// Every file named "*_data.bin" below save/game, each opened for reading and
// writing; an error on one file goes on with the next.
void ForEachBoardFile(const fs::path& persistent, const std::function<void(std::fstream&)>& patch) {
    // Without the folder there is nothing to patch. The check comes first so that a new
    // installation passes through without any search.
    const fs::path folder = persistent / "save/game";
    if (!fs::is_directory(folder)) {
        return;
    }
    for (const auto& file : FilesMatching(folder, "*_data.bin", true)) {
        try {
            // A FIFO or device under the name would block or never end.
            if (!fs::is_regular_file(fs::symlink_status(file))) {
                // symlink_status looks at the entry itself, so a symbolic link is skipped here as
                // well, even when it leads to a regular file.
                continue;
            }
            // Opening with both in and out needs an existing file and does not truncate it, so a
            // patch can overwrite single bytes and leave the rest as they are.
            std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
            if (stream) {
                // Set only after a successful open. From here a read past the end throws, so a
                // patch needs no length checks of its own: a file that is too short ends in the
                // catch below before the patch gets to its write.
                stream.exceptions(std::ios::failbit | std::ios::badbit);
                patch(stream);
            }
        } catch (const std::exception&) {
        }
    }
}

// Does three separate things: rewrites the extra challenge from JSON text to a binary record,
// gives the resource tags their ".bin" name, and raises the first byte of board files from 5 to 6.
class GP_1_21 final : public Migrator {
public:
    explicit GP_1_21(MigrationContext& context)
        : Migrator(context, VersionMigrationId::GP_1_21, "VersionMigrator_GP_1_21") {}

protected:
    void Upgrading(VersionMigrationId) override {
        constexpr const char* key = "save/extra_challenge.bin";
        // The text store and the binary store are both asked for the same key, so the old content
        // must be read completely before the write below replaces it. If it does not read as a
        // JSON object, the file is left untouched.
        if (const auto old = MigrationContext::ReadDocument(_context.Text(), key); old && old->is_object()) {
            ExtraChallenge::ExtraChallengeData data;
            data.ConsecutiveDenials = Member<std::int32_t>(*old, "ConsecutiveDenials");
            // Created even when the old document has no bet, so the record that is written holds a
            // bet object with its default values rather than a null pointer.
            data.CurrentBet = std::make_shared<ExtraChallenge::ExtraChallengeBetData>();
            if (old->contains("CurrentBet") && (*old)["CurrentBet"].is_object()) {
                const auto& bet = (*old)["CurrentBet"];
                data.CurrentBet->Price = Member<std::int32_t>(bet, "Price");
                data.CurrentBet->Target = Member<std::int32_t>(bet, "Target");
                data.CurrentBet->Prize = Member<std::int32_t>(bet, "Prize");
                data.CurrentBet->IsClaimed = Member<bool>(bet, "IsClaimed");
                data.CurrentBet->IsRestartAvailable = Member<bool>(bet, "IsRestartAvailable");
            }
            if (old->contains("CompletedStagesHistory") && (*old)["CompletedStagesHistory"].is_array()) {
                for (const auto& stage : (*old)["CompletedStagesHistory"]) {
                    // A stage that is text or null throws here, before the write, so a partly read
                    // history does not replace the old document.
                    data.CompletedStagesHistory.push_back(stage.get<std::int32_t>());
                }
            }
            // Replaces the JSON text by the binary record under the same name.
            MigrationContext::WriteVerified(_context.Binary(), key, data);
        }
        MigrationContext::Silently([&] {
            const fs::path from = _context.Persistent() / "save/resource_provider_tags.json";
            const fs::path to = _context.Persistent() / "save/resource_provider_tags.bin";
            // A ".bin" file that already exists wins, for example the one GP_1_18 writes. Without
            // the second check, rename could replace it.
            if (fs::exists(from) && !fs::exists(to)) {
                fs::rename(from, to);
            }
        });
        ForEachBoardFile(_context.Persistent(), [](std::fstream& file) {
            char first = 0;
            file.read(&first, 1);
            // Only a first byte of 5 is changed. An empty file throws at the read above and is
            // skipped.
            if (first == 5) {
                // The read has moved the position to 1. The seek goes back to the start, and a
                // file stream also needs a seek between reading and writing. The put then replaces
                // exactly one byte.
                file.seekp(0);
                file.put(6);
            }
        });
    }
};

// Looks further into the header than GP_1_21 does when it turns 5 into 6, and writes 5 into the
// files marked 6 whose next fields do not fit. The board files are expected below save/game, which
// is created first if needed.
class iOS_1_14_1 final : public Migrator {
public:
    explicit iOS_1_14_1(MigrationContext& context)
        : Migrator(context, VersionMigrationId::iOS_1_14_1, "VersionMigrator_iOS_1_14_1") {}

protected:
    void Upgrading(VersionMigrationId) override {
        fs::create_directories(_context.Persistent() / "save/game");
        ForEachBoardFile(_context.Persistent(), [](std::fstream& file) {
            std::uint8_t header[11];
            file.read(reinterpret_cast<char*>(header), 2);
            // The first two bytes are one little-endian number: 06 00 gives 6, while 06 01 gives
            // 262 and is left alone.
            if ((header[0] | header[1] << 8) != 6) {
                return;
            }
            // Completes the 11 bytes of the header. A file that ends earlier throws here and keeps
            // its 6.
            file.read(reinterpret_cast<char*>(header + 2), 9);
            const std::uint8_t width = header[6];
            // Four little-endian bytes: 10 27 00 00 in hexadecimal gives 10000, the highest count
            // still accepted. The last byte is cast before its shift because a value of 128 or
            // more would otherwise be moved into the sign bit of an int.
            const std::uint32_t count = static_cast<std::uint32_t>(header[7]) | header[8] << 8 |
                                        header[9] << 16 | static_cast<std::uint32_t>(header[10]) << 24;
            if (width != 9 || count > 10000) {
                // The second byte is known to be 0 at this point, since the number was 6, so
                // replacing the first byte alone makes the number 5.
                file.seekp(0);
                file.put(5);
            }
        });
    }
};

// Removes the extra challenge file, including one that GP_1_21 has just converted when both
// migrators run.
class GP_1_23 final : public Migrator {
public:
    explicit GP_1_23(MigrationContext& context)
        : Migrator(context, VersionMigrationId::GP_1_23, "VersionMigrator_GP_1_23") {}

protected:
    void Upgrading(VersionMigrationId) override { _context.Binary().Delete("save/extra_challenge.bin"); }
};

// Rewrites the banner history from its old record type to today's, under the same file name. The
// history is carried over as it is; what changes is the type it is serialized as.
class GP_1_25 final : public Migrator {
public:
    explicit GP_1_25(MigrationContext& context)
        : Migrator(context, VersionMigrationId::GP_1_25, "VersionMigrator_GP_1_25") {}

protected:
    void Upgrading(VersionMigrationId) override {
        MigrationContext::Silently([&] {
            const fs::path full = _context.Persistent() / "save/banners.bin";
            if (!fs::is_regular_file(full)) {
                return;
            }
            // The whole file is read into memory before anything is written, because the write
            // below goes to the same path.
            const std::vector<std::uint8_t> bytes =
                DataManagement::RegularFile::ReadAll(full, DataManagement::RegularFile::Limits::SavedFile);
            auto old =
                Serialization::GeneratedContainer<OldBannersHistoryData>::DeserializeContainerSafe(bytes);
            // Bytes that do not give an old record leave the file as it stands, and no empty
            // history is written over it.
            if (!old) {
                return;
            }
            UI::Banners::History::BannersHistoryData today;
            today.History = old->History;
            // The full path as the key: the disk joins it as it is.
            MigrationContext::WriteVerified(_context.Binary(), full.string(), today);
        });
    }
};

// Copies the rating state from the preferences to the text store, through a decorator set up with
// "save/rate". Nothing is deleted from the preferences here. Each value is asked for with a
// default that marks it as absent, so an absent value is not written to the target.
class iOS_1_16_0 final : public Migrator {
public:
    explicit iOS_1_16_0(MigrationContext& context)
        : Migrator(context, VersionMigrationId::iOS_1_16_0, "VersionMigrator_iOS_1_16_0") {}

protected:
    void Upgrading(VersionMigrationId) override {
        MigrationContext::Silently([&] {
            auto& source = _context.Preferences();
            DataSave::DataProviderKeyDecorator target(_context.TextPtr(), "save/rate");
            for (const char* key :
                 {"rate_showing_count", "rate_actual_impression_index", "rate_last_show_Index"}) {
                // The default of -1 fails the test, so an absent counter is skipped, and so is a
                // stored negative one; a stored 0 is copied.
                if (const auto value = source.GetValue<std::int32_t>(key, -1); value >= 0) {
                    target.SetValue<std::int32_t>(key, value);
                }
            }
            if (const auto counter = MigrationContext::ReadDocument(source, "rate_actual_level_fail_array");
                counter && counter->is_object()) {
                target.SetValue<json>("rate_actual_level_fail_array", *counter);
            }
            // Every other 64-bit value counts as a stored time, including 0 and negative ones, so
            // the largest value serves as the mark for "absent".
            constexpr auto noTime = std::numeric_limits<std::int64_t>::max();
            if (const auto time = source.GetValue<std::int64_t>("rate_time", noTime); time != noTime) {
                target.SetValue<std::int64_t>("rate_time", time);
            }
            if (const auto rated = source.GetValue<std::int32_t>("rate_already_rated", -1); rated != -1) {
                target.SetValue<std::int32_t>("rate_already_rated", rated);
            }
            // A stored empty code cannot be told from an absent one, and neither is copied.
            if (const auto code = source.GetValue<std::string>("rate_preferred_language_code", "");
                !code.empty()) {
                target.SetValue<std::string>("rate_preferred_language_code", code);
            }
            // One save after all the values, not one for each.
            target.ForceSave();
        });
    }
};

// Moves `from` to `to` when the first exists and the second does not.
void MoveIfFree(const fs::path& from, const fs::path& to) {
    // The check on the target keeps rename from replacing a file that is already there; the source
    // then simply stays. The parent folder is created first because rename does not create it.
    if (fs::exists(from) && !fs::exists(to)) {
        fs::create_directories(to.parent_path());
        fs::rename(from, to);
    }
}

// Moves the downloaded or built data folders from the persistent folder to the game resources
// folder, and gives the balance version and the store data their new names. The moves come in
// separate lambdas, so a path that is missing in one does not affect the others.
class GP_1_31 final : public Migrator {
public:
    explicit GP_1_31(MigrationContext& context)
        : Migrator(context, VersionMigrationId::GP_1_31, "VersionMigrator_GP_1_31") {}

protected:
    void Upgrading(VersionMigrationId) override {
        const fs::path& persistent = _context.Persistent();
        const fs::path& resources = _context.GameResources();
        MigrationContext::Silently([&] {
            fs::create_directories(resources);
            MoveIfFree(persistent / "game_balance", resources / "game_balance");
        });
        const auto balance = _context.Text().GetValue<std::string>("balance_version", "1.cvr");
        // Written in every case: when the old key is absent, the default read above is stored, so
        // the new key gets a value either way.
        _context.Text().SetValue<std::string>("save/balance_version", balance);
        _context.Text().ForceSave();
        MigrationContext::Silently([&] {
            fs::create_directories(resources);
            MoveIfFree(persistent / "stages_db", resources / "stages_db");
            MoveIfFree(persistent / "stages_db_builtin", resources / "stages_db_builtin");
        });
        {
            DataManagement::TypedDataSlot<UI::Store::StoreUserData> store;
            // Reads the binary record that GP_1_18 wrote under the ".json" name. Without such an
            // entry no ".bin" file is made; the old file is not removed here.
            if (_context.Binary().ReadEntry("save/store_data.json", store) && store.HasValue()) {
                MigrationContext::WriteVerified(_context.Binary(), "save/store_data.bin", store.Take());
            }
        }
        MigrationContext::Silently([&] {
            fs::create_directories(resources);
            const fs::path source = persistent / "resources";
            if (!fs::is_directory(source) || !fs::is_directory(resources)) {
                return;
            }
            // The entries are collected before any is moved, since it is unspecified whether a
            // directory iterator notices entries that leave the folder during the loop.
            std::vector<fs::path> files;
            std::vector<fs::path> folders;
            for (const auto& entry : fs::directory_iterator(source)) {
                (entry.is_directory() ? folders : files).push_back(entry.path());
            }
            // Files go first, then folders. A folder moves as a whole and is not merged: if the
            // target already has one of that name, the old folder stays where it is with all it
            // contains.
            for (const auto& list : {files, folders}) {
                for (const auto& item : list) {
                    std::error_code ignored;
                    if (!fs::exists(resources / item.filename(), ignored)) {
                        // With the error_code overload a failed move is passed over and the loop
                        // goes on with the next entry.
                        fs::rename(item, resources / item.filename(), ignored);
                    }
                }
            }
        });
    }
};

} // namespace

// The migrator classes are local to this file, so these functions are how other code creates them.
// Each result keeps a reference to the context it was given, which must therefore live longer than
// the migrator.
std::unique_ptr<VersionMigratorBase> MakeVersionMigrator_GP_1_17(MigrationContext& c) {
    return std::make_unique<GP_1_17>(c);
}
std::unique_ptr<VersionMigratorBase> MakeVersionMigrator_GP_1_18(MigrationContext& c) {
    return std::make_unique<GP_1_18>(c);
}
std::unique_ptr<VersionMigratorBase> MakeVersionMigrator_GP_1_21(MigrationContext& c) {
    return std::make_unique<GP_1_21>(c);
}
std::unique_ptr<VersionMigratorBase> MakeVersionMigrator_iOS_1_14_1(MigrationContext& c) {
    return std::make_unique<iOS_1_14_1>(c);
}
std::unique_ptr<VersionMigratorBase> MakeVersionMigrator_GP_1_23(MigrationContext& c) {
    return std::make_unique<GP_1_23>(c);
}
std::unique_ptr<VersionMigratorBase> MakeVersionMigrator_GP_1_25(MigrationContext& c) {
    return std::make_unique<GP_1_25>(c);
}
std::unique_ptr<VersionMigratorBase> MakeVersionMigrator_iOS_1_16_0(MigrationContext& c) {
    return std::make_unique<iOS_1_16_0>(c);
}
std::unique_ptr<VersionMigratorBase> MakeVersionMigrator_GP_1_31(MigrationContext& c) {
    return std::make_unique<GP_1_31>(c);
}

} // namespace Corvane::Tallyrun::Data
