#pragma once

#include <QString>

#include <functional>
#include <memory>

/// How the storage answers. The error is none on success; a failure of the game server reads "Code <status>: <reason>".
/// Any callback may be empty.
namespace wrenfall {

class GameModel;
struct MetaData;
struct PremiumInventory;

struct LoadedGame {
    std::shared_ptr<GameModel> CoreGame = {};
    std::shared_ptr<GameModel> EventGame = {};
    float SecondsSinceLastSession = 0;
    float SecondsSinceLastSessionEvent = 0;
};

template <class Result>
using OnDoneCallback = std::function<void(Result result, const QString& error)>;

using OnMetaDoneCallback = OnDoneCallback<std::shared_ptr<MetaData>>;
using OnInventoryDoneCallback = OnDoneCallback<std::shared_ptr<PremiumInventory>>;
using OnTextDoneCallback = OnDoneCallback<QString>;
using OnLoadDoneCallback = OnDoneCallback<LoadedGame>;
using OnSaveDoneCallback = std::function<void(const QString& error)>;

/// Calls the callback, if there is one.
template <class Callback, class... Arguments>
void Answer(const Callback& callback, Arguments&&... arguments)
{
    if (callback)
        callback(std::forward<Arguments>(arguments)...);
}

} // namespace wrenfall
