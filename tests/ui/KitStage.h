/*
 * Loads a piece of QML into a window and lets a test read the texts it shows. Objects are exposed
 * first, then Show creates the layout, and Texts walks its visible items. One layout is held at a
 * time.
 */
#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/StringContext.h"
#include "loca/Localization.h"
#include "support/TestEngine.h"
#include "ui/assets/AssetBundleLoader.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gmock/gmock.h>

void qml_register_types_Wrenfall(); // generated

namespace wrenfall {

/// Shows a scrap of layout on the bare engine. Any QML warning fails the test.
class KitStage : public testing::Test, public TestEngine {
protected:
    KitStage()
    {
        // Never called. Taking its address makes the linker keep the generated code, whose types
        // the layouts import.
        [[maybe_unused]] volatile auto registration = &qml_register_types_Wrenfall;
        qml.addImportPath(u":/qml"_s);
        QObject::connect(&qml, &QQmlEngine::warnings,
                         [](const QList<QQmlError>& warnings) { ADD_FAILURE() << qPrintable(warnings[0].toString()); });
        window.resize(800, 480);
    }

    // The object stays the caller's and must outlive its use by the layout. Expose it before Show,
    // or the first evaluation meets an unknown name and its warning fails the test.
    void Expose(const QString& name, QObject& object) { qml.rootContext()->setContextProperty(name, &object); }

    QQuickItem& Show(const QByteArray& layout)
    {
        QQmlComponent component(&qml);
        component.setData("import QtQuick\nimport Wrenfall\n" + layout, QUrl(u"scrap.qml"_s));
        // The former layout is deleted here, so references from an earlier Show end with it.
        shown.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!shown)
            throw std::runtime_error(component.errorString().toStdString());
        shown->setParentItem(window.contentItem());
        return *shown;
    }

    /// What the labels on the screen say, in the order of their items.
    QStringList Texts()
    {
        // The picture is thrown away. Rendering it brings pending layout work up to date before
        // the texts are read.
        window.grabWindow();
        QStringList texts;
        CollectTexts(*shown, texts);
        return texts;
    }

    Localization localization;
    AssetBundleLoader sprites;
    QQmlEngine qml;
    QQuickWindow window;
    // Declared after the window and the QML engine, so that it is destroyed before them.
    std::unique_ptr<QQuickItem> shown;

private:
    static void CollectTexts(const QQuickItem& item, QStringList& texts)
    {
        // The type is checked too, because other items can have a "text" property. A hidden child
        // is skipped with everything below it.
        if (const QString text = item.property("text").toString(); item.inherits("QQuickText") && !text.isEmpty())
            texts << text;
        for (const QQuickItem* child : item.childItems()) {
            if (child->isVisible())
                CollectTexts(*child, texts);
        }
    }
};

} // namespace wrenfall
