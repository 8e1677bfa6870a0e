/*
 * Drives the look of one bonus card through its states. Setup stores the offer, resets the card
 * with SetVisuals(None) and snaps it to the requested state. Later changes go through
 * SetStateTween, which builds the state's timeline and lets SetVisuals write the final look on
 * completion; SetState wraps this as a task. Timelines and SetVisuals share the offer in
 * _chosenBonus and the visuals from Bind, so Bind and then Setup must come first. Where a timeline
 * and SetVisuals write the same property, their end values have to agree, or the card jumps when
 * the animation ends.
 */
#include "game_ui/window/bonus/BonusModificatorView.h"

#include "base/Format.h"
#include "core/tasks/TaskCompletionSource.h"
#include "engine/GameObject.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tweens.h"
#include "l10n/TextComponentExt.h"
#include "session/api/BonusModificator.h"

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

namespace {

using Engine::Color;
using Engine::EaseCurve;
using Engine::Tween;
using Engine::Vector2;
namespace Tweens = Engine::Tweens;

// The curve is a function-local static: built on the first call, then shared by all cards through
// the returned reference. The other curve functions work the same way.
const EaseCurve& CurveShowBonuses() {
    static const EaseCurve curve = EaseCurve::CreateCurve(0.45f, 2, 0.68f, 0.78f);
    return curve;
}
const EaseCurve& CurveShowModifier() {
    static const EaseCurve curve = EaseCurve::CreateCurve(0.23f, 1.95f, 0.72f, 0.75f);
    return curve;
}
const EaseCurve& CurveChoose() {
    static const EaseCurve curve = EaseCurve::CreateCurve(0.23f, 1.82f, 0.74f, 0.99f);
    return curve;
}
const EaseCurve& CurveShowRewarded() {
    static const EaseCurve curve = EaseCurve::CreateCurve(0.23f, 1.56f, 0.57f, 1.24f);
    return curve;
}
const EaseCurve& CurveBoth() {
    static const EaseCurve curve = EaseCurve::CreateCurve(0.42f, 0, 0.58f, 1);
    return curve;
}
const EaseCurve& CurveDefault() {
    static const EaseCurve curve = EaseCurve::CreateCurve(0.25f, 0.1f, 0.25f, 1);
    return curve;
}

// Length of the ReadyChoose, Chosen and NoRewarded animations; Start and Rewarded use times of
// their own.
constexpr float kStateSeconds = 0.3f;

// Rewrites the colour with only the alpha changed, so a colour set by SetRgb survives a fade. A
// null graphic is skipped.
void SetAlpha(Engine::Graphic* graphic, float alpha) {
    if (graphic) {
        Color c = graphic->color();
        c.a = alpha;
        graphic->SetColor(c);
    }
}
void SetAlpha(Engine::CanvasGroup* group, float alpha) {
    if (group)
        group->SetAlpha(alpha);
}
// A colour change that keeps the graphic's alpha, as the fades own it.
void SetRgb(Engine::Graphic* graphic, Color color) {
    if (graphic) {
        color.a = graphic->color().a;
        graphic->SetColor(color);
    }
}
// Switches the component's whole game object, not the component alone, so whatever else sits on
// that object goes with it.
void SetActive(Engine::Component* component, bool active) {
    if (component)
        component->gameObject()->SetActive(active);
}
void SetActive(Engine::GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}
void SetPosition(Engine::Component* component, Vector2 position) {
    if (component)
        component->rectTransform()->SetAnchoredPosition(position);
}
// MoveY, Move and Tint dereference their first argument without a check, unlike the setters above,
// so the part must be set.
Tween MoveY(Engine::Component* component, float y, float duration) {
    return Tweens::AnchoredPositionY(component->rectTransform(), y, duration);
}
Tween Move(Engine::Component* component, Vector2 to, float duration) {
    return Tweens::AnchoredPosition(component->rectTransform(), to, duration);
}
// The RGB of `color` with the graphic's alpha, so colour tweens never fight
// the alpha fades of the same graphic.
Tween Tint(Engine::Graphic* graphic, Color color, float duration) {
    // The alpha is read when the tween is built, not when it starts. A tint placed late in a
    // sequence still aims at the alpha the graphic had at building time.
    color.a = graphic->color().a;
    return Tweens::GraphicColor(graphic, color, duration);
}

// These are the types GetCounterText has an amount for. Keep the two lists equal: a type added
// only here shows a counter without text, and one added only there keeps its amount hidden.
bool HasCounter(BonusModificatorType kind) {
    return kind == BonusModificatorType::Score || kind == BonusModificatorType::ExtraHint ||
           kind == BonusModificatorType::Coins || kind == BonusModificatorType::ExtraPlus;
}

} // namespace

