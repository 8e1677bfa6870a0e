/*
 * Checks the two providers that encipher a value before storing it: one keeps a file per key, the
 * other an entry per key in a shared PreferencesStore. Both are built from the Json and Cipher
 * helpers, and a test usually writes through one provider and reads through a fresh one, so only
 * what was stored can carry the value across. Reads that fail come back in two ways: GetValue
 * falls back to the caller's default, while ReadValue says whether the entry was missing or
 * unreadable. LogCapture counts the error lines, so it has to be created before the calls whose
 * lines are counted.
 */
#include "base/Exceptions.h"
#include "core/crypto/AesCryptoProvider.h"
#include "core/crypto/CryptographicException.h"
#include "core/crypto/MockCryptoProvider.h"
#include "core/data/EncryptedFileDataProvider.h"
#include "core/data/EncryptedPrefsDataProvider.h"
#include "core/data/LogCapture.h"
#include "core/data/TestFiles.h"
#include "core/json/JsonForm.h"
#include "core/json/LibraryJsonProvider.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace Corvane::DataManagement;
using namespace Corvane::Tests;
using Corvane::Crypto::AesCryptoProvider;
using Corvane::Crypto::CryptographicException;
using Corvane::Crypto::MockCryptoProvider;

namespace {

enum class Tier { Bronze, Silver };
// With this macro a JSON text that matches no listed name converts to the first pair, here Bronze,
// instead of failing.
NLOHMANN_JSON_SERIALIZE_ENUM(Tier, {{Tier::Bronze, "bronze"}, {Tier::Silver, "silver"}})

struct Wallet {
    int Coins = 0;
    std::string Owner;
    bool operator==(const Wallet&) const = default;
    // The default form lets a JSON object that lacks a field keep the value of a default Wallet
    // for it, such as 0 coins, instead of throwing.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Wallet, Coins, Owner)
};

std::shared_ptr<const Corvane::Json::IJsonProvider> Json() {
    return std::make_shared<Corvane::Json::LibraryJsonProvider>();
}

// The salt is the same on each call, so two ciphers made from one password can read each other's
// output and the password alone tells them apart.
std::shared_ptr<const AesCryptoProvider> Cipher(const char* password) {
    const std::string salt = "test salt";
    return std::make_shared<AesCryptoProvider>(
        password, std::span(reinterpret_cast<const std::uint8_t*>(salt.data()), salt.size()));
}

class EncryptedFileDataProviderTest : public testing::Test {
protected:
    // Setting a value does not create the folder, as the missing folder case below shows, so the
    // fixture makes it first. Members are built before this body runs, so _dir is ready.
    EncryptedFileDataProviderTest() { std::filesystem::create_directory(_dir / "vault"); }
    // Each call builds a new provider with its own cipher over the same folder, so two of them
    // share nothing but the files. An empty extension gives file names without a suffix.
    EncryptedFileDataProvider Make(const char* password, std::string extension = "dat") const {
        return EncryptedFileDataProvider(Json(), Cipher(password), (_dir / "vault").string(),
                                         std::move(extension));
    }
    TempDirectory _dir;
};

TEST_F(EncryptedFileDataProviderTest, ValuesRoundTripThroughANewProviderWithTheSamePassword) {
    auto writer = Make("secret");
    writer.SetValue("wallet", Wallet{120, "Ada"});
    writer.SetValue("flag", true);
    writer.SetValue("tier", Tier::Silver);
    const auto reader = Make("secret");
    // Each default differs from the stored value (an empty wallet, false, Bronze), so a read that
    // fell back to its default would fail here.
    EXPECT_EQ(reader.GetValue("wallet", Wallet{}), (Wallet{120, "Ada"}));
    EXPECT_TRUE(reader.GetValue("flag", false));
    EXPECT_EQ(reader.GetValue("tier", Tier::Bronze), Tier::Silver);

    // On disk: enciphered value texts, "True" for the bool and JSON for the enumeration.
    const auto cipher = Cipher("secret");
    const Bytes flagFile = ReadFileBytes(_dir / "vault" / "flag.dat");
    EXPECT_EQ(cipher->DecryptString(flagFile), "True");
    // The quotes belong to the stored text, because the enumeration is written as a JSON string;
    // the bool is written as a bare word.
    EXPECT_EQ(cipher->DecryptString(ReadFileBytes(_dir / "vault" / "tier.dat")), "\"silver\"");
    const std::string raw(flagFile.begin(), flagFile.end());
    EXPECT_EQ(raw.find("True"), std::string::npos);

    // Another password: the entry does not decipher, is logged once and
    // reads as the default.
    LogCapture log;
    const auto other = Make("other");
    EXPECT_EQ(other.GetValue("wallet", Wallet{7, "x"}), (Wallet{7, "x"}));
    // Counted before ReadValue reads the same entry again, so the one line belongs to GetValue
    // alone.
    EXPECT_EQ(log.Count(Corvane::Log::ConsoleLevel::Error), 1u);
    const auto read = other.ReadValue<Wallet>("wallet");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.Error().reason, EntryReadFailure::Unreadable);
}

