/*
 * Starts a request with the engine's client and looks for its answer once per frame until a
 * deadline.
 */
#include "engine/io/Http.h"

#include "engine/Engine.h"

namespace wrenfall {

Task<HttpResponse> Send(HttpRequest request)
{
    const Clock& clock = Engine::Instance->Clock;
    const double deadline = clock.RunningSeconds() + request.TimeoutSeconds;
    const auto call = Engine::Instance->Http.Begin(request);
    // Waiting comes before the first look, so even a request refused at once answers a frame
    // later.
    do
        co_await NextFrame{};
    while (!call->Response && clock.RunningSeconds() < deadline);

    if (!call->Response)
        call->Response.emplace().NetworkError = u"Request timeout"_s;
    co_return std::move(*call->Response);
}

} // namespace wrenfall
