/*
 * Checks the cryptographic code from the bottom up: key derivation and AES-CBC against published
 * vectors, then the providers built on them, and Base64, their text form. Provider tests mostly
 * seal a value with one object and read it with another, so they show that the result depends on
 * password, salt and iteration count and not on the object. Exception types are part of what is
 * checked: bad arguments, malformed text and unreadable cipher data are kept apart.
 */
#include "base/Base64.h"
#include "base/Exceptions.h"
#include "core/crypto/AesCbc.h"
#include "core/crypto/AesCryptoProvider.h"
#include "core/crypto/CryptoSettings.h"
#include "core/crypto/CryptographicException.h"
#include "core/crypto/MockCryptoProvider.h"
#include "core/crypto/Pbkdf2.h"
#include "core/crypto/RijndaelCryptoProvider.h"
#include "core/data/TestFiles.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace Corvane::Crypto;
using namespace Corvane::Tests;
namespace Base64 = Corvane::Base::Base64;

namespace {

// Reads two digits a byte, so "0a0b" gives 10 and 11. An odd last digit is dropped, and a pair
// that does not start with a hex digit makes stoi throw.
Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

Bytes Text(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Password and Salt are std::string, not char pointers, because one case has zero bytes inside
// them, which would end a C string early.
struct Pbkdf2Case {
    const char* Name;
    std::string Password;
    std::string Salt;
    int Iterations;
    const char* Hex;
};

class Pbkdf2Vectors : public testing::TestWithParam<Pbkdf2Case> {};

TEST_P(Pbkdf2Vectors, MatchKnownSha256Vectors) {
    const Pbkdf2Case& c = GetParam();
    const Bytes expected = FromHex(c.Hex);
    // The length of the expected bytes is also the length asked for. LongOutput wants 40 bytes,
    // more than one 32-byte SHA-256 block, so it covers joining a second block; EmbeddedZeros
    // wants 16 and covers cutting one short.
    EXPECT_EQ(Pbkdf2HmacSha256(Text(c.Password), Text(c.Salt), c.Iterations, expected.size()), expected);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Sha256, Pbkdf2Vectors,
    testing::Values(
        Pbkdf2Case{"One", "password", "salt", 1,
                   "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
        Pbkdf2Case{"Two", "password", "salt", 2,
                   "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"},
        Pbkdf2Case{"Many", "password", "salt", 4096,
                   "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
        Pbkdf2Case{"LongOutput", "passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
                   "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
        Pbkdf2Case{"EmbeddedZeros", "pass\0word"s, "sa\0lt"s, 4096, "89b69d0516f829893c696226650a8687"}),
    CaseName());

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt) and F.2.6 (CBC-AES256.Decrypt).
TEST(AesCbc, MatchesNistCbcAes256) {
    const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a"
                                "ae2d8a571e03ac9c9eb76fac45af8e51"
                                "30c81c46a35ce411e5fbc1191a0a52ef"
                                "f69f2445df4f9b17ad2b417be66c3710");
    const Bytes cipher = FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"
                                 "9cfc4e967edb808d679f777bc6702c7d"
                                 "39f23369a9d9bacfa530e26304231461"
                                 "b2eb05e2c39be9fcda6c19078c6a9d1b");
    // The block functions add no padding, so the four blocks must come out exactly as published.
    EXPECT_EQ(AesCbc::EncryptBlocks(plain, key, iv), cipher);
    EXPECT_EQ(AesCbc::DecryptBlocks(cipher, key, iv), plain);

    // Padded: the same blocks followed by one block of padding.
    const Bytes padded = AesCbc::Encrypt(plain, key, iv);
    // The 64 bytes already fill their blocks, so padding adds a whole one: 80 bytes. In CBC a
    // block depends on those before it, not after, so the first 64 bytes still equal the published
    // ones.
    ASSERT_EQ(padded.size(), plain.size() + 16);
    EXPECT_TRUE(std::equal(cipher.begin(), cipher.end(), padded.begin()));
    EXPECT_EQ(AesCbc::Decrypt(padded, key, iv), plain);
}

// Both numbers are lengths in bytes, before and after encryption.
struct PaddingCase {
    const char* Name;
    std::size_t Clear;
    std::size_t Cipher;
};

class AesCbcPadding : public testing::TestWithParam<PaddingCase> {};

// The padded length is (n / 16 + 1) * 16: 15 bytes give 16, but 16 give 32. Even a full or empty
// input gets padding, so that decryption can tell how much to remove.
TEST_P(AesCbcPadding, RoundsUpToTheNextBlock) {
    const Bytes key(32, 7);
    const Bytes iv(16, 9);
    const Bytes clear = NoiseBytes(GetParam().Clear, 1);
    const Bytes cipher = AesCbc::Encrypt(clear, key, iv);
    EXPECT_EQ(cipher.size(), GetParam().Cipher);
    EXPECT_EQ(AesCbc::Decrypt(cipher, key, iv), clear);
}

INSTANTIATE_TEST_SUITE_P(Lengths, AesCbcPadding,
                         testing::Values(PaddingCase{"Empty", 0, 16}, PaddingCase{"One", 1, 16},
                                         PaddingCase{"Fifteen", 15, 16}, PaddingCase{"Sixteen", 16, 32},
                                         PaddingCase{"Seventeen", 17, 32}),
                         CaseName());

TEST(AesCbc, RefusesBadKeysAndDamagedInput) {
    const Bytes key(32, 7);
    const Bytes iv(16, 9);
    // AES itself also knows 16-byte keys, but this code takes 32-byte ones, so a shorter key is an
    // argument error, as is an IV that is not 16 bytes.
    EXPECT_THROW(AesCbc::Encrypt(Text("x"), Bytes(16, 1), iv), Corvane::Base::ArgumentException);
    EXPECT_THROW(AesCbc::Encrypt(Text("x"), key, Bytes(8, 1)), Corvane::Base::ArgumentException);
    Bytes cipher = AesCbc::Encrypt(Text("hello"), key, iv);
    // 15 bytes are not a whole block.
    EXPECT_THROW(AesCbc::Decrypt(std::span(cipher).first(15), key, iv), CryptographicException);
    // A wrong key shows here through padding that does not fit. Now and then a wrong key yields
    // bytes that happen to look like padding, so the fixed key, IV and text matter: other values
    // could make this line fail.
    EXPECT_THROW(AesCbc::Decrypt(cipher, Bytes(32, 8), iv), CryptographicException);
}

TEST(CryptoProvider, ValueRoundTripsAndEveryFlippedByteIsDetected) {
    const AesCryptoProvider provider("secret", Text("some salt"));
    // 43 characters, which padding brings to 48, the middle part of the sealed size.
    const std::string value = "a value of some length, more than one block";
    const Bytes sealed = provider.EncryptString(value);
    // IV, the padded cipher text, the tag.
    EXPECT_EQ(sealed.size(), 16 + 48 + 32u);
    EXPECT_EQ(provider.DecryptString(sealed), value);
    // Flips one bit in each byte of IV, cipher text and tag in turn. In CBC alone a changed IV
    // would merely alter the first block of clear text, so the error at bytes 0 to 15 shows that
    // the IV is checked too.
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        Bytes damaged = sealed;
        damaged[i] ^= 0x01;
        EXPECT_THROW(provider.DecryptString(damaged), CryptographicException) << "byte " << i;
    }
    EXPECT_THROW(provider.DecryptBytes(std::span(sealed).first(sealed.size() - 1)), CryptographicException);
    // 40 bytes cannot hold an IV, one cipher block and a tag, which take 16 + 16 + 32 = 64.
    EXPECT_THROW(provider.DecryptBytes(std::span(sealed).first(40)), CryptographicException);
}

TEST(CryptoProvider, EachEncipheringUsesAFreshIv) {
    const AesCryptoProvider provider("secret", Text("salt"));
    const Bytes first = provider.EncryptString("same");
    const Bytes second = provider.EncryptString("same");
    EXPECT_NE(first, second);
    // The IV is the first 16 bytes; comparing it alone shows that the difference starts there.
    EXPECT_NE(Bytes(first.begin(), first.begin() + 16), Bytes(second.begin(), second.begin() + 16));
    EXPECT_EQ(provider.DecryptString(first), provider.DecryptString(second));
}

TEST(CryptoProvider, OtherKeyMaterialCannotRead) {
    const AesCryptoProvider writer("secret", Text("salt"));
    const Bytes sealed = writer.EncryptString("value");
    // Password and salt are changed one at a time, so each is shown to matter by itself.
    EXPECT_THROW(AesCryptoProvider("other", Text("salt")).DecryptString(sealed), CryptographicException);
    EXPECT_THROW(AesCryptoProvider("secret", Text("pepper")).DecryptString(sealed), CryptographicException);
    // Same password and salt: another object, and the other class name, read it.
    EXPECT_EQ(AesCryptoProvider("secret", Text("salt")).DecryptString(sealed), "value");
    EXPECT_EQ(RijndaelCryptoProvider("secret", Text("salt")).DecryptString(sealed), "value");
}

TEST(CryptoProvider, TextFormsAreBase64) {
    const RijndaelCryptoProvider provider("secret", CryptoSettings{});
    const std::string cipherText = provider.GetEncryptedString("clear text");
    EXPECT_NO_THROW(Base64::Decode(cipherText));
    EXPECT_EQ(provider.GetDecryptedString(cipherText), "clear text");
    // Text that is not Base64 fails as a format error, before any decryption could report a
    // cryptographic one.
    EXPECT_THROW(provider.GetDecryptedString("not base64!"), Corvane::Base::FormatException);
}

// Unlike encrypted values, which differ on each call, an entry key must come out the same every
// time, or a stored entry could not be found again by its name. It still depends on the password,
// and the clear name does not appear in it.
TEST(CryptoProvider, EntryKeysAreStableKeyedDigests) {
    const AesCryptoProvider one("secret", Text("salt"));
    const AesCryptoProvider same("secret", Text("salt"));
    const AesCryptoProvider other("other", Text("salt"));
    EXPECT_EQ(one.GetEntryKey("player.coins"), same.GetEntryKey("player.coins"));
    EXPECT_NE(one.GetEntryKey("player.coins"), other.GetEntryKey("player.coins"));
    EXPECT_NE(one.GetEntryKey("player.coins"), one.GetEntryKey("player.coin"));
    EXPECT_EQ(Base64::Decode(one.GetEntryKey("player.coins")).size(), 32u);
    EXPECT_EQ(one.GetEntryKey("player.coins").find("coins"), std::string::npos);
}

struct ArgumentCase {
    const char* Name;
    std::string Password;
    Bytes Salt;
    const char* Message;
    const char* Param;
};

class CryptoProviderArguments : public testing::TestWithParam<ArgumentCase> {};

// FAIL returns from the test if the constructor accepts the arguments. An exception of another
// type is not caught here and fails the test as well.
TEST_P(CryptoProviderArguments, AreRefused) {
    const ArgumentCase& c = GetParam();
    try {
        AesCryptoProvider provider(c.Password, c.Salt);
        FAIL() << "accepted";
    } catch (const Corvane::Base::ArgumentException& e) {
        EXPECT_EQ(e.Message(), c.Message);
        EXPECT_EQ(e.ParamName(), c.Param);
    }
}

// BothEmpty fixes the order of the checks: the password is reported before the salt.
INSTANTIATE_TEST_SUITE_P(
    Constructor, CryptoProviderArguments,
    testing::Values(ArgumentCase{"EmptySalt", "pw", {}, "null or empty salt", "salt"},
                    ArgumentCase{"EmptyPassword", "", {1}, "null or empty password", "password"},
                    ArgumentCase{"BothEmpty", "", {}, "null or empty password", "password"}),
    CaseName());

TEST(CryptoProvider, EmptyInputsAreArgumentNullErrors) {
    const AesCryptoProvider provider("pw", Text("salt"));
    // Runs the call and returns the parameter name from its error, or "no error" if nothing was
    // thrown. The fallback is spelled as std::string because both returns of the lambda must have
    // the same type.
    auto paramOf = [](auto call) {
        try {
            call();
        } catch (const Corvane::Base::ArgumentNullException& e) {
            return e.ParamName();
        }
        return std::string("no error");
    };
    // The text forms report the parameter names of the byte forms, clearBytes and cipherBytes.
    EXPECT_EQ(paramOf([&] { provider.EncryptString(""); }), "clearBytes");
    EXPECT_EQ(paramOf([&] { provider.EncryptBytes({}); }), "clearBytes");
    EXPECT_EQ(paramOf([&] { provider.DecryptBytes({}); }), "cipherBytes");
    EXPECT_EQ(paramOf([&] { provider.DecryptString({}); }), "cipherBytes");
}

TEST(CryptoSettings, DefaultSaltAndJsonOverride) {
    EXPECT_EQ(CryptoSettings{}.Salt, Text("TallyrunSalt1"));
    EXPECT_EQ(CryptoSettings::FromJsonText("{}").Salt, Text("TallyrunSalt1"));
    // The salt in JSON is Base64, here for "foobar", and an unknown field is ignored.
    EXPECT_EQ(CryptoSettings::FromJsonText(R"({"Salt": "Zm9vYmFy", "Other": 1})").Salt, Text("foobar"));
    EXPECT_THROW(CryptoSettings::FromJsonText("{"), Corvane::Base::FormatException);
    EXPECT_THROW(CryptoSettings::FromJsonText(R"({"Salt": 5})"), Corvane::Base::FormatException);
    // Three characters without the closing "=" are not complete Base64.
    EXPECT_THROW(CryptoSettings::FromJsonText(R"({"Salt": "Zm9"})"), Corvane::Base::FormatException);
    EXPECT_EQ(CryptoSettings{}.Iterations, 100'000);
    EXPECT_EQ(CryptoSettings::FromJsonText(R"({"Iterations": 5})").Iterations, 5);
    // The count must be a positive whole number that fits an int: zero, a string, a fraction and a
    // value above 2147483647 are refused, not rounded or cut.
    for (const char* bad : {R"({"Iterations": 0})", R"({"Iterations": "9"})", R"({"Iterations": 1.5})",
                            R"({"Iterations": 9999999999})"}) {
        EXPECT_THROW(CryptoSettings::FromJsonText(bad), Corvane::Base::FormatException) << bad;
    }

    // The settings' salt is the salt the provider uses.
    const AesCryptoProvider fromSettings("pw", CryptoSettings{});
    const AesCryptoProvider fromSalt("pw", Text("TallyrunSalt1"));
    EXPECT_EQ(fromSalt.DecryptString(fromSettings.EncryptString("v")), "v");

    // The count is part of the key: another count cannot read the value.
    CryptoSettings fewer;
    fewer.Iterations = 1000;
    EXPECT_THROW(AesCryptoProvider("pw", fewer).DecryptString(fromSettings.EncryptString("v")),
                 CryptographicException);
}

// Among 200 plain random bytes a zero turns up in more than half of all runs, since (255/256)^200
// is about 0.46, so a generator that let zeros through would soon be noticed.
TEST(CryptoProvider, SaltsHaveNoZeroBytes) {
    const Bytes salt = CryptoProviderBase::GetSalt(200);
    EXPECT_EQ(salt.size(), 200u);
    EXPECT_EQ(std::count(salt.begin(), salt.end(), 0), 0);
    EXPECT_TRUE(CryptoProviderBase::GetSalt(0).empty());
}

TEST(MockCryptoProvider, PassesTextAndBytesThrough) {
    const MockCryptoProvider mock;
    EXPECT_EQ(mock.GetEncryptedString("abc"), "abc");
    EXPECT_EQ(mock.GetDecryptedString("abc"), "abc");
    EXPECT_EQ(mock.EncryptString("abc"), Text("abc"));
    EXPECT_EQ(mock.DecryptString(Text("abc")), "abc");
    // The extra parentheses around the expected value keep the macro from splitting it at the
    // comma.
    EXPECT_EQ(mock.EncryptBytes(Bytes{1, 2}), (Bytes{1, 2}));
    EXPECT_EQ(mock.DecryptBytes(Bytes{1, 2}), (Bytes{1, 2}));
    EXPECT_EQ(mock.GetEntryKey("key"), "key");
}

struct Base64Case {
    const char* Name;
    const char* Clear;
    const char* Encoded;
};

class Base64Vectors : public testing::TestWithParam<Base64Case> {};

// The clear texts of 0 to 6 bytes cover each remainder of a division by 3: one byte left over ends
// in two "=", as "f" in "Zg==", two end in one, as "fo" in "Zm8=", and none needs no padding.
TEST_P(Base64Vectors, EncodeAndDecode) {
    EXPECT_EQ(Base64::Encode(Text(GetParam().Clear)), GetParam().Encoded);
    EXPECT_EQ(Base64::Decode(GetParam().Encoded), Text(GetParam().Clear));
}

// RFC 4648, section 10.
INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64Vectors,
                         testing::Values(Base64Case{"Empty", "", ""}, Base64Case{"F", "f", "Zg=="},
                                         Base64Case{"Fo", "fo", "Zm8="}, Base64Case{"Foo", "foo", "Zm9v"},
                                         Base64Case{"Foob", "foob", "Zm9vYg=="},
                                         Base64Case{"Fooba", "fooba", "Zm9vYmE="},
                                         Base64Case{"Foobar", "foobar", "Zm9vYmFy"}),
                         CaseName());

TEST(Base64, MalformedTextIsAFormatError) {
    // In turn: a length that is not a multiple of 4, a character after the padding, a single
    // character that holds 6 bits and so no whole byte, padding alone, a character outside the
    // alphabet, and a space and a line break, which are not skipped.
    for (const char* text : {"Zg=", "Zg=a", "Z===", "====", "Zm9v!A==", " Zm9v", "Zm9v\n"}) {
        EXPECT_THROW(Base64::Decode(text), Corvane::Base::FormatException) << text;
    }
}

} // namespace
