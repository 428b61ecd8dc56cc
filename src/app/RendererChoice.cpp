#include "app/RendererChoice.h"

#include "app/OwnProcess.h"
#include "engine/Log.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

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

/// How long a driver may take to say its name. One that hangs would hang the start with it, and a driver that cannot
/// answer within this is no driver to draw with.
constexpr std::chrono::seconds ANSWER_LIMIT{5};

/// Asked in the checking process: the renderer's name, or `NOTHING_TO_CHOOSE`.
QByteArray RendererNameInThisProcess(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    if (QGuiApplication::platformName() == u"offscreen")
        return QByteArray(1, NOTHING_TO_CHOOSE);
    return OpenGlRendererName().toUtf8();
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
    // A driver once loaded stays, so it is asked in a process of its own.
    const std::optional<QByteArray> answer =
        AskInOwnProcess([&] { return RendererNameInThisProcess(argc, argv); }, ANSWER_LIMIT);
    if (answer == QByteArray(1, NOTHING_TO_CHOOSE)) {
        KeepOpenGl();
        return {};
    }
    const QString name = QString::fromUtf8(answer.value_or(QByteArray()));
    if (!answer) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        Log::Warning(
            Format(u"Renderer: the software scene graph, as OpenGL gave no answer within {0} s", ANSWER_LIMIT.count()));
    } else if (name.isEmpty()) {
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
