/*
 * Swaps the game's root layout for a file that QML cannot build and checks that Show() throws an
 * Error. The swap is made by a URL interceptor on the QML engine, which has to be added before
 * Show() loads the layout.
 */
#include "support/TestGame.h"

#include <QFile>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>
#include <QQuickWindow>

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

/// Hands out a file with a fault in it for the game's root layout.
class BrokenRoot final : public QQmlAbstractUrlInterceptor {
public:
    explicit BrokenRoot(QUrl broken) : broken(std::move(broken)) {}

    QUrl intercept(const QUrl& url, DataType) override
    {
        // Other addresses pass unchanged, so the root layout is the one with the fault.
        return url.path().endsWith(u"/app/GameRoot.qml"_s) ? broken : url;
    }

private:
    QUrl broken;
};

TEST(GameLayoutsTest, LayoutsThatCannotBeBuiltAreAnErrorAndNoCrash)
{
    const QQuickWindow window;
    TestGame game;
    game.Settings.Offline = true;
    game.Start();
    QFile file(game.Folder.filePath(u"GameRoot.qml"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("import QtQuick\nItem { noSuchProperty: 1 }\n");
    file.close();
    // Declared before the engine, which holds a bare pointer to it, and so destroyed after it.
    BrokenRoot interceptor(QUrl::fromLocalFile(file.fileName()));
    QQmlEngine qml;
    qml.addUrlInterceptor(&interceptor);

    EXPECT_THROW(game.Current()->Show(qml, *window.contentItem()), Error);
}

} // namespace
} // namespace wrenfall
