#include "screens/workshop/PopupContext.h"

#include "model/GameModel.h"

namespace wrenfall {

void PopupContext::OnCloseAllPopups()
{
    if (ShowOfflineSummary)
        model.ClearOfflineData();
    ShowOfflineSummary = false;
}

bool PopupContext::HandleBackButton()
{
    if (!ShowOfflineSummary)
        return false;
    OnCloseAllPopups();
    return true;
}

} // namespace wrenfall

#include "moc_PopupContext.cpp"
