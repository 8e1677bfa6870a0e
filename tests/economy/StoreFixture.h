/*
 * Builds a store repository for tests out of save stacks and fakes. A test changes Config, Coins
 * or Resources first and then calls Make, which gathers the services, builds the store and runs
 * frames until it is ready. Calling Make again on the same world acts as the next start of the
 * game, because the stacks and the profile stay.
 */
#pragma once

#include "RecordsTestSupport.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "economy/ui/store/StoreRepository.h"
#include "fakes/FakeCoinsFacade.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeLocalizationController.h"
#include "fakes/FakeResourceProvider.h"
#include "records/user/UserProfileManager.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace Corvane::Tallyrun::Testing {

// The shipped catalogue's readable source.
inline std::string ShippedStoreJson() {
    // A file that can't be opened gives an empty string here and no error, so a wrong source
    // folder shows only later, as a store that doesn't become ready.
    std::ifstream file(std::filesystem::path(TALLYRUN_SOURCE_DIR) /
                       "assets/store/store_config_builtin/store_config.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A store over real save stacks and fakes of everything else; the shipped
// package answers the catalogue's load until a test puts other bytes.
struct StoreWorld {
    SaveStacks Stacks;
    std::shared_ptr<Fakes::FakeConfigController> Config = std::make_shared<Fakes::FakeConfigController>();
    std::shared_ptr<Economy::ExtendedParamsProvider> Params =
        std::make_shared<Economy::ExtendedParamsProvider>(Config, Config, nullptr);
    std::shared_ptr<Fakes::FakeCoinsFacade> Coins = std::make_shared<Fakes::FakeCoinsFacade>();
    // Empty until Services is first called, so a test that uses it must make a store before.
    std::shared_ptr<Data::UserProfileManager> Profile;
    std::shared_ptr<Fakes::FakeResourceProvider> Resources = std::make_shared<Fakes::FakeResourceProvider>();
    std::shared_ptr<Fakes::FakeLocalizationController> Texts =
        std::make_shared<Fakes::FakeLocalizationController>();

    // Starts with the store and the coins switched on and 100 coins in the purse; a test overrides
    // single values afterwards.
    StoreWorld() {
        Config->Values = {{"coins_enabled", 1}, {"coins_start_count", 100}, {"store_enabled", 1}};
        Coins->Coins = 100;
        Resources->Resources[Economy::StoreRepository::ResourceId] =
            PackageOf("store_config", ShippedStoreJson());
        Resources->Names[Economy::StoreRepository::ResourceId] = Economy::StoreRepository::ShippedPath;
    }

    Economy::StoreRepository::Services Services() {
        // Made once, then shared by all stores of this world, so wins set on it are still there
        // after another Make.
        if (!Profile) {
            Profile = std::make_shared<Data::UserProfileManager>(Stacks.BinaryBackup, Stacks.Binary, Params,
                                                                 Config, nullptr);
        }
        // Taken over on each call, so the fake follows a configuration changed between two stores.
        Coins->Enabled = Params->GetAreCoinsEnabled();
        return {
            Params, Config, Profile, Coins, Stacks.BinaryBackup, Resources, Texts, Stacks.Errors.Shared()};
    }
    // Made, with its first load run.
    std::shared_ptr<Economy::StoreRepository> Make() {
        auto store = std::make_shared<Economy::StoreRepository>(Services());
        // Comes back even if the store never gets ready, as when it is switched off, so callers
        // have to check IsStoreReady themselves.
        RunFrames([&] { return store->IsStoreReady(); }, 5);
        return store;
    }
};

} // namespace Corvane::Tallyrun::Testing
