/*
 * Runs a widget card around an exchangeable body, with an optional timer and button. Initialize
 * takes the card's data, sets up the parts and makes the body from its template; Show, Hide and
 * the subscription, screen and orientation calls are then passed on to the parts concerned. The
 * body answers back over two paths, its Hide event and the height action placed in its data. A
 * missing body or part is tolerated throughout, so hosts can make the same calls on any card.
 */
#include "ui/windows/widgets/VaneBaseWidgetController.h"

#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "ui/windows/widgets/VaneAbstractWidgetContent.h"
#include "ui/windows/widgets/VaneWidgetButton.h"
#include "ui/windows/widgets/VaneWidgetData.h"
#include "ui/windows/widgets/VaneWidgetTimer.h"

namespace Corvane::VaneUI::Widgets {

void VaneBaseWidgetController::DescribeCopy(Engine::CopyDescription<VaneBaseWidgetController>& d) {
    // The field is declared in AbstractWidgetController, so its address is a pointer to a member
    // of that class; the cast restates it for this one. `_data` and `_content` are not described
    // here, as Initialize fills them.
    d.Base<Engine::Behaviour>()
        .Field(static_cast<UiElements::WidgetAnimationType VaneBaseWidgetController::*>(
            &VaneBaseWidgetController::_animationType))
        .Reference(&VaneBaseWidgetController::CanvasGroup)
        .Reference(&VaneBaseWidgetController::ContentParentRect)
        .Reference(&VaneBaseWidgetController::RootRect)
        .Reference(&VaneBaseWidgetController::InternalContentParentRect)
        .Reference(&VaneBaseWidgetController::Button)
        .Reference(&VaneBaseWidgetController::Timer)
        .Reference(&VaneBaseWidgetController::LayoutElement)
        .Field(&VaneBaseWidgetController::HeaderHeight)
        .Field(&VaneBaseWidgetController::UpdateRectHeight);
}

bool VaneBaseWidgetController::HasAnimation() const {
    // The answer comes from the body, not from the inherited `_hasAnimation`, and is false until
    // Initialize has made one.
    const auto* content = _content.Get();
    return content && content->HasAnimation();
}

bool VaneBaseWidgetController::IsNeedFocusForAnimation() const {
    const auto* content = _content.Get();
    return content && content->IsNeedFocusForAnimation();
}

void VaneBaseWidgetController::Initialize(std::shared_ptr<VaneAbstractWidgetControllerData> data) {
    // Data of another type leaves `_data` null, and GetWidgetStateOnShow then reports that there
    // is nothing to show.
    _data = std::dynamic_pointer_cast<VaneBaseWidgetData>(data);
    if (!_data) {
        return;
    }
    if (auto* timer = Timer.Get()) {
        if (_data->TimerData) {
            timer->Initialize(_data->TimerData);
        } else {
            timer->gameObject()->SetActive(false);
        }
    }
    if (auto* button = Button.Get()) {
        if (_data->ButtonData) {
            // The id has to be in the button's data before the button is initialized with it. This
            // writes into the data object the caller shares.
            _data->ButtonData->Id = _data->Id;
            button->Initialize(_data->ButtonData, _data);
        } else {
            button->gameObject()->SetActive(false);
        }
    }
    // The body is made once; a later Initialize renews data, timer and button but keeps the
    // existing body.
    if (!_content.Get() && _data->ContentData.Data) {
        // The body reaches its card only through this action, so a body that
        // outlives the card calls nothing.
        const Engine::Handle<VaneBaseWidgetController> self(this);
        // Set before CreateContent because OnInit already receives this data. A height update from
        // inside OnInit still finds `_content` unset and counts the header alone; Show lays the
        // card out again.
        _data->ContentData.Data->ContentHeightUpdate = [self] {
            if (auto* card = self.Get()) {
                card->UpdateLayout();
            }
        };
        _content = CreateContent(_data->ContentData.ContentTemplate, _data->ContentData.Data);
    }
    const auto* content = _content.Get();
    // Covers a missing template as well as a body that did not initialize. Hide also raises the
    // hide event here.
    if (!content || !content->IsInitialized()) {
        Hide();
    }
}

VaneAbstractWidgetContent*
VaneBaseWidgetController::CreateContent(VaneAbstractWidgetContent* contentTemplate,
                                        std::shared_ptr<VaneAbstractWidgetContentData> data) {
    if (!contentTemplate) {
        return nullptr;
    }
    Engine::GameObject* copy =
        Engine::Object::Instantiate(contentTemplate->gameObject(), InternalContentParentRect.Get());
    copy->SetActive(true);
    auto* content = copy->GetComponent<VaneAbstractWidgetContent>();
    // A body that refuses the data is still returned, only without the subscription; callers tell
    // by IsInitialized.
    if (content && content->OnInit(std::move(data))) {
        _contentHide = content->Hide().Subscribe([this] { OnContentHideRequest(); });
    }
    return content;
}

void VaneBaseWidgetController::Show() {
    gameObject()->SetActive(true);
    if (auto* content = _content.Get()) {
        // Comes before UpdateLayout, which reads the body's height, so that changes made by
        // ShowLogic are counted.
        content->ShowLogic();
    }
    UpdateLayout();
    if (auto* timer = Timer.Get()) {
        timer->StartTimer();
    }
    if (auto* button = Button.Get()) {
        button->UpdateText();
    }
    _onShow.Invoke();
    // Reported last, after the listeners of the show event have run; each level of the analytics
    // data is optional.
    if (_data && _data->AnalyticsData && _data->AnalyticsData->WidgetShow) {
        _data->AnalyticsData->WidgetShow(*_data);
    }
}

void VaneBaseWidgetController::Hide() {
    gameObject()->SetActive(false);
    if (auto* content = _content.Get()) {
        content->HideLogic();
    }
    if (auto* timer = Timer.Get()) {
        timer->StopTimer(false);
    }
    _onHide.Invoke();
}

// The timer is left out here because Show and Hide start and stop it.
void VaneBaseWidgetController::Subscribe() {
    if (auto* content = _content.Get()) {
        content->OnSubscribe();
    }
    if (auto* button = Button.Get()) {
        button->Subscribe();
    }
}

void VaneBaseWidgetController::Unsubscribe() {
    if (auto* content = _content.Get()) {
        content->OnUnsubscribe();
    }
    if (auto* button = Button.Get()) {
        button->Unsubscribe();
    }
}

void VaneBaseWidgetController::OnScreenShow() {
    InternalSubscribe();
    if (auto* content = _content.Get()) {
        content->OnScreenShow();
    }
}

void VaneBaseWidgetController::OnScreenHide() {
    InternalUnsubscribe();
    if (auto* content = _content.Get()) {
        content->OnScreenHide();
    }
}

void VaneBaseWidgetController::LaunchAnimation(std::function<void()> onComplete) {
    if (auto* content = _content.Get()) {
        content->LaunchAnimation(std::move(onComplete));
    } else if (onComplete) {
        // Without a body the animation counts as finished at once, so a host waiting for the
        // callback goes on.
        onComplete();
    }
}

void VaneBaseWidgetController::UpdateLayout() {
    const auto* content = _content.Get();
    // A body of 120 under a header of 40 makes a card 160 high; without a body the header height
    // remains.
    const float height = (content ? content->GetContentHeight() : 0.0f) + HeaderHeight;
    if (auto* layout = LayoutElement.Get()) {
        layout->SetPreferredHeight(height);
        // With the minimum equal to the preferred height, a layout group does not squeeze the card
        // when space runs short.
        layout->SetMinHeight(height);
    }
    if (UpdateRectHeight) {
        if (auto* root = RootRect.Get()) {
            root->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
        }
    }
}

void VaneBaseWidgetController::OnOrientationChanged() {
    if (auto* content = _content.Get()) {
        content->OnOrientationChanged();
    }
}

void VaneBaseWidgetController::OnWidgetTerminationRequest(const VaneWidgetId& id) {
    // A card without a body or an id ignores the request. A match takes the same path as the
    // body's own wish to hide.
    if (_content.Get() && _data && _data->Id && *_data->Id == id) {
        OnContentHideRequest();
    }
}

bool VaneBaseWidgetController::GetWidgetStateOnShow() {
    const auto* content = _content.Get();
    return _data && content && content->IsInitialized();
}

void VaneBaseWidgetController::OnDestroy() {
    if (auto* content = _content.Get()) {
        content->OnUnload();
    }
    // May follow an OnScreenHide that has already unsubscribed, so InternalUnsubscribe has to bear
    // a second call.
    InternalUnsubscribe();
}

} // namespace Corvane::VaneUI::Widgets
