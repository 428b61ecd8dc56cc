#pragma once

#include "backend/hub/HubLogin.h"

namespace wrenfall::backend {

class Router;

/// The hub's operations, and the images of its campaigns.
void AddHubRoutes(Router& router, SignInChecks signIns);

} // namespace wrenfall::backend
