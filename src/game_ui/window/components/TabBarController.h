#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Object.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Engine {
class RectTransform;
class ScrollRect;
class Toggle;
class ToggleGroup;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Sound {
class IPlaybackController;
}

namespace Corvane::Tallyrun::UI::Components {

// A horizontal, scrollable row of exclusive tabs built from tab ids (each id
// is also the localisation key of its label). The selected tab is coloured
// and reported to the one subscriber; tabs take touches only while
// subscribed.
class TabBarController : public Engine::Behaviour {
public:
    static constexpr const char* SelectSound = "UIMainButtonsPressed";

    struct TabItem {
        std::string name;
        Engine::Handle<Engine::Toggle> tab;
    };

    static void DescribeCopy(Engine::CopyDescription<TabBarController>& d);

    // Set by the template: the scroll view, its content, the tab template
    // (a toggle with a localised label), the group, and the two colours.
    Engine::Handle<Engine::ScrollRect> _scrollRect;
    Engine::Handle<Engine::RectTransform> _tabsContent;
    Engine::Handle<Engine::Toggle> _tabTemplate;
    Engine::Handle<Engine::ToggleGroup> _toggleGroup;
    Engine::Color _activeColor = Engine::Color::white();
    Engine::Color _inactiveColor = Engine::Color::white();
    // Null plays no sound.
    std::shared_ptr<Sound::IPlaybackController> Sounds;

    void Init(const std::vector<std::string>& tabIds);
    // -1 when no tab is on.
    int CurrentTabIdx() const;
    // Throws ArgumentOutOfRangeException("value") outside [0, tab count).
    void SetCurrentTabIdx(int value);
    void Subscribe(std::function<void(const std::string&)> onTabEnabled);
    void Unsubscribe();

    const std::vector<TabItem>& Tabs() const { return _tabs; }

protected:
    void OnDestroy() override;

private:
    void OnTabChanged(const TabItem& item, bool isOn);
    void SetInteractable(bool value);

    std::vector<TabItem> _tabs;
    std::vector<Base::Subscription> _listeners;
    std::function<void(const std::string&)> _onTabEnabled;
};

} // namespace Corvane::Tallyrun::UI::Components
