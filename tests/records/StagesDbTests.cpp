/*
 * Checks how GameStagesDbManager finds the seeds for a stage, in the built-in set or in databases
 * fetched by name, and that the shipped balance equals the default settings. StagesFixture runs a
 * manager over a temporary folder with a fake web, parameters and configuration, and turns its
 * tasks into plain calls by running frames. Served packages go in through Web->Resources, and the
 * asked paths come back in Web->Requests. Initialize has to come before a lookup, since it copies
 * the built-in files into place.
 */
#include "RecordsTestSupport.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeExtendedParams.h"
#include "fakes/FakeWebResourceProvider.h"
#include "records/settings/GameBalanceLoader.h"
#include "records/stages/GameStagesDbManager.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Testing {
namespace {

// Names go into the text unescaped, so they must hold no quotes or backslashes. The pair {1, "a"}
// gives {"Items":[{"Stage":1,"SeedsDb":"a"}]}.
std::string StagesJson(const std::vector<std::pair<int, std::string>>& items) {
    std::string json = "{\"Items\":[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        json += (i ? "," : "") + std::string("{\"Stage\":") + std::to_string(items[i].first) +
                ",\"SeedsDb\":\"" + items[i].second + "\"}";
    }
    return json + "]}";
}

// Directory iteration has no defined order, so the names are sorted before a test compares them
// with a fixed list.
std::vector<std::string> ListOf(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct StagesFixture {
    SaveStacks Stacks;
    Tests::TempDirectory Resources;
    std::shared_ptr<Fakes::FakeWebResourceProvider> Web = std::make_shared<Fakes::FakeWebResourceProvider>();
    std::shared_ptr<Fakes::FakeConfigController> Config = std::make_shared<Fakes::FakeConfigController>();
    std::shared_ptr<Fakes::FakeExtendedParams> Params = std::make_shared<Fakes::FakeExtendedParams>();
    std::shared_ptr<GameStagesDbManager> Manager = std::make_shared<GameStagesDbManager>(
        Resources / "resources", TALLYRUN_SHIPPED_FILES, Stacks.Errors.Shared());

    int Initialize() {
        auto task = Manager->Initialize(Web, Params, Config);
        return RunFrames([&] { return task.IsCompleted(); });
    }
    // Waits inside the helper, so that a test sees the finished state. A failed ASSERT here leaves
    // this function and not the calling test, and it needs the void return type.
    void Download(std::vector<std::string> names) {
        auto task = Manager->CheckAndDownloadStagesDb(std::move(names));
        RunFrames([&] { return task.IsCompleted(); });
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }
    void Serve(const std::string& name, const Bytes& bytes) {
        Web->Resources["stages_db/" + name + ".cvr"] = bytes;
    }
};

TEST(StagesDb, TheBuiltInSetIsCopiedOverFramesAndAnswersByStage) {
    StagesFixture f;
    EXPECT_FALSE(f.Manager->GetSeedsForStage(1));
    EXPECT_GE(f.Initialize(), 4);
    EXPECT_EQ(ListOf(f.Manager->FolderSavePathBuiltin()),
              (std::vector<std::string>{"sdb_35_builtin.cvr", "sdb_builtin_s1.cvr", "sdb_builtin_s10.cvr",
                                        "sdb_builtin_s5.cvr"}));
    // The built-in items start at stages 1, 5 and 10, and a lookup takes the last one not above
    // the stage: 7 gives 5, 10 gives 10, and 0 lies below the first and gives none.
    const auto seven = f.Manager->GetSeedsForStage(7);
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->Source, "Built-in");
    EXPECT_EQ(seven->DbStage, 5);
    EXPECT_EQ(seven->Seeds, (std::vector<std::string>{"5EED0005212", "5EED0105212"}));
    EXPECT_EQ(f.Manager->GetSeedsForStage(10)->DbStage, 10);
    EXPECT_FALSE(f.Manager->GetSeedsForStage(0));

    // A missing seeds file falls back to the nearest earlier item.
    std::filesystem::remove(f.Manager->FolderSavePathBuiltin() / "sdb_builtin_s5.cvr");
    EXPECT_EQ(f.Manager->GetSeedsForStage(7)->DbStage, 1);
    EXPECT_TRUE(f.Stacks.Errors->Reports().empty());
}

