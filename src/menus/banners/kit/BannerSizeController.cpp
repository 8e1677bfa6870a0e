/*
 * Works out the slot size, the number of slots on screen and the side padding from the area's
 * width and the settings in force. OnOrientationChanged chooses those settings, drops the cached
 * size and pushes padding and spacing into the layout group. The padding depends on the count and
 * the slot size, and the size on the free width. Setup has to come before Initialize, which runs
 * the first computation.
 */
#include "menus/banners/kit/BannerSizeController.h"

#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "platform/api/IBannerTypeProvider.h"

#include <algorithm>

namespace Corvane::BannerScrolling {

void BannerSizeController::DescribeCopy(Engine::CopyDescription<BannerSizeController>& d) {
    d.Base<Engine::Behaviour>();
}

void BannerSizeController::Setup(Engine::HorizontalLayoutGroup* bannerContainer,
                                 Engine::RectTransform* sizeArea, DeviceSpecificBannerScrollSettings regular,
                                 DeviceSpecificBannerScrollSettings small) {
    _bannerContainer = bannerContainer;
    _sizeArea = sizeArea;
    _bannerContainerSizeSettingsRegular = regular;
    _bannerContainerSizeSettingsSmall = small;
    // Until Initialize supplies the type provider, the regular set stands.
    _settings = regular.Value();
}

void BannerSizeController::Initialize(const Platform::IBannerTypeProvider& types) {
    _bannerTypeProvider = &types;
    OnOrientationChanged();
}

void BannerSizeController::OnOrientationChanged() {
    const bool small = _bannerTypeProvider && _bannerTypeProvider->UseCustomBanners();
    _settings =
        small ? _bannerContainerSizeSettingsSmall.Value() : _bannerContainerSizeSettingsRegular.Value();
    // Must precede GetDynamicPadding, which would otherwise use the slot size cached for the old
    // settings.
    _isDirty = true;
    _sizedForWidth = AreaWidth();
    const int pad = static_cast<int>(GetDynamicPadding());
    if (_bannerContainer) {
        Engine::RectOffset padding = _bannerContainer->padding();
        padding.left = pad;
        padding.right = pad;
        _bannerContainer->SetPadding(padding);
        _bannerContainer->SetSpacing(_settings.Spacing);
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_bannerContainer->rectTransform());
    }
}

void BannerSizeController::LateUpdate() {
    if (!_bannerTypeProvider || AreaWidth() == _sizedForWidth) {
        return;
    }
    OnOrientationChanged();
    // The new width is already recorded, so one change raises one event, and handlers read the new
    // sizes.
    _sizesChanged();
}

float BannerSizeController::GetDynamicPadding() {
    const float n = static_cast<float>(GetTargetScreenBannerCount());
    const float w = GetBannerSize().x;
    const float pad = (AreaWidth() - w * n - _settings.Spacing * (n - 1)) / 2;
    // Area 1000, spacing 10 and three slots of 300 leave (1000 - 900 - 20) / 2 = 40 a side. Slots
    // that need more room push this down, even below zero, and PaddingHorizontal takes over.
    return std::max(pad, static_cast<float>(_settings.PaddingHorizontal));
}

Engine::Vector2 BannerSizeController::GetBannerSize() {
    if (!_isDirty) {
        return _cachedSize;
    }
    // Capped at half the free width so that two slots and their gap fit: area 1000, padding 20 and
    // spacing 10 leave 950, so at most 475 each.
    _cachedSize = {std::min(_settings.BannerPreferredWidthHorizontal, FreeScreenWidth() / 2),
                   _settings.BannerHeight};
    _isDirty = false;
    return _cachedSize;
}

int BannerSizeController::GetTargetScreenBannerCount() {
    if (!_settings.DynamicReferencedBannersCount) {
        return _settings.ReferencedBannersCount;
    }
    // n slots have n - 1 gaps, hence the one extra spacing: with slots of 300, (10 + 1000 - 40) /
    // 310 is about 3.13, cut to 3.
    const float fit =
        (_settings.Spacing + AreaWidth() - 2.0f * static_cast<float>(_settings.PaddingHorizontal)) /
        (_settings.BannerPreferredWidthHorizontal + _settings.Spacing);
    return std::min(_settings.MaxReferencedBannersCount, static_cast<int>(fit));
}

float BannerSizeController::AreaWidth() const {
    if (!_sizeArea) {
        return 0;
    }
    const auto corners = _sizeArea->GetLocalCorners();
    return corners[2].x - corners[0].x;
}

float BannerSizeController::FreeScreenWidth() const {
    return AreaWidth() - 2.0f * static_cast<float>(_settings.PaddingHorizontal) - _settings.Spacing;
}

bool BannerSizeController::IsScrollable() const {
    return _bannerContainer && _bannerContainer->rectTransform()->rect().width > FreeScreenWidth();
}

} // namespace Corvane::BannerScrolling
