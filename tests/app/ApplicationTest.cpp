/*
 * Checks the platform services behind Application: which addresses it opens, how a locale name
 * becomes a language, and which requests and settings can be read back. Application is used
 * through static calls, so its state outlives a single test. The fixture therefore resets it after
 * each one.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"

namespace {

using engine::Application;
using engine::SystemLanguage;

class ApplicationTest : public ::testing::Test {
protected:
    void TearDown() override { Application::Reset(); }
};

TEST_F(ApplicationTest, OnlyWebAddressesAreOpened)
{
    // The scheme is matched without regard to case, but it must start the string and be followed
    // by something: a bare scheme or a leading space is refused.
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.com/editor?id=1", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"https://", false},
        {"http://", false},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;end", false},
        {" https://example.com", false},
        {"httpx://example.com", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Application::OpenURL(c.url), c.opened) << c.url;
    }
    // Only the three accepted addresses are recorded; the refused ones leave no trace.
    ASSERT_EQ(Application::OpenedURLs().size(), 3u);
    EXPECT_EQ(Application::OpenedURLs()[0], "https://example.com/editor?id=1");
}

TEST_F(ApplicationTest, LanguageFromLocale)
{
    // For Chinese the region decides: TW and HK give Traditional, CN or no region Simplified. A
    // real language outside the known ones is Other, while C, POSIX and an empty name are Unknown.
    struct Case {
        const char* locale;
        SystemLanguage language;
    } cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::ChineseSimplified},
        {"en_US.UTF-8", SystemLanguage::English},
        {"de_DE", SystemLanguage::Other},
        {"C.UTF-8", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Application::LanguageFromLocale(c.locale), c.language) << c.locale;
    }
    // Set by hand, so the check does not depend on the machine's locale.
    Application::SetSystemLanguage(SystemLanguage::English);
    EXPECT_EQ(Application::GetSystemLanguage(), SystemLanguage::English);
}

TEST_F(ApplicationTest, ServicesRecordWhatTheGameAsks)
{
    // Holds only on fresh state, as Quit below sets the flag until the next Reset.
    EXPECT_FALSE(Application::QuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());
    Application::SetKeepScreenOn(true);
    EXPECT_TRUE(Application::KeepScreenOn());
    Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(Application::InternetReachability(), engine::NetworkReachability::NotReachable);
    // These values differ between machines, so the test asks only that they are filled in.
    EXPECT_GT(Application::Device().processorCount, 0);
    EXPECT_FALSE(Application::Device().operatingSystem.empty());
    Application::SetDataFolder(std::filesystem::path("some/where"));
    EXPECT_EQ(Application::DataFolder(), std::filesystem::path("some/where"));
}

}  // namespace
