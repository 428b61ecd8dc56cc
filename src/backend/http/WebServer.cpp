#include "backend/http/WebServer.h"

#include <httplib.h>

#include <QScopeGuard>
#include <QUrl>

#include <set>

namespace wrenfall::backend {
namespace {

constexpr std::size_t WORKER_COUNT = 6;

WebRequest Translate(const httplib::Request& request)
{
    WebRequest translated{.Method = QByteArray::fromStdString(request.method),
                          .Path = QString::fromStdString(request.path)};
    for (const auto& [name, value] : request.params)
        translated.Query[QString::fromStdString(name)] = QString::fromStdString(value);
    for (const auto& [name, value] : request.headers)
        translated.Headers[QString::fromStdString(name).toLower()] = QString::fromStdString(value);
    return translated;
}

void Write(const WebAnswer& answer, httplib::Response& response)
{
    response.status = static_cast<int>(answer.Status);
    response.set_content(answer.Body.toStdString(), answer.ContentType.constData());
}

void ReuseAddress(socket_t socket)
{
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

/// The library's own stop waits for idle connections to time out, so this one keeps track of them and cuts them off.
class WebServer::Listener final : public httplib::Server {
public:
    explicit Listener(WebServer::Handler answer) : answer(std::move(answer))
    {
        new_task_queue = [] { return new httplib::ThreadPool(WORKER_COUNT); };
        // The default would also let a second server share the port.
        set_socket_options(ReuseAddress);
        set_tcp_nodelay(true);
        set_payload_max_length(MAX_BODY_BYTES);

        const auto withBody = std::bind_front(&Listener::AnswerWithBody, this);
        Post(".*", HandlerWithContentReader(withBody));
        Put(".*", HandlerWithContentReader(withBody));
        Get(".*", [this](const auto& request, auto& response) { Write(this->answer(Translate(request)), response); });
    }

    ~Listener() override
    {
        if (listening != INVALID_SOCKET)
            close(listening);
    }

    /// The port, or a negative number when there is none to be had.
    int Bind(const ListenAddress& wanted)
    {
        const std::string host = wanted.Host.toStdString();
        const int port = wanted.Port == 0 ? bind_to_any_port(host) : bind_to_port(host, wanted.Port) ? wanted.Port : -1;
        // With the library's backlog of 5, a burst of requests would wait a second for its turn.
        if (port >= 0)
            ::listen(svr_sock_, SOMAXCONN);
        return port;
    }

    /// A request whose body has arrived is still answered.
    void Interrupt()
    {
        const std::scoped_lock lock(connectionsMutex);
        listening = svr_sock_.exchange(INVALID_SOCKET);
        shutdown(listening, SHUT_RDWR);
        for (const socket_t connection : connections)
            shutdown(connection, SHUT_RD);
    }

private:
    void AnswerWithBody(const httplib::Request& request, httplib::Response& response,
                        const httplib::ContentReader& read) const
    {
        WebRequest translated = Translate(request);
        // The library limits only a declared length, not a body that is chunked or compressed.
        const auto append = [&body = translated.Body](const char* bytes, std::size_t count) {
            return body.append(bytes, static_cast<qsizetype>(count)).size() <= MAX_BODY_BYTES;
        };
        if (!request.is_multipart_form_data() && read(append))
            Write(answer(translated), response);
        else if (translated.Body.size() > MAX_BODY_BYTES || response.status == static_cast<int>(Status::TooLarge))
            Write(WebAnswer::Failure(Status::TooLarge, u"The body is too large"_s), response);
        else
            Write(WebAnswer::Failure(Status::Malformed, u"The body cannot be read"_s), response);
    }

    bool process_and_close_socket(socket_t connection) override
    {
        const auto hangUp = qScopeGuard([&] {
            const std::scoped_lock lock(connectionsMutex);
            connections.erase(connection);
            close(connection);
        });
        const auto serveOnce = [this](httplib::Stream& stream) {
            bool isClosed = false;
            return process_request(stream, true, isClosed, nullptr);
        };
        return Admit(connection)
            && httplib::detail::process_client_socket(connection, read_timeout_sec_, 0, write_timeout_sec_, 0,
                                                      serveOnce);
    }

    bool Admit(socket_t connection)
    {
        const std::scoped_lock lock(connectionsMutex);
        return svr_sock_ != INVALID_SOCKET && connections.insert(connection).second;
    }

    const WebServer::Handler answer;
    std::mutex connectionsMutex;
    std::set<socket_t> connections;
    /// Ours to close once the library has let go of it.
    socket_t listening = INVALID_SOCKET;
};

WebServer::WebServer(const ListenAddress& wanted, Handler handler)
    : address(wanted), listener(std::make_unique<Listener>(std::move(handler)))
{
    address.Port = listener->Bind(wanted);
    if (address.Port < 0)
        throw Error(Format(u"Cannot listen on {0}, port {1}", wanted.Host, wanted.Port));
    thread = std::thread([this] { listener->listen_after_bind(); });
}

WebServer::~WebServer()
{
    listener->Interrupt();
    thread.join();
}

QString WebServer::Url() const
{
    QUrl url;
    url.setScheme(u"http"_s);
    url.setHost(address.Host);
    url.setPort(address.Port);
    return url.toString();
}

} // namespace wrenfall::backend
