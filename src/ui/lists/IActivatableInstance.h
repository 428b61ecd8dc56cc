#pragma once

namespace wrenfall {

/// For an item inside a pooled layout that must stop working while it is parked. Only the first one is told.
class IActivatableInstance {
public:
    virtual void SetActive(bool active) = 0;

protected:
    ~IActivatableInstance() = default;
};

} // namespace wrenfall
