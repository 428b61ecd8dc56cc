#pragma once

#include <QString>

/// Letters to the game's support. They need no loaded game, so the error screen can send them too.
namespace wrenfall::SupportMail {

/// Opens a new e-mail in the player's mail program. Without an address it goes to the support.
void SendEmailToSupport(const QString& subjectText, const QString& bodyText, const QString& email = {});
/// The body followed by what the support needs to know of the player and the device, escaped for an address.
QString ConstructDeviceInfo(QString bodyText);
QString EscapeURL(const QString& text);
/// The address of the FAQ page in the player's language, carrying the device information and the subject. With the
/// FAQ switched off, a support mail is opened instead, and the answer is none.
QString OpenFAQWithAppData(const QString& subject);

} // namespace wrenfall::SupportMail
