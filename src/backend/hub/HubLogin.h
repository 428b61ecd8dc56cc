#pragma once

#include "backend/Call.h"

#include <functional>

namespace wrenfall {
struct AuthenticationLoginMethod;
}

namespace wrenfall::backend {

/// Checks one proof of who the player is. Returns the player's lasting id at that service, or none to refuse.
using SignInCheck = std::function<QString(const Call&, const AuthenticationLoginMethod&)>;
/// By login method.
using SignInChecks = Dictionary<SignInCheck>;

/// For the platforms' stand-ins. They have no server to ask, so a profile's random id is all the proof there is.
SignInChecks StandInSignIns();

/// Finds, links or creates the account. Any refused method fails the whole login.
WebAnswer Login(const SignInChecks& checks, const Call& call);
/// The account as the game gets it after a login or a change of its saves.
WebAnswer AccountAnswer(const Call& call, const QString& accountId, const QString& token);

} // namespace wrenfall::backend
