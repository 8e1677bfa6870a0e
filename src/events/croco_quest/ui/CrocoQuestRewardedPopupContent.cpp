/*
 * Fills in the offer's picture and description and reports the height they need. GetHeight
 * measures the text as it stands, so ConfigureUi has to run first.
 */
#include "events/croco_quest/ui/CrocoQuestRewardedPopupContent.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "l10n/LocalizedTextComponent.h"
#include "l10n/TextComponentExt.h"
#include "platform/rewarded/RewardedManager.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

void CrocoQuestRewardedPopupContent::ConfigureUi() {
    // The flag is set before the loader is called, so a loader that gives nothing is not asked
    // again.
    if (!_spriteLoaded) {
        _spriteLoaded = true;
        if (_crocodileSprite)
            _loadedSprite = _crocodileSprite();
    }
    if (Engine::Image* image = _image.Get(); image && _loadedSprite)
        image->SetSprite(_loadedSprite);
    Engine::TextComponent* text = _descriptionText.Get();
    if (!text)
        return;
    // The manager's text is already shaped for right to left.
    text->SetText(_rewardedManager->GetTextLocalized(_descTextKey));
    if (_rewardedManager->IsArabic()) {
        if (Localization::LocalizedTextFont* font = _descriptionLocalized.Get())
            font->StartUp();
        Localization::TextComponentExt::FixArabicLines(*text, true);
    }
}

// The height depends on the font, so the font is started before measuring. Though const, this also
// resizes the description's rectangle. Without a text the result is `_additionalHeight` alone.
float CrocoQuestRewardedPopupContent::GetHeight() const {
    if (Localization::LocalizedTextFont* font = _descriptionLocalized.Get())
        font->StartUp();
    Engine::TextComponent* text = _descriptionText.Get();
    const float height = text ? text->preferredHeight() : 0;
    if (Engine::RectTransform* rt = _descriptionRt.Get())
        rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
    return height + _additionalHeight;
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
