/*
 * Numbers the started games and reports the number to analytics as "game_id", or does neither,
 * depending on the class in use. The outer controller forwards its calls to an implementation
 * fixed in its constructor, the one that does nothing. In the counting class Initialize must come
 * before SetGameId: otherwise counting starts from default data and the next save overwrites the
 * stored count.
 */
#include "app/global_parameters/GlobalParametersController.h"

#include "base/Exceptions.h"
#include "platform/analytics/AnalyticsEventBuilder.h"
#include "records/save/RecordValues.h"
#include "session/api/GameType.h"

namespace Corvane::Tallyrun {

namespace {

std::shared_ptr<DataManagement::IDataProvider>
Checked(std::shared_ptr<DataManagement::IDataProvider> provider) {
    // Runs within the constructors' initialiser lists, so a null provider throws before a
    // controller exists.
    if (!provider) {
        throw Base::ArgumentNullException("dataProvider");
    }
    return provider;
}

} // namespace

GlobalParametersController::GlobalParametersController(
    std::shared_ptr<DataManagement::IDataProvider> dataProvider)
    : _dataProvider(Checked(std::move(dataProvider))),
      _implementation(std::make_unique<GlobalParametersControllerAndroid>()) {}

void GlobalParametersController::Initialize() {
    _implementation->Initialize();
}

void GlobalParametersController::SetGameId(Gameplay::GameType gameType, std::string levelId) {
    _implementation->SetGameId(gameType, std::move(levelId));
}

void GlobalParametersController::ResetGameId() {
    _implementation->ResetGameId();
}

GlobalParametersControllerIos::GlobalParametersControllerIos(
    std::shared_ptr<DataManagement::IDataProvider> dataProvider)
    : _dataProvider(Checked(std::move(dataProvider))) {}

void GlobalParametersControllerIos::Initialize() {
    _data = _dataProvider->GetValue(std::string(GlobalParametersKey), GlobalParametersData());
}

void GlobalParametersControllerIos::SetGameId(Gameplay::GameType gameType, std::string levelId) {
    // A daily game reports the level id it was given. For others the id is replaced: after a
    // stored 41, the counter becomes 42, is saved, and "42" is reported.
    if (gameType != Gameplay::GameType::Daily) {
        ++_data.GamesCounter;
        levelId = std::to_string(_data.GamesCounter);
        _dataProvider->SetValue(std::string(GlobalParametersKey), _data);
    }
    Platform::Analytics::SetCommonParam("game_id", levelId);
}

void GlobalParametersControllerIos::ResetGameId() {
    Platform::Analytics::RemoveCommonParam("game_id");
}

} // namespace Corvane::Tallyrun
