/*
 * Draws a simple screen with a title, a countdown and a square grid of cell buttons, and passes
 * clicks on to callbacks. BuildScreen makes the fixed parts once for the template, while the cells
 * are made at each show from the data that Open stored, so Open has to come before the show.
 * Subscribing connects buttons to cells by index, which relies on the button list and the cell
 * list having the same order. Callbacks may reopen or unload the window, so they are copied or
 * taken out of the data before they run.
 */
#include "events/postcard/ui/PostcardPlaceholderScreenVc.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/banners/EventBannerKit.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"
#include "events/postcard/PostcardConstants.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/IWindowsManager.h"

#include <cmath>
#include <utility>

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using namespace UI::TemplateParts;

constexpr Color Card = Color::FromBytes(0xC2, 0x45, 0x6E);
constexpr Color Chip = Color::FromBytes(0x8E, 0x2A, 0x4E);
constexpr Color Playable = Color::FromBytes(0xFF, 0xB3, 0x2E);
constexpr Color Finished = Color::FromBytes(0x6A, 0xB0, 0x4C);

Engine::Button* TextButton(const char* name, Engine::Transform* parent, Engine::Vector2 anchorMin,
                           Engine::Vector2 anchorMax, Color fill, std::string_view text, float fontSize) {
    GameObject* object = Node(name, parent, anchorMin, anchorMax);
    Fill(object, fill, true);
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTransition(Engine::Selectable::Transition::ColorTint);
    ShrinksToFit(Label(Node("Label", object->transform(), {0, 0}, {1, 1}), fontSize, Color::white(),
                       TextAlignmentOptions::Center, text),
                 fontSize);
    return button;
}

// The four parts stored in the screen's handles here are the ones DescribeCopy lists. The cell
// buttons are in neither place, since BuildCells makes them at show time.
GameObject* BuildScreen(Engine::Transform* parent) {
    GameObject* root = GameObject::Create("PostcardPlaceholderScreen", parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* screen = root->AddComponent<PostcardPlaceholderScreenVc>();
    Fill(Node("Background", root->transform(), {0, 0}, {1, 1}), Card, true);
    GameObject* header = Node("Header", root->transform(), {0.2f, 0.84f}, {0.8f, 0.94f});
    screen->_title = ShrinksToFit(Label(header, 28, Color::white(), TextAlignmentOptions::Center), 28);
    // Both anchors are the same point, so the chip doesn't stretch with the screen and takes its
    // size, 102 by 36, from the last pair.
    GameObject* countdown = Node("Countdown", root->transform(), {0.5f, 0.78f}, {0.5f, 0.78f}, {102, 36});
    screen->_timer = Core::EventBannerKit::TimerChip(countdown, Chip, 16, 28);
    GameObject* cells = Node("Cells", root->transform(), {0.08f, 0.2f}, {0.92f, 0.74f});
    screen->_cells = cells->rectTransform();
    screen->_back = TextButton("BackButton", root->transform(), {0.03f, 0.95f}, {0.25f, 0.99f}, Chip, "Back", 18);
    return root;
}

} // namespace

void PostcardPlaceholderScreenVc::DescribeCopy(Engine::CopyDescription<PostcardPlaceholderScreenVc>& d) {
    d.Base<VaneUI::AbstractWindowViewController>()
        .Reference(&PostcardPlaceholderScreenVc::_title)
        .Reference(&PostcardPlaceholderScreenVc::_timer)
        .Reference(&PostcardPlaceholderScreenVc::_cells)
        .Reference(&PostcardPlaceholderScreenVc::_back);
}

void PostcardPlaceholderScreenVc::Open(const PostcardPlaceholderScreenData& data) {
    // A window reopened for another event unloads nothing in between.
    if (_data.OnUnload && _data.EventId != data.EventId) {
        // The callback is taken out of the data before it runs, so it can't run a second time from
        // OnUnload. Going from event 7 to event 9 runs the callback of 7 here; reopening for 7
        // just replaces it with the new one.
        std::exchange(_data.OnUnload, {})();
    }
    _data = data;
}

void PostcardPlaceholderScreenVc::ShowLogic(std::function<void()> onComplete) {
    if (Engine::TextComponent* title = _title.Get()) {
        title->SetText(_data.Title);
    }
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->Initialize(Constants::EventTypeId, _data.EventId, "um_postcard_timer_d", "um_postcard_timer_h",
                          "um_postcard_timer_m", "um_postcard_timer_s",
                          std::make_shared<Core::TimerFormatter>(_data.Texts));
        // A window can be shown again with other data, so a countdown left from an earlier show
        // has to be stopped when there is no end time.
        if (_data.FinishTime) {
            timer->StartTimer(*_data.FinishTime, false);
        } else {
            timer->StopTimer(true);
        }
    }
    BuildCells();
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    // Runs after the base class's show logic, with the title, countdown and cells already in
    // place. It is a copy, because the callback may open other data on this window and so replace
    // the stored function.
    if (const auto shown = _data.OnShown) {
        shown();
    }
}

