#pragma once

#include <QPointF>

namespace wrenfall {

class IWaitForView;

/// A spot that icons start from or land on. It unregisters itself when it goes.
class ITransportTarget {
public:
    virtual IWaitForView* ViewModel() const = 0;
    /// In board units, y up, also for a spot on the HUD.
    virtual QPointF BoardPoint() const = 0;

protected:
    ~ITransportTarget();
};

} // namespace wrenfall
