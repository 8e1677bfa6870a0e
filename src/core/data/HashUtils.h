#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::DataManagement {

enum class HashAlgorithmType : std::int32_t {
    MD5 = 0,
    SHA1 = 1,
    SHA256 = 2,
    SHA384 = 3,
    SHA512 = 4,
};

// One digest computation object. Each ComputeHash starts afresh, so one
// object may hash many inputs in turn; not for two threads at once.
class HashAlgorithm {
public:
    using Bytes = std::vector<std::uint8_t>;

    explicit HashAlgorithm(HashAlgorithmType type);
    HashAlgorithm(const HashAlgorithm&) = delete;
    HashAlgorithm& operator=(const HashAlgorithm&) = delete;
    ~HashAlgorithm();

    HashAlgorithmType Type() const { return _type; }
    // Digest length in bytes: 16, 20, 32, 48 or 64.
    std::size_t HashSize() const;

    Bytes ComputeHash(std::span<const std::uint8_t> data);
    // Reads the stream to its end; throws IOException when a read fails.
    Bytes ComputeHash(std::istream& stream);

private:
    struct Context;
    HashAlgorithmType _type;
    std::unique_ptr<Context> _context;
};

// Digests of texts and files, and their hexadecimal text. Any thread.
namespace HashUtils {

using Bytes = std::vector<std::uint8_t>;

// SHA-1, SHA-256, SHA-384 or SHA-512 for 1 to 4; MD5 for 0 and any other value.
std::unique_ptr<HashAlgorithm> Create(HashAlgorithmType type);

// Two hexadecimal digits per byte, upper-case unless `isLowerCase`; with
// spaces, a blank after every fourth byte (so a 16-byte digest ends in one).
std::string HashToString(std::span<const std::uint8_t> array, bool isLowerCase, bool withSpaces);

// Lower-case hexadecimal digests of a text's bytes: the default encoding
// is UTF-8; the Unicode form hashes UTF-16 little-endian without a BOM.
std::string GetHashDefaultEncoding(std::string_view source, HashAlgorithmType hashAlgorithmType);
std::string GetHashUtf8Encoding(std::string_view source, HashAlgorithmType hashAlgorithmType);
std::string GetHashUnicodeEncoding(std::string_view source, HashAlgorithmType hashAlgorithmType);

// Nullopt when the folder does not exist. Otherwise one digest per file
// directly in the folder, in listing order; an entry stays nullopt when
// its file cannot be read.
std::optional<std::vector<std::optional<Bytes>>>
GetHashAllFilesInDirectory(const std::filesystem::path& path, HashAlgorithmType hashAlgorithmType);

// Never throw: a missing folder or file and any read failure give false.
bool CompareFilesByHash(const std::filesystem::path& directoryPath, const std::string& fileName0,
                        const std::string& fileName1, HashAlgorithmType hashAlgorithmType);
bool CompareFilesByHash(const std::filesystem::path& filePath0, const std::filesystem::path& filePath1,
                        HashAlgorithmType hashAlgorithmType);

bool CompareByteHash(std::span<const std::uint8_t> a1, std::span<const std::uint8_t> a2);
} // namespace HashUtils

} // namespace Corvane::DataManagement
