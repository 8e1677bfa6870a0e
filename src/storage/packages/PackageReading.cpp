/*
 * Turns the offsets and lengths of a package's tables into checked bytes. PackageSource holds the
 * stream, the file header and the data offset; ReadResource passes them to ExtractResource, which
 * bounds the length and then copies raw bytes or inflates one gzip member. ReadHeader needs an
 * open stream and clears the data offset, so SetDataOffset has to follow it. Reads move the
 * position of the one shared stream, so two of them must not overlap on the same source.
 */
#include "storage/packages/PackageReading.h"

#include "base/Format.h"
#include "core/data/GZipUtils.h"
#include "storage/packages/FileReadStream.h"
#include "storage/packages/MemoryReadStream.h"
#include "storage/packages/PackageErrors.h"
#include "storage/packages/PackageLog.h"

#include <algorithm>
#include <array>
#include <climits>
#include <limits>
#include <zlib.h>

namespace Corvane::CVR::Detail {

namespace {

constexpr std::size_t InputChunk = 64 * 1024;
constexpr std::size_t FirstOutputChunk = 1024 * 1024;

[[noreturn]] void ThrowShortResource(std::uint64_t delivered, std::uint32_t length) {
    throw InvalidDataException(Base::Format(
        "read bytes count not equals to required for resource. read: {0}, req: {1}", delivered, length));
}

// One gzip member read from the stream's current position. GZipUtils works
// on whole arrays and reads on through concatenated members; a package needs
// exactly one member whose compressed size is not stored, pulled from a
// stream, so this reads zlib's inflate incrementally. Input is taken straight
// from memory when the stream is in memory, else in chunks.
class GZipMemberReader {
public:
    explicit GZipMemberReader(ReadStream& stream) : _stream(stream) {
        // Adding 16 to the window bits makes zlib expect a gzip wrapper and verify its CRC and
        // size itself.
        if (inflateInit2(&_z, 16 + MAX_WBITS) != Z_OK) {
            throw InvalidDataException("could not start the gzip decompressor");
        }
        // The view starts where the stream stands now, so the caller must seek before constructing
        // the reader. An empty view selects chunked reading.
        _memory = stream.Remaining();
        _fromMemory = !_memory.empty();
    }
    ~GZipMemberReader() { inflateEnd(&_z); }
    // zlib's internal state belongs to this one z_stream; a copy would end the same state twice.
    GZipMemberReader(const GZipMemberReader&) = delete;
    GZipMemberReader& operator=(const GZipMemberReader&) = delete;

    // Fills `out` from the member; returns the bytes delivered, fewer only
    // when the member or the input ended.
    std::size_t Read(std::uint8_t* out, std::size_t size) {
        std::size_t delivered = 0;
        while (delivered < size && !_ended) {
            if (_z.avail_in == 0 && !Refill()) {
                break;
            }
            _z.next_out = out + delivered;
            // zlib counts in 32 bits, so a larger request is filled over several rounds of the
            // loop.
            _z.avail_out = static_cast<uInt>(std::min<std::size_t>(size - delivered, UINT_MAX));
            const uInt before = _z.avail_out;
            const int rc = inflate(&_z, Z_NO_FLUSH);
            // Counted before the result code is looked at, because the call that reports the end
            // of the member can also deliver its last bytes.
            delivered += before - _z.avail_out;
            if (rc == Z_STREAM_END) {
                _ended = true;
            } else if (rc == Z_BUF_ERROR) {
                continue; // needs more input; Refill decides
            } else if (rc != Z_OK) {
                throw InvalidDataException(std::string("damaged gzip data in resource: ") +
                                           (_z.msg != nullptr ? _z.msg : "inflate failed"));
            }
        }
        return delivered;
    }

    // Reads the member to its end (checking its CRC and size trailer),
    // discarding what is left of its output and charging it to `budget`.
    // False when the input ends first.
    bool Finish(InflateBudget* budget) {
        std::array<std::uint8_t, 4096> scratch{};
        while (!_ended) {
            const std::size_t got = Read(scratch.data(), scratch.size());
            // Zero bytes with the member ended is success: only the trailer was left to read.
            if (got == 0 && !_ended) {
                return false;
            }
            Charge(budget, got);
        }
        return true;
    }

    static void Charge(InflateBudget* budget, std::size_t bytes) {
        if (budget == nullptr) {
            return;
        }
        // Using the budget up exactly is allowed: with 100 left, charging 100 leaves 0 and passes,
        // while charging 101 leaves -1 and throws.
        budget->Left -= static_cast<std::int64_t>(bytes);
        if (budget->Left < 0) {
            ThrowOverBudget(*budget);
        }
    }

