/*
 * Parses argument lists, some with a JSON settings file written for the test, and checks the
 * resulting addresses, the launch link and the error messages. Parse() puts a program name in
 * front, as in argv.
 */
#include "app/CommandLine.h"

#include "engine/Error.h"
#include "support/Printers.h"

#include <QTemporaryFile>

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

class CommandLineTest : public testing::Test {
protected:
    QString SettingsFile(const QByteArray& json)
    {
        QTemporaryFile& file = files.emplace_back();
        file.open();
        file.write(json);
        file.close();
        return file.fileName();
    }

    static CommandLine Parse(const QStringList& arguments)
    {
        return ParseCommandLine(QStringList("wrenfall") + arguments);
    }

    // A list, because a QTemporaryFile can be neither copied nor moved. Each file is deleted with
    // its object, so the paths handed out stay valid until the test ends.
    std::list<QTemporaryFile> files;
};

TEST_F(CommandLineTest, OptionsWinOverTheSettingsFile)
{
    const QString file = SettingsFile(R"({"BackendUrl": "http://file.test", "HubHost": "http://hub.test"})");
    // The option replaces the file's BackendUrl and loses its trailing slash. TimeHost, which the
    // file does not set, resolves to that backend, while HubHost keeps the address of its own.
    const CommandLine online = Parse({"--settings", file, "--backend", "http://option.test/", "game://invite?a=1"});
    EXPECT_EQ(online.Settings.Address(online.Settings.TimeHost), "http://option.test");
    EXPECT_EQ(online.Settings.Address(online.Settings.HubHost), "http://hub.test");
    EXPECT_EQ(online.LaunchLink, "game://invite?a=1");

    const Settings offline = Parse({"--settings", file, "--offline"}).Settings;
    EXPECT_EQ(offline.Address(offline.HubHost), "");
}

TEST_F(CommandLineTest, AMistakeIsNamed)
{
    // Each message has to contain the text beside its arguments, so that the player learns which
    // option, file or key was wrong.
    const std::pair<QStringList, const char*> cases[]{
        {{"--colour"}, "colour"},
        {{"--data-dir"}, "--data-dir"},
        {{"--backend", "localhost:80"}, "--backend"},
        {{"--backend", "http://a.test", "--offline"}, "--offline"},
        {{"offline"}, "\"offline\""},
        {{"--settings", "/nowhere.json"}, "/nowhere.json"},
        {{"--settings", SettingsFile(R"({"HubHots": ""})")}, "HubHots"},
        {{"--settings", SettingsFile(R"({"Development": []})")}, "Development"},
    };
    for (const auto& example : cases)
        EXPECT_THAT([&] { Parse(example.first); }, testing::ThrowsMessage<Error>(testing::HasSubstr(example.second)));
}

} // namespace
} // namespace wrenfall
