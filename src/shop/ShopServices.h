#pragma once

#include "engine/binding/Context.h"

Q_MOC_INCLUDE("platform/ads/StandInAdNetwork.h")
Q_MOC_INCLUDE("platform/ads/StandInOfferWall.h")
Q_MOC_INCLUDE("shop/ads/PersonalizedAdsConsent.h")

namespace wrenfall {

class IAdProvider;
class IPurchaseProvider;
class PersonalizedAdsConsent;
class StandInAdNetwork;
class StandInOfferWall;

/// Builds and owns this room with the desktop stand-ins under it, and is the view model of `AdLayer`.
/// Needs the engine, `Constants` and a `ShopHost`. Build it before the main object adds its frame hook:
/// a video and the offer wall must see the back key first.
class ShopServices : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(wrenfall::PersonalizedAdsConsent* Consent READ Consent CONSTANT)
    Q_PROPERTY(wrenfall::StandInAdNetwork* Videos READ Videos CONSTANT)
    Q_PROPERTY(wrenfall::StandInOfferWall* Offers READ Offers CONSTANT)

public:
    ShopServices();
    ~ShopServices() override;

    IAdProvider& Ads();
    IPurchaseProvider& Purchases();

    PersonalizedAdsConsent* Consent();
    StandInAdNetwork* Videos();
    StandInOfferWall* Offers();

private:
    struct Members;

    std::unique_ptr<Members> members;
};

} // namespace wrenfall
