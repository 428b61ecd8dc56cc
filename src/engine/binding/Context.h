#pragma once

#include "engine/Text.h"
#include "engine/binding/Owned.h"

#include <QPointer>
#include <QProperty>
#include <QtQml/qqmlregistration.h>

/// A template, so that a pointer's class need be complete only in the generated code that calls it.
#define BINDABLE_ACCESSOR(Type, Name, Property)                                                                        \
    template <class BoundType = Type>                                                                                  \
    QBindable<BoundType> Bindable##Name()                                                                              \
    {                                                                                                                  \
        return QBindable<BoundType>(&Property);                                                                        \
    }

/// A value that layouts bind to, with its initial value. In C++ it reads and assigns like a field.
#define BOUND(Type, Name, ...)                                                                                         \
    Q_PROPERTY(Type Name MEMBER Name BINDABLE Bindable##Name)                                                          \
public:                                                                                                                \
    QProperty<Type> Name{__VA_ARGS__};                                                                                 \
    BINDABLE_ACCESSOR(Type, Name, Name)

/// A bound value whose writes go through the class's own `Set<Name>`, for a setter with side effects.
#define BOUND_WITH_SETTER(Type, Name, ...)                                                                             \
    Q_PROPERTY(Type Name MEMBER Name WRITE Set##Name BINDABLE Bindable##Name)                                          \
public:                                                                                                                \
    QProperty<Type> Name{__VA_ARGS__};                                                                                 \
    BINDABLE_ACCESSOR(Type, Name, Name)

/// A bound view model that this one owns; see `Child`. The header needs only a forward declaration of the type.
#define BOUND_CHILD(Type, Name)                                                                                        \
    Q_PROPERTY(wrenfall::Type* Name READ Get##Name BINDABLE Bindable##Name)                                            \
public:                                                                                                                \
    wrenfall::Child<wrenfall::Type> Name;                                                                              \
    wrenfall::Type* Get##Name() const { return Name; }                                                                 \
    BINDABLE_ACCESSOR(wrenfall::Type*, Name, Name.Pointer())

namespace wrenfall {

/// Base of every view model.
class Context : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

protected:
    /// Wraps a callback that may be answered after this view model is gone; it then does nothing.
    template <class Callback>
    auto Guarded(Callback callback)
    {
        return [self = QPointer<QObject>(this), callback = std::move(callback)](auto&&... arguments) mutable {
            if (self)
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }
};

/// An owned view model behind a bound pointer. Layouts see the new pointer first; the old object goes afterwards.
template <class T>
class Child {
public:
    template <class Made = T, class... Arguments>
    Made& Emplace(Arguments&&... arguments)
    {
        auto made = MakeOwned<Made>(std::forward<Arguments>(arguments)...);
        Made& result = *made;
        Reset(std::move(made));
        return result;
    }

    void Reset(Owned<T> next = nullptr)
    {
        T* const shown = next.get();
        const Owned<QObject> previous = std::exchange(owned, std::move(next));
        pointer = shown;
    }

    T* Get() const { return pointer.value(); }
    T* operator->() const { return Get(); }
    operator T*() const { return Get(); }
    QProperty<T*>& Pointer() { return pointer; }

private:
    Owned<QObject> owned;
    QProperty<T*> pointer{nullptr};
};

/// Raises a bound value and lowers it again at once. A layout plays its effect on the raised value.
template <class T>
void Pulse(QProperty<T>& property, const std::type_identity_t<T>& raised = true)
{
    property = raised;
    property = T{};
}

} // namespace wrenfall
