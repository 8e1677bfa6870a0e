#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "session/api/avatars/AvatarType.h"
#include "tournaments/screens/TournamentsUiTypes.h"
#include "tournaments/ui/screens/TournamentsScreenServices.h"
#include "ui/windows/AbstractWindowViewController.h"
#include "ui/windows/IWindowController.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Localization {
class LocalizationControllerBase;
}

namespace Corvane::Tallyrun::Tournaments {

class FormatterUtils;
struct TournamentsAvatarTicket;

// The promotion popup's content box for a root `rootWidth` wide and a title
// and description of so many laid-out lines (below 1 counts as 1): its size
// and how far the main content rises above the template's place.
struct PromotionPopupLayout {
    float Width = 0;
    float Height = 0;
    float Raise = 0;

    static PromotionPopupLayout For(float rootWidth, int titleLines, int descriptionLines);
};

// The description the popup shows for a prize: the custom key's text when
// the key is set (empty when the language has none), else by give type;
// shaped for a right-to-left language.
std::string PromotionDescription(const Events::TournamentsAvatarInfo& prize, const std::string& customKey,
                                 const Localization::LocalizationControllerBase& texts);

// Lays the popup's box out around its texts. The main content's rise is
// measured from its place in the template, so laying out again never
// raises it twice.
class TournamentsAvatarsPromotionPopupLayoutConfigurator : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<TournamentsAvatarsPromotionPopupLayoutConfigurator>& d);

    Engine::Handle<Engine::RectTransform> _rootRt;
    Engine::Handle<Engine::RectTransform> _contentRt;
    Engine::Handle<Engine::RectTransform> _mainContentRt;
    Engine::Handle<Engine::TextComponent> _descriptionText;
    Engine::Handle<Engine::TextComponent> _titleText;
    Engine::Handle<Engine::TextComponent> _timerText;

    void Initialize(std::shared_ptr<Localization::LocalizationControllerBase> localization);
    void UpdateLayout();

private:
    std::shared_ptr<Localization::LocalizationControllerBase> _localization;
    std::optional<float> _mainContentTemplateY;
};

// Which avatar the shown board kind offers and how to win it, with the time
// left. Its button and the back key close it, then run the settings'
// `OnCloseClicked` (the leaderboards' gifts fly in). The prize picture is
// asked for at opening; the loader stays until it comes (no retry), and a
// picture that comes after the popup hid is given back at once. Main thread.
class TournamentsAvatarsPromotionPopup final : public VaneUI::AbstractWindowViewController,
                                               public VaneUI::IOpen<TournamentsPromotionArgs> {
public:
    static constexpr const char* TemplateName = "Tournaments.AvatarsPromotionPopUp";
    static constexpr const char* ScreenID = "tournaments_avatars_promotion_pop_up";

    static void DescribeCopy(Engine::CopyDescription<TournamentsAvatarsPromotionPopup>& d);
    TournamentsAvatarsPromotionPopup();
    ~TournamentsAvatarsPromotionPopup() override;

    Engine::Handle<Engine::Canvas> _windowCanvas;
    Engine::Handle<Engine::Button> _okButton;
    Engine::Handle<Engine::TextComponent> _descriptionText;
    Engine::Handle<Engine::GameObject> _loader;
    Engine::Handle<Engine::GameObject> _avatarContainer;
    Engine::Handle<Engine::Image> _avatarImage;
    Engine::Handle<Engine::TextComponent> _timerText;
    Engine::Handle<TournamentsAvatarsPromotionPopupLayoutConfigurator> _layoutConfigurator;

    std::string ScreenId() const override { return ScreenID; }
    void Open(const TournamentsPromotionArgs& args) override;
    const std::optional<TournamentsPromotionArgs>& Settings() const { return _settings; }
    // The countdown runs while shown and stops at zero.
    bool IsTimerRunning() const { return _timerRunning; }
    void OnCloseClicked();

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadPicture();
    void ShowPicture(const Corvane::Avatars::AvatarSpritePtr& sprite);
    void ReleasePicture();
    void ConfigureTexts();
    void RefreshTimer();

    std::optional<TournamentsPromotionArgs> _settings;
    std::shared_ptr<TournamentsAvatarTicket> _ticket;
    Corvane::Avatars::AvatarSpritePtr _picture;
    std::uint32_t _pictureId = 0;
    // Counts openings and hides: a picture is kept only by the opening that asked for it.
    int _opening = 0;
    Base::Subscription _click;
    std::unique_ptr<FormatterUtils> _formatter;
    bool _timerRunning = false;
    float _timerLeft = 0;
};

} // namespace Corvane::Tallyrun::Tournaments
