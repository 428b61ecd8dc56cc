#pragma once

#include "engine/data/JsonFwd.h"

class QVariant;

namespace wrenfall {

/// Bools, numbers and lists keep their type; anything else becomes its text.
Json VariantToJson(const QVariant& value);

} // namespace wrenfall
