// tallyrun-dc: prints the daily challenge's files as JSON and the months its
// calendar would show, runs one content update, builds the shipped month
// packs and migrates an older version's preferences.
//
//   tallyrun-dc dump ~/.local/share/tallyrun/persistent/save/ops/com.corvane.dailychallenge/ModuleData
//   tallyrun-dc calendar ~/.local/share/tallyrun --today 2024-03-10
//   tallyrun-dc update ~/.local/share/tallyrun
//   tallyrun-dc pack assets/packages/daily_challenge build/assets
//   tallyrun-dc migrate old-prefs.json /tmp/tallyrun-data
//
// Exit codes: 0 done, 1 the work failed, 2 usage or bad input.

#include "core/data/PreferencesDataProvider.h"
#include "core/data/RegularFile.h"
#include "core/json/LibraryJsonProvider.h"
#include "core/runtime/CTime.h"
#include "core/runtime/LocalTimeZone.h"
#include "core/runtime/Runtime.h"
#include "core/utils/ApplicationUtils.h"
#include "daily_challenge/content/migration/DailyChallengeMigrator.h"
#include "daily_challenge/content/records/DailyChallengeSerializer.h"
#include "daily_challenge/core/Constants.h"
#include "daily_challenge/core/DailyChallengeAnalytics.h"
#include "daily_challenge/core/DailyChallengeCalendarDataController.h"
#include "daily_challenge/core/DailyChallengeDataController.h"
#include "daily_challenge/core/DateTimeExtensions.h"
#include "daily_challenge/tools/DailyChallengeJson.h"
#include "daily_challenge/tools/DailyChallengePacks.h"
#include "daily_challenge/tools/DailyChallengeUpdate.h"
#include "tools/common/ToolCli.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Tools {