void BonusModificatorView::Bind(const BonusModificatorVisuals& visuals,
                                const Localization::ILocalizationController& l10n) {
    _visuals = &visuals;
    _l10n = &l10n;
}

void BonusModificatorView::Setup(State state, const BonusModificatorData& bonus,
                                 const BonusModificatorCatalog& catalog, bool isStage, float wheelDelay) {
    gameObject()->SetActive(true);
    // Stored before the calls below, because GetCounterString and the descriptions read the offer
    // from the members and not from the arguments.
    _chosenBonus = bonus;
    _bonusModificatorCatalog = catalog;
    _isStage = isStage;
    _wheelAnimation->Init(*_visuals, 6, 18, wheelDelay);
    SetIcon(_visuals->GetSpriteIcon(bonus), _visuals->GetShadowSpriteIcon(bonus),
            _visuals->IconShadowColorDefault);
    SetActive(_counterRoot, HasCounter(TypeOf(bonus)));
    // Only the ReadyChoose animation writes the counter; a card restored
    // straight into a later state would otherwise show an empty one.
    _counterText->SetText(GetCounterString(bonus.IsRewarded && bonus.IsCanBeEnhanced));
    for (Engine::Image* glow : _glowImages) {
        SetRgb(glow, _visuals->ShineColorDefault);
    }
    SetRgb(_glowParticle, _visuals->CardGlowColorDefault);
    SetRgb(_bodyBorder, _visuals->BorderColorDefault);
    SetActive(_videoIcon, true);
    // A card is set up again at every opening: the last offer's rewarded or
    // disabled looks must not carry over to states that never reset them.
    SetVisuals(State::None, false);
    // The instant form returns no tween, so there is no result to keep.
    SetStateTween(state, true, false);
}

void BonusModificatorView::SetIcon(const BonusIcon& icon, const BonusIcon& shadow, Color shadowColor) {
    // A missing icon shows nothing rather than the last offer's picture.
    _icon->SetSprite(icon);
    _icon->SetEnabled(icon != nullptr);
    _iconShadow->SetSprite(shadow);
    _iconShadow->SetEnabled(shadow != nullptr);
    SetRgb(_iconShadow, shadowColor);
}

// Chooses the variant first, then looks up its amount in the catalog by type. An empty result
// means the type has no counter, which differs from an amount of 0: GetCounterString would show
// that as a sign and a 0.
std::optional<std::int32_t> BonusModificatorView::GetCounterText(bool isRewarded) const {
    const std::int32_t variant = isRewarded ? RewardedSubType(_chosenBonus) : _chosenBonus.SubType;
    switch (TypeOf(_chosenBonus)) {
    case BonusModificatorType::Score:
        return _bonusModificatorCatalog.Multiplier(variant);
    case BonusModificatorType::Coins:
        return _bonusModificatorCatalog.Coins(variant);
    case BonusModificatorType::ExtraHint:
        return _bonusModificatorCatalog.Hints(variant);
    case BonusModificatorType::ExtraPlus:
        return _bonusModificatorCatalog.Plus(variant);
    default:
        return std::nullopt;
    }
}

std::string BonusModificatorView::GetCounterSymbol() const {
    return TypeOf(_chosenBonus) == BonusModificatorType::Score ? "\u00D7" : "+";
}

// Puts the sign before the amount: a Score multiplier of 2 gives "×2", and 50 Coins give "+50". A
// type without an amount gives an empty string rather than a lone sign.
std::string BonusModificatorView::GetCounterString(bool isRewarded) const {
    const auto number = GetCounterText(isRewarded);
    if (!number) {
        return {};
    }
    return Base::Format("{0}{1}", GetCounterSymbol(), *number);
}

