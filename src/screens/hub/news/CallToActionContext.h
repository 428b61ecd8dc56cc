#pragma once

#include "engine/binding/UpdatedContext.h"

namespace wrenfall {

class KynContext;
struct KynCta;

/// A link of a news: to a page in the browser, or, in the in-app scheme, to one inside the game.
class CallToActionContext : public wrenfall::UpdatedContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(QString, Text)
    BOUND(QString, Url)

public:
    CallToActionContext(const KynCta& action, QString newsId, KynContext& parent);

    void Update(float) override {}

    Q_INVOKABLE void OnClick();

    /// The link with the player's ids in place of its "[OW_ID]" and "[USER_ID]".
    static QString FillIn(QString link);

private:
    KynContext& parent;
    QString newsId;
};

} // namespace wrenfall
