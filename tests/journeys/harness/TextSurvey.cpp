#include "journeys/harness/TextSurvey.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QJSValue>
#include <QQuickItem>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace wrenfall {
namespace {

// Less than this in both directions is a letter's edge touching another's, not one drawn over the other.
constexpr double SLACK = 2;
// A rectangle drawn at least this opaque hides what lies under it; one over the whole window at least this opaque is
// a backdrop, and what lies under it is meant to be behind.
constexpr double OPAQUE = 0.9;
constexpr double BACKDROP = 0.15;

bool Crosses(const QRectF& first, const QRectF& second)
{
    const QRectF common = first & second;
    return common.width() > SLACK && common.height() > SLACK;
}

bool Crosses(const QList<QRectF>& first, const QList<QRectF>& second)
{
    return std::any_of(first.cbegin(), first.cend(), [&](const QRectF& one) {
        return std::any_of(second.cbegin(), second.cend(), [&](const QRectF& other) { return Crosses(one, other); });
    });
}

QRectF Union(const QList<QRectF>& boxes)
{
    QRectF all;
    for (const QRectF& box : boxes)
        all |= box;
    return all;
}

/// Where a text's lines lie in its own box, as laid out: words wider or taller than their box spill over it, as the
/// renderer draws them.
QRectF LaidOutRect(const QQuickItem& text)
{
    const double contentWidth = text.property("contentWidth").toDouble();
    const double contentHeight = text.property("contentHeight").toDouble();
    const int horizontal = text.property("effectiveHorizontalAlignment").toInt();
    const int vertical = text.property("verticalAlignment").toInt();
    const double x = horizontal & Qt::AlignHCenter ? (text.width() - contentWidth) / 2
        : horizontal & Qt::AlignRight              ? text.width() - contentWidth
                                                   : 0;
    const double y = vertical & Qt::AlignVCenter ? (text.height() - contentHeight) / 2
        : vertical & Qt::AlignBottom             ? text.height() - contentHeight
                                                 : 0;
    return QRectF(x, y, contentWidth, contentHeight);
}

/// The font a text is drawn in: one that shrinks to fit reports the size it chose in its font info.
QFont DrawnFont(const QQuickItem& text)
{
    QFont font = text.property("font").value<QFont>();
    if (text.property("fontSizeMode").toInt() != 0) {
        const int fitted = text.property("fontInfo").value<QJSValue>().property(u"pixelSize"_s).toInt();
        if (fitted > 0)
            font.setPixelSize(fitted);
    }
    return font;
}

/// Where a line's glyphs are inked, from the layout's origin.
QRectF InkOf(const QTextLine& line)
{
    QRectF letters;
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype g = 0; g < glyphs.size(); ++g)
            letters |= run.rawFont().boundingRect(glyphs[g]).translated(positions[g]);
    }
    return letters;
}

/// The inked box of each line of a plain text, in the text's own box: the words laid out again in its font and width,
/// each line placed as the text places it (aligned in its width, on baselines from its first). Nothing when the
/// layout cannot be repeated here (a count of lines that differs).
std::optional<QList<QRectF>> InkedPlainLines(const QQuickItem& text, const QString& words)
{
    constexpr int FIXED_HEIGHT = 1;

    const double left = text.property("leftPadding").toDouble();
    const double right = text.property("rightPadding").toDouble();
    const double room = text.width() - left - right;
    const int wrap = text.property("wrapMode").toInt();
    QTextOption option;
    option.setWrapMode(static_cast<QTextOption::WrapMode>(wrap));
    QString shown = words;
    shown.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(shown, DrawnFont(text));
    layout.setTextOption(option);
    layout.beginLayout();
    QList<QTextLine> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap != QTextOption::NoWrap && room > 0 ? room : 1e6);
        lines << line;
    }
    layout.endLayout();

    const qsizetype lineCount = text.property("lineCount").toInt();
    const bool isCut = text.property("truncated").toBool();
    if (lines.size() < lineCount || (lines.size() > lineCount && !isCut))
        return std::nullopt;

    const int horizontal = text.property("effectiveHorizontalAlignment").toInt();
    const double lineHeight = text.property("lineHeight").toDouble();
    const bool isFixedHeight = text.property("lineHeightMode").toInt() == FIXED_HEIGHT;
    double baseline = text.baselineOffset();
    QList<QRectF> inked;
    for (qsizetype i = 0; i < lineCount; ++i) {
        const QTextLine& line = lines[i];
        const double width = std::min(line.naturalTextWidth(), isCut ? room : 1e6);
        const double x = horizontal & Qt::AlignHCenter ? left + (room - width) / 2
            : horizontal & Qt::AlignRight              ? left + room - width
                                                       : left;
        QRectF letters = InkOf(line);
        // The glyphs stand on the line's baseline, which the layout put at its ascent.
        letters.translate(x, baseline - line.ascent());
        if (isCut)
            letters &= QRectF(left, letters.top(), room, letters.height());
        if (!letters.isEmpty())
            inked << letters;
        baseline += isFixedHeight ? lineHeight : line.height() * lineHeight;
    }
    return inked;
}

