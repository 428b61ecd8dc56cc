#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/UpdatedContext.h"

#include <vector>

Q_MOC_INCLUDE("screens/hub/news/KynNewsContext.h")

namespace wrenfall {

class KynContext;
class KynNewsContext;
struct KynCampaign;

/// The news tab: the hub's news that have begun, and how many of them came since the player last looked.
class KynNewsCollectionContext : public wrenfall::UpdatedContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND_LIST(KynNewsContext, News)
    BOUND(int, NewsUnread, 0)
    BOUND(bool, DisplayNotification, false)

public:
    KynNewsCollectionContext(const std::vector<KynCampaign>& campaigns, KynContext& parent);
    ~KynNewsCollectionContext() override;

    void Update(float elapsed) override;
    /// Tells the hub once that the news were seen.
    void OnNewsOpened();
};

} // namespace wrenfall
