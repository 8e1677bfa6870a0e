/*
 * Builds a row of toggles from ids and turns their changes into one coloured, reported selection.
 * Init clones the template per id and routes each toggle's change event to OnTabChanged, which
 * uses the tab's present colour to tell a real change from a repeated one. Subscribe and
 * Unsubscribe set the single callback and, with it, whether the tabs can be touched and the row
 * scrolled.
 */
#include "game_ui/window/components/TabBarController.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "l10n/LocalizedTextTextField.h"
#include "session/api/l10n/IPlaybackController.h"

namespace Corvane::Tallyrun::UI::Components {

using namespace Corvane::Engine;

void TabBarController::DescribeCopy(CopyDescription<TabBarController>& d) {
    d.Reference(&TabBarController::_scrollRect)
        .Reference(&TabBarController::_tabsContent)
        .Reference(&TabBarController::_tabTemplate)
        .Reference(&TabBarController::_toggleGroup)
        .Field(&TabBarController::_activeColor)
        .Field(&TabBarController::_inactiveColor)
        .Field(&TabBarController::Sounds);
}

namespace {
// Compares the squared distance, so rounding noise passes as equal while a single 8-bit step,
// (1/255)² or about 1.5e-5, does not.
bool SameColor(Color a, Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
} // namespace

void TabBarController::Init(const std::vector<std::string>& tabIds) {
    // Dropped first, so that toggles destroyed below cannot report into the old list.
    _listeners.clear();
    if (RectTransform* content = _tabsContent.Get()) {
        // Runs backwards because DestroyImmediate removes a child at once and shifts those after
        // it.
        for (int i = content->childCount() - 1; i >= 0; --i) {
            Object::DestroyImmediate(content->GetChild(i)->gameObject());
        }
    }
    _tabs.clear();
    Toggle* tabTemplate = _tabTemplate.Get();
    if (!tabTemplate) {
        return;
    }
    for (const std::string& id : tabIds) {
        GameObject* copy = Object::Instantiate(tabTemplate->gameObject(), _tabsContent.Get());
        copy->SetActive(true);
        auto* toggle = copy->GetComponent<Toggle>();
        toggle->SetGroup(_toggleGroup.Get());
        if (auto* label = copy->GetComponentInChildren<Localization::LocalizedTextTextField>()) {
            label->SetKeyProperty(id);
        }
        _tabs.push_back({id, toggle});
        const std::size_t index = _tabs.size() - 1;
        // Captures the index, not the item's address, as _tabs may reallocate while it grows.
        _listeners.push_back(toggle->onValueChanged().Subscribe([this, index](bool isOn) {
            if (index < _tabs.size()) {
                OnTabChanged(_tabs[index], isOn);
            }
        }));
        toggle->SetInteractable(false);
    }
    // No ids build no bar; nothing to select.
    if (_tabs.empty()) {
        return;
    }
    _tabs.front().tab->SetIsOn(true);
    // Covers a toggle that was already on and so raised no change; if the listener did run, the
    // colour test makes this second call a no-op.
    OnTabChanged(_tabs.front(), true);
}

int TabBarController::CurrentTabIdx() const {
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        if (const Toggle* toggle = _tabs[i].tab.Get(); toggle && toggle->isOn()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TabBarController::SetCurrentTabIdx(int value) {
    const int count = static_cast<int>(_tabs.size());
    if (value < 0 || value >= count) {
        throw Base::ArgumentOutOfRangeException("value", Base::Format("Out of range [0, {0})", count));
    }
    if (Toggle* toggle = _tabs[static_cast<std::size_t>(value)].tab.Get()) {
        toggle->SetIsOn(true);
    }
    ScrollRect* scroll = _scrollRect.Get();
    if (scroll && count >= 2) {
        // Spreads the tabs evenly over the scroll range: index 2 of 5 gives 2 / 4 = 0.5. A single
        // tab is excluded above, as it would divide by zero.
        scroll->SetNormalizedPosition({static_cast<float>(value) / static_cast<float>(count - 1),
                                       scroll->verticalNormalizedPosition()});
    }
}

// Replaces any earlier callback and does not report the tab already selected; a caller that needs
// it reads CurrentTabIdx.
void TabBarController::Subscribe(std::function<void(const std::string&)> onTabEnabled) {
    if (ScrollRect* scroll = _scrollRect.Get()) {
        scroll->SetHorizontal(true);
    }
    _onTabEnabled = std::move(onTabEnabled);
    SetInteractable(true);
}

void TabBarController::Unsubscribe() {
    if (ScrollRect* scroll = _scrollRect.Get()) {
        scroll->SetHorizontal(false);
    }
    _onTabEnabled = nullptr;
    SetInteractable(false);
}

// The colour is the only record of what was last reported, so _activeColor and _inactiveColor must
// differ: with equal colours no selection would be reported. A tab without a target graphic
// reports nothing either.
void TabBarController::OnTabChanged(const TabItem& item, bool isOn) {
    Toggle* toggle = item.tab.Get();
    Graphic* graphic = toggle ? toggle->targetGraphic() : nullptr;
    if (!graphic) {
        return;
    }
    // A tab that already shows its state reports nothing.
    if (isOn == SameColor(graphic->color(), _activeColor)) {
        return;
    }
    graphic->SetColor(isOn ? _activeColor : _inactiveColor);
    if (!isOn) {
        return;
    }
    if (_onTabEnabled) {
        // Copied: the subscriber may unsubscribe.
        const auto callback = _onTabEnabled;
        callback(item.name);
    }
    // Tested after the callback, so a subscriber that unsubscribes in it also silences the sound;
    // the selection made by Init is silent because its tabs are not interactable yet.
    if (toggle->interactable() && Sounds) {
        Sounds->PlaySound(SelectSound, 0);
    }
}

void TabBarController::SetInteractable(bool value) {
    for (const TabItem& item : _tabs) {
        if (Toggle* toggle = item.tab.Get()) {
            toggle->SetInteractable(value);
        }
    }
}

void TabBarController::OnDestroy() {
    _listeners.clear();
}

} // namespace Corvane::Tallyrun::UI::Components
