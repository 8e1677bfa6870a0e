/*
 * Packs a content folder into one package, in memory or straight to a file. Check first turns the
 * listing into a Plan, so a listing error shows before any output exists. Stream then sends
 * placeholder tables and each resource's bytes to an append sink, and learns the offsets and
 * lengths on the way. It returns the finished tables, which the caller writes over the
 * placeholders at the start. Pack and PackToFile differ just in where the bytes go, so both give
 * the same package.
 */
#include "storage/packages/CvrFolderPacker.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/data/AtomicFile.h"
#include "core/data/GZipUtils.h"
#include "core/data/IOException.h"
#include "core/data/RegularFile.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "storage/packages/PackageFiles.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace Corvane::CVR {

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Sink = std::function<void(std::span<const std::uint8_t>)>;

// The buffer size for one read: a file of 2.5 MiB reaches the sink in at least three pieces.
constexpr std::size_t ReadPiece = 1024 * 1024;

std::span<const std::uint8_t> TextBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// One listed resource, checked: its hash and where its bytes come from.
struct Source {
    std::uint32_t Hash;
    std::string Name;
    std::optional<fs::path> File; // none: the listing text
};

// What Check hands to Stream. Sources keeps the listing's order, which becomes the order of the
// resource table and of the data.
struct Plan {
    std::vector<CVRCategoryHeader> Categories;
    std::vector<Source> Sources;
};

// Every check of the listing, before any byte is read or written.
Plan Check(const fs::path& folder, const CvrContentData& listing,
           const std::optional<std::string>& listingText) {
    Plan plan;
    for (const auto& category : listing.categories) {
        // The listing's count is a signed 32-bit number but is cast to 16 bits below; 65536 would
        // become 0 without this check.
        if (category.count < 0 || category.count > std::numeric_limits<std::uint16_t>::max()) {
            throw Base::InvalidOperationException(
                Base::Format("The category '{0}' lists {1} files; a package category holds 0 to 65535.",
                             category.category, category.count));
        }
        plan.Categories.emplace_back(HashValue::Hash(category.category),
                                     static_cast<std::uint16_t>(category.count));
    }
    // The pointers go into `listing`, which outlives the map, and let the error name both entries.
    std::unordered_map<std::uint32_t, const CvrContentResource*> byHash;
    const std::string ownEntry = "/cvr_content.json";
    for (const auto& resource : listing.resources) {
        const std::uint32_t hash = HashValue::Hash(resource.name);
        const auto [it, added] = byHash.emplace(hash, &resource);
        if (!added) {
            // The second could never be read: every lookup finds the first.
            throw Base::InvalidOperationException(
                Base::Format("The resources '{0}' ({1}) and '{2}' ({3}) have the same name hash {4}.",
                             it->second->name, it->second->path, resource.name, resource.path, hash));
        }
        // An exact match on the path. Without a listing text the entry is read from the folder
        // like the rest.
        if (listingText && resource.path == ownEntry) {
            plan.Sources.push_back({hash, resource.name, std::nullopt});
            continue;
        }
        const auto file = Detail::ResolveInside(folder, resource.path);
        if (!file) {
            throw Base::InvalidOperationException(
                Base::Format("The listed path '{0}' of resource '{1}' is outside the content folder.",
                             resource.path, resource.name));
        }
        std::error_code error;
        // The overload with an error code gives false instead of throwing, so a file that cannot
        // be examined is refused here too.
        if (!fs::is_regular_file(*file, error)) {
            throw Base::InvalidOperationException(Base::Format(
                "The listed file '{0}' of resource '{1}' does not exist.", file->string(), resource.name));
        }
        const auto size = fs::file_size(*file, error);
        // A size that cannot be read passes here; ReadSource checks the limit again on the bytes
        // it gets.
        if (!error && size > CvrPackageWriter::MaxField) {
            throw Base::InvalidOperationException(Base::Format(
                "The listed file '{0}' of resource '{1}' has {2} bytes; a package resource holds "
                "at most {3}.",
                file->string(), resource.name, size, CvrPackageWriter::MaxField));
        }
        plan.Sources.push_back({hash, resource.name, *file});
    }
    if (plan.Sources.size() > CvrPackageWriter::MaxField) {
        throw Base::InvalidOperationException("Too many categories or resources for one package.");
    }
    return plan;
}

