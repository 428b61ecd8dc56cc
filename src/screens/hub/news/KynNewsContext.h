#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/UpdatedContext.h"

Q_MOC_INCLUDE("screens/hub/news/CallToActionContext.h")

namespace wrenfall {

class CallToActionContext;
class KynContext;
struct KynCampaign;

/// One news of the hub, with its links.
class KynNewsContext : public wrenfall::UpdatedContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(QString, Title)
    BOUND(QString, Text)
    BOUND(QString, ImageUrl)
    BOUND_LIST(CallToActionContext, Ctas)
    /// Empty for a news without a start.
    BOUND(QString, ReleaseDate, u""_s)

public:
    KynNewsContext(const KynCampaign& campaign, KynContext& parent);
    ~KynNewsContext() override;

    void Update(float) override {}

    /// The campaign's id, which the hub's engagement events name.
    QString NewsId;
};

} // namespace wrenfall
