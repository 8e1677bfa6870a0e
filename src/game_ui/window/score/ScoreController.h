#pragma once

#include "base/Subscription.h"
#include "engine/Vector3.h"
#include "game_ui/window/AbstractWindowContentController.h"
#include "game_ui/window/score/ScoreView.h"
#include "session/api/AddScoreData.h"

#include <memory>
#include <optional>

namespace Corvane::Tallyrun::Data {
class GameProfileManager;
}
namespace Corvane::Tallyrun::UI {
template <typename T> class ViewPool;
}

namespace Corvane::Tallyrun::GameUi {

class IBoardViewController;
class PointsViewBase;

// The score panel as a content part of the game window: keeps the score
// text in step with the game profile and plays a points marker for each
// score effect. The style (new or old markers) is fixed at construction.
class ScoreController final : public AbstractWindowContentController<ScoreView> {
public:
    // Where a field clear's points start, in the world.
    static constexpr Engine::Vector3 FieldClearScorePos{0, 3.3f, 0};

    // `profile` and `board` may be null (no score changes heard, markers
    // start at the world origin).
    ScoreController(ScoreView* view, std::shared_ptr<Data::GameProfileManager> profile,
                    std::shared_ptr<const IBoardViewController> board, bool useNewScoreAnimation);
    ~ScoreController() override;

    void OnInit(const std::any& data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic() override;
    void OnUnload() override;

    void PlayAddScoreEffect(const Gameplay::AddScoreData& data);
    // The marker's start in the world, before it is turned into the mask's
    // space.
    Engine::Vector3
    GetScoreFromWorldPos(const Gameplay::MatchInfo& matchInfo,
                         const std::optional<Gameplay::AddScoreData::Point>& worldPosFrom) const;
    void DisposePool();
    // Markers handed out and not back yet.
    int ActiveMarkers() const;

private:
    void RunMarkerAnimation(std::int32_t points, const Gameplay::MatchInfo& matchInfo,
                            const std::optional<Gameplay::AddScoreData::Point>& worldPosFrom);
    Engine::Vector3 CellWorldPos(std::uint32_t cellId) const;
    std::int32_t UserScore() const;

    std::shared_ptr<Data::GameProfileManager> _gameProfileManager;
    std::shared_ptr<const IBoardViewController> _board;
    std::unique_ptr<UI::ViewPool<PointsViewBase>> _pool;
    bool _useAnimation = false;
    Base::Subscription _scoreChanged;
};

} // namespace Corvane::Tallyrun::GameUi
