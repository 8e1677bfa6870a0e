#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "ui/elements/TabBarButton.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvane::UiElements {

// A button's place in the bar.
struct TabSlot {
    float X = 0;
    float Width = 0;
    bool operator==(const TabSlot&) const = default;
};
// Phones: n equal buttons from x 0. Tablets: at most `maxWidth` each, the
// group centred; narrower when the bar cannot hold n of them.
std::vector<TabSlot> PhoneTabSlots(float barWidth, int count);
std::vector<TabSlot> TabletTabSlots(float barWidth, int count, float maxWidth);

// The kit's bottom tab bar: one button per requested type, one active tab,
// clicks reported by type. The owner decides what a click does and supplies
// the click sound; a click on the active tab is still reported, silently.
// Call SetButtons before Subscribe.
class TabBarController : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<TabBarController>& d);

    Engine::Handle<Engine::RectTransform> _contentParent;
    Engine::Handle<Engine::RectTransform> _buttonsParent;
    std::vector<Engine::Handle<TabBarButton>> _buttonsTemplatesPhone;
    std::vector<Engine::Handle<TabBarButton>> _buttonsTemplatesTablet;
    float _heightPhones = 56;
    float _heightTablets = 50;
    float _tabletMaxButtonWidth = 200;

    const std::vector<Engine::Handle<TabBarButton>>& Buttons() const { return _buttons; }
    TabBarButton* ActualButton() const { return _actualButton.Get(); }
    bool IsSubscribed() const { return _isSubscribed; }

    // A new count of types remakes every button; the same count only moves
    // the highlight (other types keep the old buttons).
    virtual void SetButtons(const std::vector<TabBarButtonType>& buttons, TabBarButtonType activeButton);
    virtual void Subscribe(std::function<void(TabBarButtonType)> onClick, std::function<void()> onPlaySound);
    virtual void Unsubscribe();
    virtual void Show();
    virtual void Hide();
    virtual void OnButtonClick(TabBarButtonType type);
    float GetPreferredHeight() const;
    // Lays the buttons out in the buttons parent's width (phones: one shared
    // font size, the largest at which every shown label fits its width),
    // first remaking them from the other kind's templates when the device
    // kind changed since they were made (a resized window).
    void UpdateLayout();

protected:
    void OnRectTransformDimensionsChange() override;
    // The first size of a newly shown bar is not reported as a change, and
    // its parent's layout may set it after Show: the buttons follow then.
    // So do they when a label's text changes after the layout (a localised
    // label gets its text when it starts, after Show has laid it out empty).
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void DestroyButtons();
    void CreateButtons(const std::vector<TabBarButtonType>& buttons, TabBarButtonType activeButton);
    void UpdatePhoneFontSize();
    // The same tabs, the same one active, from the current kind's templates.
    void RemakeForDeviceKind();
    // The label texts differ from those of the last layout.
    bool LabelsChanged() const;

    std::vector<Engine::Handle<TabBarButton>> _buttons;
    Engine::Handle<TabBarButton> _actualButton;
    std::function<void(TabBarButtonType)> _onClick;
    std::function<void()> _onPlaySound;
    bool _isSubscribed = false;
    bool _isDestroyed = false;
    float _laidOutWidth = -1;
    bool _buttonsForTablet = false;
    std::vector<std::string> _laidOutTexts;
    Base::Subscription _languageChange;
};

} // namespace Corvane::UiElements
