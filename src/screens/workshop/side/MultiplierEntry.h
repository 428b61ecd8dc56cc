#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/Context.h"

#include <QColor>

namespace wrenfall {

class BonusManager;
class MultiplierContext;
enum class BonusEffects;

/// One source of a multiplier: its phrase, and its share with markup.
class MultiplierTooltipEntry : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(QString, Name)
    BOUND(QString, Value)

public:
    MultiplierTooltipEntry(const QString& name, const QString& value) : Name(name), Value(value) {}
};

/// One effect's multiplier, and what it is made of.
class MultiplierEntry : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Phrase keys.
    BOUND(QString, MultiplierName)
    BOUND(QString, MultiplierDescription)
    BOUND(QString, MultiplierValue)
    BOUND(QColor, BackgroundColor)
    BOUND(bool, ShowDetails, false)
    BOUND_LIST(MultiplierTooltipEntry, TooltipEntries)

public:
    MultiplierEntry(MultiplierContext& owner, BonusEffects effect, const QColor& background);

    const BonusEffects Effect;
    /// The value that the texts show.
    double CurrentMultiplierValue = 0;

    void Rebuild(const BonusManager& bonuses);
    Q_INVOKABLE void ToggleDetails();

private:
    bool IsPercentage() const;
    QString ValueText(double value) const;
    void ListSources(const BonusManager& bonuses);

    MultiplierContext& owner;
};

} // namespace wrenfall
