/*
 * Checks which headers go with the two kinds of CGAS request and where their values come from. Two
 * tests feed fixed values from a stub into the header builders and compare the result, flattened
 * to text lines, so that content and order both count. The last test builds the real values
 * provider from a fake app controller, a fake language source and a phone-sized host, reads it
 * value by value, and pins that a null collaborator is refused at construction.
 */
#include "engine/Application.h"
#include "engine/DeviceProfile.h"
#include "engine/Gamehost.h"
#include "fakes/FakeVaneAppController.h"
#include "l10n/api/ILocalizationListener.h"
#include "net/cgas/DefaultRequestsHeadersProvider.h"
#include "net/cgas/Headers.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::CGAS::Testing {
namespace {

// The fields are public so that a test can blank one and leave the others valid; the platform and
// the status are fixed in their methods.
struct Values final : IRequestsHeadersProvider {
    std::string Caid = "A1";
    std::string Cuid = "u-5";
    std::int32_t Ram = 2048;
    std::string Version = "1.2";
    std::string Resolution = "1080x2400";
    std::string Language = "en";

    std::string CAID() const override { return Caid; }
    std::string CUID() const override { return Cuid; }
    std::int32_t RAM() const override { return Ram; }
    std::string Platform() const override { return "android"; }
    std::string AppVersion() const override { return Version; }
    std::string ScreenResolution() const override { return Resolution; }
    std::string Locale() const override { return Language; }
    std::string Status() const override { return "published"; }
};

std::vector<std::string> Lines(const Net::RequestHeaders& headers) {
    std::vector<std::string> lines;
    for (const auto& [key, value] : headers) {
        lines.push_back(key + ": " + value.value_or("<none>"));
    }
    return lines;
}

TEST(CgasHeaders, TheCoordinatorGetsFourHeadersInOrder) {
    EXPECT_EQ(Lines(Headers::CreateForCoord(Values())),
              (std::vector<std::string>{"keep-alive: timeout=600, max=1000", "connection: keep-alive",
                                        "user-agent: A1/1.2", "Content-Type: application/octet-stream"}));
}

TEST(CgasHeaders, ContentRequestsLeaveOutEmptyValuesAndNoMemory) {
    Values all;
    EXPECT_EQ(Lines(Headers::CreateForResource(all)),
              (std::vector<std::string>{"keep-alive: timeout=600, max=1000", "connection: keep-alive",
                                        "x-vane-ram: 2048", "x-vane-caid: A1", "x-vane-cuid: u-5",
                                        "x-vane-platform: android", "x-vane-app-version: 1.2",
                                        "x-vane-screen-resolution: 1080x2400", "x-vane-locale: en",
                                        "x-vane-status: published", "user-agent: A1/1.2",
                                        "Content-Type: application/octet-stream"}));
    // The full set above gives twelve headers; RAM 0, an empty CUID and an empty locale drop one
    // each, so 12 - 3 = 9 must remain.
    Values sparse;
    sparse.Ram = 0;
    sparse.Cuid.clear();
    sparse.Language.clear();
    const auto lines = Lines(Headers::CreateForResource(sparse));
    for (const char* absent : {"x-vane-ram", "x-vane-cuid", "x-vane-locale"}) {
        for (const auto& line : lines) {
            // Searching backwards from position 0 can match only at the start of the line: 0 means
            // the header is present, npos that it is not.
            EXPECT_NE(line.rfind(absent, 0), 0u) << line;
        }
    }
    EXPECT_EQ(lines.size(), 9u);
}

class AppA1 final : public Fakes::FakeVaneAppController {
public:
    std::string Caid() override { return "A1"; }
};

class English final : public Localization::ILocalizationListener {
public:
    Base::Event<const std::string&>& LocalizationChanged() override { return _changed; }
    std::string GetLanguageCode() const override { return "en"; }
    std::string GetDefaultLanguageCode() const override { return "en"; }
    bool IsArabic() const override { return false; }

private:
    Base::Event<const std::string&> _changed;
};

TEST(CgasHeaders, TheDevicesValuesComeFromTheAppTheScreenAndTheLanguage) {
    // No later line names the host, but it lives to the end of the test; the 1080x2400 below is
    // its profile's screen, as neither the app nor the language supplies a size.
    Engine::Gamehost host(Engine::DeviceProfile::PhonePortrait());
    auto app = std::make_shared<AppA1>();
    app->SetCuid("u-5");
    const DefaultRequestsHeadersProvider values(app, std::make_shared<English>());
    EXPECT_EQ(values.CAID(), "A1");
    EXPECT_EQ(values.CUID(), "u-5");
    EXPECT_EQ(values.ScreenResolution(), "1080x2400");
    EXPECT_EQ(values.Locale(), "en");
    EXPECT_EQ(values.AppVersion(), Engine::Application::version());
    EXPECT_EQ(values.Platform(), "android");
    EXPECT_EQ(values.Status(), "published");
    // Memory depends on the machine running the test, so only a lower bound can be checked.
    EXPECT_GE(values.RAM(), 0);
    EXPECT_THROW(DefaultRequestsHeadersProvider(nullptr, std::make_shared<English>()),
                 Base::ArgumentNullException);
    EXPECT_THROW(DefaultRequestsHeadersProvider(app, nullptr), Base::ArgumentNullException);
}

} // namespace
} // namespace Corvane::CGAS::Testing
