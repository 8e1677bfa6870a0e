#pragma once

#include "core/data/TextEncoding.h"
#include "storage/packages/CVRFileHeader.h"
#include "storage/packages/CVRResourceHeader.h"
#include "storage/packages/ReadStream.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Steps shared by every package reader. Sizes are computed in 64 bits and
// checked against the stream before anything is reserved, so a damaged or
// hostile header cannot make a reader allocate more than the package holds.
namespace Corvane::CVR::Detail {

// Deflate expands at most about 1032 to 1, so a gzip member can never yield
// more than this many bytes per compressed byte.
inline constexpr std::int64_t MaxDeflateRatio = 1032;

// The most bytes a resource starting at `start` can really deliver from a
// stream of `streamLength` bytes: raw data up to the end of the stream,
// compressed data up to the expansion limit of what is left and at most the
// runtime's gzip output cap (GZipUtils::MaxDecompressedSize).
std::int64_t DeliverableLength(bool compressed, std::int64_t start, std::int64_t streamLength);

// The decompressed bytes one read call may produce: one lookup, or one whole
// unpack. Every inflated byte is charged, the discarded tail of a member
// too, and the resources a call takes from one shared member are charged
// each time, so a small package whose entries all point at one member
// cannot make a call produce (or write) more than the budget.
struct InflateBudget {
    std::int64_t Left = 0;
    // The member last inflated in this call, by offset: entries sharing a
    // member inflate it once per call.
    std::int64_t CachedStart = -1;
    std::vector<std::uint8_t> Cached;
    // Only a call of several reads keeps the member it inflated.
    bool KeepMember = false;
    // A read of this call was refused for the budget.
    bool Spent = false;
};

inline constexpr std::int64_t DefaultDecompressionBudget = 256LL * 1024 * 1024;

// Reads a resource's `length` bytes from `start`, raw or through a gzip
// decompressor opened at that position. Throws InvalidDataException
// "read bytes count not equals to required for resource. read: {0}, req: {1}"
// when fewer bytes arrive, and InvalidDataException for damaged gzip data or
// a length no stream of this size can deliver (checked before allocating).
// Throws IOException for read errors. A length of 0 reads nothing. With a
// budget, compressed data beyond what is left of it throws
// InvalidDataException before more is inflated.
std::vector<std::uint8_t> ExtractResource(ReadStream& stream, bool compressed, std::int64_t start,
                                          std::uint32_t length, InflateBudget* budget = nullptr);

// Reads `count` table entries of `entrySize` bytes from the current position,
// `batchEntries` at a time (at least one), and hands each entry's bytes to
// `onEntry` in table order until it answers false. Throws InvalidDataException when the table is cut
// short, IOException for read errors.
void ReadTable(ReadStream& stream, std::uint64_t count, std::size_t entrySize, std::size_t batchEntries,
               const std::function<bool(const std::uint8_t*)>& onEntry);

// Reads the 13 header bytes from the current position; none when fewer arrive.
std::optional<CVRFileHeader> ReadFileHeader(ReadStream& stream);

bool HasValidMagicAndVersion(const CVRFileHeader& header);

// Opens a package file for reading; logs and gives null when it cannot.
std::unique_ptr<ReadStream> OpenPackageFile(const std::filesystem::path& path);

// The bytes read as text in `encoding`, given as UTF-8; none for none.
std::optional<std::string> AsText(const std::optional<std::vector<std::uint8_t>>& bytes,
                                  DataManagement::TextEncoding::Encoding encoding);

// What both families of header-list readers hold and do alike: the package
// stream, its checked file header and where its data area starts, and the
// read of one resource from there. The readers differ only in what they
// keep of the tables.
class PackageSource {
public:
    // Opens the file; a file that cannot be opened is logged and gives false.
    bool Open(const std::filesystem::path& packageName);
    // The caller's bytes, not copied: they must outlive the reader.
    void Open(std::span<const std::uint8_t> data);
    // Takes the stream and reads from its current position.
    void Open(std::unique_ptr<ReadStream> stream);
    // Closes and releases the stream; reads fail afterwards.
    void Close() { _stream.reset(); }

    // Null when no stream is held.
    ReadStream* Stream() const { return _stream.get(); }

    // Reads the file header at the current position of a stream of `length`
    // bytes: false when the header does not end before the stream does, or
    // its magic or version is wrong. Throws InvalidDataException when the
    // header is cut short, IOException for read errors.
    bool ReadHeader(std::int64_t length);

    // The resource of `header` (none: not found); none when it is absent,
    // cut short, damaged or over the budget. Never throws for bad data.
    // Without `call`, the read is a call of its own with a fresh budget.
    std::optional<std::vector<std::uint8_t>> ReadResource(const std::optional<CVRResourceHeader>& header,
                                                          InflateBudget* call = nullptr) const;

    // A fresh budget for one read call.
    InflateBudget NewCall() const { return InflateBudget{_decompressionBudget, -1, {}, true, false}; }
    // The setting: decompressed bytes per read call.
    void SetDecompressionBudget(std::int64_t bytes) { _decompressionBudget = bytes; }

    const CVRFileHeader& FileHeader() const { return _fileHeader; }
    std::int64_t DataOffset() const { return _dataOffset; }
    void SetDataOffset(std::int64_t offset) { _dataOffset = offset; }

private:
    std::unique_ptr<ReadStream> _stream;
    CVRFileHeader _fileHeader;
    std::int64_t _dataOffset = 0;
    std::int64_t _decompressionBudget = DefaultDecompressionBudget;
};

} // namespace Corvane::CVR::Detail
