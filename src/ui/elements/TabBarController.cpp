/*
 * Makes tabs from templates, keeps one of them active and lays them out for a phone or a tablet.
 * SetButtons creates the tabs, Subscribe connects their clicks to OnButtonClick, and Show sizes
 * the bar and runs the first layout. UpdateLayout records the width and label texts it worked
 * with, and LateUpdate compares these and the device kind with the present ones to decide whether
 * to run it again. A change of device kind replaces the tabs but keeps their types, the active one
 * and the callbacks.
 */
#include "ui/elements/TabBarController.h"

#include "engine/GameObject.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "engine/core/ScreenUtils.h"
#include "l10n/LocalizationControllerBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Corvane::UiElements {

void TabBarController::DescribeCopy(Engine::CopyDescription<TabBarController>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&TabBarController::_contentParent)
        .Reference(&TabBarController::_buttonsParent)
        .Field(&TabBarController::_buttonsTemplatesPhone)
        .Field(&TabBarController::_buttonsTemplatesTablet)
        .Field(&TabBarController::_heightPhones)
        .Field(&TabBarController::_heightTablets)
        .Field(&TabBarController::_tabletMaxButtonWidth);
}

std::vector<TabSlot> PhoneTabSlots(float barWidth, int count) {
    std::vector<TabSlot> slots;
    // A bar of 360 with 3 tabs gives widths of 120 at x 0, 120 and 240. A count of zero skips the
    // division and returns no slots.
    const float width = count > 0 ? barWidth / static_cast<float>(count) : 0;
    for (int i = 0; i < count; ++i) {
        slots.push_back({width * static_cast<float>(i), width});
    }
    return slots;
}

std::vector<TabSlot> TabletTabSlots(float barWidth, int count, float maxWidth) {
    std::vector<TabSlot> slots;
    const float n = static_cast<float>(count);
    // With a maximum of 200 and 3 tabs, a bar of 800 is wide enough: the tabs start at (800 - 600)
    // / 2 = 100 and sit at 100, 300 and 500. A bar of 480 is narrow, so they take 160 each from x
    // 0.
    const bool narrow = barWidth < maxWidth * n;
    const float width = narrow ? (count > 0 ? barWidth / n : 0) : maxWidth;
    const float start = narrow ? 0 : (barWidth - maxWidth * n) / 2;
    for (int i = 0; i < count; ++i) {
        slots.push_back({start + width * static_cast<float>(i), width});
    }
    return slots;
}

void TabBarController::SetButtons(const std::vector<TabBarButtonType>& buttons,
                                  TabBarButtonType activeButton) {
    if (buttons.size() != _buttons.size()) {
        DestroyButtons();
        CreateButtons(buttons, activeButton);
        return;
    }
    if (TabBarButton* active = _actualButton.Get()) {
        active->SetState(false);
    }
    // Cleared first, so that no tab counts as active when none has the requested type.
    _actualButton = nullptr;
    for (const auto& handle : _buttons) {
        if (TabBarButton* button = handle.Get()) {
            const bool on = button->Type == activeButton;
            button->SetState(on);
            if (on) {
                _actualButton = button;
            }
        }
    }
}

void TabBarController::DestroyButtons() {
    for (const auto& handle : _buttons) {
        if (TabBarButton* button = handle.Get()) {
            // Gone from the layout at once, though destroyed at the frame's end.
            button->gameObject()->SetActive(false);
            Engine::Object::Destroy(button->gameObject());
        }
    }
    _buttons.clear();
    _actualButton = nullptr;
}

void TabBarController::CreateButtons(const std::vector<TabBarButtonType>& buttons,
                                     TabBarButtonType activeButton) {
    // Remembers which templates were used; UpdateLayout and LateUpdate compare this with the
    // current device kind.
    _buttonsForTablet = Utils::ScreenUtils::IsTablet();
    const auto& templates = _buttonsForTablet ? _buttonsTemplatesTablet : _buttonsTemplatesPhone;
    Engine::RectTransform* parent = _buttonsParent.Get();
    // Index 0 under the buttons parent is left to the separator line that BuildTabBar puts there.
    int sibling = 1;
    for (TabBarButtonType type : buttons) {
        const auto found = std::ranges::find_if(
            templates, [type](const Engine::Handle<TabBarButton>& t) { return t.Get() && t->Type == type; });
        if (found == templates.end() || !parent) {
            continue; // the owner supplies one template per type it asks for
        }
        Engine::GameObject* made = Engine::Object::Instantiate((*found)->gameObject(), parent);
        // A copy shows even if its template is itself switched off.
        made->SetActive(true);
        auto* button = made->GetComponent<TabBarButton>();
        button->SetState(type == activeButton);
        if (type == activeButton) {
            _actualButton = button;
        }
        made->transform()->SetSiblingIndex(sibling++);
        _buttons.emplace_back(button);
    }
}