TEST_F(EncryptedFileDataProviderTest, DamagedFileIsDetected) {
    auto provider = Make("secret");
    provider.SetValue("coins", 5);
    // The cases below are all cut from this one good file. It has to hold at least 20 bytes, since
    // the cut short case copies that many.
    const Bytes whole = ReadFileBytes(_dir / "vault" / "coins.dat");
    const struct {
        const char* name;
        Bytes file;
        const char* message;
    } cases[] = {
        {"a flipped bit",
         [&] {
             Bytes b = whole;
             // Flips a single bit and leaves the length alone, so the length check passes and only
             // the authentication check can notice the damage.
             b[b.size() / 2] ^= 0x20;
             return b;
         }(),
         "The enciphered data failed its authentication check."},
        {"cut short", Bytes(whole.begin(), whole.begin() + 20), "The enciphered data has a wrong length."},
        {"emptied", Bytes{}, "The enciphered data has a wrong length."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(_dir / "vault" / "coins.dat", c.file);
        const auto read = provider.ReadValue<int>("coins");
        ASSERT_FALSE(read);
        EXPECT_EQ(read.Error().reason, EntryReadFailure::Unreadable);
        EXPECT_EQ(read.Error().message, c.message);
        // The stored number was 5, so 3 here and 4 below can only be the callers' defaults;
        // neither form hands out a value from a damaged file.
        EXPECT_EQ(provider.GetValue("coins", 3), 3);
        EXPECT_EQ(provider.GetValueByFullPath(_dir / "vault" / "coins.dat", 4), 4);
    }
    // A missing file is no failure of reading.
    EXPECT_EQ(provider.ReadValue<int>("none").Error().reason, EntryReadFailure::Missing);
}

TEST_F(EncryptedFileDataProviderTest, MissingValuesGiveTheDefault) {
    const auto provider = Make("secret");
    // Each read in this test has a default of its own, so a wrong result shows which call it came
    // from.
    EXPECT_EQ(provider.GetValue("absent", 17), 17);
    EXPECT_EQ(provider.GetValue("", 18), 18);
    const EncryptedFileDataProvider nowhere(Json(), Cipher("secret"), (_dir / "no-folder").string(), "");
    EXPECT_EQ(nowhere.GetValue("", 19), 19);
    EXPECT_EQ(nowhere.GetValue("k", 20), 20);
}

TEST_F(EncryptedFileDataProviderTest, FailedEncipheringOrWritingIsLoggedAndNothingIsStored) {
    auto provider = Make("secret");
    struct Case {
        const char* Name;
        std::filesystem::path Path;
        std::string Value;
    };
    // The cases fail at different steps: the first has a usable path but an empty text, which is
    // not enciphered; the second has a good text but no folder to write into.
    const std::vector<Case> cases = {
        {"empty text", *provider.GetPath("name"), ""},
        {"missing folder", _dir / "no-folder" / "name.dat", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        LogCapture log;
        EXPECT_NO_THROW(provider.SetValueByFullPath(c.Path, c.Value));
        EXPECT_FALSE(std::filesystem::exists(c.Path));
        EXPECT_EQ(log.Count(Corvane::Log::ConsoleLevel::Error), 1u);
    }
}

TEST_F(EncryptedFileDataProviderTest, KeysLeadingOutsideTheFolderTouchNothingThere) {
    // Without an extension "../victim" names exactly the victim file. With "dat" it would name
    // victim.dat, and the check on the victim would prove nothing.
    auto provider = Make("secret", "");
    const std::filesystem::path victim = _dir / "victim";
    WriteFileBytes(victim, ToBytes("kept"));
    // All three keys lead to the same file beside the vault: one step up, down into sub and two
    // steps up, and an absolute path.
    for (const std::string& key :
         std::vector<std::string>{"../victim", "sub/../../victim", victim.string()}) {
        SCOPED_TRACE(key);
        LogCapture log;
        EXPECT_FALSE(provider.GetPath(key));
        provider.Delete(key);
        provider.SetValue(key, 7);
        // One line in total for GetPath, Delete and SetValue. HasKey is called after the count, so
        // this says nothing about its logging.
        EXPECT_EQ(log.Count(Corvane::Log::ConsoleLevel::Error), 1u);
        EXPECT_FALSE(provider.HasKey(key));
        EXPECT_EQ(ReadFileBytes(victim), ToBytes("kept"));
    }
}

TEST_F(EncryptedFileDataProviderTest, PathsKeysAndDeletion) {
    auto provider = Make("secret");
    EXPECT_EQ(*provider.GetPath("a"), _dir / "vault" / "a.dat");
    EXPECT_EQ(*Make("secret", "").GetPath("a"), _dir / "vault" / "a");

    provider.SetValue("a", 1);
    provider.SetValue("b", 2);
    EXPECT_TRUE(provider.HasKey("a"));
    provider.Delete("a");
    EXPECT_FALSE(provider.HasKey("a"));
    // DeleteAll clears the whole folder, even a file with another extension that no provider
    // wrote. The folder itself stays, since is_empty would throw on a path that does not exist.
    WriteFileBytes(_dir / "vault" / "foreign.txt", ToBytes("x"));
    provider.DeleteAll();
    EXPECT_TRUE(std::filesystem::is_empty(_dir / "vault"));
}

TEST_F(EncryptedFileDataProviderTest, FullPathFormsUseNoExtension) {
    auto provider = Make("secret");
    // This path lies beside the vault and is accepted: the full path forms are not held to the
    // provider's folder as keys are.
    provider.SetValueByFullPath(_dir / "loose", Wallet{1, "x"});
    EXPECT_TRUE(std::filesystem::exists(_dir / "loose"));
    EXPECT_EQ(provider.GetValueByFullPath(_dir / "loose", Wallet{}), (Wallet{1, "x"}));
    EXPECT_EQ(provider.GetValueByFullPath(_dir / "nothing", Wallet{}), Wallet{});
}

TEST_F(EncryptedFileDataProviderTest, ShippedAssetsAreNeverWritten) {
    std::filesystem::create_directories(_dir / "assets" / "secure");
    std::filesystem::create_directories(_dir / "assets2");
    // A value shipped with the game can be read.
    Make("secret").SetValueByFullPath(_dir / "assets" / "secure" / "shipped.dat", 77);

    // The last argument is the root of the shipped assets. A provider whose folder lies below it
    // is streaming: it reads as usual, but SetValue returns without writing or throwing.
    EncryptedFileDataProvider shipped(Json(), Cipher("secret"), (_dir / "assets" / "secure").string(), "dat",
                                      _dir / "assets");
    EXPECT_TRUE(shipped.IsStreaming());
    EXPECT_EQ(shipped.GetValue("shipped", 0), 77);
    shipped.SetValue("new", 1);
    EXPECT_FALSE(std::filesystem::exists(_dir / "assets" / "secure" / "new.dat"));

    // The name assets2 starts with the text "assets" but is not inside that folder, so the
    // comparison has to go by whole path parts and not by a plain string prefix.
    const EncryptedFileDataProvider beside(Json(), Cipher("secret"), (_dir / "assets2").string(), "dat",
                                           _dir / "assets");
    EXPECT_FALSE(beside.IsStreaming());
}

TEST(EncryptedFileDataProvider, MissingPartsAreRefusedInOrder) {
    // Gives the parameter name of the first refusal, or "accepted" if the constructor throws
    // nothing. The last return is wrapped in std::string because a lambda's returns must all
    // deduce the same type.
    auto paramOf = [](auto make) {
        try {
            make();
        } catch (const Corvane::Base::ArgumentNullException& e) {
            return e.ParamName();
        }
        return std::string("accepted");
    };
    // All the parts are bad at first and one more is made good on each line, so the name that
    // comes back shows which check runs first. An empty prepath is refused like a null one.
    EXPECT_EQ(paramOf([] { EncryptedFileDataProvider p(nullptr, nullptr, "", ""); }), "jsonProvider");
    EXPECT_EQ(paramOf([] { EncryptedFileDataProvider p(Json(), nullptr, "", ""); }), "cryptoProvider");
    EXPECT_EQ(paramOf([] { EncryptedFileDataProvider p(Json(), Cipher("pw"), "", ""); }), "prepath");
    auto store = std::make_shared<PreferencesStore>("/nonexistent/prefs.json");
    EXPECT_EQ(paramOf([&] { EncryptedPrefsDataProvider p(nullptr, nullptr, store); }), "jsonProvider");
    EXPECT_EQ(paramOf([&] { EncryptedPrefsDataProvider p(Json(), nullptr, store); }), "cryptoProvider");
    EXPECT_EQ(paramOf([] { EncryptedPrefsDataProvider p(Json(), Cipher("pw"), nullptr); }), "preferences");
}

class EncryptedPrefsDataProviderTest : public testing::Test {
protected:
    TempDirectory _dir;
    // Built from _dir, so it must be declared after it: members are initialised in the order of
    // their declaration. Providers in one test share this store and see each other's entries.
    std::shared_ptr<PreferencesStore> _store = std::make_shared<PreferencesStore>(_dir / "prefs.json");
};

TEST_F(EncryptedPrefsDataProviderTest, EntriesAreKeyedDigestsHoldingEncipheredTexts) {
    EncryptedPrefsDataProvider provider(Json(), Cipher("secret"), _store);
    provider.SetValue("player.coins", 250);
    const std::string entry = provider.EntryKey("player.coins");
    // The digest must come out the same each time, or a stored value could not be found again.
    EXPECT_EQ(entry, provider.EntryKey("player.coins"));
    EXPECT_EQ(entry.find("coins"), std::string::npos);
    ASSERT_TRUE(_store->HasKey(entry));
    EXPECT_FALSE(_store->HasKey("player.coins"));
    EXPECT_EQ(provider.Decrypt(*_store->GetString(entry)), "250");

    // The password also shapes the entry key, so a provider with another one looks under a
    // different key and finds nothing. In the file provider it finds the file and fails to
    // decipher it.
    const EncryptedPrefsDataProvider other(Json(), Cipher("other"), _store);
    EXPECT_NE(other.EntryKey("player.coins"), entry);
    EXPECT_EQ(other.GetValue("player.coins", -1), -1); // its entry does not exist

    const EncryptedPrefsDataProvider again(Json(), Cipher("secret"), _store);
    EXPECT_EQ(again.GetValue("player.coins", 0), 250);
}

TEST_F(EncryptedPrefsDataProviderTest, ValuesKeysAndFailures) {
    EncryptedPrefsDataProvider provider(Json(), Cipher("secret"), _store);
    EXPECT_EQ(provider.GetValue("absent", Wallet{3, "d"}), (Wallet{3, "d"}));
    // Written straight to the store under the digest, since SetValue refuses an empty text.
    _store->SetString(provider.EntryKey("blank"), "");
    EXPECT_EQ(provider.GetValue("blank", Wallet{4, "e"}), (Wallet{4, "e"}))
        << "an empty entry gives the default";
    provider.SetValue("wallet", Wallet{9, "Bo"});
    EXPECT_EQ(provider.GetValue("wallet", Wallet{}), (Wallet{9, "Bo"}));
    // Unlike the file provider, which logs an empty text and carries on, this one throws to the
    // caller. No entry is left behind.
    EXPECT_THROW(provider.SetValue("name", ""), Corvane::Base::ArgumentNullException);
    EXPECT_FALSE(provider.HasKey("name"));

    // Entries that do not decipher or convert read as the default, each
    // logged once.
    LogCapture log;
    _store->SetString(provider.EntryKey("wallet"), "not base64!");
    EXPECT_EQ(provider.GetValue("wallet", Wallet{1, "a"}), (Wallet{1, "a"}));
    EXPECT_EQ(provider.ReadValue<Wallet>("wallet").Error().reason, EntryReadFailure::Unreadable);
    // This entry deciphers well and fails only when its text is parsed as JSON, whereas the one
    // before it already fails at the base64 step.
    _store->SetString(provider.EntryKey("wallet"), provider.Encrypt("{broken"));
    EXPECT_EQ(provider.GetValue("wallet", Wallet{2, "b"}), (Wallet{2, "b"}));
    EXPECT_EQ(provider.ReadValue<Wallet>("wallet").Error().reason, EntryReadFailure::Unreadable);
    // Two bad entries, each read once by GetValue and once by ReadValue, make four lines:
    // ReadValue logs as well.
    EXPECT_EQ(log.Count(Corvane::Log::ConsoleLevel::Error), 4u);

    provider.Delete("wallet");
    EXPECT_FALSE(provider.HasKey("wallet"));
    _store->SetString("someone else", "x");
    provider.SetValue("k", 1);
    // DeleteAll empties the whole shared store, including entries this provider did not write.
    provider.DeleteAll();
    EXPECT_FALSE(_store->HasKey("someone else"));
    provider.SetValue("saved", 2);
    provider.ForceSave();
    // Reads through a new store on the same file, because _store would answer from memory even if
    // ForceSave had written nothing.
    EXPECT_EQ(EncryptedPrefsDataProvider(Json(), Cipher("secret"),
                                         std::make_shared<PreferencesStore>(_dir / "prefs.json"))
                  .GetValue("saved", 0),
              2);
}

TEST_F(EncryptedPrefsDataProviderTest, MockCipherKeepsEverythingReadable) {
    // With the mock cipher the key and the text both reach the store unchanged, so the entry can
    // be looked up by its plain name.
    EncryptedPrefsDataProvider provider(Json(), std::make_shared<MockCryptoProvider>(), _store);
    provider.SetValue("name", "abc");
    EXPECT_EQ(_store->GetString("name"), "abc");
    EXPECT_EQ(provider.GetValue("name", ""), "abc");
}

} // namespace
