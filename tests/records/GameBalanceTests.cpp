/*
 * Checks how a balance package gets from a web reply to a stored file name and then to the
 * settings the game plays with. The tests put package bytes into a fake web provider or straight
 * into a temporary folder, then run the updater or the loader. The two halves meet in one string
 * in the text save stack: the updater writes the installed file's name there, and the fixture's
 * Load reads it to choose the package. Several tests run the updater repeatedly on one fixture, so
 * later expectations depend on earlier steps.
 */
#include "RecordsTestSupport.h"
#include "core/json/JsonForm.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeExtendedParams.h"
#include "fakes/FakeWebResourceProvider.h"
#include "records/settings/GameBalanceLoader.h"
#include "records/settings/GameBalanceUpdater.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Testing {
namespace {

// The value stored here is a package file name such as 3.cvr, not the bare version number the
// configuration gives.
const std::string VersionKey = "save/balance_version";

struct BalanceFixture {
    SaveStacks Stacks;
    Tests::TempDirectory Resources;
    // Built from Resources, so it has to stay declared below it: members are initialized in
    // declaration order.
    GameBalanceFolders Folders{Resources / "resources", Resources / "shipped", Resources / "persistent"};
    std::shared_ptr<Fakes::FakeWebResourceProvider> Web = std::make_shared<Fakes::FakeWebResourceProvider>();
    std::shared_ptr<Fakes::FakeConfigController> Config = std::make_shared<Fakes::FakeConfigController>();
    std::shared_ptr<Fakes::FakeExtendedParams> Params = std::make_shared<Fakes::FakeExtendedParams>();

    void Online(int version) {
        Config->Values["balance_version"] = version;
        Config->Load();
    }
    // Starts the update as a task and pumps frames until it completes, so callers can look at
    // files and stored values straight away. A failing ASSERT_TRUE leaves only this helper; the
    // calling test carries on.
    void Update() {
        auto task = GameBalanceUpdater::UpdateGameBalance(Web, Stacks.Text, Config, Params, Folders,
                                                          Stacks.Errors.Shared());
        RunFrames([&] { return task.IsCompleted(); });
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }
    std::string Stored() const {
        return Stacks.Text->GetValue<std::string>(VersionKey, std::string("<none>"));
    }
    // Picks the package the stored name points at, or 1.cvr when nothing is stored. A fixture that
    // has no 1.cvr in its folders therefore gets the built-in defaults.
    std::shared_ptr<GameSettings> Load() const {
        return GameBalanceLoader(Folders, Stacks.Errors.Shared())
            .Load(Stored() == "<none>" ? "1.cvr" : Stored());
    }
};

// Both arguments are pasted in unescaped, so name must need no JSON escaping and coefficients must
// already be a JSON array. Keys stay at five even when fewer values are passed, as in [1,2].
std::string BalanceJson(const std::string& name, const std::string& coefficients) {
    return R"({"MaxAddForBoard":7,"SettingsName":")" + name +
           R"(","Coefficients":{"Keys":["0","1","2","3","4"],"Values":)" + coefficients + "}}";
}

TEST(GameBalance, TheDefaultsAreTheBuiltInTable) {
    const GameSettings settings;
    EXPECT_EQ(settings.MaxAddForBoard, 5);
    EXPECT_EQ(settings.Size.Values, (std::vector<float>{9, 45, 2, 3, 1, 1, 1, 13, 1}));
    EXPECT_EQ(settings.NumbersNearby.Values, (std::vector<float>{1, 1, 2, 2, 4, 4, 1}));
    // Parentheses matter here: this is seven values of 4, while braces would make the two values 7
    // and 4.
    EXPECT_EQ(settings.NumbersNotNearby.Values, (std::vector<float>(7, 4)));
    EXPECT_EQ(settings.SpecialRules.Values, (std::vector<float>{10, 150}));
    EXPECT_EQ(settings.Coefficients.Values, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}));
    EXPECT_EQ(settings.NumbersNotNearby.Keys.back(), "диагональ");
    EXPECT_FALSE(settings.SettingsName);
}

