#pragma once

#include <QSGImageNode>

namespace wrenfall {

/// Writes what an image node shows of its texture, where and how smoothly, leaving alone what stays: a node that is
/// written is marked, and the software renderer paints the whole of a marked node anew, with all that lies under it.
inline void PlaceImageNode(QSGImageNode& node, const QRectF& source, const QRectF& place,
                           QSGTexture::Filtering filtering)
{
    if (node.sourceRect() != source)
        node.setSourceRect(source);
    if (node.rect() != place)
        node.setRect(place);
    if (node.filtering() != filtering)
        node.setFiltering(filtering);
}

} // namespace wrenfall
