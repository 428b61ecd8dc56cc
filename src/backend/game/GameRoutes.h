#pragma once

namespace wrenfall::backend {

class Router;

/// The game server's operations, under every stage that the game can be switched to.
void AddGameRoutes(Router& router);

} // namespace wrenfall::backend
