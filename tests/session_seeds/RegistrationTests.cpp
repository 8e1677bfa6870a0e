/*
 * Runs the real registration of seed sources over fake services and reads the order of the sources
 * from the fields it yields. The first-session seed and the mode seeds are both available, so
 * stage 0 shows which one wins and stage 1 shows which one follows. The test also checks that the
 * start conditions registered their resource package, then releases them and drains the
 * main-thread queue.
 */
#include "SeedsTestSupport.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeExtendedParams.h"
#include "fakes/FakeGameRecords.h"
#include "fakes/FakeResourceProvider.h"
#include "fakes/FakeSeedsParams.h"
#include "fakes/FakeVaneAppController.h"
#include "records/save/DataProvider.h"
#include "records/save/FileDiskOperations.h"
#include "records/serialization/BinarySerializerTallyrun.h"
#include "session/events/GameEvents.h"
#include "session/seeds/SeedSourcesSetup.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

namespace SeedsTests {
namespace {

using namespace Corvane::Tallyrun::Generators;
namespace Fakes = Corvane::Fakes;
namespace DataSave = Corvane::Tallyrun::DataSave;

// Starts unset, so the first-session source is free to answer the first request.
struct Flag final : IFirstSessionFlag {
    bool Applied = false;
    bool FirstSessionFieldWasApplied() const override { return Applied; }
    void SetFirstSessionFieldWasApplied() override { Applied = true; }
};

TEST(SeedSourceRegistration, TheFirstSessionFieldComesBeforeTheModeSeedsAndTheModeSeedsBeforeTheRest) {
    Corvane::Tests::TempDirectory dir;
    // The three fake record managers below share this one folder object.
    auto folder = std::make_shared<Fakes::FakeRecordFolder>(dir.Path() / "games");
    auto seedsParams = std::make_shared<Fakes::FakeSeedsParams>();
    seedsParams->FirstSessionEnabled = true;
    seedsParams->FirstSessionField = "00C0FFEE323";
    seedsParams->VscEnabled = true;
    auto extended = std::make_shared<Fakes::FakeExtendedParams>();
    extended->SeededGenerator = true;
    auto resources = std::make_shared<Fakes::FakeResourceProvider>();
    // This source has a seed to offer from the start, so losing stage 0 can only be a matter of
    // order.
    auto modeSeeds = std::make_shared<FakeSeedSource>(SeedInfo{"0000000D323", "mode", 2});

    SeedSourcesServices services;
    services.ExtendedParams = extended;
    services.SeedsParams = seedsParams;
    services.FirstSessionFlag = std::make_shared<Flag>();
    services.AppController = std::make_shared<Fakes::FakeVaneAppController>();
    services.GameModeSeeds = modeSeeds;
    services.StagesDbManager = std::make_shared<Corvane::Tallyrun::GameStagesDbManager>(
        dir.Path() / "resources", TALLYRUN_SHIPPED_FILES);
    services.ResourceProvider = resources;
    services.Config = std::make_shared<Fakes::FakeConfigController>();
    services.DataProvider = std::make_shared<DataSave::DataProvider<std::vector<std::uint8_t>>>(
        std::make_shared<DataSave::BinarySerializerTallyrun>(),
        std::make_shared<DataSave::FileDiskOperationsBinary>(dir.Path(), nullptr));
    services.GameProfileManager = std::make_shared<Fakes::FakeGameProfileManager>(folder);
    services.GameModelManager = std::make_shared<Fakes::FakeGameModelManager>(folder);
    services.GameEvents = std::make_shared<Corvane::Tallyrun::Gameplay::GameEvents>();
    services.StagesDataManager = std::make_shared<Fakes::FakeStagesDataManager>(folder);

    auto sources = RegisterSeedSources(services);
    // Stops the test here, because members of `sources` are dereferenced below.
    ASSERT_TRUE(sources.Wrapper && sources.FirstSession && sources.SmartSeeds && sources.StartConditions);
    const Corvane::Tallyrun::GameSettings settings;
    const auto field = [&](int stage) {
        return sources.Wrapper->GetParameters(GameType::Default, settings, stage, 9, std::nullopt, {}).second;
    };
    EXPECT_EQ(field(0).Source, "First session");
    // Must stand before the stage 1 request, which does reach the mode seeds. It shows that they
    // were not even asked for stage 0.
    EXPECT_TRUE(modeSeeds->Calls.empty());
    EXPECT_EQ(field(1).Source, "mode");
    // The start patterns registered their package.
    ASSERT_EQ(resources->Registered.size(), 1u);
    EXPECT_EQ(resources->Registered[0].Id, "start_conditions");
    // Released before the drain, so that anything the release queues runs here and is not left for
    // a later test.
    sources.StartConditions.reset();
    Corvane::Core::GamehostMainThreadDispatcher::Drain();
}

} // namespace
} // namespace SeedsTests
