#pragma once

#include "support/TestGame.h"

#include <QAnimationDriver>
#include <QQuickItem>
#include <QVariantAnimation>

namespace wrenfall {

/// The C++ half of Journey.qml: runs the game inside the test's window, with every clock stepped by hand.
class JourneyDriver : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QObject* root READ Root NOTIFY rootChanged)

public:
    JourneyDriver();
    ~JourneyDriver() override;

    QObject* Root();

    /// A fresh data folder, date and random source; the game is not running.
    Q_INVOKABLE void newWorld();
    Q_INVOKABLE void start(const QString& launchLink);
    Q_INVOKABLE void quit();
    Q_INVOKABLE void frame(double seconds);
    /// Moves the clock without a frame, as while the game is closed or minimised.
    Q_INVOKABLE void skip(double seconds);

    /// Lays out and draws what has changed. The window is drawn at no other time, which keeps long waits quick.
    Q_INVOKABLE void render();
    Q_INVOKABLE void resizeWindow(int width, int height);
    Q_INVOKABLE bool wantsPictures() const;
    Q_INVOKABLE void savePicture(const QString& name);

    /// The first visible item down a path of object names, such as "vendors/hire"; none when there is none.
    Q_INVOKABLE QQuickItem* find(const QString& path) const;
    /// The QML warnings, missing phrases and missing sprites since the last call.
    Q_INVOKABLE QStringList takeDefects();

signals:
    void rootChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class SteppedAnimations final : public QAnimationDriver {
    public:
        void Advance(double seconds);
        qint64 elapsed() const override { return qRound64(elapsedMs); }

    private:
        double elapsedMs = 0;
    };

    std::optional<TestGame> game;
    SteppedAnimations animations;
    /// With only pauses and timers running, Qt would leave our driver for the real clock.
    QVariantAnimation endlessAnimation;
    bool isRendering = false;
};

} // namespace wrenfall