float TabBarController::GetPreferredHeight() const {
    // Asks for the device kind as it is now, so RemakeForDeviceKind gets the new kind's height.
    return Utils::ScreenUtils::IsTablet() ? _heightTablets : _heightPhones;
}

void TabBarController::Show() {
    if (Engine::RectTransform* content = _contentParent.Get()) {
        content->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, GetPreferredHeight());
        content->gameObject()->SetActive(true);
    }
    for (const auto& handle : _buttons) {
        if (TabBarButton* button = handle.Get()) {
            // Brings the texts up to date before the layout below measures them.
            button->Initialize();
        }
    }
    // A bar just shown has no width until its layout runs: it runs now, so
    // the first frame draws the tabs laid out.
    if (auto* root = rectTransform(); root && root->parent()) {
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root->parent()->gameObject()->rectTransform());
    }
    UpdateLayout();
}

void TabBarController::Hide() {
    if (Engine::RectTransform* content = _contentParent.Get()) {
        content->gameObject()->SetActive(false);
    }
}

void TabBarController::Subscribe(std::function<void(TabBarButtonType)> onClick,
                                 std::function<void()> onPlaySound) {
    // A second call changes nothing: the first callbacks stay until Unsubscribe.
    if (_isSubscribed) {
        return;
    }
    _isSubscribed = true;
    _onClick = std::move(onClick);
    _onPlaySound = std::move(onPlaySound);
    for (const auto& handle : _buttons) {
        if (TabBarButton* button = handle.Get()) {
            button->OnSubscribe([this](TabBarButtonType type) { OnButtonClick(type); });
        }
    }
    // Translated labels have new widths, so the bar is laid out again. Without a controller,
    // LateUpdate still notices a changed text through LabelsChanged.
    if (const auto controller = Localization::LocalizationControllerBase::Instance()) {
        _languageChange = controller->OnLanguageChange().Subscribe([this] { UpdateLayout(); });
    }
}

void TabBarController::Unsubscribe() {
    if (!_isSubscribed) {
        return;
    }
    _isSubscribed = false;
    _onClick = nullptr;
    _onPlaySound = nullptr;
    for (const auto& handle : _buttons) {
        if (TabBarButton* button = handle.Get()) {
            button->OnUnsubscribe();
        }
    }
    _languageChange = {};
}

void TabBarController::OnButtonClick(TabBarButtonType type) {
    TabBarButton* active = _actualButton.Get();
    // With no active tab there is nothing to repeat, so the click sounds as well.
    if ((!active || active->Type != type) && _onPlaySound) {
        _onPlaySound();
    }
    TabBarButton* found = nullptr;
    for (const auto& handle : _buttons) {
        if (TabBarButton* button = handle.Get(); button && button->Type == type) {
            found = button;
            break;
        }
    }
    // Off before on: when the active tab is clicked again, both calls hit the same button and it
    // has to end up on.
    if (active) {
        active->SetState(false);
    }
    if (found) {
        found->SetState(true);
        _actualButton = found;
    }
    // Reported last, so the owner's handler already finds the clicked tab in ActualButton().
    if (_onClick) {
        _onClick(type);
    }
}

void TabBarController::RemakeForDeviceKind() {
    // The types and the active one are read from the buttons themselves, so this has to happen
    // before DestroyButtons.
    std::vector<TabBarButtonType> types;
    for (const auto& handle : _buttons) {
        if (const TabBarButton* button = handle.Get()) {
            types.push_back(button->Type);
        }
    }
    const TabBarButton* active = _actualButton.Get();
    const TabBarButtonType activeType = active ? active->Type : TabBarButtonType::Empty;
    DestroyButtons();
    CreateButtons(types, activeType);
    // A hidden bar is left alone here, because Show sets the height and initializes the buttons
    // anyway. CreateButtons has already recorded the new kind, so a layout set off by this height
    // change does not remake the tabs again.
    if (Engine::RectTransform* content = _contentParent.Get();
        content && content->gameObject()->activeSelf()) {
        content->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, GetPreferredHeight());
        for (const auto& handle : _buttons) {
            if (TabBarButton* button = handle.Get()) {
                button->Initialize();
            }
        }
    }
    // The new buttons have no click handler yet. The stored callbacks and the language
    // subscription belong to the bar and carry on.
    if (_isSubscribed) {
        for (const auto& handle : _buttons) {
            if (TabBarButton* button = handle.Get()) {
                button->OnSubscribe([this](TabBarButtonType type) { OnButtonClick(type); });
            }
        }
    }
}

