#pragma once

#include "base/Result.h"
#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "records/balance/GameSettings.h"
#include "records/settings/GameBalanceConstants.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun {

// Why an installed balance package gives no balance.
enum class BalanceReadFailure {
    // No package of that name (the shipped one when it was never installed).
    NoPackage,
    // A name that is no plain file name, so no package is looked for.
    BadName,
    // The file is not a package, or one cut short or damaged.
    NotAPackage,
    // A package without "GameSettingsRes".
    NoSettings,
    // Settings whose JSON does not read as the balance.
    BadSettings,
};
using BalanceRead = Base::Result<GameSettings, BalanceReadFailure>;

// Turns an installed balance package into the game balance.
class GameBalanceLoader {
public:
    // Without `errors`, a broken package goes unreported.
    explicit GameBalanceLoader(
        GameBalanceFolders folders,
        std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors = {});

    // The balance of the package `name`, or why there is none, with a
    // message naming the file. Reports nothing.
    BalanceRead Read(const std::string& name) const;

    // The balance of the package `name` ("1.cvr" is the shipped one, any
    // other lies in the balance folder). No file gives the defaults without
    // a report; a package that does not open, lacks "GameSettingsRes" or
    // holds JSON that does not read gives the defaults and one report
    // ("Cannot parse game settings CVR. Replaced with default value."). A
    // name that is no plain file name is refused the same way.
    std::shared_ptr<GameSettings> Load(const std::string& name) const;

    // The balance of a package's JSON text; none when it does not read.
    // Members the text lacks keep their defaults.
    static std::optional<GameSettings> Parse(std::string_view json);

private:
    GameBalanceFolders _folders;
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> _errors;
};

} // namespace Corvane::Tallyrun