// The type is taken from the current offer, so subType has to be a variant of that same type.
std::string BonusModificatorView::Description(std::int32_t subType) const {
    return _visuals->GetDescription(TypeOf(_chosenBonus), subType, _bonusModificatorCatalog, _isStage,
                                    *_l10n);
}

void BonusModificatorView::ShowDescription(std::int32_t subType) {
    const std::string text = Description(subType);
    _description->SetText(text);
    Localization::TextComponentExt::FixArabicLines(*_description, _l10n->IsArabic(), text);
}

// Building a timeline already writes its first look to the card, before any of it plays. For Start
// that means transparent content and a lowered body, so ask for the tween only when it is about to
// run.
std::optional<Tween> BonusModificatorView::SetStateTween(State state, bool instant, bool hideAll) {
    if (instant) {
        SetVisuals(state, false);
        return std::nullopt;
    }
    // The lambda is called on the spot so that each case can return its own tween. None has no
    // timeline and gets an empty sequence, which only carries the completion callback set below.
    Tween tween = [&] {
        switch (state) {
        case State::Start:
            return StartTimeline();
        case State::ReadyChoose:
            return ReadyChooseTimeline();
        case State::Chosen:
            return ChosenTimeline();
        case State::Rewarded:
            return RewardedTimeline();
        case State::NoRewarded:
            return NoRewardedTimeline();
        case State::Hide:
            return HideTimeline(hideAll);
        default:
            return Tween(Tweens::NewSequence());
        }
    }();
    // Its callbacks work on the card: the card's end ends it.
    tween.SetLink(gameObject());
    // The state and flag are captured by value because the callback runs after this function has
    // returned.
    tween.OnComplete([this, state, hideAll] { SetVisuals(state, hideAll); });
    return tween;
}

Core::Tasks::Task<> BonusModificatorView::SetState(State state, bool animated, bool hideAll) {
    // `animated` is the opposite of the `instant` that SetStateTween expects. After an instant
    // change the final look is already written, so there is nothing to wait for.
    auto tween = SetStateTween(state, !animated, hideAll);
    if (!tween) {
        co_return;
    }
    Core::Tasks::TaskCompletionSource<> done;
    // OnKill follows OnComplete, and alone when the card is destroyed first.
    tween->OnKill([done]() mutable { done.TrySetResult(); });
    // Completion comes before the kill, so after a finished animation SetVisuals has already run
    // when the awaiting code continues. After an early kill the card may still be between two
    // looks.
    co_await done.GetTask();
}

// Fades the content in while the body rises from StartPosition, by default from y -100 to 0. The
// body cannot be tapped from here until ReadyChooseTimeline enables it at its end. The counter is
// hidden too, and fades in with that later state.
Tween BonusModificatorView::StartTimeline() {
    SetAlpha(_content, 0);
    _bodyRoot->SetAnchoredPosition(StartPosition);
    SetAlpha(_counter, 0);
    _bodyButton->SetInteractable(false);
    Engine::Sequence sequence = Tweens::NewSequence();
    sequence.Insert(0, Tweens::Alpha(_content, 1, 0.4f).SetEase(CurveShowBonuses()));
    sequence.Insert(0, Tweens::AnchoredPositionY(_bodyRoot, 0, 0.4f).SetEase(CurveShowBonuses()));
    // The body settles at 0.4 s, so the wheel starts after a pause of 0.1 s. The wheel's own
    // length then decides when the sequence ends.
    sequence.Insert(0.5f, _wheelAnimation->Animate(_iconRoot, IconStartRewardedPosition, {}));
    return sequence;
}