TEST(GameBalance, APackageWithFiveCoefficientsKeepsThemAndTheOtherDefaults) {
    BalanceFixture f;
    const Bytes package = PackageOf("GameSettingsRes", BalanceJson("three", "[1,2,3,4,5]"));
    f.Resources.Write("resources/game_balance/3.cvr", std::string(package.begin(), package.end()));
    const auto settings = GameBalanceLoader(f.Folders, f.Stacks.Errors.Shared()).Load("3.cvr");
    EXPECT_EQ(settings->MaxAddForBoard, 7);
    EXPECT_EQ(settings->SettingsName, "three");
    EXPECT_EQ(settings->Coefficients.Values.size(), 5u);
    EXPECT_EQ(settings->Size, GameSettings().Size);
    // The stage multiplier's index is clamped to the table's last value, as
    // the scoring reads it.
    const int clears = 9;
    // Nine clears with five coefficients: the index is clamped from 9 to 4, and the value there is
    // 5.
    const int index = std::clamp(clears, 0, static_cast<int>(settings->Coefficients.Values.size()) - 1);
    EXPECT_EQ(settings->Coefficients.Values[static_cast<std::size_t>(index)], 5);
    EXPECT_TRUE(f.Stacks.Errors->Reports().empty());
}

TEST(GameBalance, UnreadablePackagesGiveTheDefaultsWithOneReport) {
    const Bytes whole = PackageOf("GameSettingsRes", BalanceJson("cut", "[1,2,3,4,5]"));
    struct Case {
        const char* Name;
        Bytes Package;
        BalanceReadFailure Reason;
    };
    // The reasons tell how far reading got: bytes not recognized as a package, a package in which
    // the settings resource cannot be found, or settings text that does not fit GameSettings.
    // Cutting 9 bytes off the end still leaves a recognizable package, whereas the first 20 bytes
    // alone do not.
    const Case cases[] = {
        {"malformed JSON", PackageOf("GameSettingsRes", "{\"MaxAddForBoard\": ["),
         BalanceReadFailure::BadSettings},
        {"wrong member type", PackageOf("GameSettingsRes", R"({"Size":{"Values":"nine"}})"),
         BalanceReadFailure::BadSettings},
        {"no resource", PackageOf("other", "{}"), BalanceReadFailure::NoSettings},
        {"no package", Bytes{1, 2, 3}, BalanceReadFailure::NotAPackage},
        {"truncated package",
         Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() - 9)),
         BalanceReadFailure::NoSettings},
        {"header only", Bytes(whole.begin(), whole.begin() + 20), BalanceReadFailure::NotAPackage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        BalanceFixture f;
        f.Resources.Write("resources/game_balance/4.cvr", std::string(c.Package.begin(), c.Package.end()));
        // Read hands back the reason and leaves reporting to Load, so the single report counted
        // below must come from Load.
        const BalanceRead read = GameBalanceLoader(f.Folders, f.Stacks.Errors.Shared()).Read("4.cvr");
        ASSERT_FALSE(read);
        EXPECT_EQ(read.Error().reason, c.Reason);
        EXPECT_NE(read.Error().message.find("4.cvr"), std::string::npos) << read.Error().message;
        EXPECT_TRUE(f.Stacks.Errors->Reports().empty()) << "reading reports nothing";
        // The game goes on with the defaults, the failure reported once.
        EXPECT_EQ(*GameBalanceLoader(f.Folders, f.Stacks.Errors.Shared()).Load("4.cvr"), GameSettings());
        const auto reports = f.Stacks.Errors->Reports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].Source, "[GameDataError] Type: content_file, Mode: 1");
        EXPECT_EQ(reports[0].Object, "GameSettings");
        EXPECT_EQ(reports[0].Message, "Cannot parse game settings CVR. Replaced with default value.");
    }
    // A missing file gives the defaults silently; a name that is no file
    // name is refused with a report.
    BalanceFixture f;
    EXPECT_EQ(GameBalanceLoader(f.Folders, f.Stacks.Errors.Shared()).Read("9.cvr").Error().reason,
              BalanceReadFailure::NoPackage);
    EXPECT_EQ(*GameBalanceLoader(f.Folders, f.Stacks.Errors.Shared()).Load("9.cvr"), GameSettings());
    EXPECT_TRUE(f.Stacks.Errors->Reports().empty());
    EXPECT_EQ(GameBalanceLoader(f.Folders, f.Stacks.Errors.Shared()).Read("../1.cvr").Error().reason,
              BalanceReadFailure::BadName);
    EXPECT_EQ(*GameBalanceLoader(f.Folders, f.Stacks.Errors.Shared()).Load("../1.cvr"), GameSettings());
    EXPECT_EQ(f.Stacks.Errors->Reports().size(), 1u);
}

