#pragma once

#include "engine/Behaviour.h"
#include "engine/Sprite.h"

#include <memory>

namespace Corvane::Tallyrun::UI {

// Shows the app's own icon on the image of its object: the icon of this
// platform (the other one is kept for the phone builds that use it).
class AppIcon : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<AppIcon>& d);

    void SetIcons(std::shared_ptr<Engine::Sprite> iconAndroid, std::shared_ptr<Engine::Sprite> iconIOS) {
        _iconAndroid = std::move(iconAndroid);
        _iconIOS = std::move(iconIOS);
    }

protected:
    void Awake() override;

private:
    std::shared_ptr<Engine::Sprite> _iconAndroid;
    std::shared_ptr<Engine::Sprite> _iconIOS;
};

} // namespace Corvane::Tallyrun::UI
