#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/text/TextGraphic.h"
#include "records/api/IGameProfileManager.h"
#include "records/api/IStagesDataManager.h"
#include "session/api/IGameEvents.h"

#include <memory>
#include <optional>

namespace Corvane::Tallyrun::Gameplay {

// A developer-build overlay on the game screen: the current field's seed,
// its source and database stage, its start pattern and the stage number,
// refreshed when a game starts and when cells are added. In other builds
// its object stays inactive and it writes nothing. Main thread.
class SeedView final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SeedView>& d);

    // Who holds the view hands it its services once; `label` is the text
    // it writes (owned by the object tree); null keeps the one it has (a
    // template's, copied with it).
    void Bind(std::shared_ptr<Data::IGameProfileManager> gameProfileManager,
              std::shared_ptr<Data::IStagesDataManager> stagesDataManager, Engine::TextGraphic* label,
              bool isDevBuild);

    void Subscribe(IGameEvents& gameEvents);
    void OnUnsubscribe();
    // The record of `stageIdx`, or of the current clears count when none;
    // the stage line shows the clears count + 1, or `stageIdx` as given.
    void Setup(std::optional<int> stageIdx = std::nullopt);

private:
    std::shared_ptr<Data::IGameProfileManager> _gameProfileManager;
    std::shared_ptr<Data::IStagesDataManager> _stagesDataManager;
    Engine::TextGraphic* _label = nullptr;
    bool _isDevBuild = false;
    Base::Subscription _gameStarted;
    Base::Subscription _cellsAdded;
};

} // namespace Corvane::Tallyrun::Gameplay
