// tallyrun-cvr: the resource package tool.
//
//   tallyrun-cvr pack SRC_DIR OUT.cvr [--gzip] [--listing FILE]
//   tallyrun-cvr list PKG
//   tallyrun-cvr get PKG NAME [--hash]
//   tallyrun-cvr unpack PKG DIR [--by-hash]
//
// Exit codes, as in every tool: 0 done, 1 the work failed (a damaged
// package, a resource it lacks, a file that could not be written), 2 a wrong
// command line or input that names nothing to work on; a message on standard
// error says which.

#include "core/runtime/Runtime.h"
#include "storage/packages/CVRDataPacker.h"
#include "storage/packages/CVRPackageParser.h"
#include "storage/packages/CvrFolderPacker.h"
#include "storage/packages/FileReadStream.h"
#include "storage/packages/HashValue.h"
#include "storage/packages/OptimizedSingleResourceCvrPackageParser.h"
#include "storage/packages/PackageFiles.h"
#include "storage/packages/PackageReading.h"
#include "tools/common/ToolCli.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Corvane::CVR;

namespace Tools = Corvane::Tallyrun::Tools;
using Tools::ExitFailed;
using Tools::ExitOk;
using Tools::ExitUsage;

// Ends the run with a message for the user and its exit code.
class ToolError : public std::runtime_error {
public:
    // The exit code defaults to ExitFailed, so only errors in the command line or its input need
    // to pass ExitUsage.
    explicit ToolError(const std::string& message, int exitCode = ExitFailed)
        : std::runtime_error(message), _exitCode(exitCode) {}
    int ExitCode() const { return _exitCode; }

private:
    int _exitCode;
};

// The reader's own account of why one resource cannot be read.
std::string ReadFailure(const fs::path& package, std::uint32_t hash) {
    // Reads the resource a second time just to obtain the error. If this read succeeds, or its
    // error has no message, the general wording is used.
    const auto read = OptimizedSingleResourceCvrPackageParser::TryGetBytes(package, hash);
    return read ? "the data is damaged or cut short"
                : GetAsStringMessage(read.Error()).value_or("the data is damaged or cut short");
}

// Opens the package in `parser`, or throws ToolError saying what is wrong
// with it: the header, the tables, or a resource whose declared data cannot
// lie in the file.
void OpenPackage(const fs::path& path, CVRPackageParser& parser) {
    // With an error code fs::exists returns false instead of throwing, so a path that cannot be
    // examined is reported as missing too, with the usage exit code.
    std::error_code exists;
    if (!fs::exists(path, exists)) {
        throw ToolError(path.string() + ": No such file or directory", ExitUsage);
    }
    std::unique_ptr<FileReadStream> stream;
    try {
        stream = FileReadStream::Open(path);
    } catch (const std::exception& error) {
        throw ToolError(error.what());
    }
    // A trial read that tests the header; the bytes are not used. Only a failure with the reason
    // Exception rejects the package here, and any other result goes on to the parser.
    const auto listing =
        OptimizedSingleResourceCvrPackageParser::TryGetBytes(stream.get(), HashValue::Hash("cvr_content"));
    if (!listing && listing.Error().reason == CvrFailReason::Exception) {
        throw ToolError(path.string() + " is not a resource package (" +
                        GetAsStringMessage(listing.Error()).value_or("unreadable header") + ")");
    }
    if (!parser.Initialize(path)) {
        throw ToolError(path.string() + " is not a resource package (its header tables leave no data area)");
    }
    const std::int64_t length = stream->Length();
    const bool compressed = parser.FileHeader().IsCompressed();
    for (const auto& header : parser.ResourceHeaders()) {
        // Offsets in the headers count from the data area, so they are made absolute before being
        // compared with the file length. With a data area at 100, an offset of 40 gives 140, which
        // is refused in a file of 120 bytes.
        const std::int64_t start = parser.DataOffset() + header.offset;
        // An empty resource needs no data, so its offset is not checked. The start is tested
        // first, so DeliverableLength is called only with a start inside the file.
        if (header.length > 0 &&
            (start >= length || header.length > Detail::DeliverableLength(compressed, start, length))) {
            throw ToolError(path.string() + " is damaged: resource " + std::to_string(header.hash_name) +
                            " declares " + std::to_string(header.length) + " bytes at offset " +
                            std::to_string(header.offset) + ", more than the package can hold");
        }
    }
}

