#pragma once

// A board view over the shipped templates on a 400 x 800 screen, with
// switches the test sets and a clock it drives.

#include "base/Exceptions.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/Canvas.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "fakes/FakeRemoteBoolParams.h"
#include "game_ui/board/ScreenImprovementsWrapper.h"
#include "game_ui/board/cells/CellController.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/overlays/CellViewMatchAnimationLine.h"
#include "game_ui/board/overlays/CellViewMatchAnimationOverlay.h"
#include "game_ui/board/overlays/CellViewMatchAnimationOverlayNew.h"
#include "game_ui/board/style/BoardStyleProviders.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"
#include "game_ui/board/view/BoardTemplates.h"
#include "game_ui/board/view/BoardView.h"
#include "game_ui/board/view/CellViewFactory.h"
#include "records/api/IGameModelManager.h"
#include "session/api/GameEventData.h"
#include "ui/helpers/IViewPool.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::GameUi::BoardViewFixture {

using Gameplay::CellId;
using Gameplay::CellPos;
using Gameplay::MatchType;

// Tells the board view nothing but a game type: there is no model, nothing exists in storage, and
// saving or deleting does nothing.
class TypedGame final : public Data::IGameModelManager {
public:
    Gameplay::GameType Type = Gameplay::GameType::Default;
    Gameplay::GameType GameType() const override { return Type; }
    const std::string& GameId() const override { return _id; }
    std::shared_ptr<Gameplay::BoardModel> Model() const override { return nullptr; }
    void PrepareData(Gameplay::GameType, const std::string&) override {}
    bool Exists(Gameplay::GameType, const std::string&) const override { return false; }
    void Save() override {}
    void SetModel(std::shared_ptr<Gameplay::BoardModel>) override {}
    void DeleteData(bool) override {}

private:
    // GameId returns a reference, so the string has to live in the object.
    std::string _id;
};

// Every key its own colour: red is the key's value / 40.
inline Engine::Color KeyColor(BoardStyleColorKey key) {
    // A key of value 10 gets red 10 / 40 = 0.25, so a wrong key shows up as a wrong red channel.
    return {static_cast<float>(key) / 40.0f, 0.5f, 0.25f, 1};
}

inline std::shared_ptr<ScriptableBoardStyle> KeyColoredStyle() {
    std::vector<ScriptableBoardStyle::ColorContainer> colors;
    for (const auto& entry : EnumNames(BoardStyleColorKey{})) {
        colors.push_back({entry.Value, KeyColor(entry.Value)});
    }
    std::vector<std::shared_ptr<Engine::Sprite>> numbers;
    for (int d = 1; d <= 9; ++d) {
        auto sprite =
            Engine::Sprite::Create(Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false),
                                   Engine::Rect{0, 0, 4, 4});
        // The name carries the digit: cell code reads a number back from its sprite's name. Digit
        // d sits at index d - 1.
        sprite->SetName("num_" + std::to_string(d));
        numbers.push_back(std::move(sprite));
    }
    return std::make_shared<ScriptableBoardStyle>(std::move(colors), nullptr, std::move(numbers));
}

class OneProvider final : public IBoardStyleProviderCreator {
public:
    OneProvider() : _provider(std::make_shared<BoardStyleProviderDefault>(KeyColoredStyle())) {}
    const std::shared_ptr<IBoardStyleProvider>& GetBoardStyleProvider() override { return _provider; }

private:
    std::shared_ptr<IBoardStyleProvider> _provider;
};

struct Flags {
    bool NewAdd = false;
    bool Colored = false;
    bool Fast = false;
};

// An open cell: the third argument is the closed flag. Tests that don't care about the digit get
// 5.
inline Gameplay::BoardCellPtr Cell(std::uint32_t id, int number = 5) {
    return std::make_shared<Gameplay::BoardCellData>(id, number, false, 0);
}

// Nine columns take 9 x 40 = 360 before any gaps, which is below the window width of 400.
constexpr float Side = 40;

class BoardViewTest : public ::testing::Test {
protected:
    BoardViewTest() : host(Engine::DeviceProfile::ForWindow(400, 800, 160)) {
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject* cellsObject = Engine::GameObject::Create("Cells", canvas->transform());
        cells = cellsObject->rectTransform();
        cells->Stretch();
        factory = std::make_shared<CellViewFactory>(BoardTemplates::Create(canvas->transform(), {}, cells));
    }

    void TearDown() override {
        // The board goes while the objects it works on still exist.
        board.reset();
        for (Engine::GameObject* go : host.GetRootGameObjects()) {
            Engine::Object::DestroyImmediate(go);
        }
        // The queue is static, so leftovers would run in the next test. The loop covers actions
        // that queue further ones while draining.
        while (Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
            Core::GamehostMainThreadDispatcher::Drain();
        }
    }

    BoardView& Make(Flags flags = {}) {
        // All three switches are written on each call, zeros included, so flags from an earlier
        // Make don't linger. They are set before the view is constructed.
        params->Values["new_add_animation_enabled"] = flags.NewAdd ? 1 : 0;
        params->Values["colored_match_animation"] = flags.Colored ? 1 : 0;
        params->Values["fast_add_animation_enabled"] = flags.Fast ? 1 : 0;
        // The new view is constructed before the old one is destroyed. A reference returned
        // earlier is dangling afterwards.
        board =
            std::make_unique<BoardView>(factory, creator, ScreenImprovementsWrapper(params), params, game);
        return *board;
    }
    // Cells 1..count in reading order, nine to a row.
    void Build(int count) {
        std::vector<Gameplay::CellAndPos> placed;
        for (int i = 0; i < count; ++i) {
            // i = 9 gives id 10 at row 1, column 0, so cells 9 and 10 are a row's end and the next
            // row's start.
            placed.push_back({Cell(static_cast<std::uint32_t>(i + 1)), {.Row = i / 9, .Col = i % 9}});
        }
        board->CreateViews(placed, Side);
    }
    // Adding a half rounds to the nearest frame: 0.29f * 100 may land just under 29, and plain
    // truncation would then lose a frame.
    void Advance(float seconds) { host.StepFrames(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }

    // Declared first because the constructor body creates game objects, which need a running host.
    Engine::Gamehost host;
    Engine::RectTransform* cells = nullptr;
    std::shared_ptr<CellViewFactory> factory;
    std::shared_ptr<Fakes::FakeRemoteBoolParams> params = std::make_shared<Fakes::FakeRemoteBoolParams>();
    // The type is changed through this pointer before Make when a test needs another kind of game.
    std::shared_ptr<TypedGame> game = std::make_shared<TypedGame>();
    OneProvider creator;
    std::unique_ptr<BoardView> board;
};

} // namespace Corvane::Tallyrun::GameUi::BoardViewFixture
