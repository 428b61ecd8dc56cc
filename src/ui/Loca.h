#pragma once

#include "engine/Event.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace wrenfall {

/// Phrases and numbers for layouts. A binding that calls any of these follows the language.
class Loca : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString language READ Language NOTIFY languageChanged)

public:
    Loca();

    QString Language() const;

    /// A phrase that must exist; its key stands in when it does not.
    Q_INVOKABLE QString phrase(const QString& key) const;
    /// The phrase of that key, or else the key itself: for a value that is a key at times and a finished text at
    /// others.
    Q_INVOKABLE QString phraseOrText(const QString& keyOrText) const;
    Q_INVOKABLE QString phraseOrEmpty(const QString& key) const;
    /// A phrase with its {0} to {5} filled in, and its plural choices made by them.
    Q_INVOKABLE QString format(const QString& key, const QVariant& a, const QVariant& b = {}, const QVariant& c = {},
                               const QVariant& d = {}, const QVariant& e = {}, const QVariant& f = {}) const;

    /// "$1,234" or "$12.3E6". Each of these three is empty for what is no number.
    Q_INVOKABLE QString money(const QVariant& number, int digits = 1, bool floor = false, int parts = 2) const;
    /// "1,234" or "12.3E6", and a percentage between 0 and 1.
    Q_INVOKABLE QString count(const QVariant& number, int digits = 1, bool floor = false) const;
    /// 1.5 gives "150%".
    Q_INVOKABLE QString percent(const QVariant& number) const;
    /// "x1.50".
    Q_INVOKABLE QString multiplier(double number) const;
    /// Every digit, grouped: "1,234,567".
    Q_INVOKABLE QString grouped(double number, int decimals = 0) const;

    /// "1h2min".
    Q_INVOKABLE QString time(double seconds) const;
    /// For a countdown: "01h 02min".
    Q_INVOKABLE QString duration(double seconds, int timeUnits = 2) const;

signals:
    void languageChanged();

private:
    /// Makes the binding that is being evaluated depend on the language, and hands `text` on.
    QString InLanguage(QString text) const;

    Subscription languageChange;
};

} // namespace wrenfall