/// The same for a rich text, laid out again as a document of its width: nothing when the document does not come out
/// the size of what the text laid out.
std::optional<QList<QRectF>> InkedRichLines(const QQuickItem& text, const QString& words, const QRectF& laidOut)
{
    constexpr double TOLERANCE = 2;
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(DrawnFont(text));
    document.setHtml(words);
    const double room =
        text.width() - text.property("leftPadding").toDouble() - text.property("rightPadding").toDouble();
    if (text.property("wrapMode").toInt() != QTextOption::NoWrap && room > 0)
        document.setTextWidth(room);
    const QSizeF size = document.size();
    if (std::abs(size.height() - laidOut.height()) > TOLERANCE)
        return std::nullopt;
    QList<QRectF> inked;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout& layout = *block.layout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QRectF letters = InkOf(layout.lineAt(i)).translated(layout.position() + laidOut.topLeft());
            if (!letters.isEmpty())
                inked << letters;
        }
    }
    return inked;
}

std::optional<QList<QRectF>> InkedLines(const QQuickItem& text, const QRectF& laidOut)
{
    constexpr int PLAIN = 0;
    constexpr int AUTO = 2;
    constexpr int RICH = 1;
    if (!text.inherits("QQuickText"))
        return std::nullopt;
    const QString words = text.property("text").toString();
    const int format = text.property("textFormat").toInt();
    if (format == PLAIN || (format == AUTO && !Qt::mightBeRichText(words)))
        return InkedPlainLines(text, words);
    if (format == RICH)
        return InkedRichLines(text, words, laidOut);
    return std::nullopt;
}

/// What can be seen of a box, within its clipping ancestors and the window, and what is meant to be seen: a scrolling
/// view hides what lies beyond its edge on purpose, so the rows it cuts off are not counted against it.
struct Visible {
    QRectF Seen;
    QRectF Meant;
};

Visible VisibleArea(const QQuickItem& item, const QRectF& drawn, const QRectF& window)
{
    Visible area{drawn & window, drawn};
    // Under a camera's zoom, as on the board, the clipping view around it moves over its world as a scrolling one does.
    bool isZoomed = item.scale() != 1;
    for (const QQuickItem* up = item.parentItem(); up; up = up->parentItem()) {
        const bool scrolls =
            up->inherits("QQuickFlickable") || up->inherits("QQuickScrollView") || (isZoomed && up->clip());
        isZoomed = isZoomed || up->scale() != 1;
        if (up->clip() || scrolls) {
            const QRectF box = up->mapRectToScene(up->boundingRect());
            area.Seen &= box;
            if (scrolls)
                area.Meant &= box;
        }
    }
    return area;
}

bool IsClippedAway(const Visible& area)
{
    return !area.Meant.isEmpty()
        && (area.Seen.width() < area.Meant.width() - SLACK || area.Seen.height() < area.Meant.height() - SLACK);
}

bool IsWithin(const QQuickItem& item, const QQuickItem& ancestor)
{
    for (const QQuickItem* up = &item; up; up = up->parentItem())
        if (up == &ancestor)
            return true;
    return false;
}

} // namespace

TextSurvey::TextSurvey(const QQuickItem& root, const QRectF& window) : window(window)
{
    double opacity = 1;
    for (const QQuickItem* up = root.parentItem(); up; up = up->parentItem())
        opacity *= up->isVisible() ? up->opacity() : 0;
    Visit(root, opacity);
}

void TextSurvey::Visit(const QQuickItem& item, double opacity)
{
    opacity *= item.opacity();
    if (!item.isVisible() || opacity < 0.05)
        return;
    // As the window draws them: children by their z, those below 0 under their parent's own drawing.
    QList<QQuickItem*> children = item.childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    const auto above =
        std::find_if(children.cbegin(), children.cend(), [](const QQuickItem* c) { return c->z() >= 0; });
    for (auto child = children.cbegin(); child != above; ++child)
        Visit(**child, opacity);
    if (item.inherits("QQuickText") || item.inherits("QQuickTextEdit"))
        AddText(item);
    else if (item.inherits("QQuickRectangle"))
        AddRectangle(item, opacity);
    // A picture over the whole window is a scene's backdrop, such as the title screen's landscape.
    else if ((item.inherits("QQuickImage") || item.inherits("wrenfall::RasterItem"))
             && item.mapRectToScene(item.boundingRect()).contains(window))
        AddFill(item, opacity);
    ++order;
    for (auto child = above; child != children.cend(); ++child)
        Visit(**child, opacity);
}

