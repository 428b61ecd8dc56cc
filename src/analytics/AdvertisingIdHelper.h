#pragma once

#include <QString>

namespace wrenfall::AdvertisingIdHelper {

/// The device's advertising id. A desktop has none, so a stand-in is drawn once and kept in the preferences.
QString GetAdvertisingId();

} // namespace wrenfall::AdvertisingIdHelper