// Writes the plain texts and start poses, then slides and fades the description, permanent label
// and counter in together. Only y is tweened, so each part keeps the x of its start position. By
// default the description goes from y -7 to -27 and the counter from -39 to -49.
Tween BonusModificatorView::ReadyChooseTimeline() {
    _counterText->SetText(GetCounterString(false));
    // The label's tweens below run for every bonus; this switch alone decides whether the label is
    // seen.
    SetActive(_permanentLabel, _chosenBonus.IsPermanent);
    _description->SetColor(Color{1, 1, 1, 0});
    SetPosition(_description, StartDescriptionPosition);
    SetActive(_descriptionRoot, true);
    ShowDescription(_chosenBonus.SubType);
    _counterRoot->SetAnchoredPosition(CounterStartPosition);
    SetAlpha(_counter, 0);
    SetAlpha(_permanentLabel, 0);
    _permanentLabelRoot->SetAnchoredPosition(PermanentLabelStartPosition);
    SetRgb(_counterText, _visuals->TextColorDefault);
    SetRgb(_bodyBorder, _visuals->BorderColorDefault);

    const auto eased = [](Tween t) { return t.SetEase(CurveShowModifier()); };
    Engine::Sequence sequence = Tweens::NewSequence();
    sequence.Insert(0, eased(Tweens::Alpha(_description, 1, kStateSeconds)));
    sequence.Insert(0, eased(MoveY(_description, ReadyDescriptionPosition.y, kStateSeconds)));
    sequence.Insert(
        0, eased(Tweens::AnchoredPositionY(_permanentLabelRoot, PermanentLabelEndPosition.y, kStateSeconds)));
    sequence.Insert(0, eased(Tweens::Alpha(_permanentLabel, 1, kStateSeconds)));
    sequence.Insert(0, eased(Tweens::AnchoredPositionY(_counterRoot, CounterPosition.y, kStateSeconds)));
    sequence.Insert(0, eased(Tweens::Alpha(_counter, 1, kStateSeconds)));
    // Enabled only once the parts have arrived, so a tap cannot choose the card while they still
    // move. SetVisuals does not touch the button, so an instant change to ReadyChoose leaves it as
    // it was.
    sequence.InsertCallback(kStateSeconds, [this] { _bodyButton->SetInteractable(true); });
    return sequence;
}

// Raises the body and slides the choose area out with the check mark in it. The shadows fade out
// while the border and back glow fade in. The body button goes off first, so a second tap cannot
// land during the animation.
Tween BonusModificatorView::ChosenTimeline() {
    _bodyRoot->SetAnchoredPosition({0, 0});
    _chooseAreaRoot->SetAnchoredPosition(ChooseAreaStartPosition);
    SetActive(_chooseAreaRoot, true);
    SetAlpha(_chooseArea, 0);
    SetActive(_checkMark, true);
    SetActive(_chooseButton, false);
    _bodyButton->SetInteractable(false);
    // SetVisuals(None) leaves the border switched off, so it has to be active for its fade to
    // show. Its alpha is set to 0 right after, before the fade begins.
    SetActive(_bodyBorder, true);
    SetAlpha(_bodyBorder, 0);

    const auto eased = [](Tween t) { return t.SetEase(CurveChoose()); };
    Engine::Sequence sequence = Tweens::NewSequence();
    sequence.Insert(0, eased(Tweens::AnchoredPositionY(_bodyRoot, ChosenPosition.y, kStateSeconds)));
    sequence.Insert(0, eased(MoveY(_description, ChosenPositionDescription.y, kStateSeconds)));
    sequence.Insert(0,
                    eased(Tweens::AnchoredPositionY(_chooseAreaRoot, ChooseAreaPosition.y, kStateSeconds)));
    sequence.Insert(0, eased(Tweens::Alpha(_chooseArea, 1, kStateSeconds)));
    sequence.Insert(0, eased(Tweens::Alpha(_bodyBorder, 1, kStateSeconds)));
    sequence.Insert(0, eased(Tweens::Alpha(_bodyShadow, 0, kStateSeconds)));
    sequence.Insert(0, eased(Tweens::Alpha(_counterShadow, 0, kStateSeconds)));
    sequence.Insert(0, eased(Tweens::Alpha(_backGlow, 1, kStateSeconds)));
    return sequence;
}

