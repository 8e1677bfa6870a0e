#pragma once

#include "core/di/ContextBase.h"
#include "core/tasks/Task.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::DataManagement {
class IDataProvider;
}
namespace Corvane::Localization {
class ILocalizationController;
class IPlaybackMuteReasons;
} // namespace Corvane::Localization
namespace Corvane::Net {
class IResourceProvider;
}
namespace Corvane::Platform {
class IConfigController;
class IGameErrorsAndExceptionsAnalyticsSender;
} // namespace Corvane::Platform
namespace Corvane::Tallyrun::Economy {
class IExtendedParamsProvider;
}
namespace Corvane::Tallyrun::Gameplay {
class IGameEvents;
}
namespace Corvane::Tallyrun {
class GameStagesDbManager;
}
namespace Corvane::Tallyrun::Data {
class AnalyticsScoreSender;
class GameModelManager;
class GameProfileManager;
class HighScoresFacade;
class LevelStatsManager;
class UserProfileManager;
} // namespace Corvane::Tallyrun::Data

// The game's own records beyond the board's: the player's profile, the
// stages database, the balance update, the best scores and the level stats.
namespace Corvane::Tallyrun::Data {

struct UserProfileInstallDeps {
    std::shared_ptr<DataManagement::IDataProvider> BackupBinary;
    std::shared_ptr<DataManagement::IDataProvider> Binary;
    std::shared_ptr<Economy::IExtendedParamsProvider> ExtendedParams;
    std::shared_ptr<Platform::IConfigController> Config;
    // Mutes with the player's sound setting.
    std::shared_ptr<Localization::IPlaybackMuteReasons> Sounds;
};

// Loads and binds the player's profile ("save/profile.bin").
std::shared_ptr<UserProfileManager> Install(Core::ContextBase& context, const UserProfileInstallDeps& deps);

struct StagesDbInstallDeps {
    std::filesystem::path GameResources;
    std::filesystem::path Assets;
    std::shared_ptr<Net::IResourceProvider> Web;
    std::shared_ptr<Economy::IExtendedParamsProvider> ExtendedParams;
    std::shared_ptr<Platform::IConfigController> Config;
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
};

// Binds the stages database and starts copying the shipped one.
std::shared_ptr<GameStagesDbManager> Install(Core::ContextBase& context, const StagesDbInstallDeps& deps);

struct BalanceUpdateDeps {
    std::shared_ptr<Net::IResourceProvider> Web;
    std::filesystem::path GameResources;
    std::filesystem::path Assets;
    std::filesystem::path Persistent;
    std::shared_ptr<DataManagement::IDataProvider> Text;
    std::shared_ptr<Platform::IConfigController> Config;
    std::shared_ptr<const Economy::IExtendedParamsProvider> ExtendedParams;
    std::shared_ptr<GameProfileManager> GameProfile;
    // Told once the installed balance is the games'; may be empty.
    std::function<void()> Done;
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
};

// Installs the balance package the remote configuration names (downloaded
// when a content server is set), then makes the installed one the games'
// balance. Holds what it uses, so it may outlive the context; games use the
// default balance until it has run.
Core::Tasks::Task<> UpdateBalance(const BalanceUpdateDeps& deps);

struct HighScoresInstallDeps {
    std::shared_ptr<DataManagement::IDataProvider> BackupBinary;
    std::shared_ptr<GameProfileManager> GameProfile;
    std::shared_ptr<GameModelManager> GameModel;
    // The best-score titles are localisation keys, shown through it.
    std::shared_ptr<const Localization::ILocalizationController> Localization;
    std::function<std::string(std::int32_t)> FormatScore;
    // Makes the best-score headers read right to left in Arabic.
    std::function<std::string(std::string_view, bool useHindu)> FixArabic;
};

// Binds the best scores' facade.
std::shared_ptr<HighScoresFacade> Install(Core::ContextBase& context, const HighScoresInstallDeps& deps);

struct ScoreSenderDeps {
    std::shared_ptr<DataManagement::IDataProvider> Text;
    std::shared_ptr<GameProfileManager> GameProfile;
    std::shared_ptr<HighScoresFacade> HighScores;
    // Sends a new best score's milestone.
    std::function<void(std::int32_t)> SendScore;
};

// The sender of the best score's milestones, from the all-time best on;
// kept and disposed by the caller.
std::unique_ptr<AnalyticsScoreSender> MakeScoreSender(const ScoreSenderDeps& deps);

// The best scores and their milestones' sender, as the caller keeps them.
struct Scores {
    std::shared_ptr<HighScoresFacade> HighScores;
    std::unique_ptr<AnalyticsScoreSender> ScoreSender;
};

struct LevelStatsInstallDeps {
    std::shared_ptr<DataManagement::IDataProvider> Text;
    std::shared_ptr<Gameplay::IGameEvents> GameEvents;
    std::shared_ptr<GameModelManager> GameModel;
};

// Binds the level stats, which count this launch, and their handler of the
// games' ends.
std::shared_ptr<LevelStatsManager> Install(Core::ContextBase& context, const LevelStatsInstallDeps& deps);

} // namespace Corvane::Tallyrun::Data