void TabBarController::UpdateLayout() {
    Engine::RectTransform* parent = _buttonsParent.Get();
    // Leaving early does not touch _laidOutWidth, so LateUpdate keeps trying until the parent has
    // a width.
    if (_isDestroyed || _buttons.empty() || !parent || parent->rect().width < 0.01f) {
        return;
    }
    // A window resized into another kind of device gets that kind's buttons.
    if (_buttonsForTablet != Utils::ScreenUtils::IsTablet()) {
        RemakeForDeviceKind();
    }
    const float width = parent->rect().width;
    _laidOutWidth = width;
    const int count = static_cast<int>(_buttons.size());
    const bool tablet = Utils::ScreenUtils::IsTablet();
    const std::vector<TabSlot> slots =
        tablet ? TabletTabSlots(width, count, _tabletMaxButtonWidth) : PhoneTabSlots(width, count);
    for (int i = 0; i < count; ++i) {
        TabBarButton* button = _buttons[static_cast<std::size_t>(i)].Get();
        if (!button) {
            continue;
        }
        // The order matters: SetCommonLayoutParameters carries over the width set here, and x
        // counts from the parent's left edge only once the anchors and pivot are set.
        button->SetWidth(slots[static_cast<std::size_t>(i)].Width);
        button->SetCommonLayoutParameters();
        button->SetXPosition(slots[static_cast<std::size_t>(i)].X);
        if (tablet) {
            button->UpdateLayoutForTablet();
        }
    }
    // Comes after the widths are set, because it measures the room each label now has.
    if (!tablet) {
        UpdatePhoneFontSize();
    }
    _laidOutTexts.clear();
    for (const auto& handle : _buttons) {
        const TabBarButton* button = handle.Get();
        const Engine::TextComponent* label = button ? button->Text.Get() : nullptr;
        // A missing button or label is stored as an empty text, which keeps this list in step with
        // _buttons by index.
        _laidOutTexts.push_back(label ? label->text() : std::string());
    }
}

bool TabBarController::LabelsChanged() const {
    if (_laidOutTexts.size() != _buttons.size()) {
        return true;
    }
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        const TabBarButton* button = _buttons[i].Get();
        const Engine::TextComponent* label = button ? button->Text.Get() : nullptr;
        if ((label ? label->text() : std::string()) != _laidOutTexts[i]) {
            return true;
        }
    }
    return false;
}

void TabBarController::UpdatePhoneFontSize() {
    // The size comes from the shown labels' widths alone: a font's line box
    // (the Arabic one's is nearly twice the Latin one's) would shrink its
    // short labels far below what their drawn letters need.
    float smallest = std::numeric_limits<float>::max();
    std::vector<Engine::TextComponent*> labels;
    for (const auto& handle : _buttons) {
        TabBarButton* button = handle.Get();
        Engine::TextComponent* label = button ? button->Text.Get() : nullptr;
        if (!label || !button->gameObject()->activeSelf() || !label->gameObject()->activeSelf()) {
            continue;
        }
        labels.push_back(label);
        // Auto sizing would choose sizes of its own and interfere with the search.
        label->SetEnableAutoSizing(false);
        // The largest quarter point size whose drawn line fits the width.
        const float room = label->rectTransform()->rect().width + 0.01f;
        // Searches in whole quarter points: limits of 6 and 12 become 24 and 48, and the first try
        // is 36, or 9 points. If that fits, the next is 42, or 10.5. Rounding inwards stays within
        // the limits, and the max keeps hi from falling below lo.
        int lo = static_cast<int>(std::ceil(label->fontSizeMin() * 4));
        int hi = std::max(lo, static_cast<int>(std::floor(label->fontSizeMax() * 4)));
        while (lo < hi) {
            // The + 1 rounds up. With lo 24 and hi 25, rounding down would try 24 again and again
            // without end.
            const int mid = (lo + hi + 1) / 2;
            label->SetFontSize(static_cast<float>(mid) / 4);
            if (label->preferredWidth() <= room) {
                lo = mid;
            } else {
                hi = mid - 1;
            }
        }
        // If no larger size fits, lo is still the minimum, which is used without being measured.
        smallest = std::min(smallest, static_cast<float>(lo) / 4);
    }
    // The search leaves a label at the last size tried, so all are set again. Labels that fit at
    // 12, 11.25 and 10.5 all get 10.5.
    for (Engine::TextComponent* label : labels) {
        label->SetFontSize(smallest);
    }
}

void TabBarController::OnRectTransformDimensionsChange() {
    UpdateLayout();
}

void TabBarController::LateUpdate() {
    const Engine::RectTransform* parent = _buttonsParent.Get();
    if (parent && !_buttons.empty() &&
        (parent->rect().width != _laidOutWidth || LabelsChanged() ||
         _buttonsForTablet != Utils::ScreenUtils::IsTablet()))
        UpdateLayout();
}

void TabBarController::OnDestroy() {
    // Makes any later UpdateLayout return at once, for instance one set off by a size change
    // during teardown.
    _isDestroyed = true;
    _languageChange = {};
}

} // namespace Corvane::UiElements
