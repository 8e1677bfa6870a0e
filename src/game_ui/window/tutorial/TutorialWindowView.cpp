/*
 * Shows the tutorial's pointing hands, add button, bottom texts and border panels on the members a
 * template supplies. Init has to run first: it fetches the services, picks the add button's slot
 * and builds the button there; Subscribe then attaches the actions and records the canvas and the
 * texts' resting alphas. Both hands share one sequence, so starting either ends whatever was
 * playing. The add button has no show call of its own: its visibility follows the step text given
 * to ShowBottomText. The borders are fitted around the board's rectangle, which is remembered so
 * that a rotation can fit them again.
 */
#include "game_ui/window/tutorial/TutorialWindowView.h"

#include "core/api/ILocalizationController.h"
#include "economy/boosters/BoosterViewDataProviders.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "economy/ui/BoosterButtonBuilder.h"
#include "engine/Routine.h"
#include "engine/tween/Tweens.h"
#include "game_ui/window/EndGameAnimation.h"
#include "game_ui/window/tutorial/TutorialWindowServices.h"
#include "l10n/ArabicSupport.h"
#include "l10n/TextComponentExt.h"

#include <algorithm>

namespace Corvane::Tallyrun::GameUi {

namespace {

using Engine::Ease;
using Engine::Tweens::LocalScale;

// A large but finite number of rounds: a tap round lasts about 4.8 seconds, so 1000 of them run
// for some 80 minutes.
constexpr int HandLoops = 1000;
constexpr float FingerPressed = 0.85f;
constexpr float GrowTime = 0.2f;

// Accepts null, so StopHandAnimations works on a view that lacks either hand.
void SetScale(Engine::Transform* transform, float scale) {
    if (transform) {
        transform->SetLocalScale({scale, scale, scale});
    }
}

// A missing text counts as alpha 0, the value that Subscribe also reads as "not recorded yet".
float AlphaOf(const Engine::TextComponent* text) {
    return text ? text->color().a : 0;
}

std::shared_ptr<const Localization::ILocalizationController>
LocalizationOf(const TutorialWindowServices& services) {
    return services.Localization;
}

} // namespace

void TutorialWindowView::Init() {
    AbstractWindowView::Init();
    _services = TutorialWindowServices::Find();
    _isAddOnGameboard = _services->Params->IsAddOnGameboardType();
    // Falls back to the classic slot when the on-board type is set but the template has no slot
    // for it.
    _addSlot = _isAddOnGameboard && _m.AddOnGameboardSlot ? _m.AddOnGameboardSlot : _m.AddClassicSlot;
    // Both slots start hidden; ShowBottomText later reveals the chosen one on the add step.
    for (Engine::RectTransform* slot : {_m.AddClassicSlot, _m.AddOnGameboardSlot}) {
        if (slot) {
            slot->gameObject()->SetActive(false);
        }
    }
    // A button that already exists is kept, so a repeated Init does not build a second one in the
    // same slot.
    if (!_addSlot || _addButtonView) {
        return;
    }
    using Boosters::Views::BoosterButtonBuilder::Kind;
    // The kind follows the slot actually chosen, not the parameter, so the fallback to the classic
    // slot also gets the classic button.
    const Kind kind = _addSlot == _m.AddOnGameboardSlot ? Kind::AddOnBoard : Kind::Add;
    const auto parts = Boosters::Views::BoosterButtonBuilder::Build(_addSlot, kind, _addSlot->rect().width,
                                                                    _services->BoosterIcons->Add);
    _addButtonView = parts.View;
    _addButtonAnimator = parts.Animator;
    if (_addButtonView) {
        _addButtonView->Initialize(
            std::make_shared<Boosters::AddButtonViewDataProvider>(_services->GameProfile));
    }
}

Engine::GameObject* TutorialWindowView::AddButtonObject() const {
    return _addSlot ? _addSlot->gameObject() : nullptr;
}

// ---- subscription ----

void TutorialWindowView::Subscribe(std::function<void()> onAdd, std::function<void()> onSkip) {
    // While subscribed, a further call is dropped together with its callbacks; new actions take
    // effect only after OnUnsubscribe.
    if (_isSubscribed) {
        return;
    }
    _isSubscribed = true;
    if (_addButtonView) {
        _addButtonView->Subscribe(std::move(onAdd));
    }
    if (_m.Skip) {
        _m.Skip->Subscribe(std::move(onSkip));
        _m.Skip->SetInteractable(true);
    }
    _canvasRectTransform =
        transform()->parent() ? transform()->parent()->gameObject()->rectTransform() : nullptr;
    _rectTransform = gameObject()->rectTransform();
    // The alphas are recorded once, from the untouched texts. Reading them again on a later
    // subscription could catch a text in mid-fade and make that dimmer value its permanent target.
    if (_bottomTextTitleAlpha == 0) {
        _bottomTextTitleAlpha = AlphaOf(_m.BottomTitleText);
        _bottomTextDescriptionAlpha = AlphaOf(_m.BottomDescriptionText);
        _bottomTextStepAlpha = AlphaOf(_m.BottomStepText);
    }
}

void TutorialWindowView::OnUnsubscribe() {
    if (!_isSubscribed) {
        return;
    }
    _isSubscribed = false;
    // The hands are only stopped here, and nothing in the view restarts them; after a new
    // subscription the caller must ask for a hand again.
    StopHandAnimations();
    if (_addButtonView) {
        _addButtonView->Unsubscribe();
    }
    if (_m.Skip) {
        _m.Skip->SetInteractable(false);
        _m.Skip->UnsubscribeAll();
    }
}

void TutorialWindowView::OnDestroy() {
    // The sequence's steps hold raw pointers to the hand and its finger, so it is ended before the
    // base class tears down.
    _sequence.Kill();
    AbstractWindowView::OnDestroy();
}

// ---- hands ----

bool TutorialWindowView::IsMirrored() const {
    return transform()->localScale().x < 0;
}

// Turns a viewport point (0 to 1 from the bottom left) into an offset from the canvas centre. On a
// 400 by 800 canvas, (0.75, 0.25) gives (300 - 200, 200 - 400) = (100, -200). Without a canvas the
// result is (0, 0).
Engine::Vector2 TutorialWindowView::ViewportToWindowPosition(Engine::Vector2 viewport) const {
    // The parent is looked up directly when no canvas has been recorded, as before the first
    // Subscribe.
    const Engine::RectTransform* canvas =
        _canvasRectTransform
            ? _canvasRectTransform
            : (transform()->parent() ? transform()->parent()->gameObject()->rectTransform() : nullptr);
    const float width = canvas ? canvas->rect().width : 0;
    const float height = canvas ? canvas->rect().height : 0;
    Engine::Vector2 position{viewport.x * width - width / 2, viewport.y * height - height / 2};
    // A mirrored window flips x once more when it is drawn, so x is negated here to land on the
    // same spot: 100 becomes -100 in the example above.
    if (IsMirrored()) {
        position.x = -position.x;
    }
    return position;
}

// The common frame of both cell hints: it resets the hand, lets `round` append one round's steps,
// then loops them. The hand moves while its first child, the finger, carries the picture and the
// scaling, so a hand without a child cannot be played.
void TutorialWindowView::PlayHandRound(Engine::Vector2 first, Engine::Vector2 second,
                                       const HandRound& round) {
    if (!_m.Hand || _m.Hand->childCount() == 0) {
        return;
    }
    _sequence.Kill();
    Engine::Transform* finger = _m.Hand->GetChild(0);
    const Engine::Vector2 from = ViewportToWindowPosition(first);
    _m.Hand->gameObject()->SetActive(true);
    _m.Hand->SetAnchoredPosition(from);
    // StopHandAnimations leaves the hand at scale 0, which would hide the finger whatever its own
    // scale. The finger starts at 0 instead, so nothing shows until the round grows it.
    SetScale(_m.Hand, 1);
    SetScale(finger, 0);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    round(sequence, finger, from, ViewportToWindowPosition(second));
    sequence.SetLoops(HandLoops);
    sequence.SetLink(_m.Hand->gameObject());
    _sequence = sequence;
}

// Plays two separate taps: the finger appears and presses on the first cell, vanishes, and does
// the same on the second.
void TutorialWindowView::ShowHandAtCells(Engine::Vector2 first, Engine::Vector2 second) {
    PlayHandRound(
        first, second,
        [hand = _m.Hand](Engine::Sequence& sequence, Engine::Transform* finger, Engine::Vector2 from,
                         Engine::Vector2 to) {
            // Each round starts over the first cell.
            sequence.AppendCallback([hand, from] { hand->SetAnchoredPosition(from); });
            sequence.AppendInterval(1.5f);
            sequence.Append(LocalScale(finger, 1, GrowTime).SetEase(Ease::OutBack));
            sequence.AppendInterval(0.2f);
            // Two yoyo legs make one press: down to 0.85 and back to 1, 0.3 seconds each way.
            sequence.Append(LocalScale(finger, FingerPressed, 0.3f).SetLoops(2, Engine::LoopType::Yoyo));
            sequence.AppendInterval(0.2f);
            sequence.Append(LocalScale(finger, 0, GrowTime).SetEase(Ease::OutBack));
            // The hand travels while the finger is at scale 0, so the move is not seen and the
            // hint reads as two taps, not a drag.
            sequence.Append(Engine::Tweens::AnchoredPosition(hand, to, 0.1f));
            sequence.Append(LocalScale(finger, 1, GrowTime).SetEase(Ease::OutBack));
            sequence.AppendInterval(0.6f);
            sequence.Append(LocalScale(finger, FingerPressed, 0.3f).SetLoops(2, Engine::LoopType::Yoyo));
            sequence.AppendInterval(0.2f);
            sequence.Append(LocalScale(finger, 0, GrowTime).SetEase(Ease::InBack));
        });
}

// Plays a drag: the finger presses on the first cell, stays visible and pressed at 0.9 while the
// hand slides to the second, then lifts to 1.1.
void TutorialWindowView::ShowHandAtCellsSlide(Engine::Vector2 first, Engine::Vector2 second) {
    PlayHandRound(first, second,
                  [hand = _m.Hand](Engine::Sequence& sequence, Engine::Transform* finger,
                                   Engine::Vector2 from, Engine::Vector2 to) {
                      // This round ends with the finger still showing at 1.1, so the next one must
                      // hide it before putting the hand back, or the jump to the first cell would
                      // be seen.
                      sequence.AppendCallback([hand, finger, from] {
                          SetScale(finger, 0);
                          hand->SetAnchoredPosition(from);
                      });
                      sequence.AppendInterval(1.3f);
                      sequence.AppendCallback([finger] { SetScale(finger, 1.1f); });
                      sequence.AppendInterval(0.4f);
                      sequence.Append(LocalScale(finger, 0.9f, 0.3f));
                      sequence.AppendInterval(0.3f);
                      sequence.Append(Engine::Tweens::AnchoredPosition(hand, to, 0.55f));
                      sequence.AppendInterval(0.2f);
                      sequence.Append(LocalScale(finger, 1.1f, 0.3f));
                      sequence.AppendInterval(0.3f);
                  });
}

void TutorialWindowView::ShowHandAtAddButton(float delay) {
    if (!_m.Hand2) {
        return;
    }
    _sequence.Kill();
    _m.Hand2->gameObject()->SetActive(true);
    if (_addSlot) {
        // Corners 0 and 2 are diagonal opposites, so their midpoint is the slot's centre wherever
        // its pivot lies. World coordinates are used because the hand and the slot need not share
        // a parent.
        const auto corners = _addSlot->GetWorldCorners();
        _m.Hand2->SetPosition((corners[0] + corners[2]) * 0.5f);
    }
    // At scale 0 the active hand stays unseen through the delay.
    SetScale(_m.Hand2, 0);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.AppendInterval(delay);
    sequence.Append(LocalScale(_m.Hand2, 1, GrowTime).SetEase(Ease::OutBack));
    sequence.AppendInterval(0.4f);
    // Four legs are two presses, 1 to 0.85 and back twice, which leaves the scale at 1 for the
    // closing shrink. The sequence sets no loops, so the hint plays once, about 2.6 seconds after
    // the delay.
    sequence.Append(LocalScale(_m.Hand2, FingerPressed, 0.4f).SetLoops(4, Engine::LoopType::Yoyo));
    sequence.AppendInterval(0.2f);
    sequence.Append(LocalScale(_m.Hand2, 0, GrowTime).SetEase(Ease::InBack));
    sequence.SetLink(_m.Hand2->gameObject());
    _sequence = sequence;
}

// Killing the sequence freezes the hands at whatever scale they had reached, so both are then set
// to 0. Their objects stay active; the next show call restores what it needs.
void TutorialWindowView::StopHandAnimations() {
    _sequence.Kill();
    SetScale(_m.Hand, 0);
    SetScale(_m.Hand2, 0);
}

void TutorialWindowView::HideAdd() {
    if (_isAddOnGameboard) {
        // The cast gives null for a missing or different button, so the call then does nothing.
        // The classic button is left as it is.
        if (auto* onBoard = dynamic_cast<Boosters::Views::AddOnBoardBoosterViewController*>(_addButtonView)) {
            onBoard->Hide(true);
        }
    }
}

void TutorialWindowView::AddShowAnimation(float delay) {
    if (_addButtonAnimator) {
        _addButtonAnimator->BounceAnimation(delay);
    }
}

// ---- bottom texts ----

void TutorialWindowView::SetText(Engine::TextComponent* text, const std::string& value,
                                 bool isDescription) const {
    if (!text) {
        return;
    }
    const auto localization = LocalizationOf(*_services);
    if (localization && localization->IsArabic()) {
        // Title and step are shaped as single lines and take the digit style the localization asks
        // for.
        if (!isDescription) {
            text->SetText(Localization::ArabicSupport::Fix(value, false, localization->UseHindu()));
            return;
        }
        // The description keeps Western digits (it names the board's), and
        // its wrapped lines are put back in reading order.
        text->SetText(Localization::ArabicSupport::Fix(value, false, false));
        Localization::TextComponentExt::FixArabicLines(*text, true);
        return;
    }
    text->SetText(value);
}

void TutorialWindowView::FadeText(Engine::TextComponent* text, const std::string& value, float alpha,
                                  bool isDescription) {
    if (!text) {
        return;
    }
    // Ends a fade still running on this text, so that its completion cannot write the older string
    // over the newer one.
    Engine::Tweens::KillTarget(text);
    // Fades out, swaps the string while the text is invisible, then fades in to the recorded
    // alpha, taking twice the duration in all. The string is captured by value because the
    // caller's may be gone by then.
    Engine::Tweens::Alpha(text, 0, _TextFadeAnimateDuration)
        .OnComplete([this, text, value, alpha, isDescription] {
            SetText(text, value, isDescription);
            Engine::Tweens::Alpha(text, alpha, _TextFadeAnimateDuration);
        });
}

void TutorialWindowView::ShowBottomText(const std::string& title, const std::string& description,
                                        const std::string& step, bool immediately) {
    if (_m.BottomText) {
        _m.BottomText->SetActive(true);
    }
    const auto localization = LocalizationOf(*_services);
    const std::string addLabel = localization ? localization->GetValueByKey(AddStepLabelKey) : std::string();
    // The step text doubles as the switch for the add button, which shows only when the step
    // equals the localized add label. An empty label never matches; otherwise an empty step would
    // reveal the button.
    if (Engine::GameObject* add = AddButtonObject()) {
        add->SetActive(!addLabel.empty() && step == addLabel);
    }
    // The first call sets the texts directly even when a fade is allowed, as there is no earlier
    // tutorial text to fade from. The flag is set on that direct path and not cleared here
    // afterwards.
    if (!immediately && _wasFirstSetTextCall) {
        FadeText(_m.BottomTitleText, title, _bottomTextTitleAlpha, false);
        FadeText(_m.BottomDescriptionText, description, _bottomTextDescriptionAlpha, true);
        FadeText(_m.BottomStepText, step, _bottomTextStepAlpha, false);
        return;
    }
    SetText(_m.BottomTitleText, title, false);
    SetText(_m.BottomDescriptionText, description, true);
    SetText(_m.BottomStepText, step, false);
    _wasFirstSetTextCall = true;
}

void TutorialWindowView::HideBottomText() {
    if (_m.BottomText) {
        _m.BottomText->SetActive(false);
    }
    // The add button sits outside the text panel, so it has to be hidden separately.
    if (Engine::GameObject* add = AddButtonObject()) {
        add->SetActive(false);
    }
}

// ---- borders ----

void TutorialWindowView::SetupBorders(Engine::RectTransform* content) {
    // Remembered before the checks, so a rotation can retry a fit that could not be made now.
    _contentRoot = content;
    if (!content || !_m.Content) {
        return;
    }
    float minY = 0;
    float maxY = 0;
    bool first = true;
    // The corners are brought into Content's own space, where the anchors are worked out; taking
    // the smallest and largest y makes their order irrelevant.
    for (const Engine::Vector3& corner : content->GetWorldCorners()) {
        const float y = _m.Content->InverseTransformPoint(corner).y;
        minY = first ? y : std::min(minY, y);
        maxY = first ? y : std::max(maxY, y);
        first = false;
    }
    const float height = _m.Content->rect().height;
    // The anchors below are divided by this height, so a Content without any height yet leaves the
    // borders untouched.
    if (height <= 0) {
        return;
    }
    // Places a panel by anchors alone: with zero offset and size it fills exactly the given share
    // of Content, hence the reparenting. As first sibling it is drawn behind Content's other
    // children.
    const auto fit = [this](Engine::RectTransform* border, Engine::Vector2 anchorMin,
                            Engine::Vector2 anchorMax, Engine::Vector2 pivot) {
        if (!border) {
            return;
        }
        border->SetParent(_m.Content, false);
        border->SetAsFirstSibling();
        border->SetAnchorMin(anchorMin);
        border->SetAnchorMax(anchorMax);
        border->SetPivot(pivot);
        border->SetAnchoredPosition({0, 0});
        border->SetSizeDelta({0, 0});
    };
    // With Content 800 high, its pivot in the middle and the board from y -200 to 250, the top
    // panel runs from (250 + 400) / 800 = 0.8125 up to 1, and the bottom one from 0 to (-200 +
    // 400) / 800 = 0.25.
    fit(_m.TopBorder, {0, (maxY + height / 2) / height}, {1, 1}, {0.5f, 1});
    fit(_m.BottomBorder, {0, 0}, {1, (minY + height / 2) / height}, {0.5f, 0});
}

void TutorialWindowView::OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) {
    AbstractWindowView::OnOrientationChanged(orientation);
    // The refit waits for the end of the frame so that it measures the board after this frame's
    // layout changes. The view is passed as a parameter, not captured: the lambda is a temporary,
    // and a coroutine resumed later keeps its parameters but not the lambda's captures.
    StartCoroutine([](TutorialWindowView* self) -> Engine::Routine {
        co_yield Engine::WaitForEndOfFrame{};
        if (self->_contentRoot) {
            self->SetupBorders(self->_contentRoot);
        }
    }(this));
}

void TutorialWindowView::StartEndGameOverlayAnimation(Gameplay::GameType gameType, float delay) {
    EndGameAnimation::StartOverlayAnimation(_m.EndGameAnimationOverlay, gameType, delay, 0, nullptr);
}

} // namespace Corvane::Tallyrun::GameUi
