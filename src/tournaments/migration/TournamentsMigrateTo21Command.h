#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Tournaments {
class CommonPersistentDataWrapper;
class TournamentsPaths;
} // namespace Corvane::Tallyrun::Tournaments

namespace Corvane::Tallyrun::Tournaments::Migration {

// Files left by a module older than 2.1.8 (or by one that stored no
// version): the stored server state is cleared, the next session asks for
// the upgrade, and the stored replies gain their total-score board. Run
// before the current version is stored, which makes it a no-op afterwards.
class TournamentsMigrateTo21Command {
public:
    // Both outlive the command.
    TournamentsMigrateTo21Command(TournamentsPaths& paths, CommonPersistentDataWrapper& persistentData,
                                  std::string_view currentVersion)
        : _paths(paths), _persistent(persistentData), _currentVersion(currentVersion) {}

    void Execute();

    // Dotted whole numbers; none for any other text.
    static std::optional<std::vector<std::int64_t>> ParseVersion(std::string_view text);
    // Component by component, a missing component below any present one.
    static bool IsBelow(const std::vector<std::int64_t>& version, const std::vector<std::int64_t>& bound);
    // Whether files last written by `savedVersion` need the step.
    static bool IsNeeded(std::string_view savedVersion, std::string_view currentVersion);

private:
    TournamentsPaths& _paths;
    CommonPersistentDataWrapper& _persistent;
    std::string _currentVersion;
};

} // namespace Corvane::Tallyrun::Tournaments::Migration
