// tallyrun-events: builds the event modules' packages from readable folders
// and prints their saved records and packages as JSON.
//
//   tallyrun-events pack tests/data/events/holiday/scorepoints/levels L.cvr --kind levels
//   tallyrun-events dump L.cvr
//   tallyrun-events pack tests/data/events/croco/race3/levels C.cvr --kind levels
//   tallyrun-events dump DATA/persistent/save/ops/com.corvane.event.preparation/events/17_back00
//
// Exit codes: 0 done, 1 the work failed, 2 usage or bad input.

#include "core/data/RegularFile.h"
#include "core/runtime/Runtime.h"
#include "events/framework/paths/PackagesUtils.h"
#include "events/framework/records/EventsCoreSerializer.h"
#include "events/framework/records/MasterConfigNames.h"
#include "tools/common/ToolCli.h"
#include "tools/common/ToolFiles.h"
#include "tools/events/EventsInstall.h"
#include "tools/events/EventsPack.h"
#include "tools/events/book_story/BookRecordsJson.h"
#include "tools/events/croco_quest/CrocoRecordsJson.h"
#include "tools/events/holiday/HolidayRecordsJson.h"
#include "tools/events/postcard/PostcardRecordsJson.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Corvane::Tallyrun::Events::Tools {

namespace {

namespace Common = Corvane::Tallyrun::Tools;

// The package is complete in memory before the output is touched, so a folder that cannot be
// packed leaves an existing output file as it was.
int Pack(const std::string& source, const std::string& output, PackageKind kind) {
    const auto package = PackFolder(source, kind);
    if (!package) {
        std::cerr << "tallyrun-events: " << package.Error().message << "\n";
        // Only BadSource counts as bad input (2). A record its module refuses, or bytes that could
        // not be made, exit with 1.
        return package.Error().reason == PackFailure::BadSource ? Common::ExitUsage : Common::ExitFailed;
    }
    if (const auto written = Common::WriteOutputFile(output, *package); !written) {
        std::cerr << "tallyrun-events: " << written.Error().message << "\n";
        return Common::ExitFailed;
    }
    return Common::ExitOk;
}

// The framework's own files, read by their names: the cached master config
// and the saved packages' registry. None when `file` is named otherwise.
template <class T>
std::optional<int> DumpFrameworkFile(const std::string& file, std::string_view record,
                                     std::span<const std::uint8_t> bytes) {
    // The file's name has already settled which record this is, so bytes that do not read are
    // reported as damage. Both outcomes return a code, which keeps Dump from trying the other
    // formats.
    const auto read = Core::Records::EventsCoreSerializer().TryDeserialize<T>(bytes);
    if (!read) {
        std::cerr << "tallyrun-events: " << file << " is a damaged " << record
                  << " record: " << read.Error().message << "\n";
        return Common::ExitFailed;
    }
    nlohmann::ordered_json content;
    Serialization::ToJson(*read, content);
    std::cout << nlohmann::ordered_json{{"record", record}, {"content", content}}.dump(2) << "\n";
    return Common::ExitOk;
}

std::optional<int> DumpFrameworkFile(const std::string& file, std::span<const std::uint8_t> bytes) {
    // Only the last path component is compared, and it must match exactly; a copy under another
    // name falls through to the checks on content in Dump.
    const std::string name = std::filesystem::path(file).filename().string();
    if (name == Core::PackagesUtils::MasterConfigFile) {
        return DumpFrameworkFile<Core::Records::MasterConfig>(file, "MasterConfig", bytes);
    }
    if (name == Core::PackagesUtils::PackagesRegistryFile) {
        return DumpFrameworkFile<Core::Records::PackagesCachingControllerData>(
            file, "PackagesCachingControllerData", bytes);
    }
    return std::nullopt;
}

// Tries the formats from the most to the least certain: the framework's files by name, a whole
// package, the postcard, book and croco records, and the holiday record last. The first that
// claims the file decides both the output and the exit code, so changing the order can change how
// a file is read.
int Dump(const std::string& file) {
    const auto content = Common::ReadSourceText(file, DataManagement::RegularFile::Limits::Package);
    if (!content) {
        std::cerr << "tallyrun-events: " << content.Error().message << "\n";
        return Common::ExitUsage;
    }
    // A view into the text held by content, not a copy; content has to stay alive for as long as
    // the dumpers below use the bytes.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(content->data()),
                                              content->size());
    if (const auto framework = DumpFrameworkFile(file, bytes)) {
        return *framework;
    }
    // A package's resources are the book's, the croco quest's or the postcard's before the holiday's.
    const ModuleResourceDump moduleResources =
        [](const std::string& name, std::span<const std::uint8_t> resource) -> std::optional<DumpedRecord> {
        // Inside a package, a module that recognises a resource but fails to read it counts as no
        // match, and the next module gets its turn. This differs from the loop over single files
        // below, where such a result ends the dump as damaged.
        if (auto book = DumpBookRecord({}, resource); book && book->Record) {
            return std::move(book->Record);
        }
        if (auto croco = DumpCrocoRecord({}, resource); croco && croco->Record) {
            return std::move(croco->Record);
        }
        if (auto postcard = DumpPostcardRecord(name, resource); postcard && postcard->Record) {
            return std::move(postcard->Record);
        }
        // Nothing here means that none of these three modules read the resource; DumpPackage gets
        // that answer and decides what follows.
        return std::nullopt;
    };
    if (const auto package = DumpPackage(bytes, moduleResources)) {
        std::cout << package->dump(2) << "\n";
        return Common::ExitOk;
    }
    // All three dumpers run while this array is built; the loop then takes the first that claims
    // the file. Each result has three states: nothing (not this module's), a dump with a Record
    // (read), and a dump without one (recognised but damaged, with the reason in Error).
    const std::pair<const char*, std::optional<ModuleDump>> modules[] = {
        {"postcard", DumpPostcardRecord(file, bytes)},
        {"book story", DumpBookRecord(file, bytes)},
        {"croco quest", DumpCrocoRecord(file, bytes)}};
    for (const auto& [module, dumped] : modules) {
        if (!dumped) {
            continue;
        }
        // A damaged record stops the search with exit code 1, so the file is not offered to the
        // remaining modules or to the holiday dumper.
        if (!dumped->Record) {
            std::cerr << "tallyrun-events: " << file << " is a damaged " << module
                      << " record: " << dumped->Error << "\n";
            return Common::ExitFailed;
        }
        // ordered_json keeps insertion order, so "record" is printed ahead of "content", as it is
        // for framework and holiday records.
        std::cout << nlohmann::ordered_json{{"record", dumped->Record->Kind},
                                            {"content", *dumped->Record->Json}}
                         .dump(2)
                  << "\n";
        return Common::ExitOk;
    }
    // The holiday dumper gives no reason when it fails, so a foreign file and a damaged holiday
    // record share one message and count as bad input (2), unlike the damaged records above.
    const auto record = DumpHolidayRecord(bytes);
    if (!record) {
        std::cerr << "tallyrun-events: " << file
                  << " is not a holiday record (a saved file of the holiday module, an event package or a "
                     "balance of its Levels package), or it is damaged\n";
        return Common::ExitUsage;
    }
    std::cout << nlohmann::ordered_json{{"record", record->Kind}, {"content", *record->Json}}.dump(2) << "\n";
    return Common::ExitOk;
}

