#pragma once

#include "engine/Object.h"
#include "platform/ui/rewarded/RewardedPopupContents.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Engine {
class Image;
class RectTransform;
class Sprite;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Localization {
class LocalizedTextFont;
}

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The game-over offer's middle: the crocodile over one description line.
// An offer names it by `TemplateName` as its custom content.
class CrocoQuestRewardedPopupContent final : public Platform::RewardedPopupContentBase {
public:
    static constexpr const char* TemplateName = "CrocoQuest/RewardedContent";

    void ConfigureUi() override;
    // The description's preferred height (its rectangle takes it) and the
    // picture's share.
    float GetHeight() const override;

    Engine::Handle<Engine::TextComponent> _descriptionText;
    Engine::Handle<Engine::RectTransform> _descriptionRt;
    Engine::Handle<Localization::LocalizedTextFont> _descriptionLocalized;
    float _additionalHeight = 0;
    // Loaded at the first ConfigureUi; a loader giving none keeps the
    // image's own fill.
    std::function<std::shared_ptr<Engine::Sprite>()> _crocodileSprite;
    Engine::Handle<Engine::Image> _image;
    std::string _descTextKey = "um_croco_rewarded_game_over_desc";

private:
    std::shared_ptr<Engine::Sprite> _loadedSprite;
    bool _spriteLoaded = false;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
