#pragma once

#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/game/DailyChallengeAppStateSender.h"

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace Corvane::DataManagement {
class IBinaryDataProvider;
class IDataProvider;
} // namespace Corvane::DataManagement
namespace Corvane::Tallyrun::Economy {
class IExtendedParamsProvider;
}

namespace Corvane::Tallyrun::DailyChallenge {

// What the game builds the module with. Every pointer is required.
struct DailyChallengeWrapperSetup {
    // The game's binary store ("save/dc_content_config") and text store
    // ("save/dc_migration_success").
    std::shared_ptr<DataManagement::IBinaryDataProvider> Binary;
    std::shared_ptr<DataManagement::IDataProvider> Text;
    std::shared_ptr<const Economy::IExtendedParamsProvider> Params;
    // The older version's preferences the migration reads; asked only while
    // the migration has not succeeded.
    std::function<std::shared_ptr<DataManagement::IDataProvider>()> Preferences;
    // The crash reporter's record of a failed migration.
    std::function<void(const std::exception&)> LogException;
    // Switches on the awards module's cups (its Challenges tab).
    bool ShowCups = true;
    // The root's initialisation; its sender is the wrapper's.
    DailyChallengeInitializationData Initialization;
    DailyChallengeAppStateSenderServices Sender;
};

// The module as the game holds it for the whole run: before the root
// exists it clears a cache fetched under other remote switches and runs the
// migration of older data until it succeeds; then it switches on the cups,
// makes the root and its app-state sender and initialises the root.
class DailyChallengeWrapper {
public:
    inline static const std::string MigrationKey = "save/dc_migration_success";

    // Throws what the sender's construction and the root's Initialize throw
    // for a missing service.
    explicit DailyChallengeWrapper(DailyChallengeWrapperSetup setup);
    // Unbinds the module's service map, so the root and what it holds go
    // with their owner.
    ~DailyChallengeWrapper();
    DailyChallengeWrapper(const DailyChallengeWrapper&) = delete;
    DailyChallengeWrapper& operator=(const DailyChallengeWrapper&) = delete;

    const std::shared_ptr<DailyChallengeController>& Controller() const { return _root; }
    const std::shared_ptr<DailyChallengeAppStateSender>& AppStateSender() const { return _sender; }

    // The viewport corners (bottom-left x and y, top-right x and y) of the
    // star on the result screen just left, from which the calendar's next
    // opening flies its star; none when the player came another way.
    std::optional<std::array<float, 4>> Corners;

private:
    std::shared_ptr<DailyChallengeController> _root;
    std::shared_ptr<DailyChallengeAppStateSender> _sender;
};

} // namespace Corvane::Tallyrun::DailyChallenge
