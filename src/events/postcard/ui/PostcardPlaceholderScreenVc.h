#pragma once

#include "base/Subscription.h"
#include "core/runtime/DateTime.h"
#include "engine/Object.h"
#include "ui/windows/AbstractWindowViewController.h"
#include "ui/windows/IWindowController.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class Button;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Events::Core {
class CommonUiTimer;
class SubControllerLocalization;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::Postcard {

// What the postcard screen's stand-in shows and does. Actions may be empty.
struct PostcardPlaceholderScreenData {
    struct Cell {
        std::uint32_t GlobalIndex = 0;
        std::uint32_t StageIndex = 0;
        std::uint32_t LocalIndex = 0;
        bool IsComplete = false;
    };
    std::uint32_t EventId = 0;
    std::string Title;
    // The countdown's end (local clock); none hides it.
    std::optional<Corvane::Core::DateTime> FinishTime;
    // Texts of the countdown; null: the events' default units.
    Core::SubControllerLocalization* Texts = nullptr;
    // The current postcard's cells, in cell order.
    std::vector<Cell> Cells;
    std::function<void(const Cell&)> OnPlay;
    // Once the screen shows.
    std::function<void()> OnShown;
    // After the window went back; true when no window was under it.
    std::function<void(bool nothingBehind)> OnBack;
    // Once, when the window is unloaded.
    std::function<void()> OnUnload;
};

// The postcard screen's stand-in until the carousel comes: the title, a
// countdown to the event's end, the current postcard's cells ("Cell<n>",
// each with its "Play" button, "Done" once complete) and back (also the
// back key). Main thread.
class PostcardPlaceholderScreenVc final : public VaneUI::AbstractWindowViewController,
                                          public VaneUI::IOpen<PostcardPlaceholderScreenData> {
public:
    static constexpr const char* TemplateName = "Postcard/PlaceholderScreen";
    static constexpr const char* ScreenID = "ge_screen";

    static void DescribeCopy(Engine::CopyDescription<PostcardPlaceholderScreenVc>& d);

    Engine::Handle<Engine::TextComponent> _title;
    Engine::Handle<Core::CommonUiTimer> _timer;
    Engine::Handle<Engine::RectTransform> _cells;
    Engine::Handle<Engine::Button> _back;

    std::string ScreenId() const override { return ScreenID; }
    void Open(const PostcardPlaceholderScreenData& data) override;
    std::uint32_t EventId() const { return _data.EventId; }
    void Play(std::size_t cell);
    void Back();

protected:
    void ShowLogic(std::function<void()> onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnUnload() override;

private:
    void BuildCells();

    PostcardPlaceholderScreenData _data;
    std::vector<Engine::Handle<Engine::Button>> _cellButtons;
    std::vector<Base::Subscription> _clicks;
};

// Registers the stand-in's template (phone and tablet share it).
void RegisterPlaceholderScreen();

} // namespace Corvane::Tallyrun::Events::Postcard
