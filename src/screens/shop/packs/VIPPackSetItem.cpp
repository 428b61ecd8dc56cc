#include "screens/shop/packs/VIPPackSetItem.h"

#include "moc_VIPPackSetItem.cpp"
