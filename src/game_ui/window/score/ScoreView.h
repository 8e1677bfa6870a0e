#pragma once

#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tween.h"
#include "game_ui/window/WindowContentPage.h"
#include "game_ui/window/score/PointsViewBase.h"

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::GameUi {

// The score panel of the game window: the score as grouped digits, the
// short animation of a change, and the parent of the points markers.
class ScoreView final : public WindowContentPage {
public:
    static void DescribeCopy(Engine::CopyDescription<ScoreView>& d);

    // What OnInit takes.
    struct Data {
        bool UseAnimation = false;
        friend bool operator==(const Data&, const Data&) = default;
    };

    static constexpr float ScoreBounceInTime = 0.65f;
    static constexpr float ScoreBounceOutTime = 0.3f;
    static constexpr float ScoreFadeInOutTime = 0.2f;
    static constexpr float ScoreBounceScale = 1.3f;
    static constexpr float ScoreFade = 0.2f;

    // Template members.
    void SetParts(PointsView* pointsTemplate, PointsViewOld* pointsOldTemplate, Engine::TextComponent* score,
                  Engine::RectTransform* mask);

    // Takes a Data; anything else leaves the style as it is.
    void OnInit(const std::any& data) override;

    // Sets the text at once, finishing a running change animation.
    void SetScore(std::int32_t score);
    // Nothing for the score already given; the first score is set at once,
    // later ones animate in the new style.
    void UpdateScoreText(std::int32_t score);
    // Grouped digits in the current language.
    static std::string FormatScore(std::int32_t score);

    Engine::RectTransform* Mask() const { return _mask; }
    PointsView* PointsViewTemplate() const { return _pointsViewTemplate; }
    PointsViewOld* PointsViewOldTemplate() const { return _pointsViewOldTemplate; }
    Engine::RectTransform* ScoreMarkerAnimationTarget() const;
    Engine::TextComponent* ScoreText() const { return _scoreView; }
    std::int32_t Score() const { return _score; }
    bool IsAnimating() const { return _scoreAnimation.IsActive(); }

private:
    void RunScoreAnimation(std::int32_t score);

    PointsView* _pointsViewTemplate = nullptr;
    PointsViewOld* _pointsViewOldTemplate = nullptr;
    Engine::TextComponent* _scoreView = nullptr;
    Engine::RectTransform* _mask = nullptr;
    Engine::Sequence _scoreAnimation;
    std::int32_t _score = -1;
    bool _useAnimation = false;
};

} // namespace Corvane::Tallyrun::GameUi
