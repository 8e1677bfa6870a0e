#pragma once

#include "engine/CanvasGroup.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "game_ui/window/win/cards/StatisticsScoreChange.h"
#include "records/serialization/HighScoresValuesData.h"
#include "ui/elements/AbstractWidgetController.h"

#include <memory>
#include <optional>

namespace Corvane::Engine {
class GameObject;
class Transform;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Data {
class HighScoresFacade;
}

namespace Corvane::Tallyrun::GameUi {

// The best-scores card of the result window: the all-time, monthly, weekly
// and daily bests, each with its gain from the game just finished.
class HighScoresWidget final : public UiElements::AbstractWidgetController {
public:
    static void DescribeCopy(Engine::CopyDescription<HighScoresWidget>& d);

    Engine::Handle<Engine::TextComponent> _allTimeScore, _monthlyScore, _weeklyScore, _dailyScore;
    Engine::Handle<StatisticsScoreChange> _allTimeScoreDelta, _monthlyScoreDelta, _weeklyScoreDelta,
        _dailyScoreDelta;
    Engine::Handle<Engine::CanvasGroup> _rootCanvasGroup;
    Engine::Handle<Engine::RectTransform> _rootRectTransform;

    // The facade whose bests and gains Show reads; the scene that builds the
    // card gives it. Without one Show leaves the numbers as they are.
    void SetHighScoresFacade(std::shared_ptr<Data::HighScoresFacade> facade) {
        _highScoresFacade = std::move(facade);
    }

    Engine::CanvasGroup* Group() override { return _rootCanvasGroup.Get(); }
    Engine::RectTransform* ContentParent() override { return _rootRectTransform.Get(); }
    Base::Event<>& OnShow() override { return _onShow; }
    Base::Event<>& OnHide() override { return _onHide; }
    void Init() override;
    // Reads the bests and their gains, then raises OnShow.
    void Show() override;
    void Hide() override { _onHide.Invoke(); }
    // Nothing when either is missing.
    void SetHighScores(const std::optional<HighScores::HighScoresValuesData>& values,
                       const std::optional<HighScores::HighScoresValuesData>& deltas);

private:
    std::shared_ptr<Data::HighScoresFacade> _highScoresFacade;
    Base::Event<> _onShow;
    Base::Event<> _onHide;
};

namespace HighScoresWidgetTemplate {

// The card's object tree (under `parent`, a root object when null), for
// the game scene to hand to the result window as the card's template.
HighScoresWidget* Build(Engine::Transform* parent);

} // namespace HighScoresWidgetTemplate

} // namespace Corvane::Tallyrun::GameUi
