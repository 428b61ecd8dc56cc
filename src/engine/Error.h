#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace wrenfall {

/// A failure with a text for people. It is caught at the edge of the operation that it ends.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    /// With the phrase that tells a player the same in the chosen language; the message stays the log's.
    Error(const QString& message, QString phraseKey, QStringList phraseArguments)
        : std::runtime_error(message.toStdString()), phraseKey(std::move(phraseKey)),
          phraseArguments(std::move(phraseArguments))
    {
    }

    QString Message() const { return QString::fromUtf8(what()); }
    /// None when the failure has no words of its own for a player.
    const QString& PhraseKey() const { return phraseKey; }
    /// What fills the phrase's {0}, {1} ...; each may itself be a phrase key.
    const QStringList& PhraseArguments() const { return phraseArguments; }

private:
    QString phraseKey;
    QStringList phraseArguments;
};

} // namespace wrenfall