    [[noreturn]] static void ThrowOverBudget(InflateBudget& budget) {
        // The flag outlives the exception, which ReadResource swallows, so the owner of the budget
        // can still tell this refusal from damaged data.
        budget.Spent = true;
        throw InvalidDataException("the package's resources inflate to more than the decompression budget");
    }

private:
    bool Refill() {
        if (!_memory.empty()) {
            const std::size_t take = std::min<std::size_t>(_memory.size(), UINT_MAX);
            _z.next_in = const_cast<Bytef*>(_memory.data());
            _z.avail_in = static_cast<uInt>(take);
            _memory = _memory.subspan(take);
            return true;
        }
        // The view counted as the whole input, so once it is used up the stream is not asked for
        // more.
        if (_fromMemory) {
            return false;
        }
        _buffer.resize(InputChunk);
        const std::size_t got = _stream.Read(_buffer);
        if (got == 0) {
            return false;
        }
        _z.next_in = _buffer.data();
        _z.avail_in = static_cast<uInt>(got);
        return true;
    }

    ReadStream& _stream;
    z_stream _z{};
    std::span<const std::uint8_t> _memory;
    bool _fromMemory = false;
    std::vector<std::uint8_t> _buffer;
    bool _ended = false;
};

} // namespace

std::int64_t DeliverableLength(bool compressed, std::int64_t start, std::int64_t streamLength) {
    // A negative start counts as 0, and a start past the end leaves nothing rather than a negative
    // length.
    const std::int64_t left = std::max<std::int64_t>(0, streamLength - std::max<std::int64_t>(0, start));
    if (!compressed) {
        return left;
    }
    // The process-wide gzip output cap holds here too.
    const auto cap = static_cast<std::int64_t>(
        std::min<std::size_t>(GZipUtils::MaxDecompressedSize(), std::numeric_limits<std::int64_t>::max()));
    // Dividing the cap avoids overflow in the product below. With a cap of 1032000, 1000 bytes
    // left give exactly 1032000, and 1001 or more give the cap.
    if (left > cap / MaxDeflateRatio) {
        return cap;
    }
    return std::min(cap, left * MaxDeflateRatio);
}

std::vector<std::uint8_t> ExtractResource(ReadStream& stream, bool compressed, std::int64_t start,
                                          std::uint32_t length, InflateBudget* budget) {
    std::vector<std::uint8_t> bytes;
    if (length == 0) {
        return bytes;
    }
    const std::int64_t deliverable = DeliverableLength(compressed, start, stream.Length());
    if (!compressed) {
        if (deliverable < length) {
            // Nothing is read when the data cannot be all there.
            ThrowShortResource(static_cast<std::uint64_t>(deliverable), length);
        }
        stream.SetPosition(start);
        bytes.resize(length);
        const std::size_t got = stream.ReadFully(bytes);
        // The length check above trusts the stream's reported length; this one catches a stream
        // that then delivers less.
        if (got < length) {
            ThrowShortResource(got, length);
        }
        return bytes;
    }
    // With 10 compressed bytes left the limit is at most 10320, so a declared length of 20000 is
    // refused before any output is allocated.
    if (deliverable < length) {
        throw InvalidDataException(Base::Format(
            "declared resource length exceeds what the compressed data can hold. length: {0}, limit: {1}",
            length, deliverable));
    }
    if (budget != nullptr) {
        // A refusal here takes nothing from what is left, so a smaller resource may still fit
        // later in the same call, though Spent stays set.
        if (budget->Left < static_cast<std::int64_t>(length)) {
            GZipMemberReader::ThrowOverBudget(*budget);
        }
        // The cache holds only the first bytes of a member, as many as the earlier entry asked
        // for. With 500 cached, an entry of 300 at the same start is copied and charged 300, while
        // one of 600 inflates the member again.
        if (budget->CachedStart == start && budget->Cached.size() >= length) {
            budget->Left -= length;
            return std::vector<std::uint8_t>(budget->Cached.begin(), budget->Cached.begin() + length);
        }
    }
    stream.SetPosition(start);
    GZipMemberReader member(stream);
    // The output grows as data really arrives, so a false length costs no
    // more memory than the member actually expands to.
    std::size_t delivered = 0;
    // The buffer doubles until it reaches the length: for 5 MiB it grows through 1, 2, 4 and 5
    // MiB.
    std::size_t size = std::min<std::size_t>(length, FirstOutputChunk);
    while (true) {
        bytes.resize(size);
        delivered += member.Read(bytes.data() + delivered, size - delivered);
        // A short read means the member or its input ended, so growing further would gain nothing.
        if (delivered < size || size == length) {
            break;
        }
        size = std::min<std::size_t>(static_cast<std::size_t>(length), size * 2);
    }
    if (delivered < length) {
        ThrowShortResource(delivered, length);
    }
    // This charge cannot overrun, since the length was compared with the budget beforehand; only
    // the tail read by Finish can.
    GZipMemberReader::Charge(budget, delivered);
    // The checksum sits behind the last output byte, so the member is read to its end even when
    // all the wanted bytes have arrived.
    if (!member.Finish(budget)) {
        throw InvalidDataException("damaged gzip data in resource: the member is cut short");
    }
    // Stored only after the trailer has been verified, so later entries never copy from a damaged
    // member.
    if (budget != nullptr && budget->KeepMember) {
        budget->CachedStart = start;
        budget->Cached = bytes;
    }
    return bytes;
}

void ReadTable(ReadStream& stream, std::uint64_t count, std::size_t entrySize, std::size_t batchEntries,
               const std::function<bool(const std::uint8_t*)>& onEntry) {
    // A batch of zero entries would never reduce the count left, and the loop would not end.
    batchEntries = std::max<std::size_t>(1, batchEntries);
    // Sized for one batch, so a huge count reserves no more. For 200 entries of 12 bytes in
    // batches of 85, the buffer is 1020 bytes and the reads take 85, 85 and 30 entries.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(std::min<std::uint64_t>(count, batchEntries)) *
                                     entrySize);
    std::uint64_t left = count;
    while (left > 0) {
        const auto batch = static_cast<std::size_t>(std::min<std::uint64_t>(left, batchEntries));
        const std::span<std::uint8_t> chunk(buffer.data(), batch * entrySize);
        const std::size_t got = stream.ReadFully(chunk);
        if (got < chunk.size()) {
            throw InvalidDataException(Base::Format(
                "Unable to read beyond the end of the stream. header table cut short: read {0} of {1} bytes",
                got, chunk.size()));
        }
        for (std::size_t i = 0; i < batch; ++i) {
            if (!onEntry(chunk.data() + i * entrySize)) {
                // Stopping early leaves the stream at the end of the current batch, not just
                // behind the accepted entry.
                return;
            }
        }
        left -= batch;
    }
}