int Pack(const fs::path& source, const fs::path& output, bool gzip, const std::string& listingFile) {
    std::error_code error;
    if (!fs::is_directory(source, error)) {
        throw ToolError(source.string() + " is not a folder", ExitUsage);
    }
    // A mistyped output folder is refused rather than made.
    const fs::path outputFolder = fs::absolute(output).parent_path();
    // The output path was made absolute first because a bare name such as "out.cvr" has an empty
    // parent, which would not pass as a folder.
    if (!fs::is_directory(outputFolder, error)) {
        throw ToolError("the output folder " + outputFolder.string() + " does not exist", ExitUsage);
    }
    CvrContentData listing;
    std::string listingText;
    bool compress = gzip;
    if (!listingFile.empty()) {
        const auto bytes = Detail::ReadAllBytes(listingFile);
        // The text is kept as read and given to the packer together with the parsed listing,
        // rather than being generated again from it.
        listingText.assign(bytes.begin(), bytes.end());
        auto parsed = CvrContentData::FromJson(listingText);
        if (!parsed) {
            throw ToolError(listingFile + " is not a content listing", ExitUsage);
        }
        listing = std::move(*parsed);
        // Either the flag or the listing can turn compression on, and neither can turn it off for
        // the other.
        compress = compress || listing.compress;
    } else {
        listing = CVRDataPacker().MakeContentData(source);
        // Set before ToJson, so that the listing text agrees with how the package is really
        // compressed.
        listing.compress = compress;
        listingText = listing.ToJson();
    }
    // Streamed beside the target and renamed over it, so a failed run never
    // leaves a torn package behind, and memory stays small for any file.
    const std::uint64_t size = CvrFolderPacker::PackToFile(source, listing, listingText, compress, output);
    std::cout << "packed " << listing.resources.size() << " resources (" << size << " bytes"
              << (compress ? ", gzip" : "") << ") into " << output.string() << '\n';
    return ExitOk;
}

int List(const fs::path& path) {
    CVRPackageParser parser;
    OpenPackage(path, parser);
    const auto listing = parser.FindContent();
    // The package headers hold only hashes, so the listing's names are hashed to find them again.
    // The maps point into `listing`, which must stay alive and unchanged until the rows are
    // printed; when two names share a hash, the first one is kept.
    std::map<std::uint32_t, const CvrContentCategory*> categories;
    std::map<std::uint32_t, const CvrContentResource*> resources;
    if (listing) {
        for (const auto& category : listing->categories) {
            categories.emplace(HashValue::Hash(category.category), &category);
        }
        for (const auto& resource : listing->resources) {
            resources.emplace(HashValue::Hash(resource.name), &resource);
        }
    }
    const auto& header = parser.FileHeader();
    std::cout << "data type\t" << static_cast<int>(header.data_type)
              << (header.IsCompressed() ? " (gzip)" : " (raw)") << "\ncategories\t" << header.categories_count
              << "\nresources\t" << header.resources_count << "\n";
    std::cout << "\nkind\thash\tcount\tname\n";
    // Rows come from the package's own headers, so an entry that the listing lacks is still
    // printed, with a blank name.
    for (const auto& category : parser.CategoryHeaders()) {
        const auto it = categories.find(category.hash_name);
        std::cout << "category\t" << category.hash_name << '\t' << category.count << '\t'
                  << (it != categories.end() ? "\"" + it->second->category + "\"" : "") << '\n';
    }
    std::cout << "\nkind\thash\tbytes\tname\tpath\n";
    for (const auto& resource : parser.ResourceHeaders()) {
        const auto it = resources.find(resource.hash_name);
        std::cout << "resource\t" << resource.hash_name << '\t' << resource.length << '\t'
                  << (it != resources.end() ? it->second->name + '\t' + it->second->path : "") << '\n';
    }
    return ExitOk;
}

