/*
 * Fills the preference entry with a random UUID while it is absent, then reads the id back, so
 * first and later calls answer from the same place.
 */
#include "analytics/AdvertisingIdHelper.h"

#include "engine/io/Preferences.h"

#include <QUuid>

namespace wrenfall::AdvertisingIdHelper {

QString GetAdvertisingId()
{
    const QString key = u"StandInAdvertisingId"_s;
    if (!Preferences::Instance->HasKey(key))
        Preferences::Instance->SetString(key, QUuid::createUuid().toString(QUuid::WithoutBraces));
    return Preferences::Instance->GetString(key);
}

} // namespace wrenfall::AdvertisingIdHelper
