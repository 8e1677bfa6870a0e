// tallyrun-events: prints the event modules' saved records and the balance
// containers of their Levels packages as JSON.
//
//   tallyrun-events dump DATA/persistent/save/ops/com.corvane.event.preparation/events/17_back00
//
// Exit codes: 0 done, 1 the work failed, 2 usage or bad input.

#include "core/data/RegularFile.h"
#include "core/runtime/Runtime.h"
#include "events/tools/BookRecordsJson.h"
#include "events/tools/HolidayRecordsJson.h"
#include "tools/common/ToolCli.h"
#include "tools/common/ToolFiles.h"

#include <cstdint>
#include <iostream>
#include <span>
#include <string>

namespace Corvane::Tallyrun::Events::Tools {

namespace {

namespace Common = Corvane::Tallyrun::Tools;

// Tries the book story reader first, because it can say that a file is its own but damaged; the
// holiday reader gives the same empty answer for a foreign file and a broken one. That is why a
// damaged book record exits with 1 and a failed holiday read with 2.
int Dump(const std::string& file) {
    const auto content = Common::ReadSourceText(file, DataManagement::RegularFile::Limits::SavedFile);
    if (!content) {
        std::cerr << "tallyrun-events: " << content.Error().message << "\n";
        return Common::ExitUsage;
    }
    // The span only views the characters held by content, which must stay alive until the record
    // has been dumped.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(content->data()),
                                              content->size());
    if (auto book = DumpBookRecord(file, bytes)) {
        // No record here means the file was recognised but could not be read; Error then holds the
        // reader's message.
        if (!book->Record) {
            std::cerr << "tallyrun-events: " << file << " is a damaged book story record: " << book->Error << "\n";
            return Common::ExitFailed;
        }
        std::cout << nlohmann::ordered_json{{"record", book->Record->Kind}, {"content", book->Record->Json}}.dump(2)
                  << "\n";
        return Common::ExitOk;
    }
    const auto record = DumpHolidayRecord(bytes);
    if (!record) {
        std::cerr
            << "tallyrun-events: " << file
            << " is not a holiday record (a saved file of the holiday module or a balance of its Levels "
               "package), or it is damaged\n";
        return Common::ExitUsage;
    }
    std::cout << nlohmann::ordered_json{{"record", record->Kind}, {"content", record->Json}}.dump(2) << "\n";
    return Common::ExitOk;
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Tools

int main(int argc, char** argv) {
    namespace Common = Corvane::Tallyrun::Tools;
    // A named local, so it lives until main returns and covers both parsing and dumping.
    const Corvane::Core::InstalledRuntime runtime;
    Common::CommandLine line("Prints the event modules' saved records and balance containers as JSON.",
                             "tallyrun-events");
    line.SetFooter(
        "Records: the holiday module's common_data, events/<id>, events/event_packages/<id>,\n"
        "events/event_configs/<id> (any of their _backNN copies), and the balance and segment\n"
        "containers of its Levels package; the same of the book story module (common_data,\n"
        "events/<id>, events/event_packages/<id>, its balances and segments).\n"
        "Example:\n"
        "  tallyrun-events dump DATA/persistent/save/ops/com.corvane.event.preparation/events/17_back00\n"
        "Exit codes: 0 done, 1 the work failed, 2 usage or bad input (a missing file, or one that\n"
        "is not a holiday record).");
    // Exactly one subcommand is required, so past the parse below "dump" has been chosen and file
    // has been filled in.
    line.RequireSubcommands(1, 1);
    std::string file;
    auto& dump = line.Subcommand("dump", "Print a holiday saved record or balance container as JSON");
    dump.Add("FILE", file, "The file to print").Required();
    // A value here is an exit code: the parser has already dealt with the command line and nothing
    // is left to dump.
    if (const auto ended = Common::ParseCommandLine(line, argc, argv, std::cout, std::cerr)) {
        return *ended;
    }
    // Printing can throw as well as reading: the JSON library's dump() rejects strings that are
    // not UTF-8. Such a failure becomes a message and exit code 1.
    try {
        return Corvane::Tallyrun::Events::Tools::Dump(file);
    } catch (const std::exception& e) {
        std::cerr << "tallyrun-events: " << e.what() << "\n";
        return Common::ExitFailed;
    }
}