// Edits (insert, remove, replace a character) that turn `a` into `b`.
std::size_t EditDistance(const std::string& a, const std::string& b) {
    // One row stands in for the whole table of distances. Before pass i, row[j] is the cost of
    // turning the first i - 1 characters of `a` into the first j of `b`; the starting row is j
    // insertions. For "ab" and "b" the row goes from 0 1 to 1 1 to 2 1, so the distance is 1.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // row[0] is about to become i, the cost of removing i characters, but column 1 still needs
        // the old value as its diagonal.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten, because the next column uses it as its diagonal.
            const std::size_t above = row[j];
            // The three candidates are removing a character of `a`, inserting one of `b`, and
            // replacing one, which is free when the two characters match.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// "the closest listed name is 'x'; " for a name a package's listing comes
// near to, else nothing: a hash, or a package without a listing.
std::string NameHint(CVRPackageParser& parser, const std::string& name, bool byHash) {
    const auto listing = parser.FindContent();
    if (byHash || !listing || listing->resources.empty()) {
        return {};
    }
    const CvrContentResource* closest = nullptr;
    std::size_t best = 0;
    for (const auto& resource : listing->resources) {
        const std::size_t distance = EditDistance(name, resource.name);
        // Only a strictly smaller distance replaces the candidate, so the earliest name in the
        // listing wins a tie.
        if (closest == nullptr || distance < best) {
            closest = &resource;
            best = distance;
        }
    }
    // `closest` is set here, because an empty listing has already returned above.
    return "the closest listed name is '" + closest->name + "'; ";
}

int Get(const fs::path& path, const std::string& name, bool byHash) {
    std::uint32_t hash = 0;
    if (byHash) {
        try {
            std::size_t used = 0;
            const unsigned long value = std::stoul(name, &used);
            // std::stoul stops at the first character it cannot use, so "12x" leaves `used` at 2
            // of 3 and is refused. The range test is needed where unsigned long is wider than 32
            // bits.
            if (used != name.size() || value > 0xFFFFFFFFul) {
                throw std::out_of_range(name);
            }
            hash = static_cast<std::uint32_t>(value);
        } catch (const std::logic_error&) {
            throw ToolError("'" + name + "' is not a 32-bit decimal hash", ExitUsage);
        }
    } else {
        hash = HashValue::Hash(name);
    }
    CVRPackageParser parser;
    OpenPackage(path, parser);
    // Tested apart from the read below, so that an absent resource and an unreadable one get
    // different messages.
    if (!parser.ContainsHash(hash)) {
        throw ToolError("resource '" + name + "' (hash " + std::to_string(hash) + ") is not in " +
                        path.string() + "; " + NameHint(parser, name, byHash) + "'tallyrun-cvr list " +
                        path.string() + "' lists what it holds");
    }
    const auto bytes = parser.TryGetResourceBytes(hash);
    if (!bytes) {
        throw ToolError("resource '" + name + "' is damaged: it could not be read (" +
                        ReadFailure(path, hash) + ")");
    }
    // An empty resource is a success that writes nothing; otherwise a short write counts as a
    // failure.
    if (!bytes->empty() && std::fwrite(bytes->data(), 1, bytes->size(), stdout) != bytes->size()) {
        throw ToolError("could not write to standard output");
    }
    // Output may still sit in the stdio buffer after fwrite, so a failure can first show at the
    // flush and has to reach the exit code.
    return std::fflush(stdout) == 0 ? ExitOk : ExitFailed;
}

int Unpack(const fs::path& path, const fs::path& destination, bool byHash) {
    CVRPackageParser parser;
    OpenPackage(path, parser);
    try {
        if (byHash) {
            // Writing by hash needs no content listing, which is why the error below offers it as
            // the way out.
            parser.UnpackByHashes(destination);
        } else if (!parser.UnpackByContentFile(destination)) {
            throw ToolError(path.string() +
                            " has no content listing; --by-hash writes its resources by hash");
        }
    } catch (const UnpackException& error) {
        // Turned into a ToolError, which main prints and ends with ExitFailed.
        throw ToolError(error.Message());
    }
    return ExitOk;
}

} // namespace

