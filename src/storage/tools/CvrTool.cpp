// tallyrun-cvr: the resource package tool.
//
//   tallyrun-cvr pack SRC_DIR OUT.cvr [--gzip] [--listing FILE]
//   tallyrun-cvr list PKG
//   tallyrun-cvr get PKG NAME [--hash]
//   tallyrun-cvr unpack PKG DIR [--by-hash]
//
// Exit codes: 0 done, 1 the input or a file operation failed (with a message
// on standard error), other non-zero values for command-line errors.

#include "core/data/AtomicFile.h"
#include "storage/packages/CVRDataPacker.h"
#include "storage/packages/CVRPackageParser.h"
#include "storage/packages/CvrFolderPacker.h"
#include "storage/packages/FileReadStream.h"
#include "storage/packages/HashValue.h"
#include "storage/packages/OptimizedSingleResourceCvrPackageParser.h"
#include "storage/packages/PackageFiles.h"
#include "storage/packages/PackageReading.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Corvane::CVR;

class ToolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Written beside the target and renamed over it, so a failed run never
// leaves a torn package behind.
// The reader's own account of why one resource cannot be read.
std::string ReadFailure(const fs::path& package, std::uint32_t hash) {
    std::vector<std::uint8_t> bytes;
    CvrFailMessage fail;
    OptimizedSingleResourceCvrPackageParser::TryGetBytes(package, hash, bytes, fail);
    return fail.GetAsStringMessage().value_or("the data is damaged or cut short");
}

// Opens the package in `parser`, or throws ToolError saying what is wrong
// with it: the header, the tables, or a resource whose declared data cannot
// lie in the file.
void OpenPackage(const fs::path& path, CVRPackageParser& parser) {
    std::unique_ptr<FileReadStream> stream;
    try {
        stream = FileReadStream::Open(path);
    } catch (const std::exception& error) {
        throw ToolError(error.what());
    }
    std::vector<std::uint8_t> bytes;
    CvrFailMessage fail;
    OptimizedSingleResourceCvrPackageParser::TryGetBytes(stream.get(), HashValue::Hash("cvr_content"), bytes,
                                                         fail);
    if (fail.Reason == CvrFailReason::Exception) {
        throw ToolError(path.string() + ": " + fail.GetAsStringMessage().value_or("not a package"));
    }
    if (!parser.Initialize(path)) {
        throw ToolError(path.string() + ": not a readable package: its header tables leave no data area");
    }
    const std::int64_t length = stream->Length();
    const bool compressed = parser.FileHeader().IsCompressed();
    for (const auto& header : parser.ResourceHeaders()) {
        const std::int64_t start = parser.DataOffset() + header.offset;
        if (header.length > 0 &&
            (start >= length || header.length > Detail::DeliverableLength(compressed, start, length))) {
            throw ToolError(path.string() + ": resource " + std::to_string(header.hash_name) + " declares " +
                            std::to_string(header.length) + " bytes at offset " +
                            std::to_string(header.offset) + ", more than the package can hold");
        }
    }
}

int Pack(const fs::path& source, const fs::path& output, bool gzip, const std::string& listingFile) {
    std::error_code error;
    if (!fs::is_directory(source, error)) {
        throw ToolError(source.string() + " is not a folder");
    }
    CvrContentData listing;
    std::string listingText;
    bool compress = gzip;
    if (!listingFile.empty()) {
        const auto bytes = Detail::ReadAllBytes(listingFile);
        listingText.assign(bytes.begin(), bytes.end());
        auto parsed = CvrContentData::FromJson(listingText);
        if (!parsed) {
            throw ToolError(listingFile + " is not a content listing");
        }
        listing = std::move(*parsed);
        compress = compress || listing.compress;
    } else {
        listing = CVRDataPacker().MakeContentData(source);
        listing.compress = compress;
        listingText = listing.ToJson();
    }
    const auto package = CvrFolderPacker::Pack(source, listing, listingText, compress);
    Detail::CreateDirectories(fs::absolute(output).parent_path());
    Corvane::DataManagement::AtomicFile::WriteAllBytes(output, package);
    return 0;
}

