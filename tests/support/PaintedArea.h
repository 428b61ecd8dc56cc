#pragma once

#include "engine/Text.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QString>

namespace wrenfall {

/// How many pixels the software renderer paints in the frames drawn while this object lives, as its own log reports
/// them: a frame paints what was marked in it, and whatever lies under or over that.
class PaintedArea {
public:
    PaintedArea()
    {
        Current() = this;
        QLoggingCategory::setFilterRules(u"qt.scenegraph.softwarecontext.renderer.debug=true"_s);
        previous = qInstallMessageHandler(&Record);
    }
    PaintedArea(const PaintedArea&) = delete;
    PaintedArea& operator=(const PaintedArea&) = delete;
    ~PaintedArea()
    {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(u"qt.scenegraph.softwarecontext.renderer.debug=false"_s);
        Current() = nullptr;
    }

    /// Pixels painted since the last call.
    qint64 Take() { return std::exchange(pixels, 0); }
    int Frames() const { return frames; }

private:
    static PaintedArea*& Current()
    {
        static PaintedArea* current = nullptr;
        return current;
    }

    static void Record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        PaintedArea* area = Current();
        if (!area || qstrcmp(context.category, "qt.scenegraph.softwarecontext.renderer") != 0) {
            if (area && area->previous)
                area->previous(type, context, message);
            return;
        }
        // "render QRegion(x,y wxh) ..." or "render QRegion(size=n, bounds=(...) - [(x,y wxh), ...]) ..."
        if (!message.startsWith(u"render "_s))
            return;
        ++area->frames;
        QString rects = message.section(u')', 0, -2);
        if (const qsizetype list = rects.indexOf(u'['); list >= 0)
            rects = rects.mid(list);
        static const QRegularExpression rect(uR"((-?\d+),(-?\d+) (\d+)x(\d+))"_s);
        for (const QRegularExpressionMatch& match : rect.globalMatch(rects))
            area->pixels += match.captured(3).toLongLong() * match.captured(4).toLongLong();
    }

    QtMessageHandler previous = nullptr;
    qint64 pixels = 0;
    int frames = 0;
};

} // namespace wrenfall
