#include "screens/meta/SaveContext.h"

#include "hub/PlatformManager.h"
#include "shell/DrelMain.h"

namespace wrenfall {

void SaveContext::Update(float)
{
    const PlatformManager& platform = parent.PlatformManager;
    ShowAuthPanel = platform.HasWorkingAuthMethod();
    IsSignedIn = platform.IsSignedInSocial();
    if (IsSignedIn)
        Username = platform.Username();
}

} // namespace wrenfall

#include "moc_SaveContext.cpp"
