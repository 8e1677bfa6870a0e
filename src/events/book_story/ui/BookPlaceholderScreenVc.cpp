/*
 * Shows one book's title and countdown, and turns the play button, the back button and the escape
 * action into callbacks kept in the window's data. Open has to come before ShowLogic, which fills
 * the widgets from that data. OnUnsubscribe undoes what OnSubscribe set up, and the unload
 * callback is emptied whenever it is called.
 */
#include "events/book_story/ui/BookPlaceholderScreenVc.h"

#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/book_story/BookStoryConstants.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"
#include "ui/windows/IWindowsManager.h"

#include <utility>

namespace Corvane::Tallyrun::Events::BookStory {

void BookPlaceholderScreenVc::DescribeCopy(Engine::CopyDescription<BookPlaceholderScreenVc>& d) {
    d.Base<VaneUI::AbstractWindowViewController>()
        .Reference(&BookPlaceholderScreenVc::_title)
        .Reference(&BookPlaceholderScreenVc::_timer)
        .Reference(&BookPlaceholderScreenVc::_play)
        .Reference(&BookPlaceholderScreenVc::_back);
}

void BookPlaceholderScreenVc::Open(const BookPlaceholderScreenData& data) {
    // A window reopened for another book unloads nothing in between.
    if (_data.OnUnload && _data.EventId != data.EventId) {
        // The callback is emptied before it runs, so re-entering the window cannot call it twice.
        // Going from event 7 to 8 unloads 7 here; reopening 7 only replaces its callbacks.
        std::exchange(_data.OnUnload, {})();
    }
    _data = data;
}

void BookPlaceholderScreenVc::ShowLogic(std::function<void()> onComplete) {
    if (Engine::TextComponent* title = _title.Get()) {
        title->SetText(_data.Title);
    }
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->Initialize(Constants::EventTypeId, _data.EventId, "um_book_timer_d", "um_book_timer_h",
                          "um_book_timer_m", "um_book_timer_s", std::make_shared<Core::TimerFormatter>(_data.Texts));
        if (_data.FinishTime) {
            timer->StartTimer(*_data.FinishTime, false);
        } else {
            // Stopped explicitly, as a reused window may still be counting down for the previous
            // book.
            timer->StopTimer(true);
        }
    }
    // Comes last, when the widgets already hold the new data; onComplete is moved from and not
    // usable afterwards.
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void BookPlaceholderScreenVc::OnSubscribe() {
    if (Engine::Button* play = _play.Get()) {
        _playClick = play->onClick().Subscribe([this] { Play(); });
    }
    if (Engine::Button* back = _back.Get()) {
        _backClick = back->onClick().Subscribe([this] { Back(); });
    }
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->SetOnEscape([this] { Back(); });
    }
}

void BookPlaceholderScreenVc::OnUnsubscribe() {
    _playClick.Reset();
    _backClick.Reset();
    if (VaneUI::IWindowsManager* manager = Manager()) {
        // The handler captures `this`, so it must not stay with the manager once the window is
        // unsubscribed.
        manager->SetOnEscape({});
    }
}

void BookPlaceholderScreenVc::Play() {
    // A copy: the request may replace this window and its data.
    if (const auto play = _data.OnPlay) {
        play();
    }
}

void BookPlaceholderScreenVc::Back() {
    // Copied first, because going back may replace this window's data before the callback is
    // called.
    const auto onBack = _data.OnBack;
    VaneUI::IWindowsManager* manager = Manager();
    // True without a manager, or when its Back() answers false; the `||` keeps a null manager from
    // being called.
    const bool nothingBehind = !manager || !manager->Back();
    if (onBack) {
        onBack(nothingBehind);
    }
}

void BookPlaceholderScreenVc::OnUnload() {
    if (_data.OnUnload) {
        // Taken out as it is called, so a second unload finds nothing to run.
        std::exchange(_data.OnUnload, {})();
    }
    AbstractWindowViewController::OnUnload();
}

} // namespace Corvane::Tallyrun::Events::BookStory