// Has two forms. A bonus that cannot be enhanced only gets the choose area with its button, in one
// sequence of 0.35 s. An enhanced one also changes its icon, texts and backgrounds in four side
// sequences, while the ray crossing the card is the tween returned.
Tween BonusModificatorView::RewardedTimeline() {
    const bool enhanced = _chosenBonus.IsCanBeEnhanced;
    const std::string rewardedCounter = GetCounterString(enhanced);
    if (enhanced) {
        // The new description is written while transparent and moved back to its start, so it can
        // slide in again like the first one. A bonus that is not enhanced keeps its description as
        // it stands.
        _description->SetColor(Color{1, 1, 1, 0});
        ShowDescription(RewardedSubType(_chosenBonus));
        SetPosition(_description, StartDescriptionPosition);
        SetPosition(_counterText, CounterTextStartPosition);
    }
    SetActive(_descriptionRoot, true);
    _chooseAreaRoot->SetAnchoredPosition(ChooseAreaStartPosition);
    SetAlpha(_chooseArea, 0);
    // The button's key is set and the button switched on before the two rebuilds, so that they lay
    // out the label about to be shown.
    _chooseTextLocalization->SetKeyProperty(_visuals->GetButton);
    SetActive(_chooseAreaRoot, true);
    SetActive(_chooseButton, true);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_chooseButtonTextRect);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_chooseButtonLayoutRect);
    _bodyButton->SetInteractable(false);
    _rayRoot->SetAnchoredPosition(RayStartPosition);

    const auto slideChooseArea = [this](Engine::Sequence& s, float at) {
        s.Insert(at, Tweens::AnchoredPositionY(_chooseAreaRoot, ChooseAreaPosition.y, 0.3f)
                         .SetEase(CurveShowRewarded()));
        s.Insert(at, Tweens::Alpha(_chooseArea, 1, 0.3f).SetEase(CurveShowRewarded()));
    };
    // The layout refresh comes first and the slide starts 0.05 s later, once the refreshed button
    // is in place.
    if (!enhanced) {
        Engine::Sequence sequence = Tweens::NewSequence();
        sequence.InsertCallback(0, [this] { _adaptiveButtonLayoutText->RefreshLayout(); });
        sequence.AppendInterval(0.05f);
        slideChooseArea(sequence, 0.05f);
        return sequence;
    }

    // The four side animations play on their own beside the returned ray.
    Engine::Sequence flash = Tweens::NewSequence();
    flash.Append(Tweens::Alpha(_whiteYellow, 1, 0.1f));
    flash.Append(Tweens::Alpha(_bodyBackRewarded, 1, 0.2f).SetEase(CurveDefault()));

    // Fades the old icon out, swaps the sprites while it is invisible, and brings the new one back
    // growing from scale 0.8 to 1. The three steps take 0.6 s, longer than the ray's 0.45 s, so
    // SetVisuals runs before the icon is done. It sets the same sprites and leaves the icon
    // group's alpha alone, so the fade continues undisturbed.
    Engine::Sequence icon = Tweens::NewSequence();
    icon.Append(Tweens::Alpha(_iconCanvasGroup, 0, 0.2f));
    icon.AppendCallback([this] {
        SetIcon(_visuals->GetRewardedSpriteIcon(_chosenBonus),
                _visuals->GetRewardedShadowSpriteIcon(_chosenBonus), _visuals->IconShadowColorRewarded);
    });
    icon.Append(Tweens::LocalScale(_iconRoot, 0.8f, 0.2f));
    icon.Append(Tweens::Alpha(_iconCanvasGroup, 1, 0.2f));
    icon.Join(Tweens::LocalScale(_iconRoot, 1.0f, 0.2f));
    icon.SetEase(CurveDefault());

    Engine::Sequence label = Tweens::NewSequence();
    label.Insert(0.1f, Tweens::Alpha(_permamentLabelBackRewardedImage, 1, 0.2f).SetEase(CurveDefault()));
    label.Insert(0.1f, Tint(_permamentLabelText, _visuals->TextColorRewarded, 0.2f).SetEase(CurveDefault()));

    Engine::Sequence texts = Tweens::NewSequence();
    texts.InsertCallback(0.05f, [this] { _adaptiveButtonLayoutText->RefreshLayout(); });
    texts.Insert(0.05f, Tweens::Alpha(_description, 1, 0.3f).SetEase(CurveShowRewarded()));
    texts.Insert(0.05f, MoveY(_description, ReadyDescriptionPosition.y, 0.3f).SetEase(CurveShowRewarded()));
    slideChooseArea(texts, 0.05f);
    // The amount is exchanged in two halves. The old text fades out from 0.05 s and is gone at 0.2
    // s, where the callback writes the new one. That text then drops from CounterTextShowPosition
    // to CounterTextStartPosition, by default from y 4 to 0, and is in place at 0.35 s.
    texts.Insert(0.05f, Tweens::Alpha(_counterText, 0, 0.15f).SetEase(CurveDefault()));
    texts.Insert(0.05f, Move(_counterText, CounterTextEndPosition, 0.15f).SetEase(CurveDefault()));
    // The string is captured by copy, as the callback runs after this function's locals are gone.
    texts.InsertCallback(0.2f, [this, rewardedCounter] {
        _counterText->SetText(rewardedCounter);
        SetPosition(_counterText, CounterTextShowPosition);
        // The rewarded colour comes in with alpha 0; with any other alpha the new amount would
        // flash before its fade.
        Color color = _visuals->TextColorRewarded;
        color.a = 0;
        _counterText->SetColor(color);
    });
    texts.Insert(0.2f, Tweens::Alpha(_counterText, 1, 0.15f).SetEase(CurveDefault()));
    texts.Insert(0.2f, Move(_counterText, CounterTextStartPosition, 0.15f).SetEase(CurveDefault()));
    texts.Insert(0.2f, Tweens::Alpha(_counterBackRewarded, 1, 0.15f).SetEase(CurveDefault()));
    // The caller links only the tween it gets back, so these four need their own link to end
    // together with the card.
    for (Engine::Sequence* side : {&flash, &icon, &label, &texts}) {
        side->SetLink(gameObject());
    }

    // SetStateTween hangs the final SetVisuals on this tween, so the ray's 0.45 s sets the length
    // of the whole state for a caller.
    return Tweens::AnchoredPositionX(_rayRoot, RayEndPosition.x, 0.45f).SetEase(CurveBoth());
}

