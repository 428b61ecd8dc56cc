/*
 * Runs the game inside a QML test's window and lets the script step it. `newWorld` must come
 * first, since it makes the game that the other calls use; `start` then shows it, and `frame` or
 * `skip` moves its time. Drawing happens only in `render`, because the event filter swallows the
 * window's own update requests. Warnings logged meanwhile are gathered from Qt's message handler
 * until `takeDefects` fetches them.
 */
#include "journeys/harness/JourneyDriver.h"

#include "journeys/harness/TextSurvey.h"

#include "engine/Log.h"
#include "hub/PlatformManager.h"
#include "loca/LocaSetup.h"
#include "loca/Localization.h"
#include "screens/meta/MetaContext.h"
#include "screens/meta/options/OptionsContext.h"
#include "shell/DrelMain.h"
#include "shell/Ingame.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTextStream>

namespace wrenfall {
namespace {

QMutex defectsLock;
QStringList defects;
QtMessageHandler testLibraryHandler = nullptr;

/// The game may warn of a failed request, and Qt's subsystems of the machine. Anything else is our defect.
void CollectDefects(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QLatin1StringView category(context.category);
    // For example, a warning in "qt.network.ssl" is excused, while one in "qt.qml.binding" or in
    // the default category is kept.
    const bool isExcused = category == QLatin1StringView(Log::GAME_CATEGORY)
        || (category.startsWith("qt."_L1) && !category.startsWith("qt.qml"_L1) && !category.startsWith("qt.svg"_L1));
    if (type != QtDebugMsg && type != QtInfoMsg && !isExcused) {
        // Qt calls the handler on whichever thread logs, so the list is shared between threads.
        const QMutexLocker lock(&defectsLock);
        defects << message;
    }
    testLibraryHandler(type, context, message);
}

QQuickItem* FindVisible(const QQuickItem& parent, const QStringList& names)
{
    // Front to back, so that of two controls with one name the upper one is found.
    const QList<QQuickItem*> children = parent.childItems();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!(*child)->isVisible())
            continue;
        // For "vendors/hire", an item named "vendors" leaves "hire" to be found below it. An item
        // with another name passes both names on, so a path may skip the levels between. Once no
        // name is left, the item itself is the answer.
        const QStringList rest = names.mid((*child)->objectName() == names.first() ? 1 : 0);
        // A match that leads nowhere returns null and the search goes on with the next sibling.
        if (QQuickItem* found = rest.isEmpty() ? *child : FindVisible(**child, rest))
            return found;
    }
    return nullptr;
}

/// Beside the pictures, a list of the texts on show in each, for a reader who looks for words left in another
/// language, with those cut short, clipped, covered or drawn over another.
void SurveyTexts(const QQuickWindow& window, const QString& picture)
{
    const TextSurvey survey(*window.contentItem(), QRectF(QPointF(), window.size()));
    QFile list(Format(u"{0}/texts.tsv", qEnvironmentVariable("WRENFALL_SHOTS")));
    // Appending lets all pictures of a run share one list.
    if (!list.open(QIODevice::Append | QIODevice::Text))
        return Log::Defect(Format(u"Cannot write {0}", list.fileName()));
    QTextStream out(&list);
    for (const QString& row : survey.Rows())
        out << picture << "\t" << row << "\n";
}

/// An English phrase as a pattern of what it shows, its {0}, {1} ... standing for any words. Phrases with fewer
/// letters of their own than this are left out: they would match nearly anything.
std::optional<QRegularExpression> ShownAs(const QString& phrase)
{
    constexpr qsizetype FEWEST_LETTERS = 8;
    static const QRegularExpression slot(u"\\{\\d+\\}"_s);
    const QString words = phrase.simplified();
    QString fixed = words;
    fixed.remove(slot);
    // "Level {0}" has five letters of its own and is left out; "Upgrade costs {0} gems" has
    // sixteen and stays. Phrases with "<" or "|" are left out as well, whatever their length.
    if (std::count_if(fixed.cbegin(), fixed.cend(), [](QChar c) { return c.isLetter(); }) < FEWEST_LETTERS
        || words.contains(u'<') || words.contains(u'|'))
        return std::nullopt;
    QString pattern;
    qsizetype from = 0;
    for (auto match = slot.globalMatch(words); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        // The words between slots are escaped, so that a full stop or a bracket in them matches
        // only itself. "Upgrade costs {0} gems" becomes the escaped "Upgrade costs ", then ".+",
        // then the escaped " gems".
        pattern += QRegularExpression::escape(words.mid(from, next.capturedStart() - from)) + u".+"_s;
        from = next.capturedEnd();
    }
    pattern += QRegularExpression::escape(words.mid(from));
    // Anchored at both ends: a text that merely contains the phrase does not match.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

} // namespace

// The ingame object is read through the root, so whenever the root changes it must be read again
// too.
JourneyDriver::JourneyDriver() { connect(this, &JourneyDriver::rootChanged, this, &JourneyDriver::ingameChanged); }

