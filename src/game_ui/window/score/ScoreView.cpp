/*
 * Shows the score text, either at once or with a fade and bounce. UpdateScoreText filters out
 * repeats and chooses between SetScore and RunScoreAnimation. Both first end a running sequence,
 * so two never drive the text together. The stored score is the latest one given and can be ahead
 * of the digits on screen while an animation runs.
 */
#include "game_ui/window/score/ScoreView.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "ui/helpers/SeedsUtils.h"

namespace Corvane::Tallyrun::GameUi {

void ScoreView::DescribeCopy(Engine::CopyDescription<ScoreView>& d) {
    d.Base<WindowContentPage>()
        .Reference(&ScoreView::_pointsViewTemplate)
        .Reference(&ScoreView::_pointsViewOldTemplate)
        .Reference(&ScoreView::_scoreView)
        .Reference(&ScoreView::_mask);
}

void ScoreView::SetParts(PointsView* pointsTemplate, PointsViewOld* pointsOldTemplate,
                         Engine::TextComponent* score, Engine::RectTransform* mask) {
    _pointsViewTemplate = pointsTemplate;
    _pointsViewOldTemplate = pointsOldTemplate;
    _scoreView = score;
    _mask = mask;
}

void ScoreView::OnInit(const std::any& data) {
    // The pointer form of any_cast gives null for another type and does not throw.
    if (const auto* init = std::any_cast<Data>(&data)) {
        _useAnimation = init->UseAnimation;
    }
}

std::string ScoreView::FormatScore(std::int32_t score) {
    return SeedsUtils::ScoreFormat(score);
}

Engine::RectTransform* ScoreView::ScoreMarkerAnimationTarget() const {
    return _scoreView ? _scoreView->gameObject()->rectTransform() : nullptr;
}

void ScoreView::SetScore(std::int32_t score) {
    _score = score;
    if (_scoreAnimation.IsActive()) {
        _scoreAnimation.Kill(false);
    }
    // A sequence cut short can leave the text partly faded or enlarged, so alpha and scale are
    // restored below along with the new digits.
    _scoreAnimation = {};
    if (_scoreView) {
        _scoreView->SetText(FormatScore(score));
        Engine::Color color = _scoreView->color();
        color.a = 1;
        _scoreView->SetColor(color);
        _scoreView->gameObject()->transform()->SetLocalScale({1, 1, 1});
    }
}

void ScoreView::UpdateScoreText(std::int32_t score) {
    if (IsDestroyed() || score == _score) {
        return;
    }
    const std::int32_t old = _score;
    // Stored before the animation starts, so a second call with the same score returns early and
    // does not restart it.
    _score = score;
    // A negative old score means none has been shown yet, and the first one appears without
    // animation.
    if (old >= 0 && _useAnimation) {
        RunScoreAnimation(score);
    } else {
        SetScore(score);
    }
}

void ScoreView::RunScoreAnimation(std::int32_t score) {
    // Jumps to the end of the previous change, so the new one does not start from a half-faded or
    // enlarged text.
    if (_scoreAnimation.IsActive()) {
        _scoreAnimation.Complete();
    }
    if (!_scoreView) {
        return;
    }
    Engine::TextComponent* text = _scoreView;
    Engine::Transform* transform = text->gameObject()->transform();
    _scoreAnimation = Engine::Tweens::NewSequence();
    // Equals the marker's bounce plus rest (0.3 + 0.25), so the fade begins as a marker started in
    // the same call takes off. The digits change at 0.75 s, while the text is at its faintest, and
    // the marker arrives at 0.85 s.
    _scoreAnimation.AppendInterval(0.55f);
    _scoreAnimation.Append(
        Engine::Tweens::Alpha(text, ScoreFade, ScoreFadeInOutTime).SetEase(Engine::Ease::InCubic));
    _scoreAnimation.AppendCallback([text, score] { text->SetText(FormatScore(score)); });
    _scoreAnimation.Append(Engine::Tweens::Alpha(text, 1, ScoreFadeInOutTime).SetEase(Engine::Ease::OutQuad));
    _scoreAnimation.Join(Engine::Tweens::LocalScale(transform, ScoreBounceScale, ScoreBounceInTime)
                             .SetEase(Engine::Ease::OutQuint));
    // Starts after the longer of the joined tweens: the bounce in ends at 1.4 s, and the whole
    // course at 1.7 s.
    _scoreAnimation.Append(
        Engine::Tweens::LocalScale(transform, 1.0f, ScoreBounceOutTime).SetEase(Engine::Ease::InOutCubic));
    _scoreAnimation.SetLink(text->gameObject());
}

} // namespace Corvane::Tallyrun::GameUi
