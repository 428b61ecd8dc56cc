/*
 * Answers web requests from a local database. Each request passes from the server to Answer, which
 * runs the router's route through Transact and turns what is thrown into a failure answer.
 * Transact holds one lock for the whole route, so requests on different threads take turns with
 * the database and the random numbers.
 */
#include "backend/Backend.h"

#include "backend/ServiceRoutes.h"
#include "backend/game/GameRoutes.h"
#include "backend/hub/HubRoutes.h"
#include "backend/pool/UserPoolRoutes.h"
#include "backend/storage/Schema.h"
#include "engine/Log.h"
#include "engine/data/Json.h"
#include "engine/time/Clock.h"

#include <QDir>
#include <QFileInfo>

namespace wrenfall::backend {
namespace {

/// The user pool's letters lie beside the database, where a player can read them.
BackendSettings WithOutbox(BackendSettings settings, const QString& databasePath)
{
    // A path such as ":memory:" names no folder to put letters in. With /data/backend.sqlite the
    // outbox becomes /data/mail-outbox.txt.
    if (settings.OutboxPath.isEmpty() && !databasePath.startsWith(u':'))
        settings.OutboxPath = QFileInfo(databasePath).dir().filePath(Backend::OUTBOX_FILE);
    return settings;
}

} // namespace

Backend::Backend(const QString& databasePath, BackendSettings settings, const Clock& clock, Random random,
                 const ListenAddress& address)
    : settings(WithOutbox(std::move(settings), databasePath)), clock(clock), random(random), database(databasePath)
{
    CreateTables(database, clock.NowMs() / SECOND_MS);
    AddServiceRoutes(router);
    AddGameRoutes(router);
    AddHubRoutes(router, StandInSignIns());
    AddUserPoolRoutes(router);
    // Requests can arrive as soon as the server exists, so tables and routes come before it.
    server.emplace(address, std::bind_front(&Backend::Answer, this));
}

WebAnswer Backend::Transact(const WebRequest& request, const Router::Route& route)
{
    const std::scoped_lock lock(oneAtATime);
    Database::Transaction transaction(database);
    WebAnswer answer = route({request, database, settings, random, clock.NowMs()});
    // An answer other than Ok can still ask to keep its writes. A route that throws never gets
    // here, so its writes are not committed.
    if (answer.Status == Status::Ok || answer.KeepsWrites)
        transaction.Commit();
    return answer;
}

WebAnswer Backend::Answer(const WebRequest& request) noexcept
{
    const auto failure = [&](Status status, const std::exception& error) {
        Log::Warning(Format(u"Backend: {0} answered {1}: {2}", request.Path, static_cast<int>(status), error.what()));
        // The cause of a Failed answer goes to the log alone; other failures tell the caller their
        // text.
        return WebAnswer::Failure(status, status == Status::Failed ? u"The server failed"_s : ToText(error.what()));
    };
    try {
        return Transact(request, std::bind_front(&Router::Answer, &router));
    } catch (const Refusal& refusal) {
        return failure(refusal.Status, refusal);
    } catch (const JsonError& error) {
        return failure(Status::Malformed, error);
    } catch (const std::exception& error) {
        return failure(Status::Failed, error);
    }
}

} // namespace wrenfall::backend
