#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Object.h"
#include "session/api/avatars/AvatarType.h"
#include "tournaments/screens/TournamentsUiTypes.h"
#include "tournaments/stats/TournamentsAnalytics.h"
#include "tournaments/ui/screens/TournamentsScreenServices.h"
#include "ui/elements/popups/SlidedPopUp.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Localization {
class LocalizedTextTextField;
}

namespace Corvane::Tallyrun::Tournaments {

struct TournamentsAvatarTicket;
class TournamentsAvatarController;
class TournamentsAwardsController;

// The content box of a finished popup for a root of `rootWidth`, a title and
// a description of so many laid-out lines, with or without the page dots.
struct FinishedPopUpLayout {
    float Width = 0;
    float Height = 0;
    float DescriptionY = 0; // above the buttons' box
    float PaginatorY = 0;
    float ScrollViewTop = 0; // the pages' top edge, below the title

    // `avatars`: the avatars popup's measures; `buttonsHeight` the height of
    // the box its buttons sit in. Line counts below 1 count as 1.
    static FinishedPopUpLayout For(bool avatars, float rootWidth, float buttonsHeight, bool hasPaginator,
                                   int titleLines, int descriptionLines);
    // The buttons' box: the avatars popup's two buttons need 110, the
    // medals popup's one keeps its template's.
    static constexpr float AvatarButtonsHeight = 110;
};

// One page of a finished popup: the medal or avatar `AwardId`, its picture
// with its stars, or a loader while the picture is on its way.
class TournamentsAwardPageView : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<TournamentsAwardPageView>& d);

    Engine::Handle<Engine::GameObject> _award;
    // Where a loaded picture goes; until one comes it shows the template's.
    Engine::Handle<Engine::Image> _awardImage;
    Engine::Handle<Engine::GameObject> _loader;
    Engine::Handle<Engine::GameObject> _starsContainer;
    std::uint32_t AwardId = 0;

    void SetLoaderState(bool isEnabled);
    // The picture in place of the template's (null puts that back) and the
    // loader off.
    void ShowPicture(std::shared_ptr<Engine::Sprite> sprite);

private:
    std::shared_ptr<Engine::Sprite> _templateSprite;
    Engine::Color _templateColor;
    bool _templateSpriteKept = false;
};

// What a finished popup is opened with: the UI controller's settings, the
// page templates for the kit's pager and the services.
template <typename T> struct TournamentsAwardsArgs : UiElements::PagesSettings {
    T Settings;
    const TournamentsScreenServices* Services = nullptr;
};
using TournamentsMedalsArgs = TournamentsAwardsArgs<TournamentMedalsPopUpSettings>;
using TournamentsAvatarsArgs = TournamentsAwardsArgs<TournamentAvatarsPopUpSettings>;

// The popup of a finished tournament's prizes, a page each, over the kit's
// pager (dots only with two pages or more, the back key one page back and
// never closing). The settings' `OnClose` runs one frame after the popup
// is hidden, which is where the UI controller goes on with its chain.
class TournamentsFinishedWithAwardsBase : public UiElements::SlidedPopUpBase {
public:
    static constexpr const char* ScreenID = "tournaments_finish_awards";

    static void DescribeCopy(Engine::CopyDescription<TournamentsFinishedWithAwardsBase>& d);
    TournamentsFinishedWithAwardsBase();
    ~TournamentsFinishedWithAwardsBase() override;

    Engine::Handle<Engine::RectTransform> _rootRt;
    Engine::Handle<Engine::RectTransform> _contentRt;
    Engine::Handle<Engine::RectTransform> _buttonsContainer;
    Engine::Handle<Engine::RectTransform> _descriptionRt;
    Engine::Handle<Engine::RectTransform> _paginatorRt;
    Engine::Handle<Engine::RectTransform> _scrollViewRt;
    Engine::Handle<Engine::TextComponent> _titleText;
    Engine::Handle<Engine::TextComponent> _descriptionText;

