/*
 * Checks that a seed configured for the first session is handed out once, on the first field of a
 * default game, and that a refused request leaves the profile's flag unset. FirstSession holds the
 * flag, the app and the parameters; its Start builds a run with a new provider and wrapper around
 * them. Runs started from one FirstSession therefore share the flag but nothing cached in a
 * provider, which is how a restart of the app is played out. Tests change the shared objects
 * before Start to switch off one condition at a time.
 */
#include "SeedsTestSupport.h"
#include "fakes/FakeExtendedParams.h"
#include "fakes/FakeSeedsParams.h"
#include "fakes/FakeVaneAppController.h"
#include "session/seeds/GeneratorWrapper.h"
#include "session/seeds/SeedSources.h"

#include <gtest/gtest.h>
#include <memory>

namespace SeedsTests {
namespace {

using namespace Corvane::Tallyrun::Generators;

// Applied alone cannot show that the flag was set twice, so Sets counts the calls.
struct ProfileFlag final : IFirstSessionFlag {
    bool Applied = false;
    int Sets = 0;
    bool FirstSessionFieldWasApplied() const override { return Applied; }
    void SetFirstSessionFieldWasApplied() override {
        Applied = true;
        ++Sets;
    }
};

// Session can be changed in the middle of a test, and Reads shows whether the provider asked
// again.
struct App final : Corvane::Fakes::FakeVaneAppController {
    std::int32_t Session = 1;
    int Reads = 0;
    std::int32_t SessionNumber() override {
        ++Reads;
        return Session;
    }
};

constexpr const char* FieldSeed = "00C0FFEE323";

struct FirstSession {
    std::shared_ptr<ProfileFlag> Profile = std::make_shared<ProfileFlag>();
    std::shared_ptr<App> AppController = std::make_shared<App>();
    // By default every condition for the first-session seed is met; a test then spoils the one it
    // is about.
    std::shared_ptr<Corvane::Fakes::FakeSeedsParams> Params = [] {
        auto params = std::make_shared<Corvane::Fakes::FakeSeedsParams>();
        params->FirstSessionEnabled = true;
        params->FirstSessionField = FieldSeed;
        return params;
    }();

    std::function<std::int32_t()> SessionNumber() const {
        // Holds the app by shared pointer and asks it when called, so a later change of Session is
        // seen by whoever calls again.
        return [app = AppController] { return app->SessionNumber(); };
    }

    // One run of the app: a wrapper with the first-session source and a
    // source behind it that has nothing.
    struct Run {
        std::shared_ptr<FirstSessionProvider> Provider;
        GeneratorWrapper Wrapper;
        Corvane::Tallyrun::GameSettings Settings;
        // Keeps only the seed half of the wrapper's answer. An empty SeedInfo means that no source
        // had a seed.
        SeedInfo Field(int stage = 0, GameType type = GameType::Default) {
            return Wrapper.GetParameters(type, Settings, stage, 9, std::nullopt, {}).second;
        }
    };
    std::unique_ptr<Run> Start() {
        auto provider = std::make_shared<FirstSessionProvider>(Profile, SessionNumber(), Params);
        auto run = std::make_unique<Run>(
            Run{provider, GeneratorWrapper(std::make_shared<Corvane::Fakes::FakeExtendedParams>()), {}});
        run->Wrapper.RegisterSeedSource(10, std::make_shared<FirstSessionSeedSource>(provider));
        run->Wrapper.RegisterSeedSource(100, std::make_shared<FakeSeedSource>());
        return run;
    }
};

TEST(FirstSessionSeed, AValidSeedFieldIsUsedOnceOnTheFirstFieldAndSetsTheFlag) {
    FirstSession f;
    auto run = f.Start();
    EXPECT_EQ(run->Field(), (SeedInfo{FieldSeed, "First session", 1}));
    EXPECT_TRUE(f.Profile->Applied);
    EXPECT_EQ(f.Profile->Sets, 1);
    // The next field and the next game of this run do not get it.
    EXPECT_EQ(run->Field(1), SeedInfo{});
    // Stage 0 again, as a new game would ask, so here the refusal cannot come from the stage
    // number.
    EXPECT_EQ(run->Field(0), SeedInfo{});
    // Nor does the next run, though it is still the first session.
    auto next = f.Start();
    EXPECT_EQ(next->Field(), SeedInfo{});
    EXPECT_EQ(f.Profile->Sets, 1);
}

TEST(FirstSessionSeed, TheFieldAppliesOnlyToADefaultGameOfTheFirstSessionWithTheSwitchOn) {
    {
        FirstSession f;
        EXPECT_EQ(f.Start()->Field(0, GameType::Daily), SeedInfo{});
    }
    {
        FirstSession f;
        f.Params->FirstSessionEnabled = false;
        EXPECT_EQ(f.Start()->Field(), SeedInfo{});
    }
    {
        FirstSession f;
        f.AppController->Session = 2;
        EXPECT_EQ(f.Start()->Field(), SeedInfo{});
        // A refused request must not use up the one chance.
        EXPECT_FALSE(f.Profile->Applied);
    }
}

TEST(FirstSessionSeed, TheSessionNumberIsReadOncePerRun) {
    FirstSession f;
    FirstSessionProvider provider(f.Profile, f.SessionNumber(), f.Params);
    EXPECT_TRUE(provider.IsFirstSessionGame(GameType::Default));
    // A provider that asked again would now see session 5 and answer false.
    f.AppController->Session = 5;
    EXPECT_TRUE(provider.IsFirstSessionGame(GameType::Default));
    EXPECT_EQ(f.AppController->Reads, 1);
}

TEST(FirstSessionSeed, ABoardFieldIsLeftToTheSession) {
    FirstSession f;
    f.Params->FirstSessionField = "AQIDBAUGBwgJ";
    auto run = f.Start();
    EXPECT_EQ(run->Field(), SeedInfo{});
    // The source must leave the flag unset when it passes over a board, since nothing has been
    // applied yet.
    EXPECT_FALSE(f.Profile->Applied);
    // The session still reads it for its first board.
    EXPECT_EQ(run->Provider->GetFirstSessionField(GameType::Default), "AQIDBAUGBwgJ");
}

TEST(FirstSessionSeed, AMissingServiceIsNamed) {
    FirstSession f;
    // A missing service has to fail when the object is built, not when the first field is asked
    // for.
    EXPECT_THROW(FirstSessionProvider(nullptr, f.SessionNumber(), f.Params),
                 Corvane::Base::ArgumentNullException);
    EXPECT_THROW(FirstSessionProvider(f.Profile, nullptr, f.Params), Corvane::Base::ArgumentNullException);
    EXPECT_THROW(FirstSessionSeedSource(nullptr), Corvane::Base::ArgumentNullException);
}

} // namespace
} // namespace SeedsTests