namespace {

namespace Common = Corvane::Tallyrun::Tools;
using Bytes = std::vector<std::uint8_t>;

// T chooses both how the bytes are read and, through overloading, which ToJson prints them. A file
// that does not deserialize counts as bad input, so it gives the usage code and leaves standard
// output untouched.
template <class T>
int Print(std::span<const std::uint8_t> bytes, const std::string& file, std::string_view kind) {
    auto read = DailyChallengeSerializer().TryDeserialize<T>(bytes);
    if (!read) {
        std::cerr << "tallyrun-dc: " << file << " is a damaged " << kind << " file\n";
        return Common::ExitUsage;
    }
    std::cout << ToJson(*read).dump(2) << "\n";
    return Common::ExitOk;
}

// Tells the kind of file from its bytes, so a renamed or copied file still prints. The file name
// is used only in messages.
int Dump(const std::string& file) {
    auto bytes = DataManagement::RegularFile::TryReadAll(file, DataManagement::RegularFile::Limits::SavedFile,
                                                         DataManagement::RegularFile::Links::Follow);
    if (!bytes) {
        std::cerr << "tallyrun-dc: cannot read " << file << "\n";
        return Common::ExitUsage;
    }
    // The payload type follows the version byte.
    const std::uint16_t payload =
        bytes->size() >= 3 ? static_cast<std::uint16_t>((*bytes)[1] | ((*bytes)[2] << 8)) : 0;
    // The number is stored low byte first: 0x64 followed by 0x00 gives 100, a content reply. A
    // file shorter than three bytes gives 0, which matches no case and ends in the default branch.
    switch (payload) {
    case 1:
        return Print<DailyChallengeModuleDataModel>(*bytes, file, "progress (ModuleData)");
    case 4:
        return Print<DailyChallengeBackendDataModel>(*bytes, file, "catalogue (ResourcesManagerData)");
    case 6:
        return Print<DailyChallengeCacheManagerDataModel>(*bytes, file, "pack cache (CacheManagerData)");
    case 100:
        return Print<DailyChallengeBackendResponseModel>(*bytes, file, "content reply");
    default:
        std::cerr << "tallyrun-dc: " << file
                  << " is no daily challenge file (ModuleData, ResourcesManagerData, CacheManagerData or a "
                     "content reply)\n";
        return Common::ExitUsage;
    }
}

// Prints a heading and then the days in rows of seven. The fifth character of the month's text is
// replaced by a dash, so that text must begin with a four-digit year and a single separator:
// "2024_03" would print as "2024-03".
void PrintMonth(const DailyChallengeCalendarMonthData& month, int completeDays) {
    std::cout << DailyChallengeAnalytics::MonthUnderscore(month.MonthDate).replace(4, 1, "-") << "  "
              << completeDays << "/" << month.Days.size() << " days complete"
              << (month.IsCompletedMonth ? ", month complete" : "")
              << (month.IsAwardReceived ? ", cup received" : "") << "\n";
    // Days are numbered by their position, so Days must start with the first of the month. Rows
    // are plain groups of seven that begin with day 1, whatever weekday that is. Numbers below 10
    // get an extra space to keep the columns in line.
    for (std::size_t i = 0; i < month.Days.size(); ++i) {
        std::cout << "  " << (i + 1 < 10 ? " " : "") << i + 1 << " "
                  << DailyChallengeAnalytics::FormatF2(month.Days[i].Progress, ".")
                  << (i % 7 == 6 ? "\n" : "");
    }
    // Ends the last row only if it is still open: 31 days leave three in the last row and need the
    // line break, while 28 days have already had theirs.
    std::cout << (month.Days.size() % 7 == 0 ? "" : "\n");
}

// Loads the saved progress and prints what the calendar makes of it. The order matters: the clock
// is fixed first and the persistent folder is set next, before the objects that depend on them are
// built.
int Calendar(const std::string& dataDir, const std::optional<std::string>& todayText) {
    if (todayText) {
        const std::optional<Core::DateTime> today = DateTimeExtensions::ParseDay(*todayText);
        if (!today) {
            std::cerr << "tallyrun-dc: --today wants a date as YYYY-MM-DD, not \"" << *todayText << "\"\n";
            return Common::ExitUsage;
        }
        // The given day is set as UTC midnight, so the local zone must have no offset. With an
        // offset of minus five hours, 2024-03-10 would be 19:00 on the 9th in local time. Without
        // --today the machine's clock and zone are left alone.
        Core::LocalTimeZone::SetFixedOffset(Core::TimeSpan());
        Core::CTime::SetUtcNow(*today);
    }
    if (!std::filesystem::is_directory(dataDir)) {
        std::cerr << "tallyrun-dc: " << dataDir << " is no folder\n";
        return Common::ExitUsage;
    }
    // Must come before the provider is used, because its files are looked for under this folder.
    Utils::ApplicationUtils::SetPersistentDirectory((std::filesystem::path(dataDir) / "persistent").string());
    DailyChallengeDataProvider provider;
    // Printing a calendar has no reason to change the player's progress, so the provider is put in
    // read-only mode before its first read.
    provider.SetReadOnly(true);
    std::optional<DailyChallengeModuleDataModel> data = provider.GetModuleData();
    // The folder itself was acceptable, so missing or unreadable progress counts as failed work
    // (1) and not as bad usage (2).
    if (!data) {
        std::cerr << "tallyrun-dc: no readable daily challenge progress in " << provider.CachePath().string()
                  << "\n";
        return Common::ExitFailed;
    }
    // The settings and the provider are declared before the controller built on them, so they are
    // destroyed after it.
    const DailyChallengeSettings settings;
    DailyChallengeDataController dataController(settings, provider);
    // Hands over the record that was just read, so the controller works on exactly the data
    // checked above. It must be set before the calendar is initialized from the controller.
    dataController.SetData(std::move(*data));
    DailyChallengeCalendarDataController calendar;
    calendar.Initialize(dataController);
    for (const DailyChallengeCalendarMonthData& month : calendar.GetMonthsData()) {
        PrintMonth(month, calendar.GetCompletedDaysForMonth(month.MonthDate));
    }
    return Common::ExitOk;
}

// Prints the three files as they are after the update, those that exist.
void PrintFiles() {
    // Relies on the persistent folder being set already: Update does it through RunContentUpdate,
    // Migrate does it directly.
    DailyChallengeDataProvider files;
    files.SetReadOnly(true);
    std::error_code error;
    for (const std::string_view name :
         {Constants::ModuleDataFile, Constants::CacheManagerDataFile, Constants::ResourcesManagerDataFile}) {
        const std::optional<std::filesystem::path> path = files.GetPath(name);
        if (path && std::filesystem::is_regular_file(*path, error)) {
            std::cout << name << ":\n";
            // The exit code is dropped on purpose of the listing: a damaged file is named on the
            // error stream, the remaining files are still printed, and the command's own result
            // stays as it was.
            Dump(path->string());
        }
    }
}

// Checks both folders before any update work starts, so a mistyped path ends as bad usage and not
// as a failed update. The result then comes from the outcome: updated and shipped-only give 0,
// failed gives 1.
int Update(const std::string& dataDir, const std::string& assets) {
    std::error_code error;
    if (!std::filesystem::is_directory(dataDir, error)) {
        std::cerr << "tallyrun-dc: " << dataDir << " is no folder\n";
        return Common::ExitUsage;
    }
    // The "settings" subfolder serves as the sign of a real assets folder; an existing folder
    // without it is refused.
    if (!std::filesystem::is_directory(std::filesystem::path(assets) / "settings", error)) {
        std::cerr << "tallyrun-dc: " << assets
                  << " holds no shipped settings (give the game's assets with --assets)\n";
        return Common::ExitUsage;
    }
    const UpdateOutcome outcome = RunContentUpdate(dataDir, assets, std::cerr);
    if (outcome == UpdateOutcome::ShippedOnly) {
        std::cout << "no \"dailychallenge\" link in " << dataDir
                  << "/native/server_settings.json: the shipped packs only\n";
    }
    // Runs after a failed update too, so the output shows what is on disk in either case.
    PrintFiles();
    return outcome == UpdateOutcome::Failed ? Common::ExitFailed : Common::ExitOk;
}

// Passes the work to BuildShippedPacks and translates its failure: a bad source is the caller's
// input and gives 2, a failed write gives 1. With folders for eleven months the output says 11.
int Pack(const std::string& source, const std::string& out) {
    const auto built = BuildShippedPacks(source, out);
    if (!built) {
        std::cerr << "tallyrun-dc: " << built.Error().message << "\n";
        return built.Error().reason == PackFailure::BadSource ? Common::ExitUsage : Common::ExitFailed;
    }
    std::cout << "packed " << *built << " months into " << out << "\n";
    return Common::ExitOk;
}

// Moves data from an older preferences file into the module's files and prints them. Only the
// preferences file is checked beforehand; the data folder is where the result goes and is not
// tested here.
int Migrate(const std::string& prefs, const std::string& dataDir) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(prefs, error)) {
        std::cerr << "tallyrun-dc: " << prefs << " is no preferences file\n";
        return Common::ExitUsage;
    }
    // Set before the migrator is made, so that the module files it writes land in the given data
    // folder.
    Utils::ApplicationUtils::SetPersistentDirectory((std::filesystem::path(dataDir) / "persistent").string());
    DataManagement::PreferencesDataProvider provider(
        std::make_shared<Json::LibraryJsonProvider>(),
        std::make_shared<DataManagement::PreferencesStore>(prefs));
    const DailyChallengeSettings settings;
    DailyChallengeMigrator migrator(provider, settings);
    const bool migrated = migrator.Migrate();
    // Called whether or not the migration succeeded, and before the files are printed and the
    // result is judged.
    provider.ForceSave();
    PrintFiles();
    if (!migrated) {
        std::cerr
            << "tallyrun-dc: the progress (ModuleData) could not be written; the next run tries again\n";
        return Common::ExitFailed;
    }
    return Common::ExitOk;
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Tools

