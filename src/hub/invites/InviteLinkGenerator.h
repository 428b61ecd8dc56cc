#pragma once

#include <QString>

#include <memory>

namespace wrenfall {

class LinkService;
class ShareSheet;

/// One user's invite: a deep link that carries the user's id, wrapped and then shortened by the link service.
class InviteLinkGenerator {
public:
    InviteLinkGenerator(const QString& userId, LinkService& links, ShareSheet& sharing);

    /// The deep link, up to the id.
    static QString InviteBase();
    /// The id that a deep link carries; none when the link is no invite.
    static QString InviterIn(const QString& deepLink);

    /// The long link until the short one has arrived; both work.
    QString Link() const { return *link; }
    void ResetLink() { link = std::make_shared<QString>(); }

    void InviteFriends(const QString& title, const QString& message) const;

private:
    void CreateDynamicLinkForUser(const QString& userId, LinkService& links);

    ShareSheet& sharing;
    /// The service's answer holds it weakly, and so cannot bring back a link that has been reset.
    std::shared_ptr<QString> link = std::make_shared<QString>();
};

} // namespace wrenfall