// A square grid of the cells, rebuilt at every show.
void PostcardPlaceholderScreenVc::BuildCells() {
    Engine::RectTransform* cells = _cells.Get();
    if (!cells) {
        return;
    }
    // Goes from the last child to the first: each one leaves the parent at once, and counting
    // upwards would skip the child that moves into the freed index.
    for (int child = cells->childCount() - 1; child >= 0; --child) {
        Engine::Object::DestroyImmediate(cells->GetChild(child)->gameObject());
    }
    _cellButtons.clear();
    const std::size_t count = _data.Cells.size();
    // The column count is the square root rounded up, and the rows are the count divided by it,
    // rounded up. Five cells give 3 columns and (5 + 2) / 3 = 2 rows. No cells give 0 for both,
    // which the lower bound of 1 lifts, so the row division never divides by zero.
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
    const int rows = std::max(1, static_cast<int>((count + columns - 1) / columns));
    for (std::size_t index = 0; index < count; ++index) {
        const auto& cell = _data.Cells[index];
        const float column = static_cast<float>(static_cast<int>(index) % columns);
        const float row = static_cast<float>(static_cast<int>(index) / columns);
        // Anchors count from the bottom while rows count from the top, hence the flip. With five
        // cells, index 4 is column 1 of row 1 and spans 1/3 to 2/3 across and 0 to 0.5 upwards.
        const Engine::Vector2 min{column / columns, 1 - (row + 1) / rows};
        const Engine::Vector2 max{(column + 1) / columns, 1 - row / rows};
        const std::string name = "Cell" + std::to_string(index);
        GameObject* object = Node(name.c_str(), cells, min, max, {-8, -8});
        Engine::Button* play =
            TextButton(cell.IsComplete ? "Done" : "Play", object->transform(), {0, 0}, {1, 1},
                       cell.IsComplete ? Finished : Playable, std::to_string(index + 1), 22);
        // A finished cell keeps its button but can't be pressed. It still joins the list below, so
        // that a button's index stays equal to its cell's index.
        play->SetInteractable(!cell.IsComplete);
        _cellButtons.emplace_back(play);
    }
    // When a subscribed window rebuilds its grid, the held clicks belong to the destroyed buttons,
    // so they are connected again to the new ones.
    if (IsSubscribed()) {
        OnSubscribe();
    }
}

void PostcardPlaceholderScreenVc::OnSubscribe() {
    // BuildCells can call this a second time without an unsubscribe, so the old clicks are dropped
    // first; otherwise the back button would answer twice.
    _clicks.clear();
    for (std::size_t index = 0; index < _cellButtons.size(); ++index) {
        if (Engine::Button* play = _cellButtons[index].Get()) {
            _clicks.push_back(play->onClick().Subscribe([this, index] { Play(index); }));
        }
    }
    if (Engine::Button* back = _back.Get()) {
        _clicks.push_back(back->onClick().Subscribe([this] { Back(); }));
    }
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->SetOnEscape([this] { Back(); });
    }
}

void PostcardPlaceholderScreenVc::OnUnsubscribe() {
    _clicks.clear();
    if (VaneUI::IWindowsManager* manager = Manager()) {
        // The escape handler captures this window, so it is withdrawn together with the clicks.
        manager->SetOnEscape({});
    }
}

void PostcardPlaceholderScreenVc::Play(std::size_t cell) {
    // Copies: the request may replace this window and its data.
    const auto play = _data.OnPlay;
    // The method is public and takes any index, so one past the end is ignored. Completion isn't
    // tested here; the disabled button takes care of that.
    if (play && cell < _data.Cells.size()) {
        play(PostcardPlaceholderScreenData::Cell(_data.Cells[cell]));
    }
}

void PostcardPlaceholderScreenVc::Back() {
    const auto onBack = _data.OnBack;
    VaneUI::IWindowsManager* manager = Manager();
    // Going back may unload this window, so the callback and the manager are fetched beforehand
    // and no member is read afterwards. Having no manager counts as having nothing behind.
    const bool nothingBehind = !manager || !manager->Back();
    if (onBack) {
        onBack(nothingBehind);
    }
}

void PostcardPlaceholderScreenVc::OnUnload() {
    if (_data.OnUnload) {
        // Emptied before the call, so a second unload finds nothing to run.
        std::exchange(_data.OnUnload, {})();
    }
    AbstractWindowViewController::OnUnload();
}

void RegisterPlaceholderScreen() {
    Engine::TemplateRegistry::Register<PostcardPlaceholderScreenVc>(PostcardPlaceholderScreenVc::TemplateName,
                                                                    BuildScreen);
}

} // namespace Corvane::Tallyrun::Events::Postcard
