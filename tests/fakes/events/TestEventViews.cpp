/*
 * Builds the test event's banner, banner look, win card and event screen in code and registers
 * them as templates under fixed names. RegisterViews has to run before those names are asked for:
 * it gives the open callback and the themes to the banner's builder and returns window settings
 * that name the screen's template. The builders fill the views' component handles, and the
 * DescribeCopy methods list what a copy takes over. Presses then leave the views through stored
 * callbacks or, for the screen's close button, through the window manager.
 */
#include "fakes/events/TestEventViews.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/popups/CommonPopupTemplateParts.h"
#include "fakes/events/TestEventType.h"
#include "l10n/ProjectFontStyle.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/UiSceneSettings.h"

namespace Corvane::Tallyrun::Testing::TestEvent {

namespace {

using namespace Corvane::Engine;
namespace P = Events::Core::CommonPopupTemplateParts;

// The anchors run from (0, 0.5) to (1, 1), the full width of the parent's upper half: on the 120
// high card they span the top 60.
TextComponent* Title(Transform* parent, float size) {
    RectTransform* rect = GameObject::Create("Title", parent)->rectTransform();
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({1, 1});
    return P::Text(rect, size, P::TitleColor(), Localization::ProjectFontStyle::BodyBold).Text.Get();
}

// The banner starts without a look: it gets an empty stretched child to hold one and the name of
// the template to make it from.
GameObject* BuildBanner(const std::function<void(std::uint32_t)>& open,
                        const std::weak_ptr<Events::Core::SubControllerThemes>& themes, Transform* parent) {
    GameObject* root = GameObject::Create("TestEventBanner", parent);
    root->rectTransform()->Stretch();
    auto* banner = root->AddComponent<TestEventBanner>();
    banner->Open = open;
    banner->Themes = themes;
    banner->Rt = root->rectTransform();
    banner->Button = root->AddComponent<Engine::Button>();
    GameObject* states = GameObject::Create("State", root->transform());
    states->rectTransform()->Stretch();
    banner->StateParent = states->rectTransform();
    // The name has to be the one RegisterViews gives BuildBannerState, since nothing else ties the
    // banner to its look.
    banner->StateTemplates.push_back(TemplateReference::ByName(BannerStateTemplate));
    return root;
}

GameObject* BuildBannerState(Transform* parent) {
    GameObject* root = GameObject::Create("Running", parent);
    root->rectTransform()->Stretch();
    auto* state = root->AddComponent<TestEventBannerState>();
    // GetCurrentStateName returns this same constant; with another name here the banner would ask
    // for a state that no look carries.
    state->_stateName = TestEventBanner::RunningState;
    state->_root = root->rectTransform();
    // Kept in the state because ButtonTargetGraphic hands out this graphic.
    state->_background = P::Rounded(root->rectTransform(), Color(0.95f, 0.8f, 0.3f, 1), true);
    Title(root->transform(), 18)->SetText("Test event");
    return root;
}

GameObject* BuildCard(Transform* parent) {
    GameObject* root = GameObject::Create("TestEventCard", parent);
    root->rectTransform()->SetSizeDelta({335, 120});
    // TestEventCard::Group finds this component by type, so without it the card would have no
    // group to return.
    root->AddComponent<CanvasGroup>();
    P::Rounded(root->rectTransform(), Color(0.95f, 0.8f, 0.3f, 1));
    auto* card = root->AddComponent<TestEventCard>();
    card->_title = Title(root->transform(), 18);
    const P::LabelledButton open =
        P::Button("Open", root->transform(), {160, 44}, {0, 12}, P::ButtonFill(), P::ButtonText());
    open.Label->SetText("Open");
    card->_button = open.Button;
    return root;
}

GameObject* BuildScreen(Transform* parent) {
    GameObject* root = GameObject::Create("TestEventScreen", parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    P::Rounded(root->rectTransform(), Color(1, 0.97f, 0.88f, 1), true);
    auto* screen = root->AddComponent<TestEventScreen>();
    screen->_title = Title(root->transform(), 24);
    const P::LabelledButton play =
        P::Button("Play", root->transform(), {200, 56}, {0, 120}, P::ButtonFill(), P::ButtonText());
    play.Label->SetText("Play");
    screen->_play = play.Button;
    screen->_close = P::Cross(root->transform());
    return root;
}

} // namespace

void TestEventBannerState::DescribeCopy(CopyDescription<TestEventBannerState>& d) {
    d.Base<Events::Core::CommonEventBannerStateBase>().Reference(&TestEventBannerState::_background);
}

// Open is a plain value and goes in as a Field, unlike the component handles of the other views,
// which go in as References.
void TestEventBanner::DescribeCopy(CopyDescription<TestEventBanner>& d) {
    d.Base<Events::Core::CommonEventMultipleStateUiBannerBase>().Field(&TestEventBanner::Open);
}

// Does nothing while the banner has no data or no callback; otherwise the item id in the data's
// banner id is passed on as the event id.
void TestEventBanner::OnClick() {
    if (Open && Data()) {
        Open(Data()->BannerId.ItemId);
    }
}

// The press callback and its subscription are not listed: a card gets them from its own
// Initialize.
void TestEventCard::DescribeCopy(CopyDescription<TestEventCard>& d) {
    d.Base<Behaviour>().Reference(&TestEventCard::_button).Reference(&TestEventCard::_title);
}

CanvasGroup* TestEventCard::Group() {
    return GetComponent<CanvasGroup>();
}
RectTransform* TestEventCard::ContentParent() {
    return rectTransform();
}
void TestEventCard::Show() {
    gameObject()->SetActive(true);
}
void TestEventCard::Hide() {
    gameObject()->SetActive(false);
}

// The pointer form of any_cast gives null instead of throwing when the data is empty or of another
// type, and the card then keeps its title and callback as they were.
void TestEventCard::Initialize(const std::any& data) {
    const auto* actions = std::any_cast<ScreenActions>(&data);
    if (!actions) {
        return;
    }
    if (auto* title = _title.Get()) {
        title->SetText(actions->Title);
    }
    _onPress = actions->OnPlay;
    if (auto* button = _button.Get()) {
        // The handler reads _onPress at the press, not now, so it runs whichever callback was
        // stored last and ignores an empty one.
        _press = button->onClick().Subscribe([this] {
            if (_onPress) {
                _onPress();
            }
        });
    }
}

void TestEventScreen::DescribeCopy(CopyDescription<TestEventScreen>& d) {
    d.Base<VaneUI::AbstractWindowViewController>()
        .Reference(&TestEventScreen::_play)
        .Reference(&TestEventScreen::_close)
        .Reference(&TestEventScreen::_title);
}

// Keeps its own copy of the actions, because the play handler needs them long after this call has
// returned.
void TestEventScreen::Open(const ScreenActions& actions) {
    _actions = actions;
    if (auto* title = _title.Get()) {
        title->SetText(actions.Title);
    }
}

// Both handlers look up their target at the press: _actions may therefore be set before or after
// this call, and a press without an action or a manager does nothing.
void TestEventScreen::OnSubscribe() {
    if (auto* play = _play.Get()) {
        _playPress = play->onClick().Subscribe([this] {
            if (_actions.OnPlay) {
                _actions.OnPlay();
            }
        });
    }
    if (auto* close = _close.Get()) {
        _closePress = close->onClick().Subscribe([this] {
            if (Manager()) {
                Manager()->Back();
            }
        });
    }
}

// Empties the subscriptions whose handlers capture this. _actions stays, so a later OnSubscribe
// works with the last opened actions.
void TestEventScreen::OnUnsubscribe() {
    _playPress = {};
    _closePress = {};
}

std::shared_ptr<VaneUI::UiSceneSettings>
RegisterViews(std::function<void(std::uint32_t eventId)> open,
              std::weak_ptr<Events::Core::SubControllerThemes> themes) {
    // The builder owns the callback and a weak pointer to the themes, so the registration does not
    // keep the themes alive; every banner built gets copies of both.
    TemplateRegistry::Register<TestEventBanner>(
        BannerTemplate, [open = std::move(open), themes = std::move(themes)](Transform* parent) {
            return BuildBanner(open, themes, parent);
        });
    TemplateRegistry::Register<TestEventBannerState>(BannerStateTemplate, BuildBannerState);
    TemplateRegistry::Register<TestEventCard>(CardTemplate, BuildCard);
    TemplateRegistry::Register<TestEventScreen>(ScreenTemplate, BuildScreen);
    auto settings = std::make_shared<VaneUI::UiSceneSettings>();
    // Phone and tablet name the same template, so the screen is there whichever of the two layouts
    // is in use.
    settings->Phone().AddViewController(TemplateReference::ByName(ScreenTemplate));
    settings->Tablet().AddViewController(TemplateReference::ByName(ScreenTemplate));
    return settings;
}

} // namespace Corvane::Tallyrun::Testing::TestEvent
