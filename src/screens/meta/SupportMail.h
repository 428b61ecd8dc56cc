#pragma once

#include <QString>

/// Letters to the game's support. They need no loaded game, so the error screen can send them too.
namespace wrenfall::SupportMail {

/// Opens a new e-mail in the player's mail program. Without an address it goes to the support.
void SendEmailToSupport(const QString& subjectText, const QString& bodyText, const QString& email = {});
/// The body followed by what the support needs to know of the player and the device, escaped for an address.
QString ConstructDeviceInfo(QString bodyText);
QString EscapeURL(const QString& text);

} // namespace wrenfall::SupportMail
