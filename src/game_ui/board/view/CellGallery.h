#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Engine {
class GameObject;
}

namespace Corvane::Tallyrun::GameUi {

class CellController;
class CellViewFactory;

// A sheet of board cells in every resting state and caught at fixed times
// of their animations, for the offscreen check and the demo program.
class CellGallery {
public:
    // The sheet's side in canvas units.
    static constexpr float Width = 540;
    static constexpr float Height = 300;

    // Builds the sheet on a new canvas with the shipped style of `assets`.
    // Call Advance to bring every animated cell to its moment.
    explicit CellGallery(const std::filesystem::path& assets);
    ~CellGallery();
    CellGallery(const CellGallery&) = delete;
    CellGallery& operator=(const CellGallery&) = delete;

    Engine::GameObject* Canvas() const { return _canvas; }
    // The longest wait of the sheet: every animation is started so that it
    // is at its moment this many seconds after the first call of Step.
    float Duration() const { return _duration; }
    // To be called once a frame with the time since the sheet was built; it
    // starts each animation when its time comes.
    void Step(float elapsed);

private:
    struct Pending {
        float StartAt;
        std::function<void()> Start;
    };
    Engine::GameObject* _canvas = nullptr;
    std::shared_ptr<CellViewFactory> _factory;
    std::vector<std::unique_ptr<CellController>> _cells;
    std::vector<Pending> _pending;
    float _duration = 0;
};

} // namespace Corvane::Tallyrun::GameUi
