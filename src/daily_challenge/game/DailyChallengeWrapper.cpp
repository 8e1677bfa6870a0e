/*
 * Builds the module in a fixed order: required services are checked, the switch record and the
 * migration are dealt with, and then the root and sender are made and initialised. The early steps
 * read the setup that the later ones move from, so they cannot be placed after the moves. A
 * migration that fails with a standard exception is logged and construction goes on, whereas a
 * missing service ends it.
 */
#include "daily_challenge/game/DailyChallengeWrapper.h"

#include "awards/manager/AwardsManager.h"
#include "base/Exceptions.h"
#include "core/data/CoreDataValues.h"
#include "core/data/IDataProvider.h"
#include "core/log/Logging.h"
#include "daily_challenge/content/migration/DailyChallengeMigrator.h"
#include "daily_challenge/core/Logs.h"
#include "daily_challenge/core/root/DailyChallengeContext.h"
#include "daily_challenge/game/DailyChallengeContentConfig.h"

#include <utility>

namespace Corvane::Tallyrun::DailyChallenge {

namespace {

// The folders are used as a pair: with either one empty, the call without folders is made and the
// other is ignored.
void ClearCache(const DailyChallengeInitializationData& data) {
    if (data.ModuleFolder.empty() || data.PacksFolder.empty()) {
        DailyChallengeController::ClearCacheManagerData();
    } else {
        DailyChallengeController::ClearCacheManagerData(data.ModuleFolder, data.PacksFolder);
    }
    // Said in every build: packs fetched again after a switch flip are no fault.
    Log::Write(
        Log::LogType::Log,
        "[dailychallenge] the remote board switches changed: the content cache was cleared, the days kept");
}

// A failure (false, or an error) leaves the marker unset, so the next start
// migrates again.
void MigrateOnce(const DailyChallengeWrapperSetup& setup) {
    if (setup.Text->GetValue<bool>(DailyChallengeWrapper::MigrationKey, false)) {
        return;
    }
    try {
        const auto preferences = setup.Preferences();
        if (!preferences) {
            return;
        }
        DailyChallengeMigrator::Folders folders = DailyChallengeMigrator::Folders::Game();
        // Here, unlike in ClearCache, each folder is replaced separately, and an empty one keeps
        // the game's default.
        if (!setup.Initialization.ModuleFolder.empty()) {
            folders.ModuleSave = setup.Initialization.ModuleFolder;
        }
        if (!setup.Initialization.PacksFolder.empty()) {
            folders.Packs = setup.Initialization.PacksFolder;
        }
        const bool migrated =
            DailyChallengeMigrator(*preferences, setup.Initialization.Settings, folders).Migrate();
        // Storing false has the same effect as storing nothing, since the read above defaults to
        // false.
        setup.Text->SetValue(DailyChallengeWrapper::MigrationKey, migrated);
    } catch (const std::exception& error) {
        Logs::LogE("DailyChallengeWrapper", error.what());
        if (setup.LogException) {
            setup.LogException(error);
        }
    }
}

} // namespace

DailyChallengeWrapper::DailyChallengeWrapper(DailyChallengeWrapperSetup setup) {
    if (!setup.Binary)
        throw Base::ArgumentNullException("binary");
    if (!setup.Text)
        throw Base::ArgumentNullException("text");
    if (!setup.Params)
        throw Base::ArgumentNullException("params");
    if (!setup.Preferences)
        throw Base::ArgumentNullException("preferences");
    if (!setup.Initialization.AwardsManager)
        throw Base::ArgumentNullException("awardsManager");
    DailyChallengeContentConfig::Check(*setup.Binary, *setup.Params,
                                       [&setup] { ClearCache(setup.Initialization); });
    MigrateOnce(setup);
    if (setup.ShowCups) {
        Awards::AwardsManager& awards = *setup.Initialization.AwardsManager;
        // Adds the flag to those already active; with ShowCups off the options are left as they
        // are, not cleared of it.
        awards.SetOptions(awards.GetOptions() | Awards::ActiveOptions::Challenges);
    }
    _root = std::make_shared<DailyChallengeController>();
    _sender = std::make_shared<DailyChallengeAppStateSender>(_root, std::move(setup.Sender));
    // The sender needs the root and the root's initialisation data needs the sender, so the root
    // is constructed first and initialised last.
    setup.Initialization.AppStateSender = _sender;
    _root->Initialize(std::move(setup.Initialization), _root);
}

DailyChallengeWrapper::~DailyChallengeWrapper() {
    // The body runs before _sender and _root are released.
    DailyChallengeContext::Clear();
}

} // namespace Corvane::Tallyrun::DailyChallenge
