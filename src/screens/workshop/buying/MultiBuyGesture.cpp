/*
 * Turns a press, its hovers and its release into one OnClick of the context with a chosen mode.
 * Press starts a delayed opening that sets IsPressed at its end, and Release reads that flag to
 * tell a tap from a hold. Late in each frame ApplyMode writes the mode of the moment to the
 * context.
 */
#include "screens/workshop/buying/MultiBuyGesture.h"

#include "engine/Engine.h"

namespace wrenfall {

MultiBuyGesture::MultiBuyGesture()
    : frames(FrameLoop::Instance->EveryFrame([this](float) { ApplyMode(); }, FramePhase::Late)),
      focusChanges(Engine::Instance->FocusChanged.Subscribe([this](bool) { Cancel(); }))
{
}

void MultiBuyGesture::SetContext(MultiBuyContext* context)
{
    if (context == currentContext)
        return;
    // A press that began on one thing must not buy another.
    Cancel();
    currentContext = context;
    if (context)
        context->SetCurrentBuyMode(BuyMode::Single);
    emit contextChanged();
}

void MultiBuyGesture::Press()
{
    Cancel();
    isDown = true;
    Hovered = Single;
    motion.Insert(DELAY, Tweens::To(Openness, 1, DURATION, Ease::InQuart)).AppendCallback([this] { IsPressed = true; });
}

void MultiBuyGesture::Hover(int target)
{
    Hovered = target;
    ApplyMode();
}

void MultiBuyGesture::Release()
{
    // After a Cancel, as on a change of focus, the release that follows finds isDown false and
    // does nothing.
    if (!std::exchange(isDown, false))
        return;
    // Before the panel is fully open the target is ignored: a release over Ten still acts with the
    // keys' mode.
    const bool acts = !IsPressed || Hovered != Outside;
    // Read before IsPressed is cleared, since ChosenMode depends on it.
    const BuyMode mode = ChosenMode();

    motion.Kill();
    if (IsPressed)
        motion.Append(Tweens::To(Openness, 0, DURATION, Ease::InQuart));
    else
        Openness = 0;
    IsPressed = false;

    if (acts)
        Act(mode);
}

void MultiBuyGesture::Cancel()
{
    isDown = false;
    motion.Kill();
    Openness = 0;
    IsPressed = false;
}

void MultiBuyGesture::Click() { Act(MultiBuyHelper::GetBuyModeFromKeys()); }

BuyMode MultiBuyGesture::ChosenMode() const
{
    switch (IsPressed ? Hovered.value() : Single) {
    case Ten: return BuyMode::Ten;
    case Fifty: return BuyMode::Fifty;
    case Max: return BuyMode::Max;
    default: return MultiBuyHelper::GetBuyModeFromKeys();
    }
}

void MultiBuyGesture::ApplyMode()
{
    if (currentContext)
        currentContext->SetCurrentBuyMode(ChosenMode());
}

void MultiBuyGesture::Act(BuyMode mode)
{
    if (!currentContext)
        return;
    currentContext->SetCurrentBuyMode(mode);
    currentContext->OnClick();
    emit acted();
    ApplyMode();
}

} // namespace wrenfall

#include "moc_MultiBuyGesture.cpp"
