#pragma once

#include "platform/links/LinkService.h"
#include "platform/links/OpenedLinks.h"

namespace wrenfall {

/// Stands in for the link service. A short link holds its deep link in itself, so any copy of the game can unwrap it.
class LinkStandIn final : public LinkService {
public:
    LinkStandIn(Engine& engine, QString domain);

    QString LongForm(const DynamicLink& link) const override;
    void Shorten(const QString& longLink, std::function<void(const QString&, const QString&)> answer) override;

private:
    /// A link from another domain stays as it is.
    QString Unwrap(const QString& link) const;

    QString domain;
    OpenedLinks opened;
    LateAnswers answers;
};

} // namespace wrenfall