// Greys the card out: the description and icon drop to a quarter of their alpha, and the shadows
// and choose area vanish. IsCanBeEnhanced picks between two sets of disabled backgrounds and text
// colours, and SetVisuals(NoRewarded) must make the same choice.
Tween BonusModificatorView::NoRewardedTimeline() {
    const bool enhanced = _chosenBonus.IsCanBeEnhanced;
    const auto eased = [](Tween t) { return t.SetEase(CurveDefault()); };
    Engine::Sequence sequence = Tweens::NewSequence();
    sequence.Insert(0, eased(Tweens::Alpha(_description, 0.25f, kStateSeconds)));
    sequence.Insert(0, eased(Tweens::Alpha(_iconCanvasGroup, 0.25f, kStateSeconds)));
    sequence.Insert(0, eased(Tweens::Alpha(_bodyShadow, 0, kStateSeconds)));
    sequence.Insert(0, eased(Tweens::Alpha(_counterShadow, 0, kStateSeconds)));
    sequence.Insert(0, eased(Tweens::Alpha(_chooseArea, 0, kStateSeconds)));
    const Color textColor =
        enhanced ? _visuals->TextColorRewardedDisabled : _visuals->TextColorDefaultDisabled;
    sequence.Insert(0,
                    eased(Tweens::Alpha(enhanced ? _bodyRewardedDisabled : _bodyDisabled, 1, kStateSeconds)));
    sequence.Insert(
        0, eased(Tweens::Alpha(enhanced ? _counterRewardedDisabled : _counterDisabled, 1, kStateSeconds)));
    sequence.Insert(0, eased(Tint(_counterText, textColor, kStateSeconds)));
    sequence.Insert(0, eased(Tint(_permamentLabelText, textColor, kStateSeconds)));
    sequence.Insert(0, eased(Tweens::Alpha(enhanced ? _permanentLabelBackRewardedDisabledImage
                                                    : _permanentLabelBackDisabledImage,
                                           1, kStateSeconds)));
    return sequence;
}

// Moves nothing itself. With hideAll the button goes off at the start; otherwise the sequence is
// empty, and the visible change comes from SetVisuals(Hide) on completion.
Tween BonusModificatorView::HideTimeline(bool hideAll) {
    Engine::Sequence sequence = Tweens::NewSequence();
    if (hideAll) {
        sequence.InsertCallback(0, [this] { SetActive(_chooseButton, false); });
    }
    return sequence;
}

// Switches off the parts that differ between states. SetVisuals calls this first, so a state has
// to switch on again each of these parts it wants to show.
void BonusModificatorView::DisableState() {
    SetActive(_descriptionRoot, false);
    SetActive(_chooseAreaRoot, false);
    SetActive(_checkMark, false);
    SetActive(_chooseButton, false);
}

