#pragma once

#include "engine/binding/Context.h"

#include <QLocale>

#include <exception>

namespace wrenfall {

/// Why the game cannot start, told in a window: a player who started it from the desktop sees no terminal.
class StartFailure : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    /// The phrase that tells the player what to do.
    BOUND(QString, Reason, u""_s)
    /// The failure as the log has it, for whoever helps.
    BOUND(QString, Detail, u""_s)

public:
    StartFailure(QString reason, QString detail);

    /// The phrase for a failure.
    static QString ReasonOf(const std::exception& failure);
    /// The failure in the language of the phrases, where it has words of its own for a player; else as logged.
    static QString DetailOf(const std::exception& failure);
    /// The language that the player chose for the game in that folder, else the system's, else English.
    static QString LanguageOf(const QString& dataPath, const QLocale& system = QLocale());

    /// Shows the window until the player closes it. Where no one could see it, as offscreen, it shows nothing.
    static void Show(const std::exception& failure, const QString& dataPath);

    Q_INVOKABLE void Close();
};

} // namespace wrenfall
