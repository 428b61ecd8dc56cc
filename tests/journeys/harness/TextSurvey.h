#pragma once

#include <QList>
#include <QRectF>
#include <QStringList>

class QQuickItem;

namespace wrenfall {

/// What a player can read of the texts in a window, found in the order the window draws its items: each text's words
/// and where its letters are inked, not the boxes of its lines, which reach above and below the letters.
class TextSurvey {
public:
    TextSurvey(const QQuickItem& root, const QRectF& window);

    /// One row per text on show, "text" or "cut" (ended with "…"), then "clipped" where a clipping item or the window's
    /// edge takes letters away, "covered" where an opaque item drawn above it hides some of its letters, and
    /// "overlap" with the words of each text whose letters are drawn over its own. A text wholly hidden is not on
    /// show; what lies under a popup's backdrop is not compared with what lies on it.
    QStringList Rows() const;
    /// The words of every text on show.
    QStringList Words() const;

private:
    struct Text {
        QString Words;
        const QQuickItem* Item = nullptr;
        QList<QRectF> Letters;
        QRectF Inked;
        int Order = 0;
        int Layer = 0;
        bool IsCut = false;
        bool IsClipped = false;
        // The zoomed worlds it belongs to, each inside a clipping view: it passes under whatever is drawn above it
        // from outside its world. A list's rows do not pass under what floats over the list.
        QList<const QQuickItem*> Worlds;
    };
    struct Cover {
        const QQuickItem* Item = nullptr;
        QRectF Seen;
        int Order = 0;
        int Layer = 0;
    };

    void Visit(const QQuickItem& item, double opacity);
    void AddText(const QQuickItem& item);
    void AddRectangle(const QQuickItem& item, double opacity);
    void AddFill(const QQuickItem& item, double alpha);
    bool IsHidden(const Text& text) const;
    bool IsCovered(const Text& text) const;
    static bool SlidesUnder(const Text& text, const QQuickItem& above);

    QRectF window;
    QList<Text> texts;
    QList<Cover> covers;
    int order = 0;
    int layer = 0;
};

} // namespace wrenfall
