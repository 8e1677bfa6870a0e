/*
 * Checks the text a seed view writes for the current field. The view takes the cleared-field count
 * from the profile, uses it as an index into the stage records, and rewrites its label on a game
 * event or a direct Setup call. Both fake managers share one record folder, and the fixture binds
 * the view before a test subscribes it to the events.
 */
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/text/Text.h"
#include "fakes/FakeGameRecords.h"
#include "game_ui/seeds/SeedView.h"
#include "session/events/GameEvents.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <memory>

namespace SeedsTests {
namespace {

using namespace Corvane::Tallyrun::Gameplay;
namespace Engine = Corvane::Engine;
namespace Fakes = Corvane::Fakes;

struct View {
    Engine::HeadlessHarness Harness;
    Corvane::Tests::TempDirectory Dir;
    std::shared_ptr<Fakes::FakeRecordFolder> Folder = std::make_shared<Fakes::FakeRecordFolder>(Dir.Path());
    std::shared_ptr<Fakes::FakeGameProfileManager> Profile =
        std::make_shared<Fakes::FakeGameProfileManager>(Folder);
    std::shared_ptr<Fakes::FakeStagesDataManager> Stages =
        std::make_shared<Fakes::FakeStagesDataManager>(Folder);
    GameEvents Events;
    Engine::GameObject* Object = Engine::GameObject::Create("SeedView");
    Engine::Text* Label =
        Engine::GameObject::Create("Label", Object->transform())->AddComponent<Engine::Text>();
    SeedView* Seed = Object->AddComponent<SeedView>();

    explicit View(bool devBuild) {
        Seed->Bind(Profile, Stages, Label, devBuild);
        Corvane::Tallyrun::Data::StageProfileData first;
        first.Seed = "00C0FFEE323";
        first.SeedSource = "First session";
        first.SeedStage = 1;
        Stages->Set(0, first);
    }
};

TEST(SeedView, OutsideADeveloperBuildItIsInactiveAndWritesNothing) {
    View v(false);
    v.Label->SetText("untouched");
    v.Seed->Subscribe(v.Events);
    v.Events.InvokeGameStarted();
    EXPECT_FALSE(v.Object->activeSelf());
    EXPECT_EQ(v.Label->text(), "untouched");
}

TEST(SeedView, OnASeededFirstFieldItShowsTheSeedItsSourceAndTheStage) {
    View v(true);
    v.Seed->Subscribe(v.Events);
    EXPECT_TRUE(v.Object->activeSelf());
    // No event has been raised yet, so Subscribe itself filled the label. Zero clears select
    // record 0, and the last line counts from one.
    EXPECT_EQ(v.Label->text(), "Seed: 00C0FFEE323\nDB: First session (stage #1)\nStage: 1\n");

    // The next field has a pattern and no seed; cells added refresh the view.
    Corvane::Tallyrun::Data::StageProfileData second;
    second.PatternName = "corners";
    second.PatternSource = "default";
    v.Stages->Set(1, second);
    // One clear moves the view to record 1, which is displayed as stage 2.
    v.Profile->Change([](auto& record) { record.Clears = 1; });
    v.Events.InvokeCellsAdded({}, {});
    EXPECT_EQ(v.Label->text(), "Seed: no\nPattern: corners (default)\nStage: 2\n");

    // A given index shows as it is.
    v.Seed->Setup(0);
    EXPECT_EQ(v.Label->text(), "Seed: 00C0FFEE323\nDB: First session (stage #1)\nStage: 0\n");

    v.Seed->OnUnsubscribe();
    // Handling the next event would now give "Stage: 1", so a label that still ends in "Stage: 0"
    // proves the handler is gone.
    v.Profile->Change([](auto& record) { record.Clears = 0; });
    v.Events.InvokeGameStarted();
    EXPECT_EQ(v.Label->text(), "Seed: 00C0FFEE323\nDB: First session (stage #1)\nStage: 0\n");
}

} // namespace
} // namespace SeedsTests