TEST(StagesDb, AStagesDatabaseIsInstalledOnlyWithAllItsSeedsAndDownloadedOncePerRun) {
    StagesFixture f;
    f.Initialize();
    f.Serve("remote", PackageOf("stages_db", StagesJson({{1, "remote_a"}, {3, "remote_b"}})));
    f.Serve("remote_a", PackageOf("seeds_db", R"({"Items":["AAAA0000312"]})"));
    // The empty name is skipped and the repeated one merged, so the three names lead to one
    // database request, followed by one for each of its two seeds files. remote_b is not served,
    // which keeps remote.cvr out of the folder although remote_a arrived.
    f.Download({"remote", "", "remote"});
    EXPECT_EQ(f.Web->Requests, (std::vector<std::string>{"stages_db/remote.cvr", "stages_db/remote_a.cvr",
                                                         "stages_db/remote_b.cvr"}));
    EXPECT_FALSE(std::filesystem::exists(f.Manager->FolderSavePath() / "remote.cvr"));
    // Lookups of that name fall back to the built-in set.
    f.Params->StagesDb = "remote";
    EXPECT_EQ(f.Manager->GetSeedsForStage(1)->Source, "Built-in");

    // Asked again in the same run: nothing is downloaded.
    f.Serve("remote_b", PackageOf("seeds_db", R"({"Items":["BBBB0000312"]})"));
    f.Download({"remote"});
    EXPECT_EQ(f.Web->Requests.size(), 3u);

    // The next run installs it.
    const auto manager = std::make_shared<GameStagesDbManager>(
        f.Resources / "resources", TALLYRUN_SHIPPED_FILES, f.Stacks.Errors.Shared());
    // The record of names already asked for lives in the manager, so a new one over the same
    // folder asks again. The fixture helpers go through f.Manager, which is why it is replaced
    // before they are called.
    f.Manager = manager;
    f.Initialize();
    f.Download({"remote"});
    EXPECT_TRUE(std::filesystem::exists(manager->FolderSavePath() / "remote.cvr"));
    // Stage 4 falls to the item for stage 3, whose seeds file is remote_b.
    const auto seeds = manager->GetSeedsForStage(4, std::string("remote"));
    ASSERT_TRUE(seeds);
    EXPECT_EQ(seeds->Source, "remote");
    EXPECT_EQ(seeds->Seeds, std::vector<std::string>{"BBBB0000312"});
}

TEST(StagesDb, BadInputGivesNoSeeds) {
    StagesFixture f;
    f.Initialize();
    const auto seedsFile = f.Manager->FolderSavePathBuiltin() / "sdb_builtin_s5.cvr";
    // Write takes a path relative to the temporary folder. Unlike a missing file, an unreadable
    // one gives no fallback to stage 1: the lookup fails, the file is deleted and one report is
    // made.
    f.Resources.Write(std::filesystem::relative(seedsFile, f.Resources.Path()), "not a package at all");
    EXPECT_FALSE(f.Manager->GetSeedsForStage(7));
    EXPECT_FALSE(std::filesystem::exists(seedsFile));
    const auto reports = f.Stacks.Errors->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Object, "GameSeedsDb");
    EXPECT_EQ(reports[0].Message->rfind("Cannot parse cvr: ", 0), 0u);

    // A stages database without Items gives none, silently.
    const auto stagesFile = f.Manager->FolderSavePathBuiltin() / "sdb_35_builtin.cvr";
    const Bytes noItems = PackageOf("stages_db", R"({"Stages":[]})");
    f.Resources.Write(std::filesystem::relative(stagesFile, f.Resources.Path()),
                      std::string(noItems.begin(), noItems.end()));
    EXPECT_FALSE(f.Manager->GetSeedsForStage(1));
    EXPECT_EQ(f.Stacks.Errors->Reports().size(), 1u);
}

TEST(StagesDb, APathNameFromRemoteSettingsIsRefused) {
    StagesFixture f;
    f.Params->StagesDb = "../../evil";
    f.Config->Load();
    // The package is served under that very name, so an attempted download would find it, and the
    // empty request list shows that none was tried.
    f.Serve("../../evil", PackageOf("stages_db", StagesJson({{1, "../x"}})));
    f.Manager->Initialize(f.Web, f.Params, f.Config);
    f.Manager->UpdateStagesDb();
    // The condition stays false, so the frames run up to the limit of 20 and give a started
    // download time to show itself.
    RunFrames([] { return false; }, 20);
    EXPECT_TRUE(f.Web->Requests.empty());
    EXPECT_FALSE(std::filesystem::exists(f.Resources / "evil.cvr"));
    EXPECT_FALSE(std::filesystem::exists(f.Resources / "resources" / "evil.cvr"));
    ASSERT_FALSE(f.Stacks.Errors->Reports().empty());
    EXPECT_EQ(f.Stacks.Errors->Reports()[0].Source, "[GameDataError] Type: api_params, Mode: 1");
    // The lookups fall back to the built-in set.
    EXPECT_EQ(f.Manager->GetSeedsForStage(2)->Source, "Built-in");
}

TEST(StagesDb, TheShippedBalanceHoldsTheDefaults) {
    SaveStacks stacks;
    const GameBalanceFolders folders{stacks.Dir / "resources", TALLYRUN_SHIPPED_FILES, stacks.Dir.Path()};
    auto settings = GameBalanceLoader(folders).Load("1.cvr");
    EXPECT_EQ(settings->SettingsName, "1");
    // The loaded settings carry the file's name, which GameSettings() lacks, so it is cleared
    // before the comparison.
    settings->SettingsName.reset();
    EXPECT_EQ(*settings, GameSettings());
    EXPECT_TRUE(stacks.Errors->Reports().empty());
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
