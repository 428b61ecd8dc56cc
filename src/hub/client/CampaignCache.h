#pragma once

#include "engine/time/Routine.h"

#include <QString>

/// The campaign list as the hub last sent it: one packed file, and a second one with its integrity mark.
/// Both routines take one step a frame, and only log what goes wrong with a file.
namespace wrenfall::CampaignCache {

/// None when there is no cache, or when the mark does not fit it.
Task<QString> Load();
Routine Save(QString campaigns);

} // namespace wrenfall::CampaignCache
