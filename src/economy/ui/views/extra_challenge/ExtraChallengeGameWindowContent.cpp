/*
 * Draws a bet's progress as a row of bubbles and lines, either at once or as an animated step.
 * OnInit stores the data source, mirrors the row if needed and measures the line mask; ShowLogic
 * then draws the current state and subscribes to changes. A change of target, or an event that
 * finds the row hidden, goes through SetStateInstantly, while other events go to OnStateUpdated.
 * Both paths rely on _bubbles, whose first entry is the template itself, and on _maskWidth, the
 * inset that empties a line. OnInit must therefore run before ShowLogic.
 */
#include "economy/ui/views/extra_challenge/ExtraChallengeGameWindowContent.h"

#include "base/Format.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeProgress.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Tallyrun::ExtraChallenge {

namespace {

std::string Name(const Engine::Object* object) {
    return object ? object->name() : "null";
}

} // namespace

std::string BubbleData::ToString() const {
    // Doubled braces print as single ones, and an empty handle prints as "null".
    return Base::Format("BubbleData {{ Shadow = {0}, Back = {1}, Text = {2}, LineFillMask = {3} }}",
                        Name(Shadow.Get()), Name(Back.Get()), Name(Text.Get()), Name(LineFillMask.Get()));
}

void ExtraChallengeGameWindowContent::DescribeCopy(
    Engine::CopyDescription<ExtraChallengeGameWindowContent>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&ExtraChallengeGameWindowContent::BubbleTemplate)
        .Reference(&ExtraChallengeGameWindowContent::LineTemplate)
        .Reference(&ExtraChallengeGameWindowContent::RewardBubble)
        .Reference(&ExtraChallengeGameWindowContent::RewardCoin)
        .Reference(&ExtraChallengeGameWindowContent::RewardCompleted)
        .Reference(&ExtraChallengeGameWindowContent::Particles)
        .Field(&ExtraChallengeGameWindowContent::IncompleteBubbleColor)
        .Field(&ExtraChallengeGameWindowContent::CompleteBubbleColor)
        .Field(&ExtraChallengeGameWindowContent::IncompleteTextColor)
        .Field(&ExtraChallengeGameWindowContent::CompleteTextColor)
        .Field(&ExtraChallengeGameWindowContent::RightToLeft);
}

namespace {

// The bubble's parts by their places: shadow first, back second, the first
// text below it; the line's fill mask is its first child.
BubbleData ReadBubble(Engine::GameObject* bubble, Engine::GameObject* line) {
    BubbleData data;
    Engine::Transform* t = bubble->transform();
    // Both parts are read only when both children exist; otherwise the handles stay empty and
    // SetBubble skips them.
    if (t->childCount() > 1) {
        data.Shadow = t->GetChild(0)->gameObject()->GetComponent<Engine::Image>();
        data.Back = t->GetChild(1)->gameObject()->GetComponent<Engine::Image>();
    }
    // The argument true includes inactive objects, so the text is found even while it is switched
    // off.
    data.Text = bubble->GetComponentInChildren<Engine::TextComponent>(true);
    if (line && line->transform()->childCount() > 0) {
        data.LineFillMask = line->transform()->GetChild(0)->gameObject()->rectTransform();
    }
    return data;
}

} // namespace

void ExtraChallengeGameWindowContent::OnInit(const std::any& data) {
    // Data of another type yields null here and leaves _data as it was; with no IsActive function
    // the content then counts as inactive.
    if (const auto* given = std::any_cast<ExtraChallengeGameWindowContentData>(&data)) {
        _data = *given;
    }
    // Asked once, here: later state events do not change _active, and an inactive content never
    // subscribes.
    _active = _data.IsActive && _data.IsActive();
    if (!_active) {
        return;
    }
    Engine::GameObject* line = LineTemplate.Get();
    // Right to left the whole row is mirrored, so the first stage is on the
    // right and every line fills from it; the numbers are turned back to read.
    if (RightToLeft) {
        // Flips the sign of x and keeps the size. The row at -1 and the text at -1 multiply to 1,
        // so digits read normally. The template is turned before CreateBubbles copies it, so the
        // copies carry the turned text too.
        const auto mirror = [](Engine::Transform* t) {
            Engine::Vector3 scale = t->localScale();
            scale.x = -scale.x;
            t->SetLocalScale(scale);
        };
        mirror(transform());
        if (Engine::GameObject* bubble = BubbleTemplate.Get()) {
            if (auto* text = bubble->GetComponentInChildren<Engine::TextComponent>(true)) {
                mirror(text->gameObject()->transform());
            }
        }
    }
    // Starts the list again with the template as bubble 0, which CreateBubbles counts towards the
    // wanted number.
    _bubbles.clear();
    if (Engine::GameObject* bubble = BubbleTemplate.Get()) {
        _bubbles.push_back(ReadBubble(bubble, line));
    }
    if (!_bubbles.empty() && _bubbles[0].LineFillMask.Get()) {
        // Measured before this method's caller goes on to SetMask, which pulls the mask's edge in
        // and so changes the width of its rect.
        _maskWidth = _bubbles[0].LineFillMask->rect().width;
    }
}

