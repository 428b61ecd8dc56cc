#include "app/RendererChoice.h"

#include "engine/Log.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wrenfall {
namespace {

/// What Mesa and the other drivers call the rasterisers that run on the processor.
constexpr QLatin1StringView SOFTWARE_RENDERERS[]{"llvmpipe"_L1, "softpipe"_L1, "swrast"_L1, "software"_L1};

/// The checking process's answer when it has no window system to ask (the tests' offscreen platform).
constexpr char NOTHING_TO_CHOOSE = '-';

bool PlayerChoseRenderer()
{
    return qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QMLSCENE_DEVICE")
        || qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
}

/// The renderer's name of a small context made only to ask it, empty when OpenGL cannot be had at all.
QString OpenGlRendererName()
{
    QOpenGLContext context;
    if (!context.create())
        return {};
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return {};
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    QString answer = name ? QString::fromLatin1(name) : QString();
    context.doneCurrent();
    return answer;
}

/// In the checking process: writes the renderer's name to `out`, or `NOTHING_TO_CHOOSE`, and ends.
[[noreturn]] void AnswerAndEnd(int argc, char** argv, int out)
{
    const QByteArray answer = [&] {
        const QGuiApplication application(argc, argv);
        if (QGuiApplication::platformName() == u"offscreen")
            return QByteArray(1, NOTHING_TO_CHOOSE);
        return OpenGlRendererName().toUtf8();
    }();
    for (qsizetype written = 0; written < answer.size();) {
        const ssize_t step =
            write(out, answer.constData() + written, static_cast<std::size_t>(answer.size() - written));
        if (step <= 0)
            _exit(EXIT_FAILURE);
        written += step;
    }
    _exit(EXIT_SUCCESS);
}

/// The checking process's answer. One that fails or ends without a word, as a driver that crashes does, found no
/// OpenGL.
QByteArray AskInOwnProcess(int argc, char** argv)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return {};
    const pid_t checker = fork();
    if (checker == 0) {
        close(pipeEnds[0]);
        AnswerAndEnd(argc, argv, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    QByteArray answer;
    char buffer[256];
    for (ssize_t step; checker > 0 && (step = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (step > 0)
            answer.append(buffer, step);
        else if (errno != EINTR)
            break;
    }
    close(pipeEnds[0]);
    int status = 0;
    while (checker > 0 && waitpid(checker, &status, 0) < 0 && errno == EINTR) {
    }
    const bool isAnswered = checker > 0 && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    return isAnswered ? answer : QByteArray();
}

void KeepOpenGl()
{
    // The web view is loaded on first use, and shares the window's OpenGL only if asked before the application
    // exists.
    QGuiApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

} // namespace

bool IsSoftwareRasteriser(const QString& rendererName)
{
    return std::ranges::any_of(SOFTWARE_RENDERERS, [&rendererName](QLatin1StringView software) {
        return rendererName.contains(software, Qt::CaseInsensitive);
    });
}

QString ChooseRenderer(int argc, char** argv)
{
    // Without a window system there is nothing to choose.
    if (PlayerChoseRenderer() || qEnvironmentVariable("QT_QPA_PLATFORM") == u"offscreen") {
        KeepOpenGl();
        return {};
    }
    const QByteArray answer = AskInOwnProcess(argc, argv);
    if (answer.size() == 1 && answer[0] == NOTHING_TO_CHOOSE) {
        KeepOpenGl();
        return {};
    }
    const QString name = QString::fromUtf8(answer);
    if (name.isEmpty()) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        Log::Info(u"Renderer: the software scene graph, as there is no OpenGL"_s);
    } else if (IsSoftwareRasteriser(name)) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        Log::Info(Format(u"Renderer: the software scene graph, as OpenGL is drawn by \"{0}\"", name));
    } else {
        KeepOpenGl();
        Log::Info(Format(u"Renderer: OpenGL on \"{0}\"", name));
    }
    return name;
}

} // namespace wrenfall