void BonusModificatorView::StartGlowTurning() {
    // Chosen can be entered more than once, and a second endless tween on the same particle would
    // compete with the first. The flag is not cleared again, so the glow keeps turning through
    // later states and offers.
    if (_glowTurning) {
        return;
    }
    _glowTurning = true;
    Engine::Transform* particle = _glowParticle->transform();
    // A full turn takes 90 s, which is 4 degrees a second. The target lies 360 degrees below the
    // current angle, for example from 30 to -330. That is the same orientation, so MultiTurn is
    // needed to travel the whole way, and each incremental loop goes on from where the last one
    // ended.
    Tweens::LocalRotationZ(particle, particle->localEulerAngles().z - 360, 90, Engine::RotateMode::MultiTurn)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Incremental);
}

// Writes a state's final look without animation. Only None resets the card broadly; the other
// states change what they need and build on what earlier ones left. A property newly changed by a
// later state therefore also needs its reset under None, or it carries over to the next offer.
void BonusModificatorView::SetVisuals(State state, bool hideAll) {
    DisableState();
    const BonusModificatorVisuals& v = *_visuals;
    const bool permanent = _chosenBonus.IsPermanent;
    const bool enhanced = _chosenBonus.IsCanBeEnhanced;
    switch (state) {
    case State::None:
        _bodyRoot->SetAnchoredPosition({0, 0});
        _bodyRoot->SetLocalScale({1, 1, 1});
        SetActive(_permanentLabel, false);
        SetActive(_descriptionRoot, false);
        _content->transform()->SetLocalScale({1, 1, 1});
        SetRgb(_iconShadow, v.IconShadowColorDefault);
        SetAlpha(_bodyBackRewarded, 0);
        SetAlpha(_bodyDisabled, 0);
        SetAlpha(_bodyRewardedDisabled, 0);
        for (Engine::Image* glow : _glowImages)
            SetRgb(glow, v.ShineColorDefault);
        SetRgb(_glowParticle, v.CardGlowColorDefault);
        SetRgb(_bodyBorder, v.BorderColorDefault);
        SetAlpha(_permamentLabelBackRewardedImage, 0);
        SetAlpha(_permanentLabelBackDisabledImage, 0);
        SetAlpha(_permanentLabelBackRewardedDisabledImage, 0);
        SetAlpha(_counterBackRewarded, 0);
        SetAlpha(_counterDisabled, 0);
        SetAlpha(_counterRewardedDisabled, 0);
        SetRgb(_counterText, v.TextColorDefault);
        SetRgb(_permamentLabelText, v.TextColorDefault);
        SetAlpha(_whiteYellow, 0);
        SetAlpha(_backGlow, 0);
        SetAlpha(_bodyBorder, 0);
        // Switched off as well as transparent; Chosen is the state that switches the border on
        // again.
        SetActive(_bodyBorder, false);
        SetAlpha(_bodyShadow, 1);
        SetAlpha(_counterShadow, 1);
        SetAlpha(_iconCanvasGroup, 1);
        break;
    // Nothing to add: DisableState above has already hidden the description, choose area, check
    // mark and button, and StartTimeline has placed the rest.
    case State::Start:
        break;
    case State::ReadyChoose:
        SetActive(_icon, true);
        SetActive(_iconShadow, true);
        SetActive(_permanentLabel, permanent);
        SetActive(_descriptionRoot, true);
        ShowDescription(_chosenBonus.SubType);
        break;
    case State::Chosen:
        SetActive(_permanentLabel, permanent);
        // The variant described depends on the state: ReadyChoose uses the plain SubType, Chosen
        // asks ActualSubType, and Rewarded uses RewardedSubType.
        ShowDescription(ActualSubType(_chosenBonus));
        _bodyRoot->SetAnchoredPosition(ChosenPosition);
        SetActive(_descriptionRoot, true);
        SetPosition(_description, ChosenPositionDescription);
        SetActive(_chooseAreaRoot, true);
        SetAlpha(_chooseArea, 1);
        SetActive(_checkMark, true);
        SetActive(_bodyBorder, true);
        SetAlpha(_backGlow, 1);
        SetAlpha(_bodyShadow, 0);
        SetAlpha(_counterShadow, 0);
        StartGlowTurning();
        break;
    case State::Rewarded:
        SetActive(_permanentLabel, permanent);
        ShowDescription(RewardedSubType(_chosenBonus));
        _chooseTextLocalization->SetKeyProperty(v.GetButton);
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_chooseButtonTextRect);
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_chooseButtonLayoutRect);
        SetActive(_descriptionRoot, true);
        SetActive(_chooseAreaRoot, true);
        SetAlpha(_chooseArea, 1);
        SetActive(_chooseButton, true);
        _adaptiveButtonLayoutText->RefreshLayout();
        // Only an enhanced bonus takes on the rewarded colours and icon. Any other one just gets
        // the button, and its card keeps the default look.
        if (enhanced) {
            SetAlpha(_bodyBackRewarded, 1);
            SetRgb(_counterText, v.TextColorRewarded);
            SetRgb(_permamentLabelText, v.TextColorRewarded);
            for (Engine::Image* glow : _glowImages)
                SetRgb(glow, v.ShineColorRewarded);
            SetRgb(_glowParticle, v.CardGlowColorRewarded);
            // Also needed when the state is set at once, since Setup puts the plain icon in first
            // and no timeline runs to swap it.
            SetIcon(v.GetRewardedSpriteIcon(_chosenBonus), v.GetRewardedShadowSpriteIcon(_chosenBonus),
                    v.IconShadowColorRewarded);
            SetRgb(_bodyBorder, v.BorderColorRewarded);
            SetActive(_counterBackRewarded, true);
            SetActive(_permamentLabelBackRewardedImage, true);
        }
        break;
    case State::NoRewarded:
        SetActive(_descriptionRoot, true);
        SetActive(_chooseButton, false);
        SetAlpha(_bodyShadow, 0);
        SetAlpha(_counterShadow, 0);
        // The same choice as in NoRewardedTimeline. These are its end values, so a finished
        // animation sees no change here and an instant one gets the same dimmed look.
        SetAlpha(enhanced ? _bodyRewardedDisabled : _bodyDisabled, 1);
        SetAlpha(enhanced ? _counterRewardedDisabled : _counterDisabled, 1);
        SetRgb(_counterText, enhanced ? v.TextColorRewardedDisabled : v.TextColorDefaultDisabled);
        SetRgb(_permamentLabelText, enhanced ? v.TextColorRewardedDisabled : v.TextColorDefaultDisabled);
        SetAlpha(enhanced ? _permanentLabelBackRewardedDisabledImage : _permanentLabelBackDisabledImage, 1);
        SetAlpha(_description, 0.25f);
        SetAlpha(_iconCanvasGroup, 0.25f);
        break;
    case State::Hide:
        SetActive(_descriptionRoot, true);
        // Without hideAll the check mark stays visible in its choose area, and only the button
        // goes.
        if (!hideAll) {
            SetActive(_checkMark, true);
            SetActive(_chooseAreaRoot, true);
        }
        SetActive(_chooseButton, false);
        break;
    }
}

// Resets the two scales that SetVisuals(None) also resets, but leaves positions, colours and the
// current state alone.
void BonusModificatorView::ResetScale() {
    _content->transform()->SetLocalScale({1, 1, 1});
    _bodyRoot->SetLocalScale({1, 1, 1});
}

Base::Subscription BonusModificatorView::SubscribeBodyClicked(std::function<void()> handler) {
    return OnBodyButtonClick().Subscribe(std::move(handler));
}

Base::Subscription BonusModificatorView::SubscribeChooseClicked(std::function<void()> handler) {
    return OnRewardedButtonClick().Subscribe(std::move(handler));
}

// Lets the controller override what the timelines do: Start, Chosen and Rewarded switch the body
// button off, and ReadyChoose switches it on at its end. A timeline started or still running after
// this call can change it again.
void BonusModificatorView::SetBodyInteractable(bool interactable) {
    _bodyButton->SetInteractable(interactable);
}

void BonusModificatorView::Destroy() {
    // Destroys the whole game object and not just this component. That also kills the tweens
    // linked to it, which releases a SetState still waiting on one.
    Engine::Object::Destroy(gameObject());
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
