/*
 * Sets the text before its notifier exists, so construction raises no signal.
 */
#include "engine/binding/StringContext.h"

namespace wrenfall {

StringContext::StringContext(const QString& value) : Value(value) {}

} // namespace wrenfall

#include "moc_StringContext.cpp"
