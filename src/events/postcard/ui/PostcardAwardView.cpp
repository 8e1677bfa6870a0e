/*
 * Shows an award picture that is delivered through a callback, and fills a win popup with such
 * views. A view goes from spinner to award or placeholder; the _isShow flags record which looks
 * still have to be undone, as they share one image and one background. A sprite from the awards
 * service is a use that must be given back once, by HideAward or, when the view is gone before the
 * answer, by the callback. The popup needs its event id before it asks the views to load.
 */
#include "events/postcard/ui/PostcardAwardView.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "events/framework/bridges/SubControllerAwards.h"
#include "events/framework/ui/widgets/CommonEventsSpinner.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"
#include "events/postcard/event/PostcardEvent.h"
#include "events/postcard/module/PostcardConstants.h"
#include "events/postcard/module/PostcardController.h"
#include "l10n/themes/ThemeManager.h"

namespace Corvane::Tallyrun::Events::Postcard {

// Lists the view's setup only. The flags, _award and _awards belong to one live view and stay out;
// a second view holding the same _award would release it again.
void PostcardAwardView::DescribeCopy(Engine::CopyDescription<PostcardAwardView>& d) {
    using T = PostcardAwardView;
    d.Base<Engine::Behaviour>()
        .Reference(&T::_awardImage)
        .Field(&T::_stageId)
        .Reference(&T::_spinner)
        .Field(&T::_awardSize)
        .Field(&T::_noWifiSize)
        .Field(&T::_spinnerSize)
        .Field(&T::_noWifiSprite)
        .Field(&T::_spinnerSprite)
        .Field(&T::_colorKeySpinner)
        .Field(&T::_colorKeyNoWifi)
        .Reference(&T::_loadFailedBackground);
}

void PostcardAwardView::ShowLook(Engine::Vector2 size, std::shared_ptr<Engine::Sprite> sprite,
                                 Engine::Color color) {
    if (Engine::Image* image = _awardImage.Get()) {
        image->rectTransform()->SetSizeDelta(size);
        image->SetSprite(std::move(sprite));
        image->SetColor(color);
    }
}

void PostcardAwardView::TryShowAward(const PostcardEvent& ev,
                                     std::weak_ptr<Core::SubControllerAwards> awards) {
    TryShowAward(ev.GetAwardId(_stageId), std::move(awards));
}

void PostcardAwardView::TryShowAward(std::uint32_t awardId, std::weak_ptr<Core::SubControllerAwards> awards) {
    _awards = std::move(awards);
    // Held strongly for the length of the call, while the member and the callback keep weak
    // references, so a pending request does not keep the service alive.
    const std::shared_ptr<Core::SubControllerAwards> asked = _awards.lock();
    // The spinner goes up before the request, so an answer given at once replaces it rather than
    // being covered by it.
    ShowSpinner();
    if (!asked) {
        ShowPlaceholder();
        return;
    }
    const Engine::Handle<PostcardAwardView> view(this);
    const std::weak_ptr<Core::SubControllerAwards> held = _awards;
    asked->GetAwardSprite(awardId, [view, held](bool success, std::shared_ptr<Engine::Sprite> sprite) {
        // The answer may come after the view is destroyed, so the view is reached through a handle
        // and its flag is tested too.
        PostcardAwardView* alive = view.Get();
        if (!alive || alive->_isDestroyed) {
            // Nobody will show it: its use goes back at once.
            if (const auto door = held.lock(); door && sprite) {
                door->ReleaseSprite(sprite);
            }
            return;
        }
        if (success && sprite) {
            alive->ShowAward(std::move(sprite));
        } else {
            alive->ShowPlaceholder();
        }
    });
}

void PostcardAwardView::ShowSpinner() {
    _isShowSkeleton = true;
    if (Engine::GameObject* background = _loadFailedBackground.Get()) {
        background->SetActive(true);
    }
    ShowLook(_spinnerSize, _spinnerSprite,
             Localization::ThemeManager::GetColorStatic(_colorKeySpinner).value_or(Engine::Color::white()));
    if (Core::CommonEventsSpinner* spinner = _spinner.Get()) {
        spinner->SetEnabled(true);
    }
}

void PostcardAwardView::HideSpinner() {
    _isShowSkeleton = false;
    if (Core::CommonEventsSpinner* spinner = _spinner.Get()) {
        spinner->SetEnabled(false);
    }
    if (Engine::GameObject* background = _loadFailedBackground.Get()) {
        background->SetActive(false);
    }
}

void PostcardAwardView::ShowPlaceholder() {
    if (_isDestroyed) {
        return;
    }
    _isShowPlaceholder = true;
    // The spinner goes first, because HideSpinner switches off the background that the placeholder
    // turns on again below.
    if (_isShowSkeleton) {
        HideSpinner();
    }
    ShowLook(_noWifiSize, _noWifiSprite,
             Localization::ThemeManager::GetColorStatic(_colorKeyNoWifi).value_or(Engine::Color::white()));
    if (Engine::GameObject* background = _loadFailedBackground.Get()) {
        background->SetActive(true);
    }
}

void PostcardAwardView::HidePlaceholder() {
    _isShowPlaceholder = false;
    if (Engine::GameObject* background = _loadFailedBackground.Get()) {
        background->SetActive(false);
    }
}

void PostcardAwardView::ShowAward(std::shared_ptr<Engine::Sprite> sprite) {
    if (_isDestroyed) {
        return;
    }
    // A view can be asked again while it still holds an award: the spinner only replaces the
    // picture, and the old sprite is given back here before _award is overwritten.
    if (_isShowAward) {
        HideAward();
    }
    _isShowAward = true;
    if (_isShowSkeleton) {
        HideSpinner();
    }
    if (_isShowPlaceholder) {
        HidePlaceholder();
    }
    // Copied before the move below, since the same sprite is needed later for the release.
    _award = sprite;
    ShowLook(_awardSize, std::move(sprite), Engine::Color::white());
}

void PostcardAwardView::HideAward() {
    _isShowAward = false;
    // With the service gone only the reference is dropped. Clearing _award keeps a second call
    // from releasing the sprite again.
    if (_award) {
        if (const auto awards = _awards.lock()) {
            awards->ReleaseSprite(_award);
        }
        _award = nullptr;
    }
    if (Engine::Image* image = _awardImage.Get()) {
        image->SetSprite(nullptr);
    }
}

void PostcardAwardView::OnDestroy() {
    if (_isShowAward) {
        HideAward();
    }
    _isDestroyed = true;
}

void PostcardFinishPopupContentWin::DescribeCopy(Engine::CopyDescription<PostcardFinishPopupContentWin>& d) {
    using T = PostcardFinishPopupContentWin;
    d.Base<Core::CommonFinishPopupContent>()
        .Field(&T::_height)
        .Reference(&T::_themedColors)
        .Field(&T::_controller)
        .Reference(&T::_awardViews);
}

void PostcardFinishPopupContentWin::SetEventId(std::uint32_t eventId) {
    Core::CommonFinishPopupContent::SetEventId(eventId);
    if (Core::CommonEventsThemedColorList* colours = _themedColors.Get()) {
        PostcardController* controller = _controller ? _controller() : nullptr;
        // Without a controller the colour list gets an empty handle but still learns the event
        // type and id.
        colours->Initialize(controller ? controller->ThemesHandle()
                                       : std::weak_ptr<Core::SubControllerThemes>(),
                            Constants::EventTypeId, eventId);
    }
}

float PostcardFinishPopupContentWin::ShowAndGetHeight() {
    PostcardController* controller = _controller ? _controller() : nullptr;
    // A missing controller or event leaves the views untouched, and the caller still gets the
    // configured height.
    if (const auto ev = controller ? controller->Processor().GetEvent(EventId) : nullptr) {
        for (const auto& view : _awardViews) {
            if (PostcardAwardView* shown = view.Get()) {
                shown->TryShowAward(*ev, controller->AwardsHandle());
            }
        }
    }
    return _height;
}

void PostcardFinishPopupContentWin::OnDestroy() {
    for (const auto& view : _awardViews) {
        if (PostcardAwardView* shown = view.Get(); shown && shown->_isShowAward) {
            // The popup gives a shown award back itself; the view's own OnDestroy then finds
            // _isShowAward false and releases nothing more.
            shown->HideAward();
            shown->_isDestroyed = true;
        }
    }
    Core::CommonFinishPopupContent::OnDestroy();
}

} // namespace Corvane::Tallyrun::Events::Postcard
