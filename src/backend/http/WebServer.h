#pragma once

#include "backend/http/WebAnswer.h"
#include "backend/http/WebRequest.h"

#include <functional>
#include <memory>
#include <thread>

namespace wrenfall::backend {

/// Where a server listens. Port 0 takes any free one.
struct ListenAddress {
    QString Host = u"127.0.0.1"_s;
    int Port = 0;
};

/// Serves HTTP on threads of its own for as long as it lives. It ends at once, whatever its clients are doing.
class WebServer {
public:
    static constexpr qsizetype MAX_BODY_BYTES = 1 << 20;

    /// Called from several threads.
    using Handler = std::function<WebAnswer(const WebRequest&)>;

    /// Throws `Error` when the address cannot be used.
    WebServer(const ListenAddress& address, Handler handler);
    ~WebServer();

    const ListenAddress& Address() const { return address; }
    QString Url() const;

private:
    class Listener;

    ListenAddress address;
    std::unique_ptr<Listener> listener;
    std::thread thread;
};

} // namespace wrenfall::backend