TEST(GameBalanceUpdater, InstallsAVersionOnceAndKeepsItOffline) {
    BalanceFixture f;
    const Bytes package = PackageOf("GameSettingsRes", BalanceJson("three", "[1,2]"));
    f.Web->Resources["game_balance/3.cvr"] = package;
    f.Resources.Write("persistent/game_settings.cvr", "old");
    f.Online(3);
    f.Update();
    EXPECT_EQ(f.Web->Requests, std::vector<std::string>{"game_balance/3.cvr"});
    EXPECT_EQ(f.Stored(), "3.cvr");
    EXPECT_FALSE(std::filesystem::exists(f.Resources / "persistent/game_settings.cvr"));
    EXPECT_EQ(f.Load()->SettingsName, "three");

    // The same version again: nothing fetched or deleted.
    f.Resources.Write("resources/game_balance/keep.txt", "x");
    f.Update();
    EXPECT_EQ(f.Web->Requests.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(f.Folders.FolderSavePath() / "keep.txt"));

    // An offline start (no configuration: -1) stores nothing and wipes
    // nothing: the installed balance stays in force.
    BalanceFixture offline;
    offline.Resources.Write("resources/game_balance/3.cvr", std::string(package.begin(), package.end()));
    // The stored name and the file are both in place, as an earlier online start would leave them;
    // this fixture's configuration is never loaded.
    offline.Stacks.Text->SetValue<std::string>(VersionKey, "3.cvr");
    offline.Update();
    EXPECT_TRUE(offline.Web->Requests.empty());
    EXPECT_EQ(offline.Stored(), "3.cvr");
    EXPECT_EQ(offline.Load()->SettingsName, "three");
}

TEST(GameBalanceUpdater, NoVersionStoresNothing) {
    BalanceFixture f;
    f.Update();
    EXPECT_EQ(f.Stored(), "<none>");
    EXPECT_TRUE(f.Web->Requests.empty());
    EXPECT_EQ(*f.Load(), GameSettings());
}

TEST(GameBalanceUpdater, AFailedDownloadStoresTheShippedNameAndTheNextOnlineStartFetches) {
    BalanceFixture f;
    f.Online(3);
    f.Update();
    // The download of 3.cvr failed with nothing installed, so the shipped name is stored. It
    // differs from the wanted 3.cvr, and the next update asks again, which brings the request
    // count to 2.
    EXPECT_EQ(f.Stored(), "1.cvr");
    f.Web->Resources["game_balance/3.cvr"] = PackageOf("GameSettingsRes", BalanceJson("three", "[1]"));
    f.Update();
    EXPECT_EQ(f.Web->Requests.size(), 2u);
    EXPECT_EQ(f.Stored(), "3.cvr");
    EXPECT_EQ(f.Load()->SettingsName, "three");
}

