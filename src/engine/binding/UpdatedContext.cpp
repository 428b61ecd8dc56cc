#include "engine/binding/UpdatedContext.h"

#include "moc_UpdatedContext.cpp"
