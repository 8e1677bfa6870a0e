#pragma once

#include "engine/Rect.h"

#include <map>
#include <memory>
#include <utility>

namespace Corvane::Utils {

// Measures the screen part that no bar or cut-out covers, in pixels with the
// origin bottom-left. While paused, SafeArea(false) answers the last
// measurement; SafeArea(true) always measures.
class ISafeAreaDetector {
public:
    virtual ~ISafeAreaDetector() = default;
    virtual bool PauseSafeAreaUpdate() const = 0;
    virtual void SetPauseSafeAreaUpdate(bool value) = 0;
    virtual Engine::Rect SafeArea(bool force) = 0;
    virtual Engine::Rect SafeAreaWithoutKeyboard() = 0;
};

// The device calls the Android detector makes: status bar, points to pixels,
// keyboard height. On the desktop they come from the host's device profile.
class ICoreGamehostUtils {
public:
    virtual ~ICoreGamehostUtils() = default;
    virtual int GetStatusBarHeight() = 0;
    virtual int PointsToPixels(int points) = 0;
    virtual int GetKeyboardHeight() = 0;

    // The current runtime's instance; tests replace it.
    static std::shared_ptr<ICoreGamehostUtils> Instance();
    static void SetInstance(std::shared_ptr<ICoreGamehostUtils> utils);
};

// Answers from the current host's device profile: its status bar, its
// density (160 dpi is one pixel per point) and a keyboard height set here.
class DesktopCoreGamehostUtils : public ICoreGamehostUtils {
public:
    int GetStatusBarHeight() override;
    int PointsToPixels(int points) override;
    int GetKeyboardHeight() override { return _keyboard; }
    void SetKeyboardHeight(int pixels) { _keyboard = pixels; }

private:
    int _keyboard = 0;
};

class SafeAreaDetectorAndroid : public ISafeAreaDetector {
public:
    SafeAreaDetectorAndroid(int safePointsBottom, int frameUpdateInterval);
    bool PauseSafeAreaUpdate() const override { return _pause; }
    void SetPauseSafeAreaUpdate(bool value) override { _pause = value; }
    Engine::Rect SafeArea(bool force) override;
    Engine::Rect SafeAreaWithoutKeyboard() override;

private:
    int _safePointsBottom;
    int _frameUpdateInterval;
    std::shared_ptr<ICoreGamehostUtils> _javaClass;
    int _lastUpdatedFrame;
    int _lastUpdatedHeight = 0;
    int _top = 0;
    int _bottom = 0;
    bool _pause = false;
};

class SafeAreaDetectorIos : public ISafeAreaDetector {
public:
    explicit SafeAreaDetectorIos(int frameUpdateInterval) : SafeAreaDetectorIos(32, frameUpdateInterval) {}
    SafeAreaDetectorIos(int iphone5TopSafeSpace, int frameUpdateInterval);
    bool PauseSafeAreaUpdate() const override { return _pause; }
    void SetPauseSafeAreaUpdate(bool value) override { _pause = value; }
    Engine::Rect SafeArea(bool force) override;
    Engine::Rect SafeAreaWithoutKeyboard() override { return SafeArea(true); }

private:
    int _iphone5TopSafeSpace;
    int _frameUpdateInterval;
    Engine::Rect _safeAreaCached;
    int _lastUpdatedFrame;
    int _lastUpdatedWidth = 0;
    bool _pause = false;
};

// The engine's own safe area, read at each call.
class SafeAreaDetectorGamehost : public ISafeAreaDetector {
public:
    bool PauseSafeAreaUpdate() const override { return _pause; }
    void SetPauseSafeAreaUpdate(bool value) override { _pause = value; }
    Engine::Rect SafeArea(bool force) override;
    Engine::Rect SafeAreaWithoutKeyboard() override { return SafeArea(true); }

private:
    bool _pause = false;
};

// Remembers the smallest valid safe area per screen size, so a bar that goes
// away for a moment never enlarges the layout.
class SafeAreaMinSizeDetector : public ISafeAreaDetector {
public:
    explicit SafeAreaMinSizeDetector(std::unique_ptr<ISafeAreaDetector> safeAreaDetector);
    bool PauseSafeAreaUpdate() const override { return _safeAreaDetector->PauseSafeAreaUpdate(); }
    void SetPauseSafeAreaUpdate(bool value) override { _safeAreaDetector->SetPauseSafeAreaUpdate(value); }
    Engine::Rect SafeArea(bool force) override;
    Engine::Rect SafeAreaWithoutKeyboard() override { return _safeAreaDetector->SafeAreaWithoutKeyboard(); }
    // The area's shape matches the screen's (wider than tall on a wide screen).
    static bool IsValidSafeArea(std::pair<int, int> screenSize, const Engine::Rect& safeArea);

private:
    std::map<std::pair<int, int>, Engine::Rect> _safeAreas;
    std::unique_ptr<ISafeAreaDetector> _safeAreaDetector;
};

} // namespace Corvane::Utils
