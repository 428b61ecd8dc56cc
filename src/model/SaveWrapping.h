#pragma once

#include "model/records/SaveWrapper.h"

#include <memory>

namespace wrenfall {

class GameModel;

/// What could be read of a wrapper. A sound workshop is handed out even when the other one failed.
struct UnwrappedSave {
    std::shared_ptr<GameModel> CoreGame = {};
    std::shared_ptr<GameModel> EventGame = {};
    /// None when every workshop in the wrapper was sound.
    QString Error = {};
};

/// Packs the workshops, either of which may be none, and hashes them in the local form. `Version` is left to the
/// caller.
SaveWrapper WrapSave(const GameModel* coreGame, const GameModel* eventGame, const QString& seed);

/// Checks the hashes and decodes the workshops. Never throws.
UnwrappedSave UnwrapSave(const SaveWrapper& wrapper, HashForm form, const QString& seed);

/// Hashes the packed workshops anew in the server form, once the three times are set. Throws `Error` for damaged data.
void SignAsServer(SaveWrapper& wrapper, const QString& seed);

} // namespace wrenfall
