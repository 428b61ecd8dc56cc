#include "ui/ContextHolderUpdater.h"

#include "engine/binding/UpdatedContext.h"
#include "engine/time/FrameLoop.h"

namespace wrenfall {

ContextHolderUpdater::ContextHolderUpdater()
{
    update = FrameLoop::Instance->EveryFrame([this](float elapsed) {
        if (auto* context =
                Holder ? qobject_cast<UpdatedContext*>(Holder->property("context").value<Context*>()) : nullptr)
            context->Update(elapsed);
    });
}

} // namespace wrenfall

#include "moc_ContextHolderUpdater.cpp"
