#pragma once

#include "engine/Singleton.h"
#include "engine/Text.h"

#include <functional>

namespace wrenfall {

/// Makes sure that the device has what the analytics and configuration services need.
class DependencyCheck : public Singleton<DependencyCheck> {
public:
    static inline const QString AVAILABLE = u"Available"_s;

    virtual ~DependencyCheck() = default;
    /// Answers on the main thread, with `AVAILABLE` or with what is wrong.
    virtual void CheckAndFix(std::function<void(const QString& status)> onDone) = 0;
};

/// The desktop's services are built in, so nothing can be missing.
class DependencyCheckStandIn final : public DependencyCheck {
public:
    void CheckAndFix(std::function<void(const QString&)> onDone) override { onDone(AVAILABLE); }
};

} // namespace wrenfall
