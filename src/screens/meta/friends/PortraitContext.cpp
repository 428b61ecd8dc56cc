/*
 * Names the sprite of one portrait in the picker and hands a click to the parent as a preview; the
 * choice is stored by FriendsContext, not here.
 */
#include "screens/meta/friends/PortraitContext.h"

#include "screens/meta/friends/FriendsContext.h"

namespace wrenfall {

PortraitContext::PortraitContext(FriendsContext& parent, int index) : PortraitIndex(index), parent(parent)
{
    Portrait = SpriteOf(index);
}

QString PortraitContext::SpriteOf(int portrait)
{
    return u"Character/"_s + QString::number(portrait).rightJustified(2, u'0');
}

void PortraitContext::OnSelect() { parent.PreviewPortrait(this); }

} // namespace wrenfall

#include "moc_PortraitContext.cpp"
