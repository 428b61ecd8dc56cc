/*
 * Turns the program's arguments into a data folder, settings and a link, or into a text to print.
 * An argument that the parser rejects throws even beside `--help`; after that, help and version
 * answer before any value is checked or the settings file is read. The server options are laid
 * over the file's settings last, so the command line wins.
 */
#include "app/CommandLine.h"

#include "engine/Error.h"

#include <QCommandLineParser>
#include <QStandardPaths>
#include <QUrl>

namespace wrenfall {
namespace {

constexpr auto USAGE = uR"(Usage: wrenfall [options] [link]

An incremental factory game. A link, such as a friend's invitation, is opened once the game runs.

Options:
  --data-dir DIR    keep saves and preferences in DIR (default: {0})
  --settings FILE   read hosts, ids and keys from a JSON file; see docs/running.md
  --backend URL     use the server at URL instead of the built-in one
  --offline         use no server
  -h, --help        show this text
  --version         show the version)";

QString DefaultDataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/wrenfall"_s;
}

QString CheckedBackendUrl(QString text)
{
    const QUrl url(text, QUrl::StrictMode);
    if ((url.scheme() != u"http" && url.scheme() != u"https") || url.host().isEmpty())
        throw Error(Format(u"--backend needs an http or https address, not \"{0}\"", text));
    // Stops at the host at the latest, as one was required above: a text that ends in "host//"
    // comes back ending in "host".
    while (text.endsWith(u'/'))
        text.chop(1);
    return text;
}

QString CheckedLink(const QStringList& positional)
{
    // One link at most, and it needs a scheme. Of two that have one, the second is named in the
    // error; with no link at all the result is empty.
    for (qsizetype index = 0; index < positional.size(); ++index) {
        if (index > 0 || QUrl(positional[index]).scheme().isEmpty())
            throw Error(Format(u"Unexpected argument \"{0}\"", positional[index]));
    }
    return positional.value(0);
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    const QCommandLineOption dataDir(u"data-dir"_s, {}, u"DIR"_s, DefaultDataPath());
    const QCommandLineOption settings(u"settings"_s, {}, u"FILE"_s);
    const QCommandLineOption backend(u"backend"_s, {}, u"URL"_s);
    const QCommandLineOption offline(u"offline"_s);
    const QCommandLineOption help(QStringList{u"h"_s, u"help"_s});
    const QCommandLineOption version(u"version"_s);

    QCommandLineParser parser;
    parser.addOptions({dataDir, settings, backend, offline, help, version});
    // `parse` leaves a failure to be thrown here, where `process` would print it and end the
    // program by itself.
    if (!parser.parse(arguments))
        throw Error(parser.errorText());
    if (parser.isSet(help))
        return {.Answer = Format(USAGE, DefaultDataPath())};
    if (parser.isSet(version))
        return {.Answer = u"Wrenfall " WRENFALL_VERSION ""_s};
    // Left out, the option takes its default, so an empty value can only have been given as such.
    if (parser.value(dataDir).isEmpty())
        throw Error(u"--data-dir needs a folder"_s);
    if (parser.isSet(backend) && parser.isSet(offline))
        throw Error(u"--backend and --offline exclude each other"_s);

    CommandLine result{.DataPath = parser.value(dataDir),
                       .Settings = parser.isSet(settings) ? ReadSettingsFile(parser.value(settings)) : Settings(),
                       .LaunchLink = CheckedLink(parser.positionalArguments())};
    if (parser.isSet(backend))
        result.Settings.BackendUrl = CheckedBackendUrl(parser.value(backend));
    // Either option overrules the file: `--backend` turns off an `Offline` that the file had set.
    // With neither, the file's choice stands.
    if (parser.isSet(backend) || parser.isSet(offline))
        result.Settings.Offline = parser.isSet(offline);
    if (result.Settings.Offline)
        result.Settings.LoadUrl.clear();
    return result;
}

} // namespace wrenfall
