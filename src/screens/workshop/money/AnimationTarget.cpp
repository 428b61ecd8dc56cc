/*
 * Registers a QML item as a flight target under the name its context supplies, and measures its
 * place through the board.
 */
#include "screens/workshop/money/AnimationTarget.h"

#include "screens/workshop/board/camera/DraggableBoard.h"
#include "screens/workshop/money/AnimatedTransportItemsSetter.h"
#include "screens/workshop/money/IWaitForView.h"

namespace wrenfall {

void AnimationTarget::SetContext(Context* newContext)
{
    if (newContext == context)
        return;
    context = newContext;
    // The entry under the old name has to go first. A context that is no `IWaitForView` then
    // leaves the spot unregistered.
    AnimatedTransportItemsSetter::Instance->UnregisterAsTarget(*this);
    if (ViewModel())
        AnimatedTransportItemsSetter::Instance->RegisterAsTarget(*this);
    emit contextChanged();
}

// Null also when the context has been destroyed, as `QPointer` clears itself.
IWaitForView* AnimationTarget::ViewModel() const { return dynamic_cast<IWaitForView*>(context.data()); }

QPointF AnimationTarget::BoardPoint() const { return DraggableBoard::Instance->BoardPointOf(*this); }

} // namespace wrenfall

#include "moc_AnimationTarget.cpp"