std::optional<CVRFileHeader> ReadFileHeader(ReadStream& stream) {
    std::array<std::uint8_t, CVRFileHeader::Size> bytes{};
    if (stream.ReadFully(bytes) < bytes.size()) {
        return std::nullopt;
    }
    return CVRFileHeader::FromBytes(bytes.data());
}

bool HasValidMagicAndVersion(const CVRFileHeader& header) {
    return header.resource_definition == Constants::CvrResourceDefinition &&
           header.format_verison == Constants::CvrFormatVersion;
}

std::unique_ptr<ReadStream> OpenPackageFile(const std::filesystem::path& path) {
    try {
        return FileReadStream::Open(path);
    } catch (const std::exception& error) {
        LogPackageException(error);
        return nullptr;
    }
}

std::optional<std::string> AsText(const std::optional<std::vector<std::uint8_t>>& bytes,
                                  DataManagement::TextEncoding::Encoding encoding) {
    if (!bytes) {
        return std::nullopt;
    }
    return DataManagement::TextEncoding::Decode(*bytes, encoding);
}

bool PackageSource::Open(const std::filesystem::path& packageName) {
    // The previous stream is dropped even when opening fails, so the source then holds none.
    _stream = OpenPackageFile(packageName);
    return _stream != nullptr;
}

void PackageSource::Open(std::span<const std::uint8_t> data) {
    _stream = std::make_unique<MemoryReadStream>(data);
}

void PackageSource::Open(std::unique_ptr<ReadStream> stream) {
    _stream = std::move(stream);
}

bool PackageSource::ReadHeader(std::int64_t length) {
    _dataOffset = 0;
    // At least one byte must follow the header: from position 0, a stream of 13 bytes is refused
    // and one of 14 goes on.
    if (_stream->Position() + static_cast<std::int64_t>(CVRFileHeader::Size) >= length) {
        return false;
    }
    const auto header = ReadFileHeader(*_stream);
    if (!header) {
        throw InvalidDataException("Unable to read beyond the end of the stream.");
    }
    // Stored before the check, so FileHeader shows the values read even when the answer is false.
    _fileHeader = *header;
    return HasValidMagicAndVersion(_fileHeader);
}

std::optional<std::vector<std::uint8_t>>
PackageSource::ReadResource(const std::optional<CVRResourceHeader>& header, InflateBudget* call) const {
    if (_stream == nullptr || !header) {
        return std::nullopt;
    }
    // This private budget leaves KeepMember off, so a single read makes no extra copy of its
    // bytes.
    InflateBudget own;
    own.Left = _decompressionBudget;
    try {
        // Table offsets count from the start of the data area: a data offset of 61 and an entry
        // offset of 100 read from 161.
        return ExtractResource(*_stream, _fileHeader.IsCompressed(), _dataOffset + header->offset,
                               header->length, call == nullptr ? &own : call);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace Corvane::CVR::Detail
