#pragma once

#include <QString>

namespace wrenfall {

/// The whole privacy statement in the current language, with markup.
QString BuildPrivacyString();

} // namespace wrenfall
