#pragma once

#include "support/SteppedAnimations.h"
#include "support/TestGame.h"

#include <QJSValue>
#include <QQuickItem>

namespace wrenfall {

/// The C++ half of Journey.qml: runs the game inside the test's window, with every clock stepped by hand.
class JourneyDriver : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QObject* root READ Root NOTIFY rootChanged)
    Q_PROPERTY(QObject* ingame READ IngameRoot NOTIFY ingameChanged)
    Q_PROPERTY(QStringList sounds MEMBER sounds)
    Q_PROPERTY(bool musicAudible READ IsMusicAudible)
    Q_PROPERTY(bool quitRequested READ IsQuitRequested)
    Q_PROPERTY(QString pictureLanguage READ PictureLanguage CONSTANT)
    /// Whether the device opens the addresses that the game hands it; without, it answers that it could not.
    Q_PROPERTY(bool hasBrowser MEMBER hasBrowser)

public:
    JourneyDriver();
    ~JourneyDriver() override;

    QObject* Root();
    /// Not left to a binding on `root`: Qt 6.4 stops following an object that lies where an earlier one did.
    QObject* IngameRoot();
    bool IsMusicAudible() const;
    bool IsQuitRequested() const;
    QString PictureLanguage() const;

    /// A fresh data folder, date and random source; the game is not running.
    Q_INVOKABLE void newWorld();
    Q_INVOKABLE void start(const QString& launchLink);
    Q_INVOKABLE void quit();
    Q_INVOKABLE void kill();
    Q_INVOKABLE void setMinimised(bool minimised);
    Q_INVOKABLE void openLink(const QString& link);
    /// Returns the language before. The screens follow it at their next frame; the player's preference stays as it is.
    Q_INVOKABLE QString switchLanguage(const QString& language);
    Q_INVOKABLE void frame(double seconds);
    /// Moves the clock without a frame, as while the game is closed or minimised.
    Q_INVOKABLE void skip(double seconds);

    /// Merges a JSON object into the settings of the next start.
    Q_INVOKABLE void changeSettings(const QString& json);

    // The data folder, whether the game runs or not.
    Q_INVOKABLE void copySaveFrom(const QUrl& folder);
    Q_INVOKABLE void copySaveTo(const QUrl& folder);
    /// Undefined for a file or a preference that is not there.
    /// What one stand-in was told: by default the analytics service's events.
    Q_INVOKABLE QStringList tracked(const QString& service = u"analytics"_s, const QString& call = u"event"_s) const;
    Q_INVOKABLE QVariant readFile(const QString& name);
    Q_INVOKABLE void writeFile(const QString& name, const QString& text);
    Q_INVOKABLE QVariant preference(const QString& key);
    Q_INVOKABLE void setPreference(const QString& key, const QString& value);

    // As `TestGame` and its `Server`. The setup is a `PlayerSetup` in JSON.
    Q_INVOKABLE QString prepare(const QString& setup);
    Q_INVOKABLE QString playerRecord(const QString& playerId);
    /// The letters that the backend's user pool would have mailed.
    Q_INVOKABLE QString mailOutbox() const;
    Q_INVOKABLE void useDevice(const QString& name);
    Q_INVOKABLE void shiftDeviceDate(double seconds);
    Q_INVOKABLE void setBackendUp(bool isUp);
    /// Where the backend listens, for a campaign that names the backend's own pictures.
    Q_INVOKABLE QString backendUrl() { return game->Server.Url(); }

    // As `ScriptedHttp`.
    Q_INVOKABLE void answer(const QString& urlPiece, int code, const QString& body);
    Q_INVOKABLE void stall(const QString& urlPiece);
    Q_INVOKABLE void refuse(const QString& urlPiece);
    Q_INVOKABLE void forget(const QString& urlPiece);
    Q_INVOKABLE QVariantList sent(const QString& urlPiece) const;

    // As a screen would ask the platform facade.
    Q_INVOKABLE void showVideo(const QJSValue& onAnswer);
    Q_INVOKABLE void openOfferWall();

    /// Lays out and draws what has changed. The window is drawn at no other time, which keeps long waits quick.
    Q_INVOKABLE void render();
    Q_INVOKABLE void resizeWindow(int width, int height);
    Q_INVOKABLE bool wantsPictures() const;
    Q_INVOKABLE void savePicture(const QString& name);
    /// What the pictures' list of texts says of the window but its plain texts: "cut", "clipped", "covered" and
    /// "overlap" rows, for a test of the list itself.
    Q_INVOKABLE QStringList textFaults() const;

    /// The first visible item down a path of object names, such as "vendors/hire"; none when there is none.
    Q_INVOKABLE QQuickItem* find(const QString& path) const;
    /// The texts shown on an item and its children that are English phrases, or fillings of one, although the game
    /// speaks another language that has words of its own for them: texts written once and left as they were.
    Q_INVOKABLE QStringList textsLeftInEnglish(QQuickItem* item) const;
    /// The animations of Qt's that run in the window, each named by the layout that holds it: any one of them keeps the
    /// window at its full frame rate, so a screen at rest runs none.
    Q_INVOKABLE QStringList runningAnimations() const;
    /// The QML warnings, missing phrases and missing sprites since the last call.
    Q_INVOKABLE QStringList takeDefects();

signals:
    void rootChanged();
    void ingameChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WithFiles(const std::function<void(DataFolder&, Preferences&)>& action);

    std::optional<TestGame> game;
    QStringList sounds;
    Subscription soundListener;
    bool hasBrowser = true;
    Subscription browser;
    bool isMinimised = false;
    SteppedAnimations animations;
    bool isRendering = false;
};

} // namespace wrenfall
