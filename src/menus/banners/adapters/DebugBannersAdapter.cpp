/*
 * Makes developer banners on demand from a template and announces them through shown and hidden
 * events. Initialize comes first, since AddBanner returns null while there is no template.
 * AddBanner hands each holder a close action that leads back to Remove, so a closed banner leaves
 * the list and is reported hidden.
 */
#include "menus/banners/adapters/DebugBannersAdapter.h"

#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"

#include <algorithm>
#include <limits>

namespace Corvane::Tallyrun::UI::Banners::Debug {

void DebugBannerHolder::Initialize(const DebugBannerData& data, std::function<void()> close,
                                   std::int32_t hash) {
    _data = data;
    _close = std::move(close);
    _hash = hash;
}

Engine::LayoutElement* DebugBannerHolder::LayoutElement() const {
    auto* element = gameObject()->GetComponent<Engine::LayoutElement>();
    return element ? element : gameObject()->AddComponent<Engine::LayoutElement>();
}

// The action is taken out of the field before it runs, so a second close does nothing and the
// running callable does not live in the holder it removes.
void DebugBannerHolder::Close() {
    if (auto close = std::exchange(_close, nullptr)) {
        close();
    }
}

void DebugBannersAdapter::Initialize(const DebugBannerData& data, Template holderTemplate) {
    _data = data;
    _template = std::move(holderTemplate);
}

DebugBannerHolder* DebugBannersAdapter::AddBanner() {
    if (!_template) {
        return nullptr;
    }
    DebugBannerHolder* holder = _template(_data.Parent);
    const std::int32_t hash =
        _random.Next(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    holder->Initialize(
        _data, [this, holder] { Remove(holder); }, hash);
    _createdBanners.push_back(holder);
    _bannerShown(*holder);
    return holder;
}

void DebugBannersAdapter::Remove(DebugBannerHolder* holder) {
    const auto found = std::ranges::find(_createdBanners, holder);
    if (found == _createdBanners.end()) {
        return;
    }
    _createdBanners.erase(found);
    Engine::Object::Destroy(holder->gameObject());
    _bannerHidden(*holder);
}

void DebugBannersAdapter::Show() {
    for (DebugBannerHolder* holder : _createdBanners) {
        holder->gameObject()->SetActive(true);
        _bannerShown(*holder);
    }
}

void DebugBannersAdapter::Hide() {
    // Walks a copy, as a listener to the hidden event may close a banner and so erase it from the
    // live list.
    for (DebugBannerHolder* holder : std::vector(_createdBanners)) {
        holder->gameObject()->SetActive(false);
        _bannerHidden(*holder);
    }
}

// The newest banner is the target; null when there is none.
BannerScrolling::IBannerContainer* DebugBannersAdapter::GetTargetBanner() {
    return _createdBanners.empty() ? nullptr : _createdBanners.back();
}

} // namespace Corvane::Tallyrun::UI::Banners::Debug
