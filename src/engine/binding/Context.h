#pragma once

#include "engine/Text.h"
#include "engine/binding/Owned.h"

#include <QPointer>
#include <QProperty>
#include <QtQml/qqmlregistration.h>

/// Shows `Property`, a QProperty, to layouts as `Name`: its reader, and the signal that follows its changes.
/// A signal and not BINDABLE, because Qt 6.4 remembers a bindable source by its bare address. A binding would then
/// miss the changes of a new view model that happens to lie where an old one lay.
#define SHOW_TO_LAYOUTS(Type, Name, Property)                                                                          \
    Q_SIGNAL void Name##Notify();                                                                                      \
    Type ReadBound##Name() const { return Property.valueBypassingBindings(); }                                         \
    QPropertyNotifier notifier##Name = wrenfall::SignalChanges(                                                        \
        Property, this, static_cast<void (QObject::*)()>(&std::remove_pointer_t<decltype(this)>::Name##Notify));

/// A value that layouts bind to, with its initial value. In C++ it reads and assigns like a field.
#define BOUND(Type, Name, ...)                                                                                         \
    Q_PROPERTY(Type Name READ ReadBound##Name WRITE WriteBound##Name NOTIFY Name##Notify)                              \
public:                                                                                                                \
    QProperty<Type> Name{__VA_ARGS__};                                                                                 \
    void WriteBound##Name(Type written) { Name = std::move(written); }                                                 \
    SHOW_TO_LAYOUTS(Type, Name, Name)

/// A bound value whose writes go through the class's own `Set<Name>`, for a setter with side effects.
#define BOUND_WITH_SETTER(Type, Name, ...)                                                                             \
    Q_PROPERTY(Type Name READ ReadBound##Name WRITE Set##Name NOTIFY Name##Notify)                                     \
public:                                                                                                                \
    QProperty<Type> Name{__VA_ARGS__};                                                                                 \
    SHOW_TO_LAYOUTS(Type, Name, Name)

/// A bound view model that this one owns; see `Child`. The header needs only a forward declaration of the type.
#define BOUND_CHILD(Type, Name)                                                                                        \
    Q_PROPERTY(wrenfall::Type* Name READ ReadBound##Name NOTIFY Name##Notify)                                          \
public:                                                                                                                \
    wrenfall::Child<wrenfall::Type> Name;                                                                              \
    wrenfall::Type* Get##Name() const { return Name; }                                                                 \
    SHOW_TO_LAYOUTS(wrenfall::Type*, Name, Name.Pointer())

namespace wrenfall {

template <class T>
QPropertyNotifier SignalChanges(QProperty<T>& property, QObject* owner, void (QObject::*signal)())
{
    return property.addNotifier([owner, signal] { (owner->*signal)(); });
}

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
    const QProperty<T*>& Pointer() const { return pointer; }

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
