#pragma once

#include "ui/elements/me_window/MeWindowControl.h"

namespace Corvane::Localization {
class LocalizedTextTextField;
}

namespace Corvane::UiElements {

// A tall button with a title, an optional subtitle, an icon and (on phones)
// a chevron; it grows with its texts.
class MeWindowControlBigButton : public MeWindowControlButton {
public:
    static void DescribeCopy(Engine::CopyDescription<MeWindowControlBigButton>& d);

    Engine::Handle<Engine::RectTransform> _textContainer;
    Engine::Handle<Localization::LocalizedTextTextField> _titleText;
    Engine::Handle<Localization::LocalizedTextTextField> _subtitleText;
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::GameObject> _chevron;
    float _paddingVertical = 32;
    float _spaceBetweenTexts = 8;
    float _minButtonHeight = 82;
    float _textContainerRightTablet = 16;
    float _textContainerRightPhone = 52;

    void ShowLogic() override;
    void UpdateLayout() override;
    void PostUpdateLayout() override { UpdateLayout(); }
    virtual void ConfigureTitleText();
    virtual void ConfigureSubtitleText();
    // max(min height, title [+ space + subtitle] + vertical padding).
    virtual void ConfigureButtonHeightFromTextSize();
    virtual void ConfigureIcon();
    virtual void ConfigureChevron();
    void ConfigureTextWidth();

protected:
    void OnInitialize() override;
};

} // namespace Corvane::UiElements
