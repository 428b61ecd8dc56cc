#pragma once

#include <QString>

namespace wrenfall {

/// True when the name that OpenGL gives its renderer is that of a rasteriser running on the processor. Such a one
/// draws every frame whole, on every core, where Qt Quick's own software scene graph draws only what changed.
bool IsSoftwareRasteriser(const QString& rendererName);

/// Before the first window: on a machine whose OpenGL is drawn by the processor, the game is drawn by the software
/// scene graph, and with real graphics hardware it keeps OpenGL. A renderer that the player chose by the environment
/// (QT_QUICK_BACKEND, QSG_RHI_BACKEND) is left as it is. Answers the name of the renderer that was found, or an empty
/// text when none was looked for or none could be made.
QString ChooseRenderer();

} // namespace wrenfall
