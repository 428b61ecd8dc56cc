/*
 * Runs both fades on one sequence and hands the caller's callback to its end.
 */
#include "ui/windows/WindowTransitionHandler.h"

namespace wrenfall {

void WindowTransitionHandler::OnWindowOpened(Sequence::Callback openingFinished)
{
    // Ends an earlier fade first, so that the two do not pull at the opacity together.
    fade.Complete();
    setEnabled(true);
    setOpacity(0);
    fade.Append(Tweens::Fade(this, 1, duration)).AppendCallback(std::move(openingFinished));
}

void WindowTransitionHandler::OnWindowClosed(Sequence::Callback closingFinished)
{
    fade.Complete();
    setEnabled(false);
    fade.Append(Tweens::Fade(this, 0, duration)).AppendCallback(std::move(closingFinished));
}

} // namespace wrenfall

#include "moc_WindowTransitionHandler.cpp"
