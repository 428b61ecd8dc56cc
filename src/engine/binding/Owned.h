#pragma once

#include <QObject>

#include <memory>

namespace wrenfall {

struct RetireLater {
    void operator()(QObject* object) const;
};

/// Sole ownership of an object that layouts or running handlers may still hold when it is let go:
/// it is deleted at the end of that frame.
template <class T>
using Owned = std::unique_ptr<T, RetireLater>;

template <class T, class... Arguments>
Owned<T> MakeOwned(Arguments&&... arguments)
{
    return Owned<T>(new T(std::forward<Arguments>(arguments)...));
}

} // namespace wrenfall
