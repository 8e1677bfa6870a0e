/*
 * Switches a cell's placeholders and no-connection icon as its picture's state changes. SetState
 * is the one way in: it compares the old state with the new and calls the private helpers that
 * undo the one and show the other. StartAnimation, StopAnimation and FullyOff share a single tween
 * handle, so at most one shine sequence is kept at a time.
 */
#include "awards/ui/rows/SkeletonsCellController.h"

#include "awards/ui/rows/AwardsPalette.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Awards::UI {

void SkeletonsCellController::DescribeCopy(Engine::CopyDescription<SkeletonsCellController>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&SkeletonsCellController::_noWifiIcon)
        .Reference(&SkeletonsCellController::_skeletons);
}

void SkeletonsCellController::Setup(Engine::Image* noWifiIcon,
                                    std::vector<AwardSkeletonAbstract*> skeletons) {
    _noWifiIcon = noWifiIcon;
    _skeletons.assign(skeletons.begin(), skeletons.end());
}

void SkeletonsCellController::Activate(const AwardsPalette& palette) {
    if (Engine::Image* icon = _noWifiIcon.Get()) {
        icon->SetColor(palette.Get(PaletteKey::awards_cell_no_wifi));
    }
    for (const Engine::Handle<AwardSkeletonAbstract>& handle : _skeletons) {
        AwardSkeletonAbstract* skeleton = handle.Get();
        if (!skeleton) {
            continue;
        }
        if (Engine::Image* background = skeleton->Background.Get()) {
            background->SetColor(palette.Get(PaletteKey::awards_cell_skeleton));
        }
        if (Engine::Image* shine = skeleton->ImgMove.Get()) {
            shine->SetColor(palette.Get(PaletteKey::awards_cell_skeleton_light));
        }
    }
}

void SkeletonsCellController::SetIcon(bool on) {
    if (Engine::Image* icon = _noWifiIcon.Get()) {
        icon->gameObject()->SetActive(on);
    }
}

void SkeletonsCellController::SetState(StubCellState state) {
    if (state == _currentState) {
        return;
    }
    // `from` keeps the old state for the cases below, which undo just what it had shown. Loading
    // to NoWifi stops the shine, then shows the icon; NoWifi to Loading hides the icon, then
    // starts the shine.
    const StubCellState from = _currentState;
    _currentState = state;
    switch (state) {
    case StubCellState::Off:
        // From None nothing has been started, so only the recorded state changes.
        if (from == StubCellState::Loading || from == StubCellState::NoWifi) {
            FullyOff();
        }
        if (from == StubCellState::NoWifi) {
            SetIcon(false);
        }
        break;
    case StubCellState::Loading:
        if (from == StubCellState::NoWifi) {
            SetIcon(false);
        }
        StartAnimation();
        break;
    case StubCellState::NoWifi:
        if (from == StubCellState::Loading) {
            StopAnimation();
        }
        SetIcon(true);
        break;
    case StubCellState::None:
        FullyOff();
        if (from == StubCellState::NoWifi) {
            SetIcon(false);
        }
        break;
    }
}

void SkeletonsCellController::StartAnimation() {
    if (_skeletons.empty()) {
        return;
    }
    // Ends the previous sequence before its handle is overwritten below, otherwise two would move
    // the same images.
    _skeletonSequence.Kill();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    for (const Engine::Handle<AwardSkeletonAbstract>& handle : _skeletons) {
        AwardSkeletonAbstract* skeleton = handle.Get();
        if (!skeleton) {
            continue;
        }
        skeleton->Activate();
        Engine::Image* shine = skeleton->ImgMove.Get();
        if (!shine) {
            continue;
        }
        Engine::RectTransform* rect = shine->rectTransform();
        // The tween is given only its end, so the shine must be put at `From` first. Its y is
        // kept.
        rect->SetAnchoredPosition({skeleton->From, rect->anchoredPosition().y});
        Engine::Tween move = Engine::Tweens::AnchoredPositionX(rect, skeleton->To, skeleton->Duration);
        move.SetDelay(skeleton->Delay);
        sequence.Join(move);
    }
    // The shine repeats until it is killed, each pass beginning at `From` again. That is why each
    // way out of Loading has to reach a Kill.
    sequence.SetLoops(-1, Engine::LoopType::Restart);
    sequence.SetLink(gameObject());
    sequence.Play();
    _skeletonSequence = sequence;
}

// Differs from FullyOff only in the flag given to Deactivate: false here, on the way to NoWifi,
// and true there, for Off and None.
void SkeletonsCellController::StopAnimation() {
    _skeletonSequence.Kill();
    for (const Engine::Handle<AwardSkeletonAbstract>& handle : _skeletons) {
        if (AwardSkeletonAbstract* skeleton = handle.Get()) {
            skeleton->Deactivate(false);
        }
    }
}

void SkeletonsCellController::FullyOff() {
    _skeletonSequence.Kill();
    for (const Engine::Handle<AwardSkeletonAbstract>& handle : _skeletons) {
        if (AwardSkeletonAbstract* skeleton = handle.Get()) {
            skeleton->Deactivate(true);
        }
    }
}

} // namespace Corvane::Awards::UI
