#pragma once

#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "core/data/IDataProvider.h"
#include "core/tasks/Task.h"
#include "economy/api/IExtendedParamsProvider.h"
#include "records/settings/GameBalanceConstants.h"
#include "session/api/net/IResourceProvider.h"
#include "session/api/platform/IConfigController.h"

#include <memory>
#include <string_view>

namespace Corvane::Tallyrun {

// Installs the balance package that the remote configuration names.
namespace GameBalanceUpdater {

// One pass, to be run once per start beside the later start-up steps. The
// target is the "newfield_balance" text when "newfield" is on, else
// "balance_version" n as "n.cvr" (-1, the default, names none). An
// installed target is left alone. Otherwise the files of older versions
// are removed and, for a target other than the shipped "1.cvr", the package
// is fetched from "game_balance/"; only once it has arrived is the balance
// folder emptied and the package written there and its name stored under
// "save/balance_version", so a start that cannot fetch keeps what an
// earlier one installed. A failed download stores "1.cvr" (the shipped
// package). The target "1.cvr" empties the folder. A target that is no
// plain file name is refused with a report. File failures are reported
// (source "GameBalanceUpdater", write_exception) to `errors` (null: not
// reported) and never stop the pass.
Core::Tasks::Task<>
UpdateGameBalance(std::shared_ptr<Net::IResourceProvider> webResourceProvider,
                  std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                  std::shared_ptr<Platform::IConfigController> configController,
                  std::shared_ptr<const Economy::IExtendedParamsProvider> extendedParamsProvider,
                  GameBalanceFolders folders,
                  std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors);

void ReportException(Platform::IGameErrorsAndExceptionsAnalyticsSender& errors, std::string_view message,
                     std::string_view obj);

} // namespace GameBalanceUpdater
} // namespace Corvane::Tallyrun
