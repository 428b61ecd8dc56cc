/*
 * Holds one label and its value, which the owning save can overwrite later in place.
 */
#include "screens/hub/saves/KynSaveMetaContext.h"

namespace wrenfall {

KynSaveMetaContext::KynSaveMetaContext(const QString& key, const QString& value)
{
    Key = key;
    Value = value;
}

} // namespace wrenfall

#include "moc_KynSaveMetaContext.cpp"