    std::string ScreenId() const override { return ScreenID; }
    // The filled page at `index`, or null.
    TournamentsAwardPageView* PageView(int index) const;

protected:
    struct Common {
        Events::TournamentEvent* Tournament = nullptr;
        const std::optional<std::string>* Placement = nullptr;
        const std::vector<std::uint32_t>* Ids = nullptr;
        const TournamentsScreenServices* Services = nullptr;
        bool OverrideSorting = false;
        int SortingOrder = -1;
    };
    // What both popups' settings hold; empty when no settings are held.
    virtual Common Held() const = 0;
    virtual TournamentsAnalytics::PopupType PopupType() const = 0;
    virtual bool IsAvatars() const = 0;
    virtual const char* TitleKey() const = 0;
    virtual const char* DescriptionKey() const = 0;
    virtual std::function<void()> TakeOnClose() = 0;

    // Settings held, with a tournament, services and at least one id.
    bool HasAwards() const;
    void SendOpen() const;
    void SendAction(TournamentsAnalytics::CloseAction action) const;

    void ShowLogic(std::function<void()> onComplete) override;
    void AfterHide() override;
    void OnDestroy() override;
    void RequestButtonSound() override;
    void SendOnBoardingStep(int stepNumber, int fromStep) override;

private:
    // A picture a page shows, owed back to its controller.
    struct ShownPicture {
        std::uint32_t Id = 0;
        Corvane::Avatars::AvatarSpritePtr Avatar;
        std::shared_ptr<Engine::Sprite> Medal;
        // Whoever gave it; each outlives the popup.
        TournamentsAvatarController* Avatars = nullptr;
        TournamentsAwardsController* Awards = nullptr;
    };

    void FillPages();
    void LoadPicture(TournamentsAwardPageView& page);
    void OnPicture(const Engine::Handle<TournamentsAwardPageView>& page, int opening, ShownPicture picture);
    void GiveBack(const ShownPicture& picture) const;
    void ReleasePictures();
    void ConfigureTexts();
    void UpdateLayout();

    std::vector<Engine::Handle<TournamentsAwardPageView>> _pageViews;
    std::vector<ShownPicture> _pictures;
    // Counts the openings, so a picture asked for at an earlier one is
    // given back when it comes.
    int _opening = 0;
    // Rides with each avatar answer: the avatar controller may ask it about
    // a popup long gone.
    std::shared_ptr<TournamentsAvatarTicket> _ticket;
};

template <typename Args>
class TournamentsFinishedWithAwards : public TournamentsFinishedWithAwardsBase, public VaneUI::IOpen<Args> {
public:
    static void DescribeCopy(Engine::CopyDescription<TournamentsFinishedWithAwards>& d) {
        d.template Base<TournamentsFinishedWithAwardsBase>();
    }

    void Open(const Args& value) override {
        _settings = value;
        SendOpen();
    }
    bool IsSettingsValid() const override { return _settings.has_value(); }
    const std::optional<Args>& Settings() const { return _settings; }

protected:
    const UiElements::PagesSettings* CurrentSettings() const final {
        return _settings ? &*_settings : nullptr;
    }
    void DropSettings() final { _settings.reset(); }
    std::function<void()> TakeOnClose() final {
        return _settings ? std::exchange(_settings->Settings.OnClose, nullptr) : nullptr;
    }

    std::optional<Args> _settings;
};

// The medals popup: next on each page, collect on the last, which closes.
class TournamentsFinishedWithMedals final : public TournamentsFinishedWithAwards<TournamentsMedalsArgs> {
public:
    static constexpr const char* TemplateName = "Tournaments.FinishedWithMedals";