// Declares the command line, parses it and runs the one command that was given, returning its exit
// code. Exceptions that escape a command are caught here and give 1.
int main(int argc, char** argv) {
    namespace Common = Corvane::Tallyrun::Tools;
    using namespace Corvane::Tallyrun::DailyChallenge::Tools;
    // Declared first and therefore destroyed last, after the chosen command and everything it
    // built are gone.
    const Corvane::Core::InstalledRuntime runtime;
    Common::CommandLine line("Prints the daily challenge's files and the months of its calendar, runs a "
                             "content update, builds its shipped packs, migrates older data.",
                             "tallyrun-dc");
    line.SetFooter(
        "Example:\n"
        "  tallyrun-dc dump "
        "~/.local/share/tallyrun/persistent/save/ops/com.corvane.dailychallenge/ModuleData\n"
        "  tallyrun-dc calendar ~/.local/share/tallyrun --today 2024-03-10\n"
        "  tallyrun-dc update ~/.local/share/tallyrun\n"
        "  tallyrun-dc pack assets/packages/daily_challenge build/assets\n"
        "  tallyrun-dc migrate old-prefs.json ~/.local/share/tallyrun\n"
        "Exit codes: 0 done, 1 the work failed (no readable progress in the data folder, packs or\n"
        "progress not written, a content service that gave no usable catalogue or packs), 2 usage\n"
        "or bad input (a file or folder that cannot be read, a file that is no daily challenge file\n"
        "or a damaged one, a bad date).");
    // Exactly one subcommand must be given. The chain of tests at the end depends on this, as it
    // treats calendar as the remaining case.
    line.RequireSubcommands(1, 1);
    // Parsing fills these variables through the options they are given to, so they have to live at
    // least as long as the parsing does.
    std::string file;
    // Shared by calendar, update and migrate, which cannot clash because a run has one subcommand.
    std::string dataDir;
    std::optional<std::string> today;
    auto& dump = line.Subcommand("dump", "Print a daily challenge file as JSON, named by its kind");
    dump.Add("FILE", file, "ModuleData, ResourcesManagerData, CacheManagerData or a content reply")
        .Required();
    auto& calendar =
        line.Subcommand("calendar", "Print the months the calendar shows, each day with its value");
    calendar.Add("DATA_DIR", dataDir, "The game's data folder (~/.local/share/tallyrun by default)")
        .Required();
    calendar.Add("--today", today, "The day to take as today, YYYY-MM-DD (the clock's by default)");
    // The build's own assets folder is the starting value and stays in force unless --assets
    // replaces it.
    std::string assets = TALLYRUN_DEFAULT_ASSETS;
    auto& update =
        line.Subcommand("update", "Run one content update as the game does and print the module's files");
    update
        .Add("DATA_DIR", dataDir,
             "The game's data folder; native/server_settings.json may name \"dailychallenge\"")
        .Required();
    update.Add("--assets", assets, "The game's shipped files (the build's by default)");
    std::string source;
    std::string out;
    auto& pack =
        line.Subcommand("pack", "Build the shipped month packs and their settings from the month folders");
    pack.Add("SRC", source, "The folder of month folders 01 … 12, each with its YYYY-MM.json level list")
        .Required();
    pack.Add("OUT", out, "The assets folder to write the packs and settings into").Required();
    std::string prefs;
    auto& migrate = line.Subcommand(
        "migrate", "Migrate an older version's daily challenge data and print what was written");
    migrate.Add("PREFS", prefs, "The older version's preferences file (JSON)").Required();
    migrate.Add("DATA_DIR", dataDir, "The game's data folder to write the module files into").Required();
    // A value here is an exit code and means the run ends at the command line itself; without one,
    // a subcommand is ready to run.
    if (const auto ended = Common::ParseCommandLine(line, argc, argv, std::cout, std::cerr)) {
        return *ended;
    }
    try {
        if (dump.Given()) {
            return Dump(file);
        }
        if (update.Given()) {
            return Update(dataDir, assets);
        }
        if (pack.Given()) {
            return Pack(source, out);
        }
        if (migrate.Given()) {
            return Migrate(prefs, dataDir);
        }
        // No test is needed: the other four commands have returned above, and one command is
        // required.
        return Calendar(dataDir, today);
    } catch (const std::exception& e) {
        std::cerr << "tallyrun-dc: " << e.what() << "\n";
        return Common::ExitFailed;
    }
}
