/*
 * Pins the hashing helpers to known results: digests of fixed texts, the text form of a digest,
 * the bytes a text is hashed as, and the comparison of files and byte arrays. The first parts are
 * tables of cases run through parameterised suites, so a new case is a new row. The file and
 * folder tests build their input in a temporary directory, then compare digests as text or check
 * the yes or no answer. Failures are part of the contract here: a missing folder, an unreadable
 * entry and an unknown algorithm each have an expected result rather than an exception.
 */
#include "core/data/HashUtils.h"
#include "core/data/TestFiles.h"
#include "core/data/TextEncoding.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

using namespace Corvane::DataManagement;
using namespace Corvane::Tests;

namespace {

// One known digest. Hex is lower case because the hash functions are compared with it character by
// character.
struct DigestCase {
    const char* Name;
    HashAlgorithmType Type;
    const char* Text;
    const char* Hex;
};

class HashVectors : public testing::TestWithParam<DigestCase> {};

// Both encodings must give the same digest because the texts in the table are plain ASCII. A row
// with other characters could make the second check depend on what the default encoding is.
TEST_P(HashVectors, MatchThePublishedDigest) {
    const DigestCase& c = GetParam();
    EXPECT_EQ(HashUtils::GetHashUtf8Encoding(c.Text, c.Type), c.Hex);
    EXPECT_EQ(HashUtils::GetHashDefaultEncoding(c.Text, c.Type), c.Hex);
    auto algorithm = HashUtils::Create(c.Type);
    // Two hex digits stand for one byte, so the 32 characters of an MD5 digest must match a
    // HashSize() of 16.
    EXPECT_EQ(algorithm->HashSize() * 2, std::string(c.Hex).size());
}

// 56 characters, or 448 bits. SHA-1 and SHA-256 pad with at least one byte and an 8-byte length,
// and 56 + 9 = 65 no longer fits a 64-byte block, so this text forces a second block.
constexpr const char* Abc448 = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";

// RFC 1321 appendix A.5 and the FIPS 180 examples.
INSTANTIATE_TEST_SUITE_P(
    Published, HashVectors,
    testing::Values(
        DigestCase{"Md5Empty", HashAlgorithmType::MD5, "", "d41d8cd98f00b204e9800998ecf8427e"},
        DigestCase{"Md5Abc", HashAlgorithmType::MD5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
        DigestCase{"Md5MessageDigest", HashAlgorithmType::MD5, "message digest",
                   "f96b697d7cb7938d525a2f31aaf161d0"},
        DigestCase{"Sha1Abc", HashAlgorithmType::SHA1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        DigestCase{"Sha1Two", HashAlgorithmType::SHA1, Abc448, "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        DigestCase{"Sha256Abc", HashAlgorithmType::SHA256, "abc",
                   "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        DigestCase{"Sha256Two", HashAlgorithmType::SHA256, Abc448,
                   "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        DigestCase{"Sha384Abc", HashAlgorithmType::SHA384, "abc",
                   "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca13"
                   "4c825a7"},
        DigestCase{
            "Sha512Abc", HashAlgorithmType::SHA512, "abc",
            "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd"
            "454d4423643ce80e2a9ac94fa54ca49f"}),
    CaseName());

// An enum value outside the known ones falls back to MD5 instead of failing. One value goes
// through Create() and the other through a hashing call, so both entry points are held to the
// fallback.
TEST(HashUtils, UnknownAlgorithmValueGivesMd5) {
    const auto algorithm = HashUtils::Create(static_cast<HashAlgorithmType>(7));
    EXPECT_EQ(algorithm->Type(), HashAlgorithmType::MD5);
    EXPECT_EQ(HashUtils::GetHashUtf8Encoding("abc", static_cast<HashAlgorithmType>(-1)),
              "900150983cd24fb0d6963f7d28e17f72");
}

// Lower picks the case of the hex digits; Spaces asks for the digits in groups of four bytes.
struct HexCase {
    const char* Name;
    Bytes Data;
    bool Lower;
    bool Spaces;
    const char* Text;
};

class HashToText : public testing::TestWithParam<HexCase> {};

TEST_P(HashToText, Formats) {
    const HexCase& c = GetParam();
    EXPECT_EQ(HashUtils::HashToString(c.Data, c.Lower, c.Spaces), c.Text);
}

// The space follows the fourth byte instead of standing between groups, so exactly four bytes give
// "0A1B2C3D " with a space at the end, and five give "0A1B2C3D 4E". Empty input gives an empty
// text even with spaces on.
INSTANTIATE_TEST_SUITE_P(
    Forms, HashToText,
    testing::Values(HexCase{"FiveWithSpaces", {0x0a, 0x1b, 0x2c, 0x3d, 0x4e}, false, true, "0A1B2C3D 4E"},
                    HexCase{"FourWithSpaces", {0x0a, 0x1b, 0x2c, 0x3d}, false, true, "0A1B2C3D "},
                    HexCase{"FiveNoSpaces", {0x0a, 0x1b, 0x2c, 0x3d, 0x4e}, false, false, "0A1B2C3D4E"},
                    HexCase{"Lower", {0xab, 0xff}, true, false, "abff"},
                    HexCase{"Empty", {}, false, true, ""}),
    CaseName());

// Here "abc" is hashed as the six bytes 61 00 62 00 63 00, so the digest differs from the UTF-8
// one.
TEST(HashUtils, UnicodeFormHashesUtf16LittleEndian) {
    EXPECT_EQ(HashUtils::GetHashUnicodeEncoding("abc", HashAlgorithmType::MD5),
              "ce1473cf80c6b3fda8e3dfc006adc315");
    EXPECT_NE(HashUtils::GetHashUnicodeEncoding("abc", HashAlgorithmType::MD5),
              HashUtils::GetHashUtf8Encoding("abc", HashAlgorithmType::MD5));
    // An empty text has no bytes in either encoding, so the digests agree; a byte order mark put
    // in front would break this.
    EXPECT_EQ(HashUtils::GetHashUnicodeEncoding("", HashAlgorithmType::SHA256),
              HashUtils::GetHashUtf8Encoding("", HashAlgorithmType::SHA256));
    // The two UTF-8 bytes c3 a9 are one character and must be hashed as e9 00, not as two
    // characters.
    EXPECT_EQ(HashUtils::GetHashUnicodeEncoding("h\xc3\xa9llo", HashAlgorithmType::SHA1),
              "2981924ae89d39f77207fef872ea1e151bc8d6fb");
}

// Text holds UTF-8, possibly malformed, and Utf16 the expected bytes, low byte first.
struct Utf16Case {
    const char* Name;
    std::string Text;
    Bytes Utf16;
};

class Utf16Bytes : public testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16Bytes, Encode) {
    EXPECT_EQ(TextEncoding::ToUtf16LE(GetParam().Text), GetParam().Utf16);
}

// The pair row is U+1F600: less 0x10000 it is 0xF600, whose upper ten bits give D83D and lower ten
// DE00, stored as 3d d8 00 de. Malformed input becomes U+FFFD, stored as fd ff. The truncated e2
// 82 is a valid beginning and gives one replacement, while c0 af and ed a0 80 give one for each
// byte. The literal "\x80" "a" is split because 'a' would otherwise be read as part of the hex
// escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf16Bytes,
    testing::Values(Utf16Case{"Ascii", "Az", {'A', 0, 'z', 0}}, Utf16Case{"TwoByte", "\xc3\xa9", {0xe9, 0}},
                    Utf16Case{"ThreeByte", "\xe2\x82\xac", {0xac, 0x20}},
                    Utf16Case{"SurrogatePair", "\xf0\x9f\x98\x80", {0x3d, 0xd8, 0x00, 0xde}},
                    Utf16Case{"StrayContinuation",
                              "\x80"
                              "a",
                              {0xfd, 0xff, 'a', 0}},
                    Utf16Case{"Truncated", "\xe2\x82", {0xfd, 0xff}},
                    Utf16Case{"Overlong", "\xc0\xaf", {0xfd, 0xff, 0xfd, 0xff}},
                    Utf16Case{"EncodedSurrogate", "\xed\xa0\x80", {0xfd, 0xff, 0xfd, 0xff, 0xfd, 0xff}}),
    CaseName());

TEST(HashUtils, DigestsOfAFolderSkipSubfoldersAndUnreadableFiles) {
    TempDirectory dir;
    // A missing folder gives no list at all, which callers can tell from the empty list of an
    // empty folder.
    EXPECT_EQ(HashUtils::GetHashAllFilesInDirectory(dir / "missing", HashAlgorithmType::MD5), std::nullopt);
    const auto none = HashUtils::GetHashAllFilesInDirectory(dir.Path(), HashAlgorithmType::MD5);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());

