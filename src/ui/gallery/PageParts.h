#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/text/TextAlignmentOptions.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace Corvane::Engine {
class GameObject;
class Image;
class RectTransform;
class TextComponent;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::VaneUI {
class WindowsManager;
}
namespace Corvane::Localization {
class ILocalizationListener;
}

// Pieces the gallery's pages share.
namespace Corvane::Gallery {

// A rectangle under `parent` with the given anchors and offsets.
Engine::RectTransform* Box(const char* name, Engine::Transform* parent, Engine::Vector2 anchorMin,
                           Engine::Vector2 anchorMax, Engine::Vector2 offsetMin, Engine::Vector2 offsetMax);

// A plain rectangle of `color` under `parent`, laid out by the caller.
Engine::RectTransform* Panel(const char* name, Engine::Transform* parent, Engine::Color color);
// A rectangle filling `parent`.
Engine::RectTransform* Stretched(const char* name, Engine::Transform* parent);
// A rectangle of `size` whose pivot sits at `at` from the anchor point.
Engine::RectTransform* Placed(const char* name, Engine::Transform* parent, Engine::Vector2 anchor,
                              Engine::Vector2 pivot, Engine::Vector2 at, Engine::Vector2 size);
// An image of `color` over the rectangle; rounded: the theme's rounded
// background, sliced.
Engine::Image* Fill(Engine::RectTransform* rect, Engine::Color color, bool rounded = false);
// A label on its rectangle in the sans font; mirrored back while the page is
// mirrored.
Engine::TextComponent* Label(Engine::RectTransform* rect, const std::string& text, float size,
                             Engine::Color color,
                             Engine::TextAlignmentOptions alignment = Engine::TextAlignmentOptions::Center,
                             bool wrap = false);

// Runs its callback once, in the second frame of its object: once the
// first frame has laid the page out in its canvas's final size.
class AfterLayout final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<AfterLayout>& d) { d.Base<Engine::Behaviour>(); }
    std::function<void()> Run;

protected:
    void Update() override {
        if (++_frames == 2 && Run)
            Run();
    }

private:
    int _frames = 0;
};

// A page's root, inactive until the page is built: a canvas scaled from
// 375 x 667, expanding to fit.
Engine::GameObject* PageCanvas(const char* name);

// A window view's root: full screen, its own canvas and a raycaster that
// the window switches with its input.
Engine::GameObject* ViewRootObject(const char* name, Engine::Transform* parent);
// The same, mirrored in a right-to-left language.
Engine::GameObject* MirroredViewRootObject(const char* name, Engine::Transform* parent);

// A scaled canvas named `name` with a windows manager (and the back key)
// whose phone set holds the registered templates `windows`, initialised and
// with nothing open yet. With `localization` its windows follow the
// language (and mirror themselves in a right-to-left one).
VaneUI::WindowsManager*
StartWindowsManager(const char* name, std::initializer_list<const char*> windows,
                    std::shared_ptr<Localization::ILocalizationListener> localization = nullptr);

} // namespace Corvane::Gallery
