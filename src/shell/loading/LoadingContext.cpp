#include "shell/loading/LoadingContext.h"

namespace wrenfall {

void LoadingContext::Update(float elapsed)
{
    timeToNextLoadingPoints += elapsed;
    if (timeToNextLoadingPoints > TIME_FOR_NEW_POINT) {
        timeToNextLoadingPoints = 0;
        Progress = Progress.value() + u'.';
    }
}

} // namespace wrenfall

#include "moc_LoadingContext.cpp"
