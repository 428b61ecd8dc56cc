#include "engine/binding/Context.h"

#include "moc_Context.cpp"
