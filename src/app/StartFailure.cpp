#include "app/StartFailure.h"

#include "backend/storage/Database.h"
#include "engine/data/Dictionary.h"
#include "engine/data/Json.h"
#include "engine/io/DataFolder.h"
#include "loca/LocaHelper.h"
#include "loca/LocaSetup.h"
#include "loca/Localization.h"
#include "loca/Plurals.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QtMath>

namespace wrenfall {
namespace {

/// The card's width with a margin; the height is the most that the card may take before its text scrolls.
constexpr QSize WINDOW_SIZE{560, 400};
constexpr int MARGIN = 20;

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

QString StartFailure::DetailOf(const std::exception& failure)
{
    const auto* error = dynamic_cast<const Error*>(&failure);
    if (!error || error->PhraseKey().isEmpty())
        return ToText(failure.what());
    QStringList arguments = error->PhraseArguments();
    for (QString& argument : arguments) {
        if (argument.startsWith(u"FailureReason"_s))
            argument = Phrase(argument);
    }
    return FillPhrase(Phrase(error->PhraseKey()), std::span<const QString>(arguments.constData(), arguments.size()));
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
    StartFailure context(ReasonOf(failure), DetailOf(failure));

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
    // The card's height follows its text, which wraps at the window's width and is laid out only on its way to the
    // screen. Without a window manager a new window lands in the top-left corner, over whatever else is there.
    view.resize(WINDOW_SIZE);
    const auto* card = view.rootObject()->findChild<QQuickItem*>(u"panel"_s);
    const auto fit = [&view, card] {
        QRect frame({}, WINDOW_SIZE);
        if (card)
            frame.setHeight(std::min(qCeil(card->implicitHeight()) + 2 * MARGIN, WINDOW_SIZE.height()));
        if (const QScreen* screen = view.screen())
            frame.moveCenter(screen->availableGeometry().center());
        view.setGeometry(frame);
    };
    fit();
    if (card)
        QObject::connect(card, &QQuickItem::implicitHeightChanged, &view, fit);
    view.show();
    QGuiApplication::exec();
}

void StartFailure::Close() { QCoreApplication::quit(); }

} // namespace wrenfall

#include "moc_StartFailure.cpp"
