#pragma once

#include "engine/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game_ui/window/bonus/BonusModificatorVisuals.h"
#include "session/api/IBonusModificatorTagContainerView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class CanvasGroup;
class HorizontalLayoutGroup;
class RectTransform;
class TextComponent;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Localization {
class ILocalizationController;
}

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

class BonusModificatorTagView;

// The game window's row of the held bonuses: at most three tags, oldest
// left, and a counter in front of them ("+2") for the bonuses beyond.
//
// The tag list and the slot list are parallel queues: entry k of one sits in
// entry k of the other; entries without a tag stand at the front, the shown
// tags follow, oldest first. A shown slot is TagWidth wide, a collapsed one
// -spacing wide so it takes no room. Main thread only; Bind must come before
// the first Setup.
class BonusModificatorTagContainerView final : public Engine::Behaviour,
                                               public IBonusModificatorTagContainerView {
public:
    static constexpr float CountText1DigitsWidth = 15;
    static constexpr float CountText2DigitsWidth = 22;
    static constexpr float TagWidth = 20;

    static void DescribeCopy(Engine::CopyDescription<BonusModificatorTagContainerView>& d);

    // Set by the template: three tags in their three slots.
    std::vector<BonusModificatorTagView*> _bonusModificatorTags;
    std::vector<Engine::RectTransform*> _tagPosRectTransforms;
    Engine::RectTransform* _textPosRectTransform = nullptr;
    Engine::TextComponent* _tagCountText = nullptr;
    Engine::CanvasGroup* _textCanvasGroup = nullptr;
    Engine::RectTransform* _swapTagRectTransform = nullptr;
    Engine::RectTransform* _layoutGroupRectTransform = nullptr;
    Engine::HorizontalLayoutGroup* _horizontalLayoutGroup = nullptr;
    Engine::RectTransform* _containerRectTransform = nullptr;

    // The looks and texts of the tags (visuals and l10n must outlive the
    // bar); `isCommonTagShown` answers whether stage bonuses get tags too. The
    // flag answers whether every held bonus gets a tag or only permanent ones.
    void Bind(const BonusModificatorVisuals& visuals, std::shared_ptr<const BonusModificatorCatalog> catalog,
              const Localization::ILocalizationController& l10n, std::function<bool()> isCommonTagShown);

    // IBonusModificatorTagContainerView
    void Setup(const std::vector<BonusModificatorData>& shown, std::int32_t totalCount) override;
    void HideAllTags() override { (void)HideAllTagsTween(); }
    void HideTags(const std::vector<BonusModificatorData>& remaining,
                  const std::vector<BonusModificatorData>& dropped) override {
        (void)HideTagsTween(remaining, dropped);
    }

    void SetupTag(const std::vector<BonusModificatorData>& lastBonuses);
    void SetupTag(BonusModificatorTagView& tag, bool isStage, const BonusModificatorData& bonus);
    // None when no slot is free.
    std::optional<Engine::Tween> AddNewTag(const BonusModificatorData& bonus);
    Engine::Tween HideTagsTween(const std::vector<BonusModificatorData>& remaining,
                                const std::vector<BonusModificatorData>& dropped);
    Engine::Tween HideAllTagsTween();
    std::optional<Engine::Tween> CheckShowCountTag(std::int32_t tagCount, bool instant);
    // The slot the index-th of `count` picked cards flies to.
    Engine::RectTransform* GetTagRectTransform(int index, int count);
    std::string GetTooltipText(const BonusModificatorData& bonus, bool isStage) const;
    int GetTagIndex(const BonusModificatorTagView* tag) const;
    bool IsLastTag(const BonusModificatorTagView* tag) const;
    void OnTagClick();

    std::int32_t TagCount() const { return _tagCount; }
    float Spacing() const;

protected:
    void Update() override;

private:
    void Rebuild() const;
    void SetWidth(Engine::RectTransform* slot, float width) const;
    float DigitWidth() const;
    Engine::Tween SlotWidth(Engine::RectTransform* slot, float width, float duration) const;

    const BonusModificatorVisuals* _visuals = nullptr;
    std::shared_ptr<const BonusModificatorCatalog> _bonusModificatorCatalog;
    const Localization::ILocalizationController* _l10n = nullptr;
    std::function<bool()> _isCommonTagShown;
    std::int32_t _tagCount = 0;
};

// Builds the bar under `parent` (three slots with their tags and tooltips,
// the counter, the holder) and binds it.
BonusModificatorTagContainerView* BuildBonusModificatorTagContainerView(Engine::Transform* parent);

// The bar as the session holds it: forwards while the bar's object lives and
// does nothing after, since the session outlives the game scene's window.
std::shared_ptr<IBonusModificatorTagContainerView> LiveTagContainer(BonusModificatorTagContainerView* bar);

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
