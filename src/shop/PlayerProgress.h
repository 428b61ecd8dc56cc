#pragma once

#include <memory>
#include <optional>

namespace wrenfall {

class GameModel;
class Options;

/// How far the player has come, as far as the running game knows yet.
namespace PlayerProgress {

std::shared_ptr<GameModel> CoreModel();
std::shared_ptr<Options> PlayerOptions();

/// Seconds since the first start; none until the core workshop is there.
std::optional<double> PlayTime();
bool IsTutorialProgressed();
bool IsTutorialCompleted();

} // namespace PlayerProgress
} // namespace wrenfall
