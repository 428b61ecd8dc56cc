#pragma once

#include <QString>

namespace wrenfall {

/// A view model that flying goods or coins can leave and reach.
class IWaitForView {
public:
    /// The same text as the transport identifier of the model object that it shows.
    virtual QString TransportIdentifier() const = 0;
    virtual void ViewSent(const QString& /*id*/, double /*amount*/) {}
    /// `isLast` marks the last icon of one transport.
    virtual void ViewArrived(const QString& /*id*/, double /*amount*/, bool /*isLast*/) {}

protected:
    ~IWaitForView() = default;
};

} // namespace wrenfall
