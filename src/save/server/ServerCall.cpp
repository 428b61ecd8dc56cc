/*
 * Turns one operation and its values into the address and the body text that are sent. Address
 * chooses host and path from the settings, while Body fills the operation's pattern from left to
 * right, so the values must be given in the order of their placeholders. The save is held as a
 * function, which runs only while Body is built.
 */
#include "save/server/ServerCall.h"

#include "config/Settings.h"
#include "engine/data/Json.h"

namespace wrenfall {
namespace {

// Cuts off the first and last character, the quotes of the JSON text, because the pattern brings
// its own.
QString AsStringContent(const QString& text) { return text.isEmpty() ? text : ToJsonText(text).sliced(1).chopped(1); }

QString GameStage(const Settings& settings)
{
    // The event test server wins over UseTestEnvironment, which counts only while the former is
    // off.
    if (!settings.UseEventTestServer)
        return settings.Address(settings.GameServerHost) + (settings.UseTestEnvironment ? u"/test/"_s : u"/mobile/"_s);
    return settings.Development ? settings.Address(settings.EventTestDevelopmentHost) + u"/dev/"_s
                                : settings.Address(settings.EventTestHost) + u"/steam/"_s;
}

} // namespace

ServerCall ServerCall::WithSave(std::function<QString()> wrap) const
{
    ServerCall call = *this;
    call.save = std::move(wrap);
    return call;
}

ServerCall ServerCall::WithSave(const QString& wrappedSave) const
{
    return WithSave([wrappedSave] { return wrappedSave; });
}

QString ServerCall::Address(const Settings& settings) const
{
    using enum ServerOperation::Service;
    const bool isProduction = !settings.UseTestEnvironment && !settings.UseEventTestServer;
    const QString segment = ToText(operation->Segment);
    if (Is(ServerOperations::LOAD) && isProduction && !settings.LoadUrl.isEmpty())
        return settings.LoadUrl;
    if (operation->Host == Game)
        return GameStage(settings) + segment;
    if (operation->Host == GameCenter)
        return settings.Address(settings.GameServerHost) + u"/mobile/"_s + segment;
    if (operation->Host == ServerAuth && isProduction)
        return settings.Address(settings.ServerAuthHost) + u"/live/"_s + segment;
    // Reached by SignIn in every environment, and by ServerAuth outside production.
    return settings.Address(settings.SignInHost) + u"/dev/"_s + segment;
}

QString ServerCall::Body(const QString& version) const
{
    // Only the pattern is searched, never a value, so no value can pose as a placeholder.
    const QStringList pieces = ToText(operation->Body).split(u'<');
    // A pattern without placeholders, even an empty one, still splits into one piece and comes out
    // unchanged.
    QString body = pieces.first();
    qsizetype nextValue = 0;
    for (const QString& piece : pieces.sliced(1)) {
        const QString name = piece.section(u'>', 0, 0);
        const QString rest = piece.section(u'>', 1);
        // Version and save are taken by name and use up no value. A pattern with <save> needs
        // WithSave first, since calling an empty std::function throws.
        const QString value = name == u"version" ? version : name == u"save" ? save() : values.at(nextValue++);
        body += (rest.startsWith(u'"') ? AsStringContent(value) : value) + rest;
    }
    return body;
}

} // namespace wrenfall
