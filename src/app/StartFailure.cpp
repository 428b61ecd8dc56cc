#include "app/StartFailure.h"

#include "backend/storage/Database.h"
#include "engine/data/Dictionary.h"
#include "engine/data/Json.h"
#include "engine/io/DataFolder.h"
#include "loca/LocaHelper.h"
#include "loca/LocaSetup.h"
#include "loca/Localization.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>

namespace wrenfall {
namespace {

constexpr QSize WINDOW_SIZE{640, 400};

} // namespace

StartFailure::StartFailure(QString reason, QString detail)
{
    Reason = std::move(reason);
    Detail = std::move(detail);
}

QString StartFailure::ReasonOf(const std::exception& failure)
{
    if (dynamic_cast<const FolderInUseError*>(&failure))
        return u"StartFailedFolderInUse"_s;
    if (dynamic_cast<const backend::DatabaseError*>(&failure))
        return u"StartFailedServer"_s;
    if (dynamic_cast<const FileError*>(&failure))
        return u"StartFailedFiles"_s;
    return u"StartFailedOther"_s;
}

QString StartFailure::LanguageOf(const QString& dataPath, const QLocale& system)
{
    // The preferences may be the very file that failed, so they are read here without the game's own checks.
    QString chosen;
    if (QFile file(dataPath + u"/preferences.json"_s); file.open(QIODevice::ReadOnly)) {
        try {
            chosen = FromJsonText<Dictionary<QString>>(file.readAll()).ValueOr(LocaSetup::LANGUAGE_PREFERENCE);
        } catch (const Error&) {
            chosen.clear();
        }
    }
    if (LocaSetup::LANGUAGES.contains(chosen))
        return chosen;
    const QString code = LocaHelper::Get2LetterISOCodeFromSystemLanguage(system);
    return LocaSetup::LANGUAGES.value(LocaSetup::SUPPORTED_LANGUAGES.indexOf(code), LocaSetup::LANGUAGES.first());
}

void StartFailure::Show(const std::exception& failure, const QString& dataPath)
{
    if (QGuiApplication::platformName() == u"offscreen" || QGuiApplication::platformName() == u"minimal")
        return;

    Localization phrases;
    phrases.SetLanguage(LanguageOf(dataPath));
    StartFailure context(ReasonOf(failure), ToText(failure.what()));

    QQmlEngine qml;
    qml.addImportPath(u":/qml"_s);
    QQuickView view(&qml, nullptr);
    view.setTitle(Phrase(u"StartFailedTitle"_s));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setInitialProperties({{u"context"_s, QVariant::fromValue(&context)}});
    view.setSource(QUrl(u"qrc:/qml/Wrenfall/app/StartFailureWindow.qml"_s));
    if (view.status() != QQuickView::Ready)
        return;
    // The window system's close button hides the window, and that ends the wait as the game's own button does.
    QObject::connect(&view, &QWindow::visibleChanged, qApp, [](bool isVisible) {
        if (!isVisible)
            QCoreApplication::quit();
    });
    view.resize(WINDOW_SIZE);
    view.show();
    QGuiApplication::exec();
}

void StartFailure::Close() { QCoreApplication::quit(); }

} // namespace wrenfall

#include "moc_StartFailure.cpp"
