#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// gzip streams (RFC 1952, deflate inside) of whole byte arrays.
//
// Decompression is capped: a stream that would expand past the cap is refused
// with InvalidDataException, so a small hostile file cannot exhaust memory.
// The overloads without a cap use the current runtime's (MaxDecompressedSize,
// the default without a runtime), which the application sets from its
// settings at start-up.
namespace GZipUtils {

using Bytes = std::vector<std::uint8_t>;

// 1 GiB: far above any package or save the game ships.
inline constexpr std::size_t DefaultMaxDecompressedSize = std::size_t{1} << 30;

// The complete gzip stream of `data` at zlib's default level, trailer
// included. An empty input gives a valid (non-empty) stream of no data.
Bytes Compress(std::span<const std::uint8_t> data);
// Null gives null.
std::optional<Bytes> Compress(const Bytes* data);

// One gzip stream made piece by piece, for input too large to hold: the
// same bytes as Compress of the whole input, however the input is cut.
class Compressor {
public:
    // Gets each piece of output as it is made; the span lives for the call.
    using Sink = std::function<void(std::span<const std::uint8_t>)>;

    explicit Compressor(Sink sink);
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;
    ~Compressor();

    void Add(std::span<const std::uint8_t> data);
    // Ends the stream (trailer included); nothing may be added after it.
    void Finish();

private:
    void Run(std::span<const std::uint8_t> data, bool finish);

    struct Stream;
    std::unique_ptr<Stream> _stream;
    Sink _sink;
};

// The bytes of every gzip member in `data` (concatenated members are read
// one after the other). Empty input gives nullopt. Throws
// InvalidDataException for data that is not gzip, is truncated, fails its
// CRC or length check, or expands past `maxSize` bytes.
std::optional<Bytes> DecompressFile(std::span<const std::uint8_t> data, std::size_t maxSize);
std::optional<Bytes> DecompressFile(std::span<const std::uint8_t> data);
// Null or empty gives null.
std::optional<Bytes> DecompressFile(const Bytes* data);

// The same as DecompressFile.
std::optional<Bytes> DecompressWeb(std::span<const std::uint8_t> data);
std::optional<Bytes> DecompressWeb(const Bytes* data);

// Any thread.
std::size_t MaxDecompressedSize();
// Zero is refused with ArgumentOutOfRangeException("bytes").
void SetMaxDecompressedSize(std::size_t bytes);
} // namespace GZipUtils