// Members declared after `game` would otherwise be destroyed before it. Ending the game here keeps
// the sound list and the subscriptions alive while it shuts down.
JourneyDriver::~JourneyDriver() { game.reset(); }

QObject* JourneyDriver::Root()
{
    const Game* running = game ? game->Current() : nullptr;
    return running ? running->RootContext() : nullptr;
}

QObject* JourneyDriver::IngameRoot() { return Root() ? Root()->property("Ingame").value<QObject*>() : nullptr; }

bool JourneyDriver::IsMusicAudible() const { return Engine::Instance && Engine::Instance->Audio.IsMusicAudible(); }

bool JourneyDriver::IsQuitRequested() const { return Engine::Instance && Engine::Instance->QuitRequested; }

QString JourneyDriver::PictureLanguage() const
{
    const QString wanted = qEnvironmentVariable("WRENFALL_LANGUAGE");
    // The two lists run in parallel: the code's index in one picks the language's name from the
    // other. A code that is not listed gives index -1, and `value` then returns the text as it was
    // given.
    return LocaSetup::LANGUAGES.value(LocaSetup::SUPPORTED_LANGUAGES.indexOf(wanted.toUpper()), wanted);
}

void JourneyDriver::newWorld()
{
    // A second call gets our own handler back as the previous one. Storing that would make
    // `CollectDefects` call itself without end.
    if (const QtMessageHandler previous = qInstallMessageHandler(CollectDefects); previous != CollectDefects)
        testLibraryHandler = previous;
    // Needs the item to be in a window already. Qt keeps a filter only once per object, so calling
    // this for every world does not stack them.
    window()->installEventFilter(this);
    game.emplace();
    sounds.clear();
    hasBrowser = true;
    emit rootChanged();
}

void JourneyDriver::start(const QString& launchLink)
{
    try {
        game->Start(launchLink.isEmpty() ? QString() : launchLink);
        isMinimised = false;
        // Subscribed after `Start`, on the engine that runs from then on. Assigning replaces the
        // subscription of an earlier run.
        soundListener =
            Engine::Instance->Audio.EffectSounded.Subscribe([this](const QString& clip) { sounds << clip; });
        browser = Engine::Instance->UrlOpened.Subscribe([this](const QString& url) {
            // Looked up when an address is opened, not when the game starts, so a journey can take
            // the browser away midway.
            if (!hasBrowser)
                Engine::Instance->UrlNotOpened.Raise(url);
        });
        game->Current()->Show(*qmlEngine(this), *this);
    } catch (const Error& error) {
        qmlEngine(this)->throwError(error.Message());
    }
    // Raised after a failed start too, so that the script's bindings read again what is there.
    emit rootChanged();
}

void JourneyDriver::quit()
{
    game->Quit();
    emit rootChanged();
}

void JourneyDriver::kill()
{
    game->Kill();
    emit rootChanged();
}

void JourneyDriver::setMinimised(bool minimised)
{
    // Kept here as well as told to the game, because `frame` uses it to let time pass without
    // running the game.
    isMinimised = minimised;
    game->Current()->SetPaused(minimised);
}

void JourneyDriver::openLink(const QString& link) { Engine::Instance->DeepLinkActivated.Raise(link); }

QString JourneyDriver::switchLanguage(const QString& language)
{
    const QString previous = Localization::Instance->CurrentLanguage();
    // As the options switch, so that the screens make their texts anew as a player sees them, but without reading
    // the records again or making the deals anew: that would replace what the picture is of, close the popups over
    // it, empty the deal's place and bring hidden products back. The choice is not kept for the next start. Before the
    // game runs, the options cannot be reached.
    const Ingame* ingame = DrelMain::Instance && DrelMain::Instance->IsGameRunning() ? Ingame::Instance : nullptr;
    const MetaContext* meta = ingame ? ingame->MetaContext.Get() : nullptr;
    // When no screens are there to ask, or they decline the language, the phrases are switched
    // directly.
    if (!meta || !meta->OptionsContext->SpeakLanguage(static_cast<int>(LocaSetup::LANGUAGES.indexOf(language))))
        Localization::Instance->SetLanguage(language);
    return previous;
}

void JourneyDriver::frame(double seconds)
{
    if (!game->Current() || isMinimised)
        return skip(seconds);
    game->Frame(static_cast<float>(seconds));
    emit ingameChanged();
    // The script holds the event loop while it steps, so what the frame posted is delivered by
    // hand.
    QCoreApplication::sendPostedEvents();
    // The call above leaves out objects marked with `deleteLater` outside an event loop; they go
    // only when their event type is named.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    animations.Advance(seconds);
}

void JourneyDriver::skip(double seconds) { game->Clock.Advance(seconds); }

void JourneyDriver::showVideo(const QJSValue& onAnswer)
{
    // The script's function is captured by value, since the answer may come long after this call
    // has returned.
    PlatformManager::Instance->ShowAd(u"Journey"_s, {}, [onAnswer](bool success) { onAnswer.call({success}); });
}

