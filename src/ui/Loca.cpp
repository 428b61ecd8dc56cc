#include "ui/Loca.h"

#include "loca/Localization.h"

namespace wrenfall {

QString Loca::phrase(const QString& key) const { return Phrase(key); }

} // namespace wrenfall

#include "moc_Loca.cpp"