// Takes the options by value because the parsed start is written into them. Without --start,
// StartUnix stays none and the fixture's own conditions apply.
int Install(InstallOptions options, const std::optional<std::string>& start) {
    if (start) {
        const auto now = static_cast<std::uint32_t>(std::time(nullptr));
        options.StartUnix = ParseStart(*start, now);
        // Returns before InstallFixture is called, so a mistyped start changes nothing in the data
        // folder.
        if (!options.StartUnix) {
            std::cerr << "tallyrun-events: --start takes now or a date such as 2026-12-24, not " << *start
                      << "\n";
            return Common::ExitUsage;
        }
    }
    const auto installed = InstallFixture(options);
    if (!installed) {
        std::cerr << "tallyrun-events: " << installed.Error().message << "\n";
        // A fixture that cannot be used exits with 2; a failed write or an event the game would
        // refuse exits with 1.
        return installed.Error().reason == InstallFailure::BadSource ? Common::ExitUsage : Common::ExitFailed;
    }
    std::cout << "installed " << installed->Module << " event " << installed->EventId << " in "
              << installed->Folder.string() << "\n";
    return Common::ExitOk;
}

// Without newId the events keep the ids they have in the source folder. The ids printed are those
// MergeDataFolder answers, so a renumbered event shows its new one.
int Merge(const std::string& from, const std::string& dataDir, std::optional<std::uint32_t> newId) {
    const auto merged = MergeDataFolder(from, dataDir, newId);
    if (!merged) {
        std::cerr << "tallyrun-events: " << merged.Error().message << "\n";
        return merged.Error().reason == InstallFailure::BadSource ? Common::ExitUsage : Common::ExitFailed;
    }
    std::cout << "added";
    // The line is built in pieces: ids 2 and 5 from S into D print "added event 2 event 5 of S to
    // D".
    for (const auto id : *merged) {
        std::cout << " event " << id;
    }
    std::cout << " of " << from << " to " << dataDir << "\n";
    return Common::ExitOk;
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Tools

int main(int argc, char** argv) {
    namespace Common = Corvane::Tallyrun::Tools;
    namespace Tools = Corvane::Tallyrun::Events::Tools;
    // Created before the command line is read and kept until main returns, so all of the work
    // below happens within its lifetime.
    const Corvane::Core::InstalledRuntime runtime;
    Common::CommandLine line("Builds event packages from folders; prints saved records and packages as JSON.",
                             "tallyrun-events");
    line.SetFooter(
        "Packages: banner and resources take the JSON and PNG files of a folder; levels takes\n"
        "balance[_V].json, segmentS.json, segment_V_S.json, variants_table.json and levels.json,\n"
        "and the postcard's postcard_balance[_S].json; a balance or segment with the book story's\n"
        "members (LevelsMode; Levels and Rewards) is packed as the book's.\n"
        "Records: the framework's master_config and packages (by those names); the holiday module's "
        "common_data, events/<id>, events/event_packages/<id>,\n"
        "events/event_configs/<id> (any of their _backNN copies), and the balance and segment\n"
        "containers of its Levels package; the same of the book story module (common_data,\n"
        "events/<id>, events/event_packages/<id>, its balances and segments); the postcard\n"
        "module's common_data, finish_data, progresses/<id> and postcard_balance[_S]; the croco\n"
        "quest's common_data, finish_data, progresses/<id>, and crocoquest_balance[_S].json and\n"
        "crocoquest_sequence[_S].json in a levels package.\n"
        "Examples:\n"
        "  tallyrun-events pack tests/data/events/holiday/scorepoints/levels L.cvr --kind levels\n"
        "  tallyrun-events dump L.cvr\n"
        "  tallyrun-events dump DATA/persistent/save/ops/com.corvane.event.preparation/events/17_back00\n"
        "  tallyrun-events install tests/data/events/holiday/scorepoints --data-dir D --start now\n"
        "  tallyrun-events install tests/data/events/book/one_chapter --data-dir D\n"
        "  tallyrun-snl seed S && tallyrun-events merge S --data-dir D --id 2\n"
        "An install adds its event to those of the data folder (--replace: only the new one).\n"
        "Exit codes: 0 done, 1 the work failed, 2 usage or bad input (a missing file, one that\n"
        "is not a holiday record or package, or a source folder with a file it cannot take).");
    // Exactly one subcommand must be given. The dispatch at the end relies on this: once pack,
    // install and merge are ruled out, only dump is left.
    line.RequireSubcommands(1, 1);
    // The options are bound to these locals, which ParseCommandLine fills in. They are declared in
    // main's own scope so that they outlive the parse, and hold nothing useful before it.
    std::string source;
    std::string output;
    // The initial Banner is never what gets packed by default, since pack requires --kind.
    Tools::PackageKind kind = Tools::PackageKind::Banner;
    auto& pack = line.Subcommand("pack", "Build an event package from the files of a folder");
    pack.Add("SRC", source, "The source folder").Required();
    pack.Add("OUT", output, "The package to write").Required();
    pack.AddChoice("--kind", kind,
                   {{"banner", Tools::PackageKind::Banner},
                    {"resources", Tools::PackageKind::Resources},
                    {"levels", Tools::PackageKind::Levels}},
                   "What the package is")
        .Required();
    std::string file;
    auto& dump = line.Subcommand("dump", "Print a holiday saved record, or a package's resources, as JSON");
    dump.Add("FILE", file, "The file to print").Required();
    Tools::InstallOptions install;
    std::string installSource;
    std::string dataDir;
    // Optionals tell "not given" from a value, so the fixture's own id and length are replaced
    // only on request.
    std::optional<int> installId;
    std::optional<int> installDays;
    std::optional<std::string> start;
    auto& installing =
        line.Subcommand("install", "Put a holiday, book story, croco quest or postcard event fixture into a "
                                   "game's data folder, as if it had been downloaded");
    installing.Add("SRC", installSource, "The fixture folder (event.json, banner/, resources/, levels/)")
        .Required()
        .With(Common::ExistingFolder());
    installing.Add("--data-dir", dataDir, "The game's data folder (tallyrun --data-dir)").Required();
    bool replace = false;
    installing.Flag("--replace", replace, "Keep only this event in the cached master config");
    // The upper bound keeps package ids within 32 bits: 429496729 * 10 is 4294967290, which leaves
    // room for a type up to 5 below the limit of 4294967295. The bound also fits a signed int, and
    // the lower bound of 1 makes the later cast to unsigned lossless.
    installing.Add("--id", installId, "The event id, instead of the fixture's (package ids are id*10 + type)")
        .With(Common::Between(1, 429496729));
    installing.Add("--start", start, "The start condition: now or a date YYYY-MM-DD (UTC)");
    // The range excludes zero and negative lengths, so the value can be cast to unsigned as it is.
    installing.Add("--days", installDays, "How many days the event runs").With(Common::Between(1, 3650));
    std::string mergeFrom;
    std::string mergeInto;
    auto& merging = line.Subcommand(
        "merge",
        "Add the events installed in another data folder (as tallyrun-snl seed or tallyrun-watersort "
        "seed leave one) to a game's data folder");
    merging.Add("FROM", mergeFrom, "The data folder that holds the events")
        .Required()
        .With(Common::ExistingFolder());
    merging.Add("--data-dir", mergeInto, "The game's data folder (tallyrun --data-dir)").Required();
    std::optional<int> mergeId;
    // The same bounds as the install id, because the renumbered packages get ids by the same id*10
    // + type rule.
    merging.Add("--id", mergeId, "A new id for FROM's one event and its packages (two seeds share id 1)")
        .With(Common::Between(1, 429496729));
    // A value here is the exit code of a run that ends with the parsing; the subcommands below run
    // only when there is none.
    if (const auto ended = Common::ParseCommandLine(line, argc, argv, std::cout, std::cerr)) {
        return *ended;
    }
    // Failures the subcommands expect come back as results with their own exit codes. This catches
    // what is thrown instead, such as a filesystem error or nlohmann's dump() meeting a string
    // that is not valid UTF-8, and turns it into a message and exit code 1.
    try {
        if (pack.Given()) {
            return Tools::Pack(source, output, kind);
        }
        if (installing.Given()) {
            install.Source = installSource;
            install.DataDir = dataDir;
            install.Replace = replace;
            // Copied only when given; an override left empty lets the fixture's event.json decide.
            if (installId) {
                install.EventId = static_cast<std::uint32_t>(*installId);
            }
            if (installDays) {
                install.Days = static_cast<std::uint32_t>(*installDays);
            }
            // The start is passed beside the options as text, because Install has to parse it and
            // may refuse it with a usage error.
            return Tools::Install(std::move(install), start);
        }
        if (merging.Given()) {
            // Both arms are spelled as the same optional type; none means that the source's ids
            // are kept.
            return Tools::Merge(mergeFrom, mergeInto,
                                mergeId ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(*mergeId))
                                        : std::nullopt);
        }
        return Tools::Dump(file);
    } catch (const std::exception& e) {
        std::cerr << "tallyrun-events: " << e.what() << "\n";
        return Common::ExitFailed;
    }
}