int List(const fs::path& path) {
    CVRPackageParser parser;
    OpenPackage(path, parser);
    const auto listing = parser.FindContent();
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
    for (const auto& category : parser.CategoryHeaders()) {
        const auto it = categories.find(category.hash_name);
        std::cout << "category\t" << category.hash_name << '\t' << category.count << '\t'
                  << (it != categories.end() ? "\"" + it->second->category + "\"" : "") << '\n';
    }
    for (const auto& resource : parser.ResourceHeaders()) {
        const auto it = resources.find(resource.hash_name);
        std::cout << "resource\t" << resource.hash_name << '\t' << resource.length << '\t'
                  << (it != resources.end() ? it->second->name + '\t' + it->second->path : "") << '\n';
    }
    return 0;
}

int Get(const fs::path& path, const std::string& name, bool byHash) {
    std::uint32_t hash = 0;
    if (byHash) {
        try {
            std::size_t used = 0;
            const unsigned long value = std::stoul(name, &used);
            if (used != name.size() || value > 0xFFFFFFFFul) {
                throw std::out_of_range(name);
            }
            hash = static_cast<std::uint32_t>(value);
        } catch (const std::logic_error&) {
            throw ToolError("'" + name + "' is not a 32-bit decimal hash");
        }
    } else {
        hash = HashValue::Hash(name);
    }
    CVRPackageParser parser;
    OpenPackage(path, parser);
    if (!parser.ContainsHash(hash)) {
        throw ToolError("resource '" + name + "' (hash " + std::to_string(hash) + ") is not in " +
                        path.string());
    }
    std::vector<std::uint8_t> bytes;
    if (!parser.TryGetResourceBytes(hash, bytes)) {
        throw ToolError("resource '" + name + "' could not be read: " + ReadFailure(path, hash));
    }
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
        throw ToolError("could not write to standard output");
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int Unpack(const fs::path& path, const fs::path& destination, bool byHash) {
    CVRPackageParser parser;
    OpenPackage(path, parser);
    std::string error;
    const bool done =
        byHash ? parser.UnpackByHashes(destination, error) : parser.UnpackByContentFile(destination, error);
    if (!done) {
        if (!byHash && !parser.FindContent()) {
            throw ToolError(path.string() +
                            " has no content listing; --by-hash writes its resources by hash");
        }
        throw ToolError(error);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Packs content folders into Tallyrun resource packages (.cvr) and lists, reads and unpacks them.",
        "tallyrun-cvr"};
    app.require_subcommand(1, 1);

    std::string source, output, listing, package, name, destination;
    bool gzip = false;
    bool byHash = false;

    auto* pack = app.add_subcommand("pack", "Pack a content folder (with its listing) into a package");
    pack->add_option("SRC_DIR", source, "Content folder")->required();
    pack->add_option("OUT", output, "Package file to write")->required();
    pack->add_flag("--gzip", gzip, "Compress each resource as a gzip member of its own");
    pack->add_option("--listing", listing, "Use this content listing instead of listing the folder");

    auto* list = app.add_subcommand("list", "List the categories and resources of a package");
    list->add_option("PKG", package, "Package file")->required();

    auto* get = app.add_subcommand("get", "Write one resource's bytes to standard output");
    get->add_option("PKG", package, "Package file")->required();
    get->add_option("NAME", name, "Resource name (or decimal hash with --hash)")->required();
    get->add_flag("--hash", byHash, "NAME is the decimal name hash");

    auto* unpack = app.add_subcommand("unpack", "Write every listed resource to its file under DIR");
    unpack->add_option("PKG", package, "Package file")->required();
    unpack->add_option("DIR", destination, "Destination folder")->required();
    unpack->add_flag("--by-hash", byHash, "Name the files by their decimal hash instead of the listing");

    CLI11_PARSE(app, argc, argv);

    try {
        if (*pack) {
            return Pack(source, output, gzip, listing);
        }
        if (*list) {
            return List(package);
        }
        if (*get) {
            return Get(package, name, byHash);
        }
        return Unpack(package, destination, byHash);
    } catch (const std::exception& error) {
        std::cerr << "tallyrun-cvr: " << error.what() << '\n';
        return 1;
    }
}
