/*
 * Gives tests a throwaway folder, a network under their control and time that moves only in
 * frames. Begin records a request, then tries the scripts from the newest to the oldest. What no
 * script takes goes to loopback, through the link if one is set, and other hosts get a network
 * error.
 */
#include "support/TestWorld.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>

namespace wrenfall {

void CopyFolder(const QString& from, const QString& to)
{
    const QDir source(from);
    QDirIterator entries(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        // A file "a/b.txt" below the source lands in "a/b.txt" below the target. Its folder is
        // made first because QFile::copy creates none. That call does not overwrite either, so a
        // file already there ends in the exception.
        const QString target = to + u'/' + source.relativeFilePath(path);
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(path, target))
            throw Error(Format(u"Cannot copy {0} to {1}", path, target));
    }
}

QTemporaryDir NewTestFolder()
{
    const QString memory = u"/dev/shm"_s;
    return QTemporaryDir((QFileInfo(memory).isWritable() ? memory : QDir::tempPath()) + u"/wrenfall-XXXXXX"_s);
}

void ScriptedHttp::On(const QString& urlPiece, Script script) { scripts.emplace_back(urlPiece, std::move(script)); }

void ScriptedHttp::On(const QString& urlPiece, int code, const QByteArray& body)
{
    On(urlPiece, [=](const HttpRequest&) { return HttpResponse{.Code = code, .Body = body}; });
}

void ScriptedHttp::Stall(const QString& urlPiece)
{
    On(urlPiece, [](const HttpRequest&) { return std::nullopt; });
}

void ScriptedHttp::Refuse(const QString& urlPiece)
{
    On(urlPiece, [](const HttpRequest&) { return HttpResponse{.NetworkError = u"Connection refused"_s}; });
}

void ScriptedHttp::Forget(const QString& urlPiece)
{
    std::erase_if(scripts, [&](const auto& script) { return script.first == urlPiece; });
}

std::vector<HttpRequest> ScriptedHttp::Sent(const QString& urlPiece) const
{
    std::vector<HttpRequest> matches;
    std::ranges::copy_if(sent, std::back_inserter(matches),
                         [&](const HttpRequest& request) { return request.Url.contains(urlPiece); });
    return matches;
}

void ScriptedHttp::Settle()
{
    // Only requests on the real client count. A stalled script is not among them, so it cannot
    // hold this loop up.
    while (network.InFlight() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

std::unique_ptr<HttpClient::Call> ScriptedHttp::Begin(const HttpRequest& request)
{
    sent.push_back(request);
    auto call = std::make_unique<Call>();
    for (auto script = scripts.rbegin(); script != scripts.rend(); ++script) {
        if (request.Url.contains(script->first)) {
            // Runs a copy, because a script may call On or Forget, which can move or destroy the
            // stored function while it runs.
            call->Response = Script(script->second)(request);
            return call;
        }
    }
    if (between && QUrl(request.Url).host() == u"127.0.0.1")
        return between(request, network);
    if (QUrl(request.Url).host() == u"127.0.0.1")
        return network.Begin(request);
    call->Response = HttpResponse{.NetworkError = u"Tests stay on loopback"_s};
    return call;
}

TestWorld::TestWorld() : Folder(NewTestFolder())
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void Stepper::Pass(double seconds, float frameSeconds)
{
    // The small slack keeps a rounding error from adding a frame. 0.25 s at 0.1 s a frame becomes
    // 3 frames of about 0.083 s, and 0 s still runs one.
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / frameSeconds - 1e-3)));
    for (int frame = 0; frame < frames; ++frame)
        Frame(static_cast<float>(seconds / frames));
}

bool Stepper::PassUntil(const std::function<bool()>& condition, double limitSeconds, float frameSeconds)
{
    // The condition is asked before each frame, so one that already holds costs no time. It is
    // asked once more at the end, and must therefore bear repeated calls.
    for (double passed = 0; passed < limitSeconds && !condition(); passed += frameSeconds)
        Frame(frameSeconds);
    return condition();
}

} // namespace wrenfall
