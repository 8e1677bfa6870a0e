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

namespace Corvane::Engine {
class Button;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Events::Core {
class CommonUiTimer;
class SubControllerLocalization;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::BookStory {

// What the book's stand-in screen shows and does. Actions may be empty.
struct BookPlaceholderScreenData {
    std::uint32_t EventId = 0;
    std::string Title;
    // The countdown's end (local clock); none hides it.
    std::optional<Corvane::Core::DateTime> FinishTime;
    // Texts of the countdown; null: the events' default units.
    Core::SubControllerLocalization* Texts = nullptr;
    std::function<void()> OnPlay;
    // After the window went back; true when no window was under it.
    std::function<void(bool nothingBehind)> OnBack;
    // Once, when the window is unloaded.
    std::function<void()> OnUnload;
};

// The book screen's stand-in until the book's own pages come: the title, a
// countdown to the event's end, a play button that asks for the event's
// next level, and back (also the back key). Main thread.
class BookPlaceholderScreenVc final : public VaneUI::AbstractWindowViewController,
                                      public VaneUI::IOpen<BookPlaceholderScreenData> {
public:
    static constexpr const char* TemplateName = "EventsBookStory/PlaceholderScreen";
    static constexpr const char* ScreenID = "book_screen";

    static void DescribeCopy(Engine::CopyDescription<BookPlaceholderScreenVc>& d);

    Engine::Handle<Engine::TextComponent> _title;
    Engine::Handle<Core::CommonUiTimer> _timer;
    Engine::Handle<Engine::Button> _play;
    Engine::Handle<Engine::Button> _back;

    std::string ScreenId() const override { return ScreenID; }
    void Open(const BookPlaceholderScreenData& data) override;
    std::uint32_t EventId() const { return _data.EventId; }
    void Play();
    void Back();

protected:
    void ShowLogic(std::function<void()> onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnUnload() override;

private:
    BookPlaceholderScreenData _data;
    Base::Subscription _playClick;
    Base::Subscription _backClick;
};

} // namespace Corvane::Tallyrun::Events::BookStory
