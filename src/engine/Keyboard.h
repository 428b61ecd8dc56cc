#pragma once

#include <QSet>

namespace wrenfall {

/// The keys as one frame sees them.
class Keyboard {
public:
    bool IsDown(Qt::Key key) const { return held.contains(key); }
    /// True during the one frame after the key went down.
    bool WentDown(Qt::Key key) const { return pressed.contains(key); }

    void Press(Qt::Key key)
    {
        held.insert(key);
        pressed.insert(key);
    }
    void Release(Qt::Key key) { held.remove(key); }
    void ReleaseAll() { held.clear(); }
    void EndFrame() { pressed.clear(); }

private:
    QSet<Qt::Key> held;
    QSet<Qt::Key> pressed;
};

} // namespace wrenfall
