#include "bench/BenchFigures.h"
#include "bench/LatePlayer.h"
#include "model/GameModel.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/board/camera/DraggableBoard.h"
#include "shell/Ingame.h"
#include "support/TestGame.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopedValueRollback>

#include <benchmark/benchmark.h>

#include <chrono>
#include <numbers>

namespace wrenfall {
namespace {

/// The real layouts in a window of their own, drawn only when asked, as a player's screen would show them.
class ShownGame {
public:
    ShownGame()
    {
        qml.addImportPath(u":/qml"_s);
        window.resize(1280, 720);
        window.installEventFilter(&drawGate);
        window.show();
    }

    ~ShownGame() { game.Kill(); }

    /// A late workshop: every factory built and selling, and the panel of one open.
    void PlayLateWorkshop()
    {
        game.Prepare({.Level = 30, .Money = 1e12, .Vendors = 200});
        game.Start();
        game.Current()->Show(qml, *window.contentItem());
        game.PassUntilRunning();
        BuildEveryFactory(*Ingame::Instance->CoreModel);
        // Past the moment the level-up offers itself, which would hide the board.
        for (int second = 0; second < 60; ++second)
            Frame(0.1f);
        GameViewContext& view = Ingame::Instance->ActiveView();
        // The first call closes only the level-up that lies over the world map.
        QObject* popups = view.property("PopupContext").value<QObject*>();
        QMetaObject::invokeMethod(popups, "OnCloseAllPopups");
        QMetaObject::invokeMethod(popups, "OnCloseAllPopups");
        view.Select(static_cast<int>(view.FactoryContexts.Count() / 2));
        for (int settle = 0; settle < 60; ++settle)
            Frame();
    }

    /// One step of the game, then the layouts are polished, synchronised and drawn.
    void Frame(float seconds = Stepper::FRAME_SECONDS)
    {
        game.Frame(seconds);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Draw();
    }

    void Draw()
    {
        QCoreApplication::processEvents();
        const QScopedValueRollback drawing(drawGate.IsOpen, true);
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &request);
    }

    QQuickWindow& Window() { return window; }

private:
    /// Lets through only the requests to draw that come from `Draw`.
    class DrawGate : public QObject {
    public:
        bool IsOpen = false;

        bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest && !IsOpen; }
    };

    TestGame game;
    QQmlEngine qml;
    QQuickWindow window;
    DrawGate drawGate;
};

/// A finger circles over the middle of the free board, so the view keeps moving and never reaches the board's edge.
/// The budget is 16 ms at the median.
void PanningFrame(benchmark::State& state)
{
    ShownGame shown;
    shown.PlayLateWorkshop();
    const QPointF middle = DraggableBoard::Instance->FreeArea().center();
    constexpr double RADIUS = 150;
    constexpr int FRAMES_PER_TURN = 120;

    int drawn = 0;
    QObject::connect(&shown.Window(), &QQuickWindow::afterRendering, [&drawn] { ++drawn; });
    std::vector<double> frames;
    frames.reserve(static_cast<std::size_t>(state.max_iterations));
    int step = 0;
    for (auto _ : state) {
        const double angle = 2 * std::numbers::pi * step++ / FRAMES_PER_TURN;
        const QPointF finger = middle + RADIUS * QPointF(std::cos(angle), std::sin(angle));
        const auto start = std::chrono::steady_clock::now();
        DraggableBoard::Instance->OnTouches(std::span(&finger, 1));
        shown.Frame();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    DraggableBoard::Instance->OnTouches({});
    if (drawn < static_cast<int>(frames.size()))
        return state.SkipWithError("the window was not drawn every frame");

    const double median = Percentile(frames, 0.5);
    const double p99 = Percentile(frames, 0.99);
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = p99;
    ReportFigure(u"render median"_s, median, u"ms"_s, u"at most 16 ms"_s);
    ReportFigure(u"render p99"_s, p99, u"ms"_s, u"reported"_s);
}
// Five seconds of panning.
BENCHMARK(PanningFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

/// What the player opens from the workshop, and how it is closed again.
struct Opening {
    QString Name;
    QObject* Owner;
    const char* Open;
    const char* Close;
};

/// Each main tab and main popup opened once, from the tap to the end of the first frame drawn after it. The budget
/// is 100 ms for the slowest.
void Open(benchmark::State& state)
{
    ShownGame shown;
    shown.PlayLateWorkshop();
    Ingame& ingame = *Ingame::Instance;
    QObject* popups = ingame.ActiveView().property("PopupContext").value<QObject*>();
    QObject* meta = ingame.property("MetaContext").value<QObject*>();
    const std::vector<Opening> openings{
        {u"blueprints tab"_s, &ingame, "MetaGame", nullptr},
        {u"dynasty tab"_s, &ingame, "Dynasty", nullptr},
        {u"event tab"_s, &ingame, "EventGame", nullptr},
        {u"workshop tab"_s, &ingame, "CoreGame", nullptr},
        {u"achievements"_s, popups, "OnOpenAchievements", "OnCloseAllPopups"},
        {u"trophies"_s, popups, "OnOpenTrophies", "OnCloseAllPopups"},
        {u"goals"_s, popups, "OnOpenGoalDetails", "OnCloseAllPopups"},
        {u"boosters"_s, popups, "OnOpenBonusSelection", "OnCloseAllPopups"},
        {u"speed boost"_s, popups, "OnVideoIconClicked", "OnCloseAllPopups"},
        {u"options"_s, meta, "OnOptionsClicked", "OnOptionsClosed"},
        {u"save"_s, meta, "OnSaveClicked", "OnSaveClosed"},
    };

    QString slowestName;
    double slowest = 0;
    for (auto _ : state) {
        for (const Opening& opening : openings) {
            const auto start = std::chrono::steady_clock::now();
            const bool isOpened = opening.Owner == &ingame
                ? (ingame.SetActiveGameTab(QString::fromLatin1(opening.Open)), true)
                : QMetaObject::invokeMethod(opening.Owner, opening.Open);
            shown.Frame();
            const double elapsed =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (!isOpened)
                return state.SkipWithError(qPrintable(opening.Name + u" cannot be opened"_s));
            state.counters[QString(opening.Name).replace(u' ', u'_').toStdString() + "_ms"] = elapsed;
            if (elapsed > slowest) {
                slowest = elapsed;
                slowestName = opening.Name;
            }
            // Lets it ease in, and closes it again before the next.
            for (int settle = 0; settle < 20; ++settle)
                shown.Frame();
            if (opening.Close)
                QMetaObject::invokeMethod(opening.Owner, opening.Close);
            for (int settle = 0; settle < 20; ++settle)
                shown.Frame();
        }
    }
    ReportFigure(Format(u"open ({0})", slowestName), slowest, u"ms"_s, u"at most 100 ms"_s);
}
BENCHMARK(Open)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace wrenfall