void TextSurvey::AddText(const QQuickItem& item)
{
    constexpr int RICH = 1;
    const QString written = item.property("text").toString();
    // A rich text's words, not its markup.
    const QString words = (item.property("textFormat").toInt() == RICH && item.inherits("QQuickText")
                               ? QTextDocumentFragment::fromHtml(written).toPlainText()
                               : written)
                              .simplified();
    if (words.isEmpty())
        return;
    const QRectF laidOut = LaidOutRect(item);
    const QList<QRectF> lines = InkedLines(item, laidOut).value_or(QList<QRectF>{laidOut});
    Text text{words, &item};
    text.Order = order;
    text.Layer = layer;
    text.IsCut = item.property("truncated").toBool();
    for (const QRectF& line : lines) {
        const Visible area = VisibleArea(item, item.mapRectToScene(line), window);
        text.IsClipped = text.IsClipped || IsClippedAway(area);
        if (!area.Seen.isEmpty())
            text.Letters << area.Seen;
    }
    if (text.Letters.isEmpty())
        return;
    text.Inked = Union(text.Letters);
    // A world is what a camera zooms inside a clipping view, as the board's units: that view's own panels and what
    // lies over it from outside stand above the world, which moves under them. A card that swells or a grid scaled to
    // fit, with no view clipping it, is no world, nor is a view that clips what is not zoomed.
    const QQuickItem* zoomed = item.scale() != 1 ? &item : nullptr;
    for (const QQuickItem* up = item.parentItem(); up; up = up->parentItem()) {
        if (zoomed && up->clip() && !up->inherits("QQuickFlickable")) {
            text.Worlds << zoomed;
            zoomed = nullptr;
        }
        if (up->scale() != 1)
            zoomed = up;
    }
    texts << text;
}

void TextSurvey::AddRectangle(const QQuickItem& item, double opacity)
{
    // A gradient's colours are its own; the colour it leaves is not drawn.
    if (const QJSValue gradient = item.property("gradient").value<QJSValue>();
        !gradient.isUndefined() && !gradient.isNull())
        return;
    AddFill(item, item.property("color").value<QColor>().alphaF() * opacity);
}

void TextSurvey::AddFill(const QQuickItem& item, double alpha)
{
    const QRectF seen = VisibleArea(item, item.mapRectToScene(item.boundingRect()), window).Seen;
    const bool isBackdrop = alpha >= BACKDROP && seen.contains(window.adjusted(1, 1, -1, -1));
    if (isBackdrop)
        ++layer;
    if (alpha >= OPAQUE && !seen.isEmpty())
        covers << Cover{&item, seen, order, layer};
}

bool TextSurvey::SlidesUnder(const Text& text, const QQuickItem& above)
{
    return std::any_of(text.Worlds.cbegin(), text.Worlds.cend(),
                       [&](const QQuickItem* world) { return !IsWithin(above, *world); });
}

bool TextSurvey::IsHidden(const Text& text) const
{
    return std::any_of(covers.cbegin(), covers.cend(),
                       [&](const Cover& cover) { return cover.Order > text.Order && cover.Seen.contains(text.Inked); });
}

bool TextSurvey::IsCovered(const Text& text) const
{
    return std::any_of(covers.cbegin(), covers.cend(), [&](const Cover& cover) {
        return cover.Order > text.Order && cover.Layer == text.Layer && Crosses(text.Letters, {cover.Seen})
            && !SlidesUnder(text, *cover.Item);
    });
}

QStringList TextSurvey::Rows() const
{
    QList<const Text*> shown;
    for (const Text& text : texts)
        if (!IsHidden(text))
            shown << &text;
    QStringList rows;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const Text& below = *shown[i];
        rows << (below.IsCut ? u"cut\t"_s : u"text\t"_s) + below.Words;
        if (below.IsClipped)
            rows << u"clipped\t"_s + below.Words;
        if (IsCovered(below))
            rows << u"covered\t"_s + below.Words;
        // A text drawn twice, as a shadow under its letters, is one text.
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const Text& above = *shown[j];
            if (above.Layer == below.Layer && above.Words != below.Words && Crosses(below.Inked, above.Inked)
                && Crosses(below.Letters, above.Letters) && !SlidesUnder(below, *above.Item))
                rows << u"overlap\t"_s + below.Words + u" | "_s + above.Words;
        }
    }
    return rows;
}

QStringList TextSurvey::Words() const
{
    QStringList words;
    for (const Text& text : texts)
        if (!IsHidden(text))
            words << text.Words;
    return words;
}

} // namespace wrenfall
