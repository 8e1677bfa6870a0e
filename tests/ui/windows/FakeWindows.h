/*
 * Replaces window controllers, their factory, transitions and the language listener with fakes, so
 * that tests can compare the order of calls as lines of text. The fakes that report calls write
 * into one CallLog, held by reference, so the log must outlive them. Completions of animated work
 * wait in that log until the test calls Settle, which lets a test look at the state in between.
 */
#pragma once

#include "base/Event.h"
#include "core/log/Logging.h"
#include "l10n/api/ILocalizationListener.h"
#include "ui/windows/IControllersFactory.h"
#include "ui/windows/IWindowTransition.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::VaneUI::Testing {

// One log of calls in order, and the completions that animations would
// deliver on later frames.
struct CallLog {
    std::vector<std::string> Lines;
    std::deque<std::function<void()>> Pending;

    void Add(std::string line) { Lines.push_back(std::move(line)); }
    void Defer(std::function<void()> fn) { Pending.push_back(std::move(fn)); }
    // Runs every animation to its end.
    void Settle() {
        // Each entry is moved out and popped before it runs, so a completion may itself call
        // Defer: the new entry joins the back of the queue and runs in this same loop.
        while (!Pending.empty()) {
            auto fn = std::move(Pending.front());
            Pending.pop_front();
            fn();
        }
    }
};

// A window controller with the base class's absorbing behaviour: animated
// shows and hides complete only when the log settles; calls that change
// nothing are not logged.
class FakeController : public IWindowController {
public:
    FakeController(std::string name, CallLog& log, bool oneOff = false)
        : _name(std::move(name)), _log(log), _oneOff(oneOff) {}

    VaneUiMultiTouch MultiTouch() const override { return VaneUiMultiTouch::Ignore; }
    bool IsStatusBar() const override { return false; }
    Core::StatusBarStyle StatusBar() const override { return Core::StatusBarStyle::Default; }
    bool IsSubscribed() const override { return _subscribed; }
    bool IsShown() const override { return _shown; }
    bool IsOneOff() const override { return _oneOff; }
    SafeAreaBase* SafeArea() const override { return nullptr; }
    std::shared_ptr<IWindowTransition> DefaultOpenTransaction() const override { return nullptr; }
    void SetDefaultOpenTransaction(std::shared_ptr<IWindowTransition>) override {}
    std::shared_ptr<IWindowTransition> DefaultCloseTransaction() const override { return nullptr; }
    void SetDefaultCloseTransaction(std::shared_ptr<IWindowTransition>) override {}
    Core::TypeKey ViewType() const override { return {}; }
    void Init(IWindowsManager*, IWindowView*, std::shared_ptr<Localization::ILocalizationListener>) override {
    }
    Engine::GameObject* GetView() const override { return nullptr; }
    std::string ScreenId() const override { return _name; }

    void Subscribe() override {
        if (_subscribed)
            return;
        _subscribed = true;
        Add("Subscribe");
    }
    void Unsubscribe() override {
        if (!_subscribed)
            return;
        _subscribed = false;
        Add("Unsubscribe");
    }
    void Show(bool playAnimation, std::function<void()> onComplete) override {
        // A repeated show logs no "Show" and defers nothing, whatever playAnimation says; the
        // completion runs before the "AfterShow" line is added.
        if (_shown) {
            if (onComplete)
                onComplete();
            Add("AfterShow");
            return;
        }
        // Changes at once and not when the animation ends. An animated Show followed by an
        // animated Hide before Settle therefore logs Show, Hide, AfterShow, AfterHide.
        _shown = true;
        Add("Show");
        Finish(playAnimation, "AfterShow", std::move(onComplete));
    }
    void Hide(bool beforePopup, bool playAnimation, std::function<void()> onComplete) override {
        // Before a popup the window stays marked as shown: only "AfterHide" is logged and the
        // completion runs immediately, even if an animation was asked for.
        if (beforePopup || !_shown) {
            Add("AfterHide");
            if (onComplete)
                onComplete();
            return;
        }
        _shown = false;
        Add("Hide");
        Finish(playAnimation, "AfterHide", std::move(onComplete));
    }
    void Unload() override { Add("Unload"); }

protected:
    void Add(const std::string& what) { _log.Add(_name + ":" + what); }

private:
    void Finish(bool animated, std::string hook, std::function<void()> onComplete) {
        // Captures this without owning it, so a controller with a deferred completion has to stay
        // alive until the log settles. The hook line is added before onComplete runs, so lines
        // that the callback logs come after it.
        auto done = [this, hook = std::move(hook), onComplete = std::move(onComplete)] {
            Add(hook);
            if (onComplete)
                onComplete();
        };
        if (animated)
            _log.Defer(std::move(done));
        else
            done();
    }

