#pragma once

#include <QPoint>
#include <QString>

#include <deque>
#include <random>

namespace wrenfall::soak {

class ShownGame;

/// A player who taps, holds, drags, wheels and presses back anywhere at all, on a visible control or a bare spot,
/// and lets time pass in between. Every choice comes from the seed.
class RandomInput {
public:
    RandomInput(ShownGame& game, std::uint64_t seed);

    /// One action, and the frames that follow it.
    void Act();
    /// Presses the back key as a player would.
    void Back();

    /// Something on the screen takes a tap, other than a cover over the whole window.
    bool SeesAControl();

    int Actions() const { return actions; }
    /// The last actions, oldest first, one a line.
    QString LastActions() const;
    /// A number from the seed, from `low` to `high`.
    int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(chance); }

private:
    struct Spot {
        QPoint Point;
        QString Name;
    };

    Spot PickSpot();
    void Tap(const Spot& spot);
    void Hold(const Spot& spot);
    void Drag(const Spot& spot);
    void Wheel(const Spot& spot);
    void Wait();
    void Frames(int count, float seconds);
    void Note(const QString& action);

    ShownGame& game;
    std::mt19937_64 chance;
    int actions = 0;
    int aimsSinceDrawing = 0;
    std::deque<QString> last;
};

} // namespace wrenfall::soak