void ExtraChallengeGameWindowContent::ShowLogic() {
    const ExtraChallengeBetState state = _data.State ? _data.State() : ExtraChallengeBetState{};
    // Without a State function the default state is used; a target of 0 keeps the row hidden.
    const bool shown = _active && state.Target > 0;
    gameObject()->SetActive(shown);
    if (shown) {
        SetStateInstantly(state);
    }
    // Dropped before subscribing again, since OnSubscribe and ShowLogic both lead here; one event
    // must not start two animations.
    _stateChanged.Reset();
    // Followed while hidden too: a bet accepted under the open window shows
    // its bubbles then.
    if (_active && _data.StateChanged) {
        _stateChanged = _data.StateChanged->Subscribe([this](ExtraChallengeBetState next) {
            // With a target of 7 on show, 3 of 7 is animated and 0 of 3 is redrawn at once. A
            // target of 0 hides the row, and the next event with a positive target brings it back.
            if (!gameObject()->activeSelf() || next.Target != _shownTarget) {
                gameObject()->SetActive(next.Target > 0);
                if (next.Target > 0) {
                    SetStateInstantly(next);
                }
                return;
            }
            OnStateUpdated(next);
        });
    }
}

void ExtraChallengeGameWindowContent::HideLogic() {
    _stateChanged.Reset();
}

void ExtraChallengeGameWindowContent::OnDestroy() {
    // The event belongs to someone else and its handler captures this, so the subscription has to
    // end here; the sequence is killed for the same reason.
    _stateChanged.Reset();
    if (_sequence) {
        _sequence->Kill();
    }
}

void ExtraChallengeGameWindowContent::CreateBubbles(std::int32_t count) {
    Engine::GameObject* bubble = BubbleTemplate.Get();
    Engine::GameObject* line = LineTemplate.Get();
    if (!bubble || !line) {
        return;
    }
    const std::size_t wanted = static_cast<std::size_t>(ExtraChallengeProgress::BubbleCount(count));
    // Adds only what is missing: with the template in the list and four wanted, three pairs are
    // made, and a repeated call with the same count makes none.
    while (_bubbles.size() < wanted) {
        Engine::GameObject* bubbleCopy = Engine::Object::Instantiate(bubble, bubble->transform()->parent());
        Engine::GameObject* lineCopy = Engine::Object::Instantiate(line, line->transform()->parent());
        _bubbles.push_back(ReadBubble(bubbleCopy, lineCopy));
        if (Engine::GameObject* reward = RewardBubble.Get()) {
            // New copies land at the end of their parent, so the prize is moved behind them each
            // time.
            reward->transform()->SetAsLastSibling();
        }
    }
}

Engine::Vector4 ExtraChallengeGameWindowContent::GetMaskPadding(float offset) const {
    // The row's own right edge: on screen the left one when the row is mirrored.
    return Engine::Vector4{0, 0, offset, 0};
}

void ExtraChallengeGameWindowContent::SetMask(const BubbleData& bubble, float inset) {
    Engine::RectTransform* mask = bubble.LineFillMask.Get();
    if (!mask) {
        return;
    }
    // The mask is stretched over its line; the inset eats into it from one edge.
    const Engine::Vector4 padding = GetMaskPadding(inset);
    mask->SetOffsetMin({padding.x, padding.y});
    mask->SetOffsetMax({-padding.z, -padding.w});
}

// Colours and shadow change together, and reached = false restores the first look, so a redraw can
// also take a bubble back.
void ExtraChallengeGameWindowContent::SetBubble(const BubbleData& bubble, bool reached) {
    if (Engine::Image* back = bubble.Back.Get()) {
        back->SetColor(reached ? CompleteBubbleColor : IncompleteBubbleColor);
    }
    if (Engine::TextComponent* text = bubble.Text.Get()) {
        text->SetColor(reached ? CompleteTextColor : IncompleteTextColor);
    }
    if (Engine::Image* shadow = bubble.Shadow.Get()) {
        shadow->gameObject()->SetActive(!reached);
    }
}

