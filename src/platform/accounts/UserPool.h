#pragma once

#include "engine/time/Routine.h"
#include "platform/accounts/UserPoolRecords.h"

namespace wrenfall {

struct PoolResult {
    PoolFailure Failure = PoolFailure::None;
    /// The pool's own words on a failure, for the log. They never hold a credential.
    QString Message = {};
    PoolAnswer Answer = {};

    bool Succeeded() const { return Failure == PoolFailure::None; }
};

/// The cloud service that keeps the accounts of e-mail address and password. Every call answers, in a later frame;
/// a refusal or a lost connection is a result, never an exception.
class UserPool {
public:
    virtual ~UserPool() = default;

    virtual Task<PoolResult> SignUp(PoolSignUpRequest request) = 0;
    virtual Task<PoolResult> InitiateAuth(PoolAuthRequest request) = 0;
    virtual Task<PoolResult> RespondToAuthChallenge(PoolChallengeResponse request) = 0;
    virtual Task<PoolResult> ForgotPassword(PoolPasswordRequest request) = 0;
    virtual Task<PoolResult> ConfirmForgotPassword(PoolPasswordRequest request) = 0;
};

/// The desktop's pool: the stand-in inside the local backend, reached over HTTP at "<address>/pool/<region>/<call>".
class HttpUserPool final : public UserPool {
public:
    /// `address` is read at each call, since it may be settled only after the game has started.
    HttpUserPool(std::function<QString()> address, QString region);

    Task<PoolResult> SignUp(PoolSignUpRequest request) override;
    Task<PoolResult> InitiateAuth(PoolAuthRequest request) override;
    Task<PoolResult> RespondToAuthChallenge(PoolChallengeResponse request) override;
    Task<PoolResult> ForgotPassword(PoolPasswordRequest request) override;
    Task<PoolResult> ConfirmForgotPassword(PoolPasswordRequest request) override;

private:
    Task<PoolResult> Post(const char* call, QByteArray body);

    std::function<QString()> address;
    QString region;
};

} // namespace wrenfall
