#pragma once

#include "core/api/IGlobalParametersController.h"
#include "core/data/IDataProvider.h"
#include "records/serialization/GlobalParametersData.h"

#include <memory>
#include <string_view>

namespace Corvane::Tallyrun {

inline constexpr std::string_view GlobalParametersKey = "save/global_parameters.bin";

// The controller start-up binds. It always runs the quiet implementation, as
// the game does on this platform: the counted one below is kept for the
// platform that reports numbered game ids.
class GlobalParametersController final : public IGlobalParametersController {
public:
    explicit GlobalParametersController(std::shared_ptr<DataManagement::IDataProvider> dataProvider);

    void Initialize() override;
    void SetGameId(Gameplay::GameType gameType, std::string levelId) override;
    void ResetGameId() override;

private:
    const std::shared_ptr<DataManagement::IDataProvider> _dataProvider;
    const std::unique_ptr<IGlobalParametersController> _implementation;
};

// Does nothing: neither the save nor the analytics parameters are touched.
class GlobalParametersControllerAndroid final : public IGlobalParametersController {
public:
    void Initialize() override {}
    void SetGameId(Gameplay::GameType, std::string) override {}
    void ResetGameId() override {}
};

// Counts the started games that are not daily challenges in
// "save/global_parameters.bin" and reports the count as "game_id".
class GlobalParametersControllerIos final : public IGlobalParametersController {
public:
    explicit GlobalParametersControllerIos(std::shared_ptr<DataManagement::IDataProvider> dataProvider);

    // Reads the saved counter; a missing or unreadable file counts from 0.
    void Initialize() override;
    void SetGameId(Gameplay::GameType gameType, std::string levelId) override;
    void ResetGameId() override;

    const GlobalParametersData& Data() const { return _data; }

private:
    const std::shared_ptr<DataManagement::IDataProvider> _dataProvider;
    GlobalParametersData _data;
};

} // namespace Corvane::Tallyrun