    WriteFileBytes(dir / "a", ToBytes("abc"));
    WriteFileBytes(dir / "b", ToBytes("message digest"));
    std::filesystem::create_directory(dir / "sub");
    WriteFileBytes(dir / "sub" / "inner", ToBytes("x"));
    std::filesystem::create_symlink(dir / "nowhere", dir / "dangling");

    const auto digests = HashUtils::GetHashAllFilesInDirectory(dir.Path(), HashAlgorithmType::MD5);
    ASSERT_TRUE(digests.has_value());
    // The three entries are "a", "b" and the dangling link. The subfolder and its content add
    // nothing, while a file that cannot be read keeps its place as an entry without a digest.
    ASSERT_EQ(digests->size(), 3u);
    std::vector<std::string> texts;
    for (const auto& d : *digests) {
        texts.push_back(d ? HashUtils::HashToString(*d, true, false) : "none");
    }
    // Directory order is unspecified, so the texts are sorted before comparing; "none" comes after
    // the digests since 'n' sorts behind the hex digits.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"900150983cd24fb0d6963f7d28e17f72",
                                               "f96b697d7cb7938d525a2f31aaf161d0", "none"}));
}

TEST(HashUtils, CompareFilesByHash) {
    TempDirectory dir;
    WriteFileBytes(dir / "a", ToBytes("same"));
    WriteFileBytes(dir / "b", ToBytes("same"));
    WriteFileBytes(dir / "c", ToBytes("other"));
    const auto type = HashAlgorithmType::SHA256;
    EXPECT_TRUE(HashUtils::CompareFilesByHash(dir / "a", dir / "a", type));
    EXPECT_TRUE(HashUtils::CompareFilesByHash(dir / "a", dir / "b", type));
    EXPECT_FALSE(HashUtils::CompareFilesByHash(dir / "a", dir / "c", type));
    // A file that cannot be hashed makes the answer false, the same as different content, so false
    // alone does not prove that two files differ.
    EXPECT_FALSE(HashUtils::CompareFilesByHash(dir / "a", dir / "missing", type));
    EXPECT_FALSE(HashUtils::CompareFilesByHash(dir / "a", dir.Path(), type)); // a folder cannot be hashed
    // This form takes a folder and two file names inside it, and answers false as well when the
    // folder or a file is missing.
    EXPECT_TRUE(HashUtils::CompareFilesByHash(dir.Path(), "a", "b", type));
    EXPECT_FALSE(HashUtils::CompareFilesByHash(dir.Path(), "a", "missing", type));
    EXPECT_FALSE(HashUtils::CompareFilesByHash(dir / "nofolder", "a", "b", type));
}

TEST(HashUtils, CompareByteHash) {
    EXPECT_TRUE(HashUtils::CompareByteHash(Bytes{}, Bytes{}));
    EXPECT_TRUE(HashUtils::CompareByteHash(Bytes{1, 2}, Bytes{1, 2}));
    EXPECT_FALSE(HashUtils::CompareByteHash(Bytes{1, 2}, Bytes{1, 3}));
    // Lengths count too: an array that is only the beginning of the other is not equal to it.
    EXPECT_FALSE(HashUtils::CompareByteHash(Bytes{1, 2}, Bytes{1, 2, 3}));
}

} // namespace