void JourneyDriver::openOfferWall() { PlatformManager::Instance->OpenOfferWall(); }

void JourneyDriver::render()
{
    // Runs before the flag is set, so an update request already waiting is swallowed and the
    // window is drawn just once, below.
    QCoreApplication::processEvents();
    // Opens the event filter for this one request and restores the flag on leaving.
    const QScopedValueRollback rendering(isRendering, true);
    QEvent request(QEvent::UpdateRequest);
    // Sent, not posted, so the drawing is done when this returns.
    QCoreApplication::sendEvent(window(), &request);
}

void JourneyDriver::resizeWindow(int width, int height)
{
    window()->resize(width, height);
    parentItem()->setSize(QSize(width, height));
    render();
}

QStringList JourneyDriver::textsLeftInEnglish(QQuickItem* item) const
{
    const Localization& phrases = *Localization::Instance;
    if (!item || phrases.CurrentLanguage() == u"English")
        return {};
    static const Localization::Table english = Localization::LoadTable(u"en"_s);
    QList<std::pair<QRegularExpression, QString>> patterns;
    for (auto phrase = english.cbegin(); phrase != english.cend(); ++phrase) {
        // A phrase that reads the same in both languages, such as a name, cannot tell whether it
        // was translated.
        if (phrases.Find(phrase.key()).simplified() == phrase->simplified())
            continue;
        if (auto pattern = ShownAs(*phrase))
            patterns.append({std::move(*pattern), phrase.key()});
    }
    QStringList left;
    for (const QString& words : TextSurvey(*item, QRectF(QPointF(), window()->size())).Words()) {
        for (const auto& [pattern, key] : patterns) {
            if (pattern.match(words).hasMatch()) {
                left << Format(u"{0} ({1})", words, key);
                // One matching phrase is enough, so a text is listed once even if several fit.
                break;
            }
        }
    }
    return left;
}

bool JourneyDriver::wantsPictures() const { return qEnvironmentVariableIsSet("WRENFALL_SHOTS"); }

void JourneyDriver::savePicture(const QString& name)
{
    const QString path = Format(u"{0}/{1}.png", qEnvironmentVariable("WRENFALL_SHOTS"), name);
    if (!window()->grabWindow().save(path))
        Log::Defect(Format(u"Cannot write {0}", path));
    SurveyTexts(*window(), name);
}

QStringList JourneyDriver::textFaults() const
{
    QStringList faults = TextSurvey(*window()->contentItem(), QRectF(QPointF(), window()->size())).Rows();
    faults.removeIf([](const QString& row) { return row.startsWith(u"text\t"_s); });
    return faults;
}

QQuickItem* JourneyDriver::find(const QString& path) const
{
    QQuickItem* found = FindVisible(*this, path.split(u'/'));
    // An object without a QObject parent that an invokable returns may become the script engine's
    // own, to be deleted by its garbage collector. The scene owns this one.
    if (found)
        QQmlEngine::setObjectOwnership(found, QQmlEngine::CppOwnership);
    return found;
}

QStringList JourneyDriver::runningAnimations() const
{
    QStringList running;
    QSet<const QObject*> seen;
    const std::function<void(const QObject&)> visit = [&](const QObject& object) {
        // An item is often both a QObject child and a visual child of the same parent; without
        // this check its animations would be listed twice.
        if (seen.contains(&object))
            return;
        seen.insert(&object);
        const bool isAnimation = object.inherits("QQuickAbstractAnimation") || object.inherits("QQuickFrameAnimation");
        if (isAnimation && object.property("running").toBool()) {
            const QObject* holder = object.parent() ? object.parent() : &object;
            // Cuts the suffix that QML adds to a type: "Card_QMLTYPE_12" becomes "Card", and with
            // the object name "offer" the entry reads "Card offer".
            const QString type = QString::fromLatin1(holder->metaObject()->className()).section(u"_QML"_s, 0, 0);
            running << (holder->objectName().isEmpty() ? type : type + u' ' + holder->objectName());
        }
        for (const QObject* child : object.children())
            visit(*child);
        if (const auto* item = qobject_cast<const QQuickItem*>(&object)) {
            // An item's visual children can have another QObject parent, or none, so both trees
            // are walked.
            for (const QQuickItem* child : item->childItems())
                visit(*child);
        }
    };
    if (const QQuickWindow* shown = window())
        visit(*shown->contentItem());
    return running;
}

QStringList JourneyDriver::takeDefects()
{
    const QMutexLocker lock(&defectsLock);
    defects.removeDuplicates();
    // Hands the list over and leaves an empty one, so the next call reports only what came later.
    return std::exchange(defects, {});
}

bool JourneyDriver::eventFilter(QObject*, QEvent* event)
{
    // Returning true stops the event: the window draws only while `render` has raised the flag.
    return event->type() == QEvent::UpdateRequest && !isRendering;
}

} // namespace wrenfall

#include "moc_JourneyDriver.cpp"
