#pragma once

#include "engine/Event.h"
#include "engine/binding/Context.h"

#include <QColor>
#include <QQmlParserStatus>
#include <QVariantMap>

namespace wrenfall {

/// Turns a bound value into the rich text that a label shows: translated, revealed unit by unit, its markup converted.
class PhraseTextSetter : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString value MEMBER currentValue NOTIFY valueChanged)
    /// The value is a phrase key; one without a phrase is shown as it is.
    Q_PROPERTY(bool isLocaKey MEMBER isLocaKey NOTIFY valueChanged)
    /// Above 0, each new text fades in at this pace.
    Q_PROPERTY(double secondsPerCharacter MEMBER secondsPerCharacter NOTIFY valueChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY styleChanged)
    Q_PROPERTY(int pixelSize MEMBER pixelSize NOTIFY styleChanged)
    Q_PROPERTY(QVariantMap namedColors MEMBER namedColors NOTIFY styleChanged)
    Q_PROPERTY(QString richText READ RichText NOTIFY shownChanged)
    /// Changes with the text alone, not with its style, so that a size may be reckoned from it.
    Q_PROPERTY(QString plainText READ PlainText NOTIFY plainTextChanged)
    Q_PROPERTY(bool revealing READ IsRevealing NOTIFY shownChanged)

public:
    PhraseTextSetter();

    /// Still in the game's markup.
    const QString& Shown() const { return shown; }
    QString RichText() const;
    const QString& PlainText() const { return plain; }
    bool IsRevealing() const { return reveal != nullptr; }

    /// Shows the value anew, from the start of its reveal.
    Q_INVOKABLE void ForceUpdate();

signals:
    void valueChanged();
    void styleChanged();
    void shownChanged();
    void plainTextChanged();

private:
    void classBegin() override;
    void componentComplete() override;
    void StepReveal(float elapsed);
    void Show(const QString& markup);

    QString currentValue;
    bool isLocaKey = false;
    double secondsPerCharacter = 0;
    QColor color;
    int pixelSize = 12;
    QVariantMap namedColors;

    bool isBeingMade = false;
    QString shown;
    QString plain;
    QStringList units;
    double revealSeconds = 0;
    Subscription reveal;
    Subscription languageChange;
};

} // namespace wrenfall
