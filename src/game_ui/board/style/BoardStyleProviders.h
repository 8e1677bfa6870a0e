#pragma once

#include "game_ui/board/style/IBoardStyleProvider.h"

#include <memory>
#include <unordered_map>

namespace Corvane::Platform {
class IVaneCrashlytics;
}
namespace Corvane::Tallyrun::Economy {
class IRemoteBoolParams;
}

namespace Corvane::Tallyrun::GameUi {

// Every cell in the board's style.
class BoardStyleProviderDefault final : public IBoardStyleProvider {
public:
    // `style` must not be null.
    explicit BoardStyleProviderDefault(std::shared_ptr<IBoardStyle> style);
    const std::shared_ptr<IBoardStyle>& Base() const override { return _style; }
    std::shared_ptr<IBoardStyle> GetCellStyle(CellStyleMeta) override { return _style; }

private:
    std::shared_ptr<IBoardStyle> _style;
};

// Asks the wrapped provider once per distinct meta and keeps the answer for
// the provider's life.
class BoardStyleProviderCache final : public IBoardStyleProvider {
public:
    // `provider` must not be null.
    explicit BoardStyleProviderCache(std::shared_ptr<IBoardStyleProvider> provider);
    const std::shared_ptr<IBoardStyle>& Base() const override { return _provider->Base(); }
    std::shared_ptr<IBoardStyle> GetCellStyle(CellStyleMeta meta) override;

private:
    std::shared_ptr<IBoardStyleProvider> _provider;
    std::unordered_map<CellStyleMeta, std::shared_ptr<IBoardStyle>, CellStyleMetaHash> _cache;
};

// Digit colours by digit and by add-step generation, and background colours
// by generation, as the remote parameters ask. Each cell style is a
// decorator over the one base, so a change of the base shows in all of them.
// A digit outside the colour table or a negative generation is reported to
// the crash reporter and gets the base style.
class ScreenImprovementsBoardStyleProvider final : public IBoardStyleProvider {
public:
    // Neither `style` nor `params` may be null; without `crashlytics`, bad
    // metas go unreported.
    ScreenImprovementsBoardStyleProvider(std::shared_ptr<IBoardStyle> style,
                                         std::shared_ptr<const Economy::IRemoteBoolParams> params,
                                         std::shared_ptr<Platform::IVaneCrashlytics> crashlytics = {});
    const std::shared_ptr<IBoardStyle>& Base() const override { return _style; }
    std::shared_ptr<IBoardStyle> GetCellStyle(CellStyleMeta meta) override;

private:
    std::shared_ptr<IBoardStyle> _style;
    std::shared_ptr<const Economy::IRemoteBoolParams> _params;
    std::shared_ptr<Platform::IVaneCrashlytics> _crashlytics;
};

namespace Palette {
// Red, green, blue in 0 to 255; index 0 is the digit 1.
inline constexpr std::uint8_t NumberTextColors9[9][3] = {{129, 157, 100}, {195, 133, 158}, {124, 84, 159},
                                                         {91, 160, 135},  {205, 131, 86},  {159, 84, 114},
                                                         {196, 163, 64},  {106, 141, 211}, {186, 87, 71}};
// The two digits of a pair that sums to ten share a colour.
inline constexpr std::uint8_t NumberTextColors5[9][3] = {{186, 87, 71},  {106, 141, 211}, {124, 84, 159},
                                                         {91, 160, 135}, {196, 163, 64},  {91, 160, 135},
                                                         {124, 84, 159}, {106, 141, 211}, {186, 87, 71}};
// Index 0 of either is never applied.
inline constexpr std::uint8_t GenerationTextColors[2][3] = {{0, 0, 0}, {47, 137, 187}};
inline constexpr std::uint8_t GenerationBackColors[2][3] = {{255, 255, 255}, {244, 251, 255}};
} // namespace Palette

} // namespace Corvane::Tallyrun::GameUi