    static void DescribeCopy(Engine::CopyDescription<TournamentsFinishedWithMedals>& d);

protected:
    Common Held() const override;
    TournamentsAnalytics::PopupType PopupType() const override {
        return TournamentsAnalytics::PopupType::tr_event_reward;
    }
    bool IsAvatars() const override { return false; }
    const char* TitleKey() const override { return "tournaments_finished_title"; }
    const char* DescriptionKey() const override { return "tournaments_finished_description"; }
    void ClosePopUp() override;
};

// The avatars popup: apply puts the page's avatar on, later passes it by;
// both go on to the next page and close on the last.
class TournamentsFinishedWithAvatars final : public TournamentsFinishedWithAwards<TournamentsAvatarsArgs> {
public:
    static constexpr const char* TemplateName = "Tournaments.FinishedWithAvatars";

    static void DescribeCopy(Engine::CopyDescription<TournamentsFinishedWithAvatars>& d);

    Engine::Handle<Engine::Button> _additionalButton;

protected:
    Common Held() const override;
    TournamentsAnalytics::PopupType PopupType() const override {
        return TournamentsAnalytics::PopupType::tr_avatar_reward;
    }
    bool IsAvatars() const override { return true; }
    const char* TitleKey() const override { return "tournaments_finished_avatar_title"; }
    const char* DescriptionKey() const override { return "tournaments_finished_avatar_description"; }
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnApplyPressed();
    void OnLaterPressed();

    Base::Subscription _apply;
    Base::Subscription _later;
};

// A tournament popup of one button, the back key doing the same: it reports
// its opening and the press under its own popup type, and runs its settings'
// `OnClose` one frame after it goes.
class FinishPopUpBase : public VaneUI::AbstractWindowViewController,
                        public VaneUI::IOpen<TournamentsScreenArgs> {
public:
    static void DescribeCopy(Engine::CopyDescription<FinishPopUpBase>& d);

    Engine::Handle<Engine::Button> _actionButton;

    void Open(const TournamentsScreenArgs& value) override;

protected:
    virtual TournamentsAnalytics::PopupType AnalyticsPopUpType() const = 0;
    bool IsSettingsValid() const { return _settings && _settings->Settings.Tournament; }
    const std::optional<TournamentsScreenArgs>& HeldSettings() const { return _settings; }

    void ShowLogic(std::function<void()> onComplete) override;
    void AfterHide() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnButtonPressed();

    std::optional<TournamentsScreenArgs> _settings;
    Base::Subscription _click;
};

// The popup of a finished tournament that brought no prize.
class TournamentsNextTimePopUpVc final : public FinishPopUpBase {
public:
    static constexpr const char* TemplateName = "Tournaments.NextTimePopUp";
    static constexpr const char* ScreenID = "tournaments_tournament_next_time_pop_up";

    static void DescribeCopy(Engine::CopyDescription<TournamentsNextTimePopUpVc>& d);

    std::string ScreenId() const override { return ScreenID; }

protected:
    TournamentsAnalytics::PopupType AnalyticsPopUpType() const override {
        return TournamentsAnalytics::PopupType::tr_event_next_time;
    }
};

// Says once that the tournament's calibration games are over: its text is
// the settings' `calibrationFinishKey` when that is set.
class TournamentsCalibrationFinishedPopUpVc final : public FinishPopUpBase {
public:
    static constexpr const char* TemplateName = "Tournaments.CalibrationFinishedPopUp";
    static constexpr const char* ScreenID = "tournaments_calibration_finished_pop_up";

    static void DescribeCopy(Engine::CopyDescription<TournamentsCalibrationFinishedPopUpVc>& d);

    Engine::Handle<Localization::LocalizedTextTextField> _description;

    std::string ScreenId() const override { return ScreenID; }

protected:
    TournamentsAnalytics::PopupType AnalyticsPopUpType() const override {
        return TournamentsAnalytics::PopupType::tr_event_calibration;
    }
    void ShowLogic(std::function<void()> onComplete) override;
};

} // namespace Corvane::Tallyrun::Tournaments
