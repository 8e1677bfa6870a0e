/*
 * Runs a countdown to the data's EndDate as a routine on the shared RoutineManager, refreshing the
 * label about once a second. StartTimer shows the root, starts InnerTimer and listens for language
 * changes; StopTimer ends both and can hide the root. A held _timer marks a running countdown, so
 * the routine clears it itself when time runs out. New text goes through UpdateText, which then
 * adjusts the root's width.
 */
#include "ui/windows/widgets/VaneWidgetTimer.h"

#include "core/api/ILocalizationController.h"
#include "core/runtime/CTime.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/core/RoutineManager.h"
#include "engine/text/TextComponent.h"
#include "l10n/LocalizedTextComponent.h"
#include "ui/windows/widgets/VaneWidgetData.h"

namespace Corvane::VaneUI::Widgets {

void VaneWidgetTimer::DescribeCopy(Engine::CopyDescription<VaneWidgetTimer>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&VaneWidgetTimer::_text)
        .Reference(&VaneWidgetTimer::_font)
        .Reference(&VaneWidgetTimer::_root)
        .Field(&VaneWidgetTimer::_updateSize)
        .Field(&VaneWidgetTimer::_iconWith)
        .Field(&VaneWidgetTimer::_space);
}

Engine::RectTransform* VaneWidgetTimer::Rect() const {
    return _root.Get();
}

void VaneWidgetTimer::StartTimer() {
    if (!_data) {
        return;
    }
    // Stopping first keeps a restart from leaving two routines running. Passing false avoids
    // hiding a root that is about to be shown.
    StopTimer(false);
    auto* root = _root.Get();
    if (!root || IsDestroyed()) {
        return;
    }
    root->gameObject()->SetActive(true);
    if (_data->TimerFormatter) {
        _data->TimerFormatter->Reset();
    }
    _timer = Utils::RoutineManager::Instance()->StartCor(InnerTimer());
    InternalSubscribe();
}

void VaneWidgetTimer::StopTimer(bool andHide) {
    // Hiding does not depend on a running routine, so a countdown that has already ended can still
    // be hidden here.
    if (andHide) {
        if (auto* root = _root.Get(); root && !IsDestroyed()) {
            root->gameObject()->SetActive(false);
        }
    }
    if (_timer) {
        Utils::RoutineManager::Instance()->StopCor(_timer);
        _timer = {};
        InternalUnsubscribe();
    }
}

void VaneWidgetTimer::InternalSubscribe() {
    if (_isSubscribed) {
        return;
    }
    if (const auto localization = Localization::ILocalizationController::Instance()) {
        _language = localization->OnLanguageChange().Subscribe([this] { OnLanguageChanged(); });
    }
    _isSubscribed = true;
}

void VaneWidgetTimer::InternalUnsubscribe() {
    _language = {};
    _isSubscribed = false;
}

void VaneWidgetTimer::OnLanguageChanged() {
    if (!_data || !_root.Get() || !_data->TimerFormatter) {
        return;
    }
    _data->TimerFormatter->Reset();
    // Refreshes at once from the clock instead of waiting for the routine's next step.
    UpdateText(_data->EndDate - Core::CTime::Now());
}

void VaneWidgetTimer::UpdateText(Core::TimeSpan span) {
    if (!_data || !_data->TimerFormatter) {
        return;
    }
    // The formatter may give no text; the label, the width and OnTextUpdated are then left alone.
    if (auto text = _data->TimerFormatter->Format(span)) {
        if (auto* label = _text.Get()) {
            label->SetText(std::move(*text));
        }
        UpdateSize();
        OnTextUpdated();
    }
}

void VaneWidgetTimer::UpdateSize() {
    auto* label = _text.Get();
    auto* root = _root.Get();
    // The preferred width is that of the text just set, so this has to follow SetText.
    if (_updateSize && label && root) {
        root->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                        label->preferredWidth() + _iconWith + _space);
    }
}

Engine::Routine VaneWidgetTimer::InnerTimer() {
    // The routine runs on the shared host and may outlive this component:
    // every step reaches it through the handle.
    const Engine::Handle<VaneWidgetTimer> self(this);
    if (auto* label = _text.Get()) {
        label->gameObject()->SetActive(true);
    }
    while (true) {
        // Resolved again after each wait, since the component may be gone by then; the data is
        // checked again for the same reason.
        VaneWidgetTimer* timer = self.Get();
        if (!timer) {
            co_return;
        }
        if (!timer->_data) {
            co_return;
        }
        // Taken from the clock anew instead of counted down, so late steps do not add up. With 1.5
        // seconds left, the spans are about 1.5, 0.5 and -0.5.
        const Core::TimeSpan span = timer->_data->EndDate - Core::CTime::Now();
        // Past the end the span is clamped to zero and the root hidden. Clearing _timer keeps a
        // later StopTimer from stopping a finished routine.
        if (span < Core::TimeSpan::Zero()) {
            timer->UpdateText(Core::TimeSpan::Zero());
            timer->InternalUnsubscribe();
            timer->_timer = {};
            if (auto* root = timer->_root.Get()) {
                root->gameObject()->SetActive(false);
            }
            co_return;
        }
        timer->UpdateText(span);
        // Landing exactly on zero ends the countdown too, but leaves the root visible, unlike the
        // branch above.
        if (span == Core::TimeSpan::Zero()) {
            timer->_timer = {};
            timer->InternalUnsubscribe();
            co_return;
        }
        co_yield Engine::WaitForSeconds{1};
    }
}

} // namespace Corvane::VaneUI::Widgets
