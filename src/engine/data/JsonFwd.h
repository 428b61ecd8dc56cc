#pragma once

#include <nlohmann/json_fwd.hpp>

namespace wrenfall {

/// Enough for a header that declares `ToJson` or `ReadJson` for a type with a form of its own.
using Json = nlohmann::ordered_json;

} // namespace wrenfall
