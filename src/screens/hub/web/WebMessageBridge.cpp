/*
 * Takes text lines from a web page and turns those that carry the bridge's prefix into
 * transactions or a request to quit. A line has to come from the origin of the loaded page before
 * its JSON is read. Opening addresses outside and muting the game are separate calls that do not
 * pass through receive.
 */
#include "screens/hub/web/WebMessageBridge.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/io/WebAddress.h"
#include "hub/PlatformManager.h"
#include "shell/DataManager.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace wrenfall {
namespace {

const QString QUIT = u"quit"_s;
const QString TRANSACTION = u"transaction"_s;

} // namespace

bool IsSameOrigin(const QUrl& first, const QUrl& second)
{
    // A missing port counts as the scheme's default, so an https address without a port matches
    // the same host with port 443.
    return first.isValid() && second.isValid() && first.scheme() == second.scheme() && first.host() == second.host()
        && first.port(first.scheme() == u"https" ? 443 : 80) == second.port(second.scheme() == u"https" ? 443 : 80);
}

// True means that the line was a message for the bridge and has been dealt with, even if its
// arguments were rejected; false means that it was not taken.
bool WebMessageBridge::receive(const QString& line, const QUrl& source)
{
    if (!line.startsWith(PREFIX))
        return false;
    if (!IsSameOrigin(source, loadedUrl)) {
        Log::Warning(u"WebView: a message from another origin was ignored"_s);
        return false;
    }
    // Malformed JSON yields an empty object, hence no path and no arguments: nothing happens, and
    // the line still counts as taken.
    const QJsonObject message = QJsonDocument::fromJson(line.mid(PREFIX.size()).toUtf8()).object();
    const QVariantMap arguments = message.value(u"args"_s).toObject().toVariantMap();
    if (message.value(u"path"_s).toString() == TRANSACTION) {
        for (const char* required : {"transactionId", "buy", "consume"}) {
            if (!arguments.contains(ToText(required))) {
                Log::Error(u"Invalid Arguments!"_s);
                return true;
            }
        }
        bool isNumber = true;
        // Parsed only for the check. A missing amount counts as 1, while "x" or "2.5" is rejected.
        arguments.value(u"amount"_s, u"1"_s).toString().toInt(&isNumber, 10);
        if (!isNumber) {
            Log::Error(u"Invalid Arguments!"_s);
            return true;
        }
        ExecuteTransaction(arguments);
    }
    // Read for any path, so a valid transaction can also ask to quit; a rejected one has returned
    // before this.
    if (arguments.value(QUIT).toString() == u"true")
        emit quitRequested();
    return true;
}

void WebMessageBridge::ExecuteTransaction(const QVariantMap& arguments)
{
    const QString transactionId = arguments.value(u"transactionId"_s).toString();
    Log::Info(u"CrossPromoWebview::ExecutingTransaction "_s + transactionId);
    if (DataManager::Instance) {
        // The flags are compared as text, so both the JSON value true and the string "true" count,
        // and anything else is false.
        DataManager::Instance->ExecuteTransaction(transactionId, arguments.value(u"buy"_s).toString() == u"true",
                                                  arguments.value(u"consume"_s).toString() == u"true",
                                                  arguments.value(u"amount"_s, u"1"_s).toString().toInt());
    }
}

bool WebMessageBridge::openOutside(const QUrl& address)
{
    // Addresses that fail this check are not passed to the engine, and the caller learns it from
    // the result.
    if (!IsWebAddress(address.toString()))
        return false;
    Engine::Instance->OpenURL(address.toString());
    return true;
}

void WebMessageBridge::muteGame(bool mute)
{
    if (PlatformManager::Instance)
        PlatformManager::Instance->MuteAudioSources(mute);
}

} // namespace wrenfall

#include "moc_WebMessageBridge.cpp"
