#pragma once

#include <QString>

#include <optional>

namespace wrenfall {

class Clock;
class WorkshopTracking;

/// Tracks, once per run of the program, how long the first rewarded video took to become ready.
/// Both workshops step the same watch.
class FirstAdWatch {
public:
    virtual ~FirstAdWatch() = default;

    void Update(const Clock& clock, WorkshopTracking& tracking);

private:
    /// Loading is over.
    virtual bool IsGameRunning() const = 0;
    /// The preference "Consent" exists.
    virtual bool HasConsentAnswer() const = 0;
    virtual bool IsRewardedAdReady(const QString& placement) const = 0;

    /// Seconds from the program's start to the first step of the running game.
    std::optional<double> timeOfFirstInit;
    bool firstAdAvailableEventSent = false;
};

} // namespace wrenfall
