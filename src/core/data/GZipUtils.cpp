#include "core/data/GZipUtils.h"

#include "base/Exceptions.h"
#include "core/data/InvalidDataException.h"
#include "core/runtime/Runtime.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <string>
#include <zlib.h>

using Corvane::DataManagement::InvalidDataException;

namespace {

// zlib's window bits with 16 added: read and write the gzip wrapper only.
constexpr int GZipWindowBits = 16 + MAX_WBITS;
constexpr int DefaultMemLevel = 8;
// zlib counts in uInt; larger inputs are fed in pieces of this size.
constexpr std::size_t MaxFeed = UINT_MAX;

struct DecompressionLimit {
    std::atomic<std::size_t> Bytes{GZipUtils::DefaultMaxDecompressedSize};
};

std::string ZlibMessage(const z_stream& stream, int code) {
    if (stream.msg != nullptr) {
        return stream.msg;
    }
    return "zlib error " + std::to_string(code);
}

// Feeds the next piece of `data` once zlib has used up the previous one.
void Refill(z_stream& stream, std::span<const std::uint8_t> data, std::size_t& fed) {
    if (stream.avail_in == 0 && fed < data.size()) {
        const std::size_t piece = std::min(MaxFeed, data.size() - fed);
        // zlib's interface is not const-correct; it never writes to next_in.
        stream.next_in = const_cast<Bytef*>(data.data() + fed);
        stream.avail_in = static_cast<uInt>(piece);
        fed += piece;
    }
}

class DeflateStream {
public:
    DeflateStream() {
        if (deflateInit2(&_stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZipWindowBits, DefaultMemLevel,
                         Z_DEFAULT_STRATEGY) != Z_OK) {
            throw Corvane::Base::InvalidOperationException("gzip compressor could not be created");
        }
    }
    DeflateStream(const DeflateStream&) = delete;
    DeflateStream& operator=(const DeflateStream&) = delete;
    ~DeflateStream() { deflateEnd(&_stream); }
    z_stream& Stream() { return _stream; }

private:
    z_stream _stream{};
};

class InflateStream {
public:
    InflateStream() {
        if (inflateInit2(&_stream, GZipWindowBits) != Z_OK) {
            throw Corvane::Base::InvalidOperationException("gzip decompressor could not be created");
        }
    }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;
    ~InflateStream() { inflateEnd(&_stream); }
    z_stream& Stream() { return _stream; }

private:
    z_stream _stream{};
};

} // namespace

struct GZipUtils::Compressor::Stream {
    DeflateStream Deflater;
};

GZipUtils::Compressor::Compressor(Sink sink) : _stream(std::make_unique<Stream>()), _sink(std::move(sink)) {}

GZipUtils::Compressor::~Compressor() = default;

void GZipUtils::Compressor::Add(std::span<const std::uint8_t> data) {
    Run(data, false);
}

void GZipUtils::Compressor::Finish() {
    Run({}, true);
}

void GZipUtils::Compressor::Run(std::span<const std::uint8_t> data, bool finish) {
    z_stream& stream = _stream->Deflater.Stream();
    // Not cleared: zlib writes before the sink reads, and the calls are many.
    std::array<std::uint8_t, 64 * 1024> chunk;
    std::size_t fed = 0;
    for (;;) {
        Refill(stream, data, fed);
        const bool last = finish && fed == data.size();
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        const int result = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
        if (result == Z_STREAM_ERROR) {
            throw Corvane::Base::InvalidOperationException("gzip compression failed: " +
                                                           ZlibMessage(stream, result));
        }
        const std::size_t produced = chunk.size() - stream.avail_out;
        if (produced > 0) {
            _sink(std::span<const std::uint8_t>(chunk.data(), produced));
        }
        if (result == Z_STREAM_END) {
            return;
        }
        // Without Z_FINISH, zlib is done with the input once it leaves output
        // room unused: it keeps the rest of its window for the next piece.
        if (!last && stream.avail_in == 0 && fed == data.size() && stream.avail_out != 0) {
            return;
        }
    }
}

GZipUtils::Bytes GZipUtils::Compress(std::span<const std::uint8_t> data) {
    Bytes output;
    Compressor compressor([&output](std::span<const std::uint8_t> piece) {
        output.insert(output.end(), piece.begin(), piece.end());
    });
    compressor.Add(data);
    compressor.Finish();
    return output;
}

std::optional<GZipUtils::Bytes> GZipUtils::Compress(const Bytes* data) {
    if (data == nullptr) {
        return std::nullopt;
    }
    return Compress(std::span<const std::uint8_t>(*data));
}

std::optional<GZipUtils::Bytes> GZipUtils::DecompressFile(std::span<const std::uint8_t> data,
                                                          std::size_t maxSize) {
    if (data.empty()) {
        return std::nullopt;
    }
    InflateStream inflater;
    z_stream& stream = inflater.Stream();
    Bytes output;
    std::array<std::uint8_t, 64 * 1024> chunk{};
    std::size_t fed = 0;
    for (;;) {
        Refill(stream, data, fed);
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        const int result = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = chunk.size() - stream.avail_out;
        if (produced > maxSize - output.size()) {
            throw InvalidDataException("gzip data expands past the limit of " + std::to_string(maxSize) +
                                       " bytes");
        }
        output.insert(output.end(), chunk.data(), chunk.data() + produced);
        if (result == Z_STREAM_END) {
            if (stream.avail_in == 0 && fed == data.size()) {
                return output;
            }
            // Another member follows; its header is checked like the first one's.
            inflateReset(&stream);
            continue;
        }
        if (result == Z_OK) {
            continue;
        }
        if (result == Z_BUF_ERROR && stream.avail_in == 0 && fed == data.size()) {
            throw InvalidDataException("gzip data ends before the end of its stream");
        }
        throw InvalidDataException("gzip data is damaged: " + ZlibMessage(stream, result));
    }
}

std::optional<GZipUtils::Bytes> GZipUtils::DecompressFile(std::span<const std::uint8_t> data) {
    return DecompressFile(data, MaxDecompressedSize());
}

std::optional<GZipUtils::Bytes> GZipUtils::DecompressFile(const Bytes* data) {
    if (data == nullptr) {
        return std::nullopt;
    }
    return DecompressFile(std::span<const std::uint8_t>(*data));
}

std::optional<GZipUtils::Bytes> GZipUtils::DecompressWeb(std::span<const std::uint8_t> data) {
    return DecompressFile(data);
}

std::optional<GZipUtils::Bytes> GZipUtils::DecompressWeb(const Bytes* data) {
    return DecompressFile(data);
}

// The current runtime's; with none installed, the default.
std::size_t GZipUtils::MaxDecompressedSize() {
    const Corvane::Core::Runtime* runtime = Corvane::Core::Runtime::TryCurrent();
    const DecompressionLimit* limit = runtime != nullptr ? runtime->Find<DecompressionLimit>() : nullptr;
    return limit != nullptr ? limit->Bytes.load(std::memory_order_relaxed) : DefaultMaxDecompressedSize;
}

void GZipUtils::SetMaxDecompressedSize(std::size_t bytes) {
    if (bytes == 0) {
        throw Corvane::Base::ArgumentOutOfRangeException("bytes",
                                                         "The decompression limit must be positive.");
    }
    Corvane::Core::Runtime::Current().GetOrCreate<DecompressionLimit>().Bytes.store(
        bytes, std::memory_order_relaxed);
}
