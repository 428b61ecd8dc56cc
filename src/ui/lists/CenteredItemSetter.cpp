/*
 * Places each new item 30 further right and down than the one before, starting over with every
 * eighth.
 */
#include "ui/lists/CenteredItemSetter.h"

namespace wrenfall {

void CenteredItemSetter::OnItemCreated(QQuickItem& item)
{
    const QSizeF room = Target()->size();
    // The first seven items get 30 to 210, the eighth 0.
    const qreal shift = ++created % 8 * 30;
    const qreal aboveBottom = room.height() / 4 - shift + 300;
    item.setPosition({shift + room.width() / 2, room.height() - aboveBottom});
}

} // namespace wrenfall

#include "moc_CenteredItemSetter.cpp"