    std::string _name;
    CallLog& _log;
    bool _oneOff;
    bool _subscribed = false;
    bool _shown = false;
};

// Makes each registered type once and remakes it after an unload.
class FakeFactory : public IControllersFactory {
public:
    explicit FakeFactory(CallLog& log) : _log(log) {}

    // T must be constructible from the CallLog alone and so supplies its own name. Nothing is made
    // here; the maker runs on the first GetController for the type.
    template <typename T> void Register() {
        _makers[Core::TypeKey::Of<T>()] = [this] { return std::make_shared<T>(_log); };
    }
    using IControllersFactory::GetController;
    // A live controller is returned before the makers are consulted, so a forgotten type still
    // answers until it is unloaded. A type with neither gives null and no log line.
    WindowControllerPtr GetController(const Core::TypeKey& type) override {
        auto live = _live.find(type);
        if (live != _live.end())
            return live->second;
        auto maker = _makers.find(type);
        if (maker == _makers.end())
            return nullptr;
        auto controller = maker->second();
        _log.Add(controller->ScreenId() + ":Made");
        _live[type] = controller;
        return controller;
    }
    void UnloadController(const WindowControllerPtr& controller) override {
        // Leaves the live map before Unload is called, so the next GetController for the type
        // makes a new instance and logs ":Made" again.
        std::erase_if(_live, [&](const auto& kv) { return kv.second == controller; });
        controller->Unload();
    }
    void Forget(const Core::TypeKey& type) { _makers.erase(type); }

private:
    // Orders the keys by Index(), which the two maps need to hold a TypeKey as key.
    struct KeyLess {
        bool operator()(const Core::TypeKey& a, const Core::TypeKey& b) const {
            return a.Index() < b.Index();
        }
    };
    CallLog& _log;
    std::map<Core::TypeKey, std::function<WindowControllerPtr()>, KeyLess> _makers;
    std::map<Core::TypeKey, WindowControllerPtr, KeyLess> _live;
};

// A transition whose animation ends when the log settles.
class FakeTransition : public IWindowTransition {
public:
    explicit FakeTransition(CallLog& log) : _log(log) {}
    void Transition(Engine::GameObject*, Engine::GameObject*, std::function<void()> onComplete) override {
        _log.Add("Transition");
        // The completion must not be empty, because Settle calls it as it is.
        _log.Defer(std::move(onComplete));
    }

private:
    CallLog& _log;
};

// Error lines of the engine's log go into the call log as "error: text".
class ErrorCapture {
public:
    // Swaps the sink for the lifetime of this object and keeps the one SetSink returns. Lines
    // below or beside the error level are dropped, not passed on to the previous sink.
    explicit ErrorCapture(CallLog& log)
        : _previous(Log::SetSink([&log](Log::LogType level, const std::string& text) {
              if (level == Log::LogType::Error)
                  log.Add("error: " + text);
          })) {}
    ~ErrorCapture() { Log::SetSink(std::move(_previous)); }
    // Not copyable: a second object would put the previous sink back a second time, possibly over
    // a newer one.
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

private:
    Log::Sink _previous;
};

// A language listener that starts in Arabic; Switch changes the language.
class FakeListener : public Localization::ILocalizationListener {
public:
    Base::Event<const std::string&>& LocalizationChanged() override { return _changed; }
    std::string GetLanguageCode() const override { return _code; }
    std::string GetDefaultLanguageCode() const override { return "en"; }
    bool IsArabic() const override { return _code == "ar"; }
    void Switch(const std::string& code) {
        // Stored before the event is raised, so a handler that asks for the language code already
        // gets the new one. The event is raised even when the code stays the same.
        _code = code;
        _changed(code);
    }

private:
    std::string _code = "ar";
    Base::Event<const std::string&> _changed;
};

} // namespace Corvane::VaneUI::Testing