void ExtraChallengeGameWindowContent::SetStateInstantly(ExtraChallengeBetState state) {
    // Remembered so that the next event can tell a step within the same bet from a new target.
    _shownTarget = state.Target;
    CreateBubbles(state.Target);
    // Taken after CreateBubbles, because the stage and text of a bubble depend on how many there
    // are.
    const auto count = static_cast<std::int32_t>(_bubbles.size());
    for (std::int32_t i = 0; i < count; ++i) {
        const BubbleData& bubble = _bubbles[i];
        const std::int32_t stage = ExtraChallengeProgress::BubbleStage(i, count, state.Target);
        if (Engine::TextComponent* text = bubble.Text.Get()) {
            text->SetText(ExtraChallengeProgress::BubbleText(i, count, state.Target));
        }
        // At 2 cleared, the bubble for stage 2 is reached and its line is full, while the one for
        // stage 3 gets the whole width as inset and an empty line.
        const bool reached = state.Current >= stage;
        SetBubble(bubble, reached);
        SetMask(bubble, reached ? 0 : _maskWidth);
    }
    const bool won = state.Current >= state.Target;
    if (Engine::GameObject* coin = RewardCoin.Get()) {
        coin->SetActive(!won);
    }
    if (Engine::GameObject* completed = RewardCompleted.Get()) {
        completed->SetActive(won);
        // The goal animation shrinks this object to zero, so a direct redraw has to restore its
        // full size.
        completed->transform()->SetLocalScale(Engine::Vector3::one());
    }
}

std::optional<std::int32_t>
ExtraChallengeGameWindowContent::StageToBubbleIdx(ExtraChallengeBetState state) const {
    // An empty result means that no bubble stands for this state, and OnStateUpdated then animates
    // nothing.
    return ExtraChallengeProgress::StageToBubbleIdx(state.Current, state.Target,
                                                    static_cast<std::int32_t>(_bubbles.size()));
}

void ExtraChallengeGameWindowContent::PlayParticles() {
    Engine::GameObject* particles = Particles.Get();
    if (!particles) {
        return;
    }
    particles->SetActive(true);
    Engine::Transform* t = particles->transform();
    // Scale and alpha are set back at the start so that the burst can play again. It grows from
    // 0.5 to 1.6 while fading from 1 to 0, both over 0.6 s; these tweens are not part of _sequence
    // and are linked to the particles' own object.
    t->SetLocalScale(Engine::Vector3::one() * 0.5f);
    Engine::Tweens::LocalScale(t, 1.6f, 0.6f).SetEase(Engine::Ease::OutCubic).SetLink(particles);
    if (auto* group = particles->GetComponent<Engine::CanvasGroup>()) {
        group->SetAlpha(1);
        Engine::Tweens::Alpha(group, 0, 0.6f).SetLink(particles);
    }
}

void ExtraChallengeGameWindowContent::OnStateUpdated(ExtraChallengeBetState state) {
    const std::optional<std::int32_t> index = StageToBubbleIdx(state);
    if (!_active || !index) {
        return;
    }
    // A copy, because the callbacks run after this method returns, when _bubbles may have grown
    // and moved its elements.
    const BubbleData bubble = _bubbles[*index];
    // The steps run one after another: 0.3 s for the bubble, 0.3 s for the line and, on
    // completion, 0.6 s for the prize, so a full goal takes 1.2 s.
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetLink(gameObject());
    if (Engine::Image* back = bubble.Back.Get()) {
        Engine::Transform* t = back->gameObject()->transform();
        sequence.Append(Engine::Tweens::LocalScale(t, 0.3f, 0.1f).SetEase(Engine::Ease::OutCubic));
        // The look changes between the two scale tweens, when the bubble is at 0.3 of its size and
        // the switch shows least.
        sequence.AppendCallback([this, bubble] { SetBubble(bubble, true); });
        sequence.Append(Engine::Tweens::LocalScale(t, 1.0f, 0.2f).SetEase(Engine::Ease::OutCubic));
    } else {
        sequence.AppendCallback([this, bubble] { SetBubble(bubble, true); });
    }
    if (bubble.LineFillMask.Get()) {
        const float width = _maskWidth;
        // The inset runs from the full width down to 0, so the line fills as the value falls.
        sequence.Append(Engine::Tweens::Value(width, 0, 0.3f, [this, bubble](float inset) {
                            SetMask(bubble, inset);
                        }).SetEase(Engine::Ease::InOutCubic));
    }
    // The callback stands before the scale tweens: it switches the finished mark on at size zero,
    // from which it grows to 1.4 and settles at 1. The coin is hidden in the same step, so the two
    // are not shown together.
    if (state.Complete()) {
        sequence.AppendCallback([this] {
            PlayParticles();
            if (Engine::GameObject* coin = RewardCoin.Get()) {
                coin->SetActive(false);
            }
            if (Engine::GameObject* completed = RewardCompleted.Get()) {
                completed->SetActive(true);
                completed->transform()->SetLocalScale(Engine::Vector3::zero());
            }
        });
        if (Engine::GameObject* completed = RewardCompleted.Get()) {
            Engine::Transform* t = completed->transform();
            sequence.Append(Engine::Tweens::LocalScale(t, 1.4f, 0.3f).SetEase(Engine::Ease::OutCubic));
            sequence.Append(Engine::Tweens::LocalScale(t, 1.0f, 0.3f).SetEase(Engine::Ease::InOutCubic));
        }
    }
    // Kept so that OnDestroy can kill it.
    _sequence = sequence;
}

} // namespace Corvane::Tallyrun::ExtraChallenge
