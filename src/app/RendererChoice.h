#pragma once

#include <QString>

namespace wrenfall {

/// True when the name that OpenGL gives its renderer is that of a rasteriser running on the processor. Such a one
/// draws every frame whole, on every core, where Qt Quick's own software scene graph draws only what changed.
bool IsSoftwareRasteriser(const QString& rendererName);

/// Before the application exists: on a machine whose OpenGL is drawn by the processor, the game is drawn by the
/// software scene graph, and with real graphics hardware it keeps OpenGL, which the web view then shares. A renderer
/// that the player chose by the environment (QT_QUICK_BACKEND, QSG_RHI_BACKEND) is left as it is. Answers the name of
/// the renderer that was found, or an empty text when none was looked for or none could be made.
///
/// OpenGL is asked in a process of its own: a driver once loaded stays loaded, and one that draws on the processor
/// brings a compiler and a thread for each core, which a game drawn without OpenGL would carry all its life.
QString ChooseRenderer(int argc, char** argv);

} // namespace wrenfall
