#pragma once

#include "platform/ads/AdNetwork.h"

/// What we tell the ad network about the player, and what we pass on of its reports.
namespace wrenfall::AdReporting {

AdNetwork::Setup MakeSetup();

void OnImpression(const AdImpression& impression);
void OnInterstitialProgressed(AdNetwork::InterstitialStage stage);
/// "<code>: <description>"
QString Describe(const AdError& error);

} // namespace wrenfall::AdReporting
