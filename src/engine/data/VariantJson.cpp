/*
 * Picks the JSON form by the type that the variant holds; both integer types share the 64-bit
 * branch, and types without a branch go through `toString`.
 */
#include "engine/data/VariantJson.h"

#include "engine/data/Json.h"

#include <QVariant>

namespace wrenfall {

Json VariantToJson(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong: return value.toLongLong();
    case QMetaType::Float: return ToJson(value.toFloat());
    case QMetaType::Double: return ToJson(value.toDouble());
    case QMetaType::QStringList: return ToJson(value.toStringList());
    default: return ToJson(value.toString());
    }
}

} // namespace wrenfall
