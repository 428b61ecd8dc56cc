/*
 * Answers a signature request in the next frame, with a fixed sample or an error text.
 */
#include "platform/accounts/GameCenterStandIn.h"

namespace wrenfall {

void GameCenterStandIn::GenerateIdentityVerificationSignature(std::function<void(bool, const QString&)> answer)
{
    static const QString SAMPLE = uR"({"publicKeyUrl":"https://keys.wrenfall.example/sample.cer",)"
                                  uR"("signature":"c2FtcGxl","salt":"c2FsdA==","timestamp":0})"_s;
    // The flag doubles as the success value, so the text is JSON exactly when success is true.
    answers.Give(std::move(answer), isDevelopment,
                 isDevelopment ? SAMPLE : u"Current platform doesn't support GameCenter."_s);
}

} // namespace wrenfall
