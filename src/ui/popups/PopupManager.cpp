/*
 * Keeps one target per popup definition and a stack of the names that are open. Opening gives the
 * target its view model, puts the name on top of the stack and then calls UpdatePopups; closing
 * changes the stack and calls it too. UpdatePopups alone derives the open flags and the default
 * blocker, so whatever changes the stack has to call it afterwards.
 */
#include "ui/popups/PopupManager.h"

#include "engine/Log.h"
#include "ui/popups/GenericPopupContext.h"

#include <QJSEngine>

namespace wrenfall {
namespace {

void Trace(const QString& line) { Log::Info(u"[PopupManager] "_s + line); }

QString Describe(const Context* context) { return context ? ToText(context->metaObject()->className()) : QString(); }

} // namespace

void PopupTarget::Hold(Context& content, Owned<Context> ownership)
{
    // Lending a target the view model that it already has must not touch the ownership: going on
    // would empty `owned` and destroy the object that is shown.
    if (Content == &content && !ownership)
        return;
    // The old connection goes first, or the end of the previous view model would set the new
    // Content to null.
    disconnect(contentGone);
    contentGone = connect(&content, &QObject::destroyed, this, [this] { Content = nullptr; });
    Content = &content;
    // This may destroy the previous view model, so it comes after Content points to the new one.
    owned = std::move(ownership);
}

void PopupManager::PopupStack::Push(const QString& name)
{
    // Opening a popup that is already open moves it to the top: A, B becomes B, A when A is
    // pushed.
    Remove(name);
    names.append(name);
}

PopupManager::PopupManager(std::vector<PopupDefinition> definitions)
{
    definitions.push_back({.Name = GenericPopupContext::POPUP});
    definitions.push_back({.Name = GenericConfirmPopupContext::POPUP});
    for (PopupDefinition& definition : definitions) {
        targets.push_back(std::make_unique<PopupTarget>(std::move(definition)));
        // Target hands these parentless objects to QML, whose garbage collector could otherwise
        // delete them.
        QJSEngine::setObjectOwnership(targets.back().get(), QJSEngine::CppOwnership);
    }
}

void PopupManager::OpenPopup(const QString& popup, Context* context) { Open(popup, context, nullptr); }

void PopupManager::OpenPopup(const QString& popup, Owned<Context> context)
{
    // Read before the move, since the order in which arguments are evaluated is not fixed.
    Context* const shown = context.get();
    Open(popup, shown, std::move(context));
}

void PopupManager::ClosePopup(const QString& popup)
{
    Trace(u"Closing popup: "_s + popup);
    popupStack.Remove(popup);
    UpdatePopups();
}

void PopupManager::CloseTopPopup()
{
    Trace(u"Closing top popup"_s);
    popupStack.Pop();
    UpdatePopups();
}

void PopupManager::CloseAllPopups()
{
    Trace(u"Closing all popup"_s);
    popupStack.Clear();
    UpdatePopups();
}

PopupTarget* PopupManager::Target(const QString& popup) const
{
    const auto found = std::ranges::find(targets, popup, [](const auto& target) { return target->Definition.Name; });
    return found == targets.end() ? nullptr : found->get();
}

void PopupManager::Open(const QString& popup, Context* context, Owned<Context> ownership)
{
    Trace(u"Opening popup: "_s + popup);
    PopupTarget* const target = Target(popup);
    if (!target)
        return Log::Warning(Format(u"[PopupManager] popup with name {0} is unknown", popup));

    // The definition's own view model wins, and one that the opener handed over is given up here.
    if (target->Definition.UseExistingContext) {
        context = ExistingContext(target->Definition);
        ownership.reset();
        Trace(Format(u"Using existing context {0} for popup {1}", Describe(context), popup));
    } else if (context) {
        Trace(u"Using context from parameter "_s + Describe(context));
    }

    if (context) {
        Trace(u"Passing context to ContextHolder"_s);
        target->Hold(*context, std::move(ownership));
    } else {
        Trace(u"Not setting any context for popup "_s + popup);
    }
    popupStack.Push(popup);
    // Comes after Hold, so a layout that reacts to IsOpen already finds its Content.
    UpdatePopups();
}

// Asks the definition once per name. A null answer is cached too, and a view model destroyed since
// then reads as null; neither leads to a second call.
Context* PopupManager::ExistingContext(const PopupDefinition& definition)
{
    if (!contextCache.contains(definition.Name))
        contextCache.insert(definition.Name, definition.UseExistingContext());
    return contextCache.value(definition.Name);
}

void PopupManager::UpdatePopups()
{
    for (const auto& target : targets) {
        const bool open = popupStack.Contains(target->Definition.Name);
        Log::Info(Format(u"Setting popup {0} {1}", target->Definition.Name, open ? "active" : "inactive"));
        target->IsOpen = open;
    }
    // Computed last, because it reads the IsOpen flags set above.
    DefaultBlocker = std::ranges::any_of(
        targets, [](const auto& target) { return target->IsOpen && target->Definition.UseDefaultBlocker; });
}

} // namespace wrenfall

#include "moc_PopupManager.cpp"
