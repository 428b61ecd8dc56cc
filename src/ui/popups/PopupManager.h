#pragma once

#include "engine/binding/Context.h"

#include <functional>
#include <vector>

namespace wrenfall {

struct PopupDefinition {
    QString Name;
    /// While the popup is open, nothing behind the manager's layer takes input.
    bool UseDefaultBlocker = true;
    /// Closing only moves the layout out of sight, so it keeps its state and goes on working.
    bool UseOffset = false;
    /// When set, it names the view model for good at the first opening, and the opener's is ignored.
    std::function<Context*()> UseExistingContext = {};
};

/// One named popup as its layout sees it.
class PopupTarget : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool UseOffset READ UseOffset CONSTANT)
    BOUND(bool, IsOpen, false)
    /// The view model that it was last given. It outlasts the closing.
    BOUND(wrenfall::Context*, Content, nullptr)

public:
    explicit PopupTarget(PopupDefinition definition) : Definition(std::move(definition)) {}

    bool UseOffset() const { return Definition.UseOffset; }
    void Hold(Context& content, Owned<Context> ownership);

    const PopupDefinition Definition;

private:
    Owned<Context> owned;
    QMetaObject::Connection contentGone;
};

/// A stack of named popups. It decides which are open and which one the back key closes; the layouts
/// (`PopupLayer`, `ManagedPopup`) decide what lies over what.
class PopupManager : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(bool, DefaultBlocker, false)

public:
    /// Names without repeats; the last one is the top.
    class PopupStack {
    public:
        void Push(const QString& name);
        /// A null string when the stack is empty, as for `Peek`.
        QString Pop() { return names.isEmpty() ? QString() : names.takeLast(); }
        QString Peek() const { return names.isEmpty() ? QString() : names.last(); }
        void Remove(const QString& name) { names.removeOne(name); }
        void Clear() { names.clear(); }
        bool Contains(const QString& name) const { return names.contains(name); }
        bool IsEmpty() const { return names.isEmpty(); }

    private:
        QStringList names;
    };

    /// "Generic" and "GenericConfirm" are always defined.
    explicit PopupManager(std::vector<PopupDefinition> definitions = {});

    /// Borrows the view model. Without one, the popup keeps the one that it had.
    void OpenPopup(const QString& popup, Context* context = nullptr);
    /// Keeps the view model until the popup is given another.
    void OpenPopup(const QString& popup, Owned<Context> context);
    Q_INVOKABLE void ClosePopup(const QString& popup);
    void CloseTopPopup();
    void CloseAllPopups();

    bool IsTopPopup(const QString& popup) const { return !IsStackEmpty() && popupStack.Peek() == popup; }
    bool IsStackEmpty() const { return popupStack.IsEmpty(); }

    /// None for a name without a definition.
    Q_INVOKABLE wrenfall::PopupTarget* Target(const QString& popup) const;

private:
    void Open(const QString& popup, Context* context, Owned<Context> ownership);
    Context* ExistingContext(const PopupDefinition& definition);
    void UpdatePopups();

    std::vector<std::unique_ptr<PopupTarget>> targets;
    PopupStack popupStack;
    QHash<QString, QPointer<Context>> contextCache;
};

} // namespace wrenfall