int main(int argc, char** argv) {
    // Declared first in main, so it is destroyed only after all the work and the other locals are
    // done.
    const Corvane::Core::InstalledRuntime runtime;
    Tools::CommandLine line(
        "Packs content folders into Tallyrun resource packages (.cvr) and lists, reads and unpacks them.",
        "tallyrun-cvr");
    line.RequireSubcommands(1, 1);
    line.SetFooter("Examples:\n"
                   "  tallyrun-cvr pack assets/month_pack build/month_pack.cvr --gzip\n"
                   "  tallyrun-cvr list build/month_pack.cvr\n"
                   "  tallyrun-cvr get build/month_pack.cvr levels/day1 > day1.bin\n"
                   "  tallyrun-cvr unpack build/month_pack.cvr out/\n"
                   "Resources are named by their path in the folder without the extension\n"
                   "(levels/day1.bin is \"levels/day1\"). The output folder of pack must exist.\n"
                   "Exit codes: 0 done, 1 the work failed, 2 a wrong command line or input.");

    // Several subcommands share `package` and `byHash`, which works because one run takes a single
    // subcommand. For get, `byHash` says how NAME is to be read; for unpack, it says how the
    // written files are named.
    std::string source, output, listing, package, name, destination;
    bool gzip = false;
    bool byHash = false;

    auto& pack = line.Subcommand("pack", "Pack a content folder (with its listing) into a package");
    pack.Add("SRC_DIR", source, "Content folder").Required();
    pack.Add("OUT", output, "Package file to write").Required();
    pack.Flag("--gzip", gzip, "Compress each resource as a gzip member of its own");
    pack.Add("--listing", listing, "Use this content listing instead of listing the folder");

    auto& list = line.Subcommand("list", "List the categories and resources of a package");
    list.Add("PKG", package, "Package file").Required();

    auto& get = line.Subcommand("get", "Write one resource's bytes to standard output");
    get.Add("PKG", package, "Package file").Required();
    get.Add("NAME", name, "Resource name (or decimal hash with --hash)").Required();
    get.Flag("--hash", byHash, "NAME is the decimal name hash");

    auto& unpack = line.Subcommand("unpack", "Write every listed resource to its file under DIR");
    unpack.Add("PKG", package, "Package file").Required();
    unpack.Add("DIR", destination, "Destination folder").Required();
    unpack.Flag("--by-hash", byHash, "Name the files by their decimal hash instead of the listing");

    // The test is for the presence of a code and not its value, so a 0 also ends the run here.
    if (const auto ended = Tools::ParseCommandLine(line, argc, argv, std::cout, std::cerr)) {
        return *ended;
    }

    try {
        if (pack.Given()) {
            return Pack(source, output, gzip, listing);
        }
        if (list.Given()) {
            return List(package);
        }
        if (get.Given()) {
            return Get(package, name, byHash);
        }
        // Exactly one subcommand is required, so with the other three ruled out this must be
        // unpack; a new subcommand needs its own test above this line.
        return Unpack(package, destination, byHash);
    } catch (const ToolError& error) {
        // ToolError is itself a std::exception, so its handler has to come first, or the usage
        // exit code would be lost to the general one.
        std::cerr << "tallyrun-cvr: " << error.what() << '\n';
        return error.ExitCode();
    } catch (const std::exception& error) {
        std::cerr << "tallyrun-cvr: " << error.what() << '\n';
        return ExitFailed;
    }
}
