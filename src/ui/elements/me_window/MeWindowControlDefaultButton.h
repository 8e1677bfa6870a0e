#pragma once

#include "ui/elements/me_window/MeWindowControl.h"

#include <memory>

namespace Corvane::Engine {
class Sprite;
}

namespace Corvane::Localization {
class LocalizedTextTextField;
}

namespace Corvane::UiElements {

// A one-line button with an icon on a coloured plate and (on phones) a
// chevron; the buttons of a group join into one rounded block.
class MeWindowControlDefaultButton : public MeWindowControlButton {
public:
    static void DescribeCopy(Engine::CopyDescription<MeWindowControlDefaultButton>& d);

    Engine::Handle<Localization::LocalizedTextTextField> _titleText;
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::Image> _iconBack;
    // Top corners rounded; drawn mirrored for the last member.
    std::shared_ptr<Engine::Sprite> _firstElementSprite;
    std::shared_ptr<Engine::Sprite> _middleElementSprite;
    std::shared_ptr<Engine::Sprite> _oneElementSprite;
    Engine::Handle<Engine::GameObject> _chevron;
    float _paddingVertical = 22;
    float _minButtonHeight = 44;

    void ShowLogic() override;
    void UpdateLayout() override;
    void PostUpdateLayout() override { ConfigureGroupBackground(); }
    virtual void ConfigureText();
    virtual void ConfigureIcon();
    virtual void ConfigureIconBackColor();
    // One, first, last or middle form by the group's shown members.
    virtual void ConfigureGroupBackground();
    virtual void ConfigureChevron();
    // max(min height, title + vertical padding).
    virtual void ConfigureButtonHeightFromTextSize();
    void SetRoundedAsOne();
    void SetRoundedAsFirst();
    void SetRoundedAsLast();
    void SetRoundedAsMiddle();

protected:
    void OnInitialize() override;
};

} // namespace Corvane::UiElements
