#include "app/RendererChoice.h"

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

} // namespace

bool IsSoftwareRasteriser(const QString& rendererName)
{
    return std::ranges::any_of(SOFTWARE_RENDERERS, [&rendererName](QLatin1StringView software) {
        return rendererName.contains(software, Qt::CaseInsensitive);
    });
}

QString ChooseRenderer()
{
    // Without a window system (the tests' offscreen platform) there is nothing to choose.
    if (PlayerChoseRenderer() || QGuiApplication::platformName() == u"offscreen")
        return {};
    const QString name = OpenGlRendererName();
    if (name.isEmpty()) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        Log::Info(u"Renderer: the software scene graph, as there is no OpenGL"_s);
    } else if (IsSoftwareRasteriser(name)) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        Log::Info(Format(u"Renderer: the software scene graph, as OpenGL is drawn by \"{0}\"", name));
    } else {
        Log::Info(Format(u"Renderer: OpenGL on \"{0}\"", name));
    }
    return name;
}

} // namespace wrenfall
