#pragma once

#include "board/model/BoardModel.h"
#include "board/model/CellId.h"
#include "economy/api/IExtendedParamsProvider.h"
#include "records/api/IGameModelManager.h"
#include "records/api/IGameProfileManager.h"
#include "records/api/IStagesDataManager.h"
#include "records/api/IUserProfileManager.h"
#include "records/balance/GameSettings.h"
#include "session/api/GameEventData.h"
#include "session/api/IGameEventsInvoker.h"
#include "session/api/ISignalsToViewSender.h"
#include "session/input/BoardAllowance.h"
#include "session/input/GameUiLocker.h"
#include "session/modes/GameStrategyManager.h"

#include <memory>
#include <optional>

namespace Corvane::Tallyrun::Gameplay {

// The shared state of one running game, made once per game scene and shared
// by reference among the parts of the game. Main thread only.
class RuntimeGameData {
public:
    struct Services {
        std::shared_ptr<Data::IGameProfileManager> GameProfileManager;
        std::shared_ptr<Data::IStagesDataManager> StagesDataManager;
        std::shared_ptr<Gameplay::GameStrategyManager> GameStrategyManager;
        std::shared_ptr<Data::IGameModelManager> GameModelManager;
        std::shared_ptr<Data::IUserProfileManager> UserProfileManager;
        std::shared_ptr<Economy::IExtendedParamsProvider> ExtendedParamsProvider;
        std::shared_ptr<IGameEventsInvoker> Events;
        std::shared_ptr<ISignalsToViewSender> SignalsToViewSender;
    };

    // A missing profile, game-model manager, locker or allowance throws
    // ArgumentNullException naming it.
    RuntimeGameData(Services services, std::shared_ptr<GameUiLocker> uiLocker,
                    std::shared_ptr<BoardAllowance> boardAllowance);

    const Services& GetServices() const { return _services; }
    // The saved board at construction had cells: the game continues.
    bool HasProgress() const { return _hasProgress; }
    // The profile's balance, or the built-in one.
    const std::shared_ptr<const GameSettings>& Config() const { return _config; }
    const std::shared_ptr<GameUiLocker>& UiLocker() const { return _uiLocker; }
    const std::shared_ptr<BoardAllowance>& GetBoardAllowance() const { return _boardAllowance; }

    // May be null.
    const std::shared_ptr<BoardModel>& GetBoardModel() const { return _boardModel; }
    void SetBoardModel(std::shared_ptr<BoardModel> model) { _boardModel = std::move(model); }
    std::optional<CellId> ActiveCellId;
    // Installed in the allowance while the game window is hidden.
    BoardAllowanceRulePtr FocusLostRule;
    std::int32_t Width = 9;

    // Set once, when the end begins; never cleared.
    bool IsGameFinished() const { return _end->IsGameFinished; }
    void SetIsGameFinished(bool value) { _end->IsGameFinished = value; }
    bool IsGameOverScheduled() const { return _end->IsGameOverScheduled; }
    void SetIsGameOverScheduled(bool value) { _end->IsGameOverScheduled = value; }
    // For payloads: answers at each call whether the game is ending; safe to
    // call after this object has gone.
    IsGameFinishedQuery GetIsGameFinishedQuery() const;

    bool IsUiBlocked() const { return _uiLocker->IsLocked(); }
    bool IsAddOnGameBoard() const;
    bool IsTutorial() const;

private:
    struct EndFlags {
        bool IsGameFinished = false;
        bool IsGameOverScheduled = false;
    };

    Services _services;
    std::shared_ptr<GameUiLocker> _uiLocker;
    std::shared_ptr<BoardAllowance> _boardAllowance;
    std::shared_ptr<const GameSettings> _config;
    std::shared_ptr<BoardModel> _boardModel;
    bool _hasProgress = false;
    std::shared_ptr<EndFlags> _end = std::make_shared<EndFlags>();
};

} // namespace Corvane::Tallyrun::Gameplay