// A reply that is no package used to be installed, and every later start
// played on the built-in defaults; now the installed balance stays.
TEST(GameBalanceUpdater, ADownloadThatIsNoPackageIsDroppedAndTheInstalledBalanceStays) {
    BalanceFixture f;
    f.Web->Resources["game_balance/3.cvr"] = PackageOf("GameSettingsRes", BalanceJson("three", "[1]"));
    f.Online(3);
    f.Update();
    ASSERT_EQ(f.Load()->SettingsName, "three");
    const Bytes cut = PackageOf("GameSettingsRes", BalanceJson("four", "[1]"));
    // One reply is 64 copies of the letter j, the other a package short of its last two bytes, so
    // a plausible beginning is not enough to be installed.
    for (const Bytes& junk : {Bytes(64, 'j'), Bytes(cut.begin(), cut.end() - 2)}) {
        f.Web->Resources["game_balance/4.cvr"] = junk;
        f.Online(4);
        // Reports pile up in the fixture across both rounds, so each round is measured against its
        // own starting count.
        const std::size_t before = f.Stacks.Errors->Reports().size();
        f.Update();
        EXPECT_EQ(f.Stored(), "3.cvr");
        EXPECT_EQ(f.Load()->SettingsName, "three");
        EXPECT_FALSE(std::filesystem::exists(f.Folders.FolderSavePath() / "4.cvr"));
        ASSERT_EQ(f.Stacks.Errors->Reports().size(), before + 1);
        EXPECT_EQ(f.Stacks.Errors->Reports().back().Object, "4.cvr");
    }
    f.Web->Resources["game_balance/4.cvr"] = cut;
    // The configuration still says 4 while the stored name is 3.cvr, so the update tries again
    // without a new version and this time installs the package.
    f.Update();
    EXPECT_EQ(f.Stored(), "4.cvr");
    EXPECT_EQ(f.Load()->SettingsName, "four");
}

TEST(GameBalanceUpdater, AStoredNameWhoseFileIsGoneIsFetchedAgain) {
    BalanceFixture f;
    // The name already matches the online version, but no such file exists. Comparing names alone
    // would skip the download and leave the game on the defaults.
    f.Stacks.Text->SetValue<std::string>(VersionKey, "3.cvr");
    f.Web->Resources["game_balance/3.cvr"] = PackageOf("GameSettingsRes", BalanceJson("three", "[1]"));
    f.Online(3);
    f.Update();
    EXPECT_EQ(f.Web->Requests, std::vector<std::string>{"game_balance/3.cvr"});
    EXPECT_EQ(f.Load()->SettingsName, "three");
}

TEST(GameBalanceUpdater, NewFieldNamesThePackageAndAPathNameIsRefused) {
    BalanceFixture f;
    // With NewFieldEnabled set, the package name comes from NewFieldBalance and the online version
    // 3 is not used.
    f.Params->NewFieldEnabled = true;
    f.Params->NewFieldBalance = "../../evil.cvr";
    f.Online(3);
    f.Update();
    EXPECT_TRUE(f.Web->Requests.empty());
    EXPECT_EQ(f.Stored(), "<none>");
    ASSERT_EQ(f.Stacks.Errors->Reports().size(), 1u);
    EXPECT_EQ(f.Stacks.Errors->Reports()[0].Object, "../../evil.cvr");
    // Nothing is stored, so Load asks for 1.cvr; this fixture has none, and the defaults carry no
    // SettingsName.
    EXPECT_EQ(f.Load()->SettingsName, std::nullopt);

    f.Params->NewFieldBalance = "newfield_balance.cvr";
    f.Web->Resources["game_balance/newfield_balance.cvr"] =
        PackageOf("GameSettingsRes", BalanceJson("nf", "[1]"));
    f.Update();
    EXPECT_EQ(f.Stored(), "newfield_balance.cvr");
    EXPECT_EQ(f.Load()->SettingsName, "nf");
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
