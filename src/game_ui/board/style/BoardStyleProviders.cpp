/*
 * Decides which style a cell gets from its digit and generation. The plain provider gives all
 * cells the same object, while the screen-improvements one layers colour overrides over the base
 * according to the remote parameters. The cache sits in front of another provider and remembers
 * its answers, including the base style returned for a bad meta, so behind it such a meta is
 * reported only once.
 */
#include "game_ui/board/style/BoardStyleProviders.h"

#include "base/Exceptions.h"
#include "economy/api/IRemoteBoolParams.h"
#include "game_ui/board/style/BoardRemoteKeys.h"
#include "game_ui/board/style/BoardStyleOverrideDecorator.h"
#include "platform/api/NoCrashReports.h"

#include <string>

namespace Corvane::Tallyrun::GameUi {

namespace {

// Taking the array by reference keeps its length in the type, so a table row without exactly three
// components does not compile.
Engine::Color FromTable(const std::uint8_t (&rgb)[3]) {
    return Engine::Color::FromBytes(rgb[0], rgb[1], rgb[2]);
}

bool Read(const Economy::IRemoteBoolParams& params, BoardRemoteKeys::BoolKey key) {
    return params.GetBoolValue(key.Key, key.Default);
}

// A bad meta is the caller's fault, but one cell drawn plainly is better
// than a stopped game: report it as an argument error and go on.
void ReportOutOfRange(Platform::IVaneCrashlytics& crashlytics, const std::string& paramName,
                      std::int32_t value, const std::string& message) {
    // The exception is built only for its message and is never thrown, so the caller carries on
    // after the report.
    const Base::ArgumentOutOfRangeException error(paramName, message + " (Parameter '" + paramName +
                                                                 "')\nActual value was " +
                                                                 std::to_string(value) + ".");
    crashlytics.LogException(error.Message(), {});
}

} // namespace

BoardStyleProviderDefault::BoardStyleProviderDefault(std::shared_ptr<IBoardStyle> style)
    : _style(std::move(style)) {
    if (!_style) {
        throw Base::ArgumentNullException("style");
    }
}

BoardStyleProviderCache::BoardStyleProviderCache(std::shared_ptr<IBoardStyleProvider> provider)
    : _provider(std::move(provider)) {
    if (!_provider) {
        throw Base::ArgumentNullException("boardStyleProvider");
    }
}

std::shared_ptr<IBoardStyle> BoardStyleProviderCache::GetCellStyle(CellStyleMeta meta) {
    if (const auto found = _cache.find(meta); found != _cache.end()) {
        return found->second;
    }
    // Parameter changes made after this first request do not reach a meta that is already cached.
    auto style = _provider->GetCellStyle(meta);
    _cache.emplace(meta, style);
    return style;
}

ScreenImprovementsBoardStyleProvider::ScreenImprovementsBoardStyleProvider(
    std::shared_ptr<IBoardStyle> style, std::shared_ptr<const Economy::IRemoteBoolParams> params,
    std::shared_ptr<Platform::IVaneCrashlytics> crashlytics)
    : _style(std::move(style)), _params(std::move(params)),
      _crashlytics(Platform::NoCrashReports::Or(std::move(crashlytics))) {
    if (!_style) {
        throw Base::ArgumentNullException("style");
    }
    if (!_params) {
        throw Base::ArgumentNullException("extendedParams");
    }
}

std::shared_ptr<IBoardStyle> ScreenImprovementsBoardStyleProvider::GetCellStyle(CellStyleMeta meta) {
    std::shared_ptr<BoardStyleOverrideDecorator> decorator;
    // Creates the decorator on the first override only, so a cell that changes nothing costs no
    // extra object, and later overrides for the same cell land in the same decorator.
    const auto decorate = [&]() -> BoardStyleOverrideDecorator& {
        if (!decorator) {
            decorator = std::make_shared<BoardStyleOverrideDecorator>(_style);
        }
        return *decorator;
    };

    if (Read(*_params, BoardRemoteKeys::ColoredNumbers)) {
        const auto& table = Read(*_params, BoardRemoteKeys::ColoredNumbersType) ? Palette::NumberTextColors5
                                                                                : Palette::NumberTextColors9;
        // Measuring one table covers both: the reference above can bind to either only because
        // they have the same array type, nine rows of three.
        constexpr std::int32_t length = static_cast<std::int32_t>(std::size(Palette::NumberTextColors9));
        if (meta.Number < 1 || meta.Number > length) {
            ReportOutOfRange(*_crashlytics, "Number", meta.Number, "Parameter is out of range");
            // Returning here also skips the generation colours, so a bad digit gives the plain
            // base style.
            return _style;
        }
        // Digits start at 1 and rows at 0: digit 3 reads row 2, which is 124, 84, 159 in both
        // tables.
        decorate().Override[BoardStyleColorKey::DefaultTextColor] = FromTable(table[meta.Number - 1]);
    }
    if (Read(*_params, BoardRemoteKeys::ColoredGenerationsText)) {
        if (meta.Generation < 0) {
            ReportOutOfRange(*_crashlytics, "Generation", meta.Generation, "Parameter is negative");
            // Drops a digit colour that may already have been set above. The check must come
            // before the remainder, which is negative or zero for a negative generation and could
            // index before the table.
            return _style;
        }
        // With two rows the generations alternate: 0, 2 and 4 give 0 and keep the earlier colour,
        // while 1, 3 and 5 give 1 and are recoloured.
        const auto i = meta.Generation % static_cast<std::int32_t>(std::size(Palette::GenerationTextColors));
        if (i > 0) {
            decorate().Override[BoardStyleColorKey::DefaultTextColor] =
                FromTable(Palette::GenerationTextColors[i]);
        }
    }
    if (Read(*_params, BoardRemoteKeys::ColoredGenerationsBack)) {
        // Repeated because the text check above runs only when its own parameter is on.
        if (meta.Generation < 0) {
            ReportOutOfRange(*_crashlytics, "Generation", meta.Generation, "Parameter is negative");
            return _style;
        }
        const auto i = meta.Generation % static_cast<std::int32_t>(std::size(Palette::GenerationBackColors));
        if (i >= 1) {
            // Uses a different key from the text colours, so both changes can stand together: an
            // odd generation may get blue digits on a pale background.
            decorate().Override[BoardStyleColorKey::DefaultBackgroundColor] =
                FromTable(Palette::GenerationBackColors[i]);
            return decorator;
        }
    }
    if (decorator) {
        return decorator;
    }
    // No override was needed, so the cell shares the base object itself.
    return _style;
}

} // namespace Corvane::Tallyrun::GameUi
