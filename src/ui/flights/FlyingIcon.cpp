#include "ui/flights/FlyingIcon.h"

#include "moc_FlyingIcon.cpp"
