#pragma once

#include "engine/data/JsonFwd.h"
#include "engine/data/Record.h"
#include "model/ResourceTransporter.h"

#include <QStringList>

namespace wrenfall {

/// The fixed definition of a factory and its product. Loading a workshop sets `Name` and `FactoryIndex`.
struct FactoryTemplate : ResourceTemplate {
    enum class ItemType { Ore, Ingot, SemiProduct, EarlyProduct, LateProduct };

    /// Hidden until the player owns its blueprint.
    bool Optional = false;
    ItemType Type = ItemType::Ore;
    int X = 0;
    int Y = 0;
    /// The inputs' products; empty for none. Amounts are per level and cycle.
    QString LeftResourceType;
    int LeftResourceAmount = 0;
    QString RightResourceType;
    int RightResourceAmount = 0;
    QString ProductType;
    int ProductAmount = 0;
    double ProductPrice = 0;
    /// Half a cycle, in seconds.
    float Duration = 0;
    double ConstructionPrice = 0;
    double DiscoveryPrice = 0;
    QStringList Tags;
    quint8 FactoryIndex = 0;

    /// Each level costs this many times the one before.
    double CostIncreaseFactor() const;
    /// The sprite of its tile on the board.
    QString Background() const;

    JSON_FIELDS(FIELD(Icon), FIELD(Optional), FIELD(Type), FIELD(X), FIELD(Y), FIELD(LeftResourceType),
                FIELD(LeftResourceAmount), FIELD(RightResourceType), FIELD(RightResourceAmount), FIELD(ProductType),
                FIELD(ProductAmount), FIELD(ProductPrice), FIELD(Duration), FIELD(ConstructionPrice),
                FIELD(DiscoveryPrice), FIELD(Tags))
};

/// From its number or its name.
void ReadJson(const Json& json, FactoryTemplate::ItemType& type);

/// Reads a factory list, such as the text asset "Factories". Throws `JsonError`.
std::vector<FactoryTemplate> ParseFactoryTemplates(const QByteArray& json);

/// Throws `Error` unless a workshop can run on the list once the `deactivated` products are set aside.
void CheckFactoryTemplates(const std::vector<FactoryTemplate>& templates, const QStringList& deactivated);

} // namespace wrenfall
