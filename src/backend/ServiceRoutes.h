#pragma once

namespace wrenfall::backend {

class Router;

/// The small services around the game: the clock, the remote configuration, the sign-in helpers and the offer wall.
void AddServiceRoutes(Router& router);

} // namespace wrenfall::backend
