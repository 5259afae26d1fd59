// Secret codes: the registry of digests, exact matching, duplicates, the debug code of
// development builds, and the code screen.
#include <string>
#include <vector>

#include "engine/ui/input_field.h"
#include "settings/zorvik_secret_code.h"
#include "tests/settings/settings_fixture.h"

namespace Zorvikon::Testing {
namespace {

using SecretCodeTest = SettingsTest;

// Checks that codes registered as SHA-256 digests unlock their actions only on an exact match, and
// that unsuitable registrations are refused with an error. The attempts here differ from the code
// by case, a space or a missing letter, and a failed attempt leaves nothing in the log. The last
// tests open the code screen with and without its template.
TEST_F(SecretCodeTest, OnlyTheExactCodeUnlocksItsAction)
{
    std::vector<std::string> unlocked;
    ZorvikSecretCode::AddSecretCode(Sha256Hex("code"), [&] { unlocked.push_back("code"); });
    ZorvikSecretCode::AddSecretCode(Sha256Hex(""), [&] { unlocked.push_back("empty"); });
    for (const char* attempt : {"Code", "CODE", "code ", " code", "cod", "code"}) ZorvikSecretCode::TryCode(attempt);
    EXPECT_EQ(unlocked, (std::vector<std::string>{"code"}));
    ZorvikSecretCode::TryCode("");
    EXPECT_EQ(unlocked, (std::vector<std::string>{"code", "empty"}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SecretCodeTest, ADuplicateDigestKeepsTheFirstActionAndAPlainCodeIsRefused)
{
    std::vector<std::string> unlocked;
    ZorvikSecretCode::AddSecretCode(Sha256Hex("code"), [&] { unlocked.push_back("first"); });
    ZorvikSecretCode::AddSecretCode(Sha256Hex("code"), [&] { unlocked.push_back("second"); });
    EXPECT_EQ(log.CountOf(LogLevel::Error), 1u);
    // Not a digest at all, so it is refused at registration and typing it later unlocks nothing.
    ZorvikSecretCode::AddSecretCode("hunter2", [&] { unlocked.push_back("plain"); });
    // The right length but upper case: digests are taken in lower case only.
    ZorvikSecretCode::AddSecretCode(std::string(64, 'A'), [&] { unlocked.push_back("upper"); });
    // One error for the duplicate and one for each of the two refused registrations.
    EXPECT_EQ(log.CountOf(LogLevel::Error), 3u);
    // The error must not repeat the refused text, which may be a real code passed in by mistake.
    for (const LogLine& line : log.Lines()) EXPECT_EQ(line.text.find("hunter2"), std::string::npos);
    ZorvikSecretCode::TryCode("code");
    ZorvikSecretCode::TryCode("hunter2");
    EXPECT_EQ(unlocked, (std::vector<std::string>{"first"}));
}

TEST_F(SecretCodeTest, AnEmptyActionUnlocksNothingAndBreaksNothing)
{
    ZorvikSecretCode::AddSecretCode(Sha256Hex("quiet"), {});
    ZorvikSecretCode::TryCode("quiet");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SecretCodeTest, EveryPressOfTheCodeButtonShowsAnotherScreen)
{
    ZorvikSecretCode::InstanceSecretCodeScreen();
    ZorvikSecretCode::InstanceSecretCodeScreen();
    int screens = 0;
    // Both screens have the same root name, so they are counted by their input fields, and each
    // field is followed up to its root.
    for (InputField* field : engine().FindComponentsOfType<InputField>()) {
        const Object* root = &field->object();
        while (root->Parent()) root = root->Parent();
        EXPECT_EQ(root->Name(), "ZorvikSecretCode");
        ++screens;
    }
    EXPECT_EQ(screens, 2);
}

TEST_F(SecretCodeTest, WithoutTheScreenTemplateTheButtonShowsNothingButAnError)
{
    Restart();  // a run without the settings module: no templates
    // An equal count afterwards shows that no partly built screen is left behind.
    const std::size_t objects = engine().ObjectCount();
    ZorvikSecretCode::InstanceSecretCodeScreen();
    EXPECT_EQ(engine().ObjectCount(), objects);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "Zorvikon/ZorvikSecretCode"), 1u);
}

}  // namespace
}  // namespace Zorvikon::Testing
