/*
 * Computes digests of byte arrays, streams, texts and files through OpenSSL's EVP interface and
 * writes them as hexadecimal text. Each computation drives one context in a fixed order: Begin,
 * then Feed once or more, then Finish. Text digests encode the text first and use a new
 * HashAlgorithm per call, while the folder and file functions reuse one across files through
 * HashFile. The context is changed by each computation and has no lock, so a HashAlgorithm must
 * finish one input before it takes the next.
 */
#include "core/data/HashUtils.h"

#include "base/Exceptions.h"
#include "core/data/IOException.h"
#include "core/data/RegularFile.h"
#include "core/data/TextEncoding.h"

#include <array>
#include <openssl/evp.h>
#include <system_error>

namespace Corvane::DataManagement {

namespace {

// MD5 breaks out to the final return so that a number cast to the enum without matching a case,
// such as 7, ends there too.
const EVP_MD* DigestOf(HashAlgorithmType type) {
    switch (type) {
    case HashAlgorithmType::SHA1:
        return EVP_sha1();
    case HashAlgorithmType::SHA256:
        return EVP_sha256();
    case HashAlgorithmType::SHA384:
        return EVP_sha384();
    case HashAlgorithmType::SHA512:
        return EVP_sha512();
    case HashAlgorithmType::MD5:
        break;
    }
    return EVP_md5();
}

// Applied once in the constructor, so Type() names the digest really computed: 7 is stored as MD5.
// Its cases must stay in step with DigestOf.
HashAlgorithmType Normalised(HashAlgorithmType type) {
    switch (type) {
    case HashAlgorithmType::SHA1:
    case HashAlgorithmType::SHA256:
    case HashAlgorithmType::SHA384:
    case HashAlgorithmType::SHA512:
        return type;
    case HashAlgorithmType::MD5:
        break;
    }
    return HashAlgorithmType::MD5;
}

// The whole file is in memory before hashing starts. Any standard exception, from the read or from
// the digest, becomes nullopt, so one bad file does not end a folder run.
std::optional<HashUtils::Bytes> HashFile(HashAlgorithm& algorithm, const std::filesystem::path& path) {
    try {
        // Hashed as a package is read: a FIFO never answers, a device never
        // ends.
        return algorithm.ComputeHash(RegularFile::ReadAll(path, RegularFile::Limits::Package));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string TextDigest(const std::vector<std::uint8_t>& bytes, HashAlgorithmType type) {
    HashAlgorithm algorithm(type);
    return HashUtils::HashToString(algorithm.ComputeHash(bytes), true, false);
}

} // namespace

struct HashAlgorithm::Context {
    // Null when the allocation fails; the HashAlgorithm constructor checks for that, and
    // EVP_MD_CTX_free accepts null.
    EVP_MD_CTX* Value = EVP_MD_CTX_new();
    ~Context() { EVP_MD_CTX_free(Value); }

    void Begin(HashAlgorithmType type) {
        // Initialising a used context drops its earlier state, so a computation cut short by an
        // exception leaves nothing in the next digest.
        if (Value == nullptr || EVP_DigestInit_ex(Value, DigestOf(type), nullptr) != 1) {
            throw Base::InvalidOperationException("digest could not be started");
        }
    }
    void Feed(const void* data, std::size_t size) {
        if (EVP_DigestUpdate(Value, data, size) != 1) {
            throw Base::InvalidOperationException("digest update failed");
        }
    }
    std::vector<std::uint8_t> Finish() {
        // The buffer starts at the largest digest size, and OpenSSL reports the length it wrote;
        // SHA-1, for example, is then cut to 20 bytes.
        std::vector<std::uint8_t> digest(EVP_MAX_MD_SIZE);
        unsigned int size = 0;
        if (EVP_DigestFinal_ex(Value, digest.data(), &size) != 1) {
            throw Base::InvalidOperationException("digest could not be finished");
        }
        digest.resize(size);
        return digest;
    }
};

HashAlgorithm::HashAlgorithm(HashAlgorithmType type)
    : _type(Normalised(type)), _context(std::make_unique<Context>()) {
    if (_context->Value == nullptr) {
        throw Base::InvalidOperationException("digest context could not be created");
    }
}

// Defined here because unique_ptr needs the complete Context to delete it, and the header only
// declares it.
HashAlgorithm::~HashAlgorithm() = default;

std::size_t HashAlgorithm::HashSize() const {
    return static_cast<std::size_t>(EVP_MD_get_size(DigestOf(_type)));
}

HashAlgorithm::Bytes HashAlgorithm::ComputeHash(std::span<const std::uint8_t> data) {
    _context->Begin(_type);
    _context->Feed(data.data(), data.size());
    return _context->Finish();
}

HashAlgorithm::Bytes HashAlgorithm::ComputeHash(std::istream& stream) {
    _context->Begin(_type);
    std::array<char, 64 * 1024> buffer{};
    // The last read normally comes up short and sets the fail flag, yet gcount still tells how
    // much arrived, so the tail is fed before the loop ends. 150000 bytes go in as 65536, 65536
    // and 18928.
    while (stream) {
        stream.read(buffer.data(), buffer.size());
        _context->Feed(buffer.data(), static_cast<std::size_t>(stream.gcount()));
    }
    // Reaching the end sets eof and fail but not bad, so only a real read error throws here
    // instead of passing off a partial digest as complete.
    if (stream.bad()) {
        throw IOException("reading the stream to hash failed");
    }
    return _context->Finish();
}

std::unique_ptr<HashAlgorithm> HashUtils::Create(HashAlgorithmType type) {
    return std::make_unique<HashAlgorithm>(type);
}

std::string HashUtils::HashToString(std::span<const std::uint8_t> array, bool isLowerCase, bool withSpaces) {
    static constexpr char Upper[] = "0123456789ABCDEF";
    static constexpr char Lower[] = "0123456789abcdef";
    const char* digits = isLowerCase ? Lower : Upper;
    std::string text;
    // The exact final length: 16 bytes with spaces need 32 + 4 = 36 characters.
    text.reserve(array.size() * 2 + (withSpaces ? array.size() / 4 : 0));
    for (std::size_t i = 0; i < array.size(); ++i) {
        // High half first: 0x3F gives '3', then 'F'.
        text.push_back(digits[array[i] >> 4]);
        text.push_back(digits[array[i] & 0x0F]);
        if (withSpaces && i % 4 == 3) {
            text.push_back(' ');
        }
    }
    return text;
}

std::string HashUtils::GetHashDefaultEncoding(std::string_view source, HashAlgorithmType hashAlgorithmType) {
    return GetHashUtf8Encoding(source, hashAlgorithmType);
}

std::string HashUtils::GetHashUtf8Encoding(std::string_view source, HashAlgorithmType hashAlgorithmType) {
    return TextDigest(TextEncoding::ToBytes(source), hashAlgorithmType);
}

// Two bytes per ASCII character: "A" is hashed as 41 00, so its digest differs from the UTF-8 one.
std::string HashUtils::GetHashUnicodeEncoding(std::string_view source, HashAlgorithmType hashAlgorithmType) {
    return TextDigest(TextEncoding::ToUtf16LE(source), hashAlgorithmType);
}

std::optional<std::vector<std::optional<HashUtils::Bytes>>>
HashUtils::GetHashAllFilesInDirectory(const std::filesystem::path& path,
                                      HashAlgorithmType hashAlgorithmType) {
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) {
        return std::nullopt;
    }
    std::filesystem::directory_iterator it(path, error);
    // A folder can exist and still refuse to be listed, for instance for lack of permission.
    if (error) {
        return std::nullopt;
    }
    HashAlgorithm algorithm(hashAlgorithmType);
    std::vector<std::optional<Bytes>> digests;
    for (const auto& entry : it) {
        std::error_code kindError;
        // Links are followed, so a link to a folder is skipped too. If the kind cannot be told,
        // the entry still goes to HashFile and keeps its place in the result.
        if (entry.is_directory(kindError)) {
            continue;
        }
        digests.push_back(HashFile(algorithm, entry.path()));
    }
    return digests;
}

bool HashUtils::CompareFilesByHash(const std::filesystem::path& directoryPath, const std::string& fileName0,
                                   const std::string& fileName1, HashAlgorithmType hashAlgorithmType) {
    std::error_code error;
    if (!std::filesystem::is_directory(directoryPath, error)) {
        return false;
    }
    // Both arguments are paths now, which selects the overload below.
    return CompareFilesByHash(directoryPath / fileName0, directoryPath / fileName1, hashAlgorithmType);
}

bool HashUtils::CompareFilesByHash(const std::filesystem::path& filePath0,
                                   const std::filesystem::path& filePath1,
                                   HashAlgorithmType hashAlgorithmType) {
    try {
        std::error_code error;
        if (!std::filesystem::exists(filePath0, error) || !std::filesystem::exists(filePath1, error)) {
            return false;
        }
        HashAlgorithm algorithm(hashAlgorithmType);
        const auto first = HashFile(algorithm, filePath0);
        const auto second = HashFile(algorithm, filePath1);
        // Two unreadable files do not count as equal: both digests must exist before they are
        // compared.
        return first && second && CompareByteHash(*first, *second);
    } catch (const std::exception&) {
        return false;
    }
}

bool HashUtils::CompareByteHash(std::span<const std::uint8_t> a1, std::span<const std::uint8_t> a2) {
    // The four-iterator form also compares lengths, so a 16-byte and a 20-byte digest differ, and
    // two empty spans are equal.
    return std::equal(a1.begin(), a1.end(), a2.begin(), a2.end());
}

} // namespace Corvane::DataManagement
