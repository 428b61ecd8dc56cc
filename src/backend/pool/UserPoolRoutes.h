#pragma once

#include "backend/Call.h"

namespace wrenfall::backend {

class Router;

/// The stand-in for the user pool that keeps the e-mail accounts, under "/pool/<region>/". It keeps a verifier of
/// each password and never the password, and instead of mailing a reset code it writes the letter to the outbox file
/// beside its database.
void AddUserPoolRoutes(Router& router);

/// The pool's user whose current id token and access token these are; none when either is unknown or has expired.
QString PoolUserOfTokens(const Call& call, const QString& idToken, const QString& accessToken);

} // namespace wrenfall::backend
