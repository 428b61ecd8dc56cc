#include "screens/meta/achievements/TrophiesEntry.h"

#include "moc_TrophiesEntry.cpp"