// Hands `sink` the content of one resource in pieces and returns its size.
std::uint64_t ReadSource(const Source& source, const std::optional<std::string>& listingText,
                         const Sink& sink) {
    // Check leaves File empty only when a listing text was given, so the text can be dereferenced.
    if (!source.File) {
        sink(TextBytes(*listingText));
        return listingText->size();
    }
    const auto file = DataManagement::RegularFile::Open(*source.File);
    // Reused for each read, so a sink must use or copy the bytes before it returns.
    std::vector<std::uint8_t> piece(ReadPiece);
    std::uint64_t total = 0;
    for (;;) {
        const ssize_t n = ::read(file.Get(), piece.data(), piece.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            throw DataManagement::IOException("Could not read '" + source.File->string() +
                                                  "': " + std::strerror(errno),
                                              std::error_code(errno, std::generic_category()));
        }
        if (n == 0) {
            return total;
        }
        total += static_cast<std::uint64_t>(n);
        // The file grew since it was checked.
        if (total > CvrPackageWriter::MaxField) {
            throw Base::InvalidOperationException(Base::Format(
                "The listed file '{0}' of resource '{1}' grew past {2} bytes while it was packed.",
                source.File->string(), source.Name, CvrPackageWriter::MaxField));
        }
        sink(std::span<const std::uint8_t>(piece.data(), static_cast<std::size_t>(n)));
    }
}

// Writes the package through `append` (tables first, with their resource
// offsets still empty) and returns the finished tables, to be written over
// the first ones.
Bytes Stream(const Plan& plan, const std::optional<std::string>& listingText, bool compress,
             const Sink& append) {
    std::vector<CVRResourceHeader> resources;
    for (const auto& source : plan.Sources) {
        // Offset and length are filled in by the loop below. The number of headers is already
        // final, so the finished tables take the same room as these.
        resources.emplace_back(source.Hash);
    }
    append(CvrPackageWriter::Tables(compress, plan.Categories, resources));
    std::uint64_t offset = 0;
    for (std::size_t i = 0; i < plan.Sources.size(); ++i) {
        // Just the start of a resource has to fit, so the data of the last one may run past the
        // limit.
        if (offset > CvrPackageWriter::MaxField) {
            throw Base::InvalidOperationException(
                Base::Format("The data of the package ({0} bytes) does not fit 32-bit offsets.", offset));
        }
        // `stored` counts bytes as written, `length` counts them before compression. Two files of
        // 1000 and 500 bytes that compress to 300 and 200 get offsets 0 and 300 and lengths 1000
        // and 500.
        std::uint64_t stored = 0;
        const Sink store = [&](std::span<const std::uint8_t> bytes) {
            append(bytes);
            stored += bytes.size();
        };
        std::uint64_t length = 0;
        if (compress) {
            // A new compressor for each resource, so that one can be unpacked without those before
            // it.
            GZipUtils::Compressor compressor(store);
            length = ReadSource(plan.Sources[i], listingText, [&](auto bytes) { compressor.Add(bytes); });
            // Has to come before `stored` is added to the offset, as the end of a gzip member is
            // written last.
            compressor.Finish();
        } else {
            length = ReadSource(plan.Sources[i], listingText, store);
        }
        resources[i].offset = static_cast<std::uint32_t>(offset);
        resources[i].length = static_cast<std::uint32_t>(length);
        offset += stored;
    }
    return CvrPackageWriter::Tables(compress, plan.Categories, resources);
}

} // namespace

std::vector<std::uint8_t> CvrFolderPacker::Pack(const fs::path& folder, const CvrContentData& listing,
                                                const std::optional<std::string>& listingText,
                                                bool compress) {
    const Plan plan = Check(folder, listing, listingText);
    Bytes package;
    const Bytes tables = Stream(plan, listingText, compress, [&package](std::span<const std::uint8_t> bytes) {
        package.insert(package.end(), bytes.begin(), bytes.end());
    });
    // Overwrites in place: `package` is at least as long as the tables, since Stream appended the
    // placeholders first.
    std::copy(tables.begin(), tables.end(), package.begin());
    return package;
}

std::uint64_t CvrFolderPacker::PackToFile(const fs::path& folder, const CvrContentData& listing,
                                          const std::optional<std::string>& listingText, bool compress,
                                          const fs::path& output) {
    // Runs before AtomicFile::Write, so a refused listing leaves `output` untouched.
    const Plan plan = Check(folder, listing, listingText);
    std::uint64_t size = 0;
    DataManagement::AtomicFile::Write(output, [&](DataManagement::AtomicFile::Output& file) {
        const Bytes tables = Stream(plan, listingText, compress,
                                    [&file](std::span<const std::uint8_t> bytes) { file.Append(bytes); });
        file.Overwrite(0, tables);
        size = file.Size();
    });
    return size;
}

} // namespace Corvane::CVR
