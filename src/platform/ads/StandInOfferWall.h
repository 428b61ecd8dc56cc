#pragma once

#include "engine/binding/Context.h"
#include "engine/time/Routine.h"
#include "platform/ads/OfferWall.h"

namespace wrenfall {

/// The desktop stand-in for the offer wall: an overlay with one offer that a tap completes.
/// It reports that to the address "complete" beside the page, signed with the secret that it shares with the server,
/// where the local backend pays the gems.
class StandInOfferWall : public wrenfall::Context, public OfferWall {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    enum OfferState { Ready, Sending, Paid, NoneLeft, Failed };
    Q_ENUM(OfferState)

    BOUND(bool, IsOpen, false)
    BOUND(OfferState, State, Ready)
    BOUND(int, PaidGems, 0)

    explicit StandInOfferWall(QString secret);

    void Open(const QUrl& page) override;
    Q_INVOKABLE void OnComplete();
    Q_INVOKABLE void OnClose();

private:
    void Update();
    Routine Complete();
    Routine AnnounceClosing();

    const QString secret;
    QUrl openPage;
    Subscription frames;
    Routines routines;
};

} // namespace wrenfall
