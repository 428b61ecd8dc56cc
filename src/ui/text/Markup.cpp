/*
 * Turns game markup into the HTML of Qt's rich text, into plain text, or into pieces for a gradual
 * reveal. ToRichText walks through the matches of TagPattern and feeds a RichTextWriter with the
 * text between them and the tags themselves. The writer collects styled runs in a line and wraps
 * each finished line into a block. Escape keeps foreign text from being read as tags, and both
 * conversions take its joiner out again.
 */
#include "ui/text/Markup.h"

#include "engine/Numbers.h"
#include "engine/Text.h"
#include "ui/text/InlineSprites.h"

#include <QRegularExpression>

namespace wrenfall::Markup {
namespace {

/// After a "<" it keeps a tag from being one. It is never shown.
constexpr QChar WORD_JOINER(0x2060);
constexpr int SMALLEST_SIZE = 6;
constexpr int LARGEST_SIZE = 96;

/// Captures the closing slash, the name and the value.
const QRegularExpression& TagPattern()
{
    // A bare newline matches as well, with all three captures empty, so Tag gets an empty name and
    // breaks the line. Tags with other names do not match and are shown as text.
    static const QRegularExpression pattern(
        uR"tag(<(/?)(color|alpha|size|sprite|sup|indent|br|b|i)(?:(?: name)?="?([#%+\w./-]*)"?(?: index=\d+)?)?>|\n)tag"_s);
    return pattern;
}

/// Writes every run of text with its whole style, so tags may overlap or stay open.
class RichTextWriter {
public:
    explicit RichTextWriter(const Style& base) : base(base) {}

    void Text(QString text)
    {
        // An empty run writes nothing, so a line without content stays empty and EndLine can tell.
        if (text.remove(WORD_JOINER).isEmpty())
            return;
        const QColor color = colors.last();
        // The alpha tag scales the colour's own alpha: an opaque colour under alpha 128 gives 128
        // / 255, written as 0.502.
        line +=
            Format(u"<span style=\"white-space:pre-wrap;color:rgba({0},{1},{2},{3});font-size:{4}px{5}\">{6}</span>",
                   color.red(), color.green(), color.blue(), QString::number(color.alphaF() * alpha / 255, 'f', 3),
                   sizes.last(), emphases.join(QString()), text.toHtmlEscaped());
    }

    void Tag(const QString& name, const QString& value, bool closes)
    {
        if (name == "color"_L1)
            closes ? Pop(colors) : colors.append(ParseColor(value));
        else if (name == "size"_L1)
            closes ? Pop(sizes) : sizes.append(ParseSize(value));
        else if (name == "alpha"_L1)
            alpha = closes ? 255 : std::clamp(value.mid(1).toInt(nullptr, 16), 0, 255);
        else if (name == "sprite"_L1)
            Sprite(value);
        else if (name == "indent"_L1)
            Indent(value, closes);
        else if (name == "sup"_L1)
            Emphasis(u";vertical-align:super"_s, closes);
        else if (name == "b"_L1)
            Emphasis(u";font-weight:700"_s, closes);
        else if (name == "i"_L1)
            Emphasis(u";font-style:italic"_s, closes);
        else
            LineBreak();
    }

    QString Finish()
    {
        // Writes the last line, which has no break after it. Markup that ends with a break gets no
        // extra blank line.
        if (!line.isEmpty() || column)
            EndLine();
        return blocks;
    }

private:
    /// What stands left of an indent, and the share of the width that it gets.
    struct Column {
        QString Text;
        int Percent;
    };

    template <class T>
    static void Pop(QList<T>& stack)
    {
        // The base style at the bottom stays, so a stray closing tag does nothing and last()
        // always has a value.
        if (stack.size() > 1)
            stack.removeLast();
    }

    QColor ParseColor(const QString& value) const
    {
        if (base.NamedColors.contains(value))
            return base.NamedColors.value(value).value<QColor>();
        // The alpha comes last here, and first in Qt.
        const bool hasAlpha = value.startsWith(u'#') && value.size() == 9;
        // #FF000080 becomes #80FF0000, a half transparent red.
        const QColor color(hasAlpha ? QString(u'#' + value.right(2) + value.mid(1, 6)) : value);
        // An unknown colour repeats the current one, so that its closing tag still has an entry of
        // its own to remove.
        return color.isValid() ? color : colors.last();
    }

    // Relative sizes refer to the base size, not to the enclosing tag. With a base of 20, 150%
    // gives 30, +4 gives 24, -4 gives 16 and a plain 18 stays 18. A plain value that is no number
    // counts as 0 and ends at SMALLEST_SIZE.
    int ParseSize(const QString& value) const
    {
        double size = QString(value).remove(u'%').toDouble();
        if (value.endsWith(u'%'))
            size *= base.PixelSize / 100.0;
        else if (value.startsWith(u'+') || value.startsWith(u'-'))
            size += base.PixelSize;
        return std::clamp(RoundToInt(size), SMALLEST_SIZE, LARGEST_SIZE);
    }

    // The list may hold repeats, so bold opened twice has to be closed twice, and a closing
    // without an opening changes nothing.
    void Emphasis(const QString& css, bool closes)
    {
        if (closes)
            emphases.removeOne(css);
        else
            emphases.append(css);
    }

    void Sprite(const QString& name)
    {
        // Drawn at twice the size, since the canvas is mostly enlarged.
        const int side = sizes.last() + 2;
        // At alpha 0 the name is left out, so a blank of the same size holds the sprite's place in
        // the line.
        line += Format(u"<img src=\"{0}\" width=\"{1}\" height=\"{1}\" style=\"vertical-align:middle\">",
                       InlineSprites::Address(alpha > 0 ? name : QString(), side * 2), side);
    }

    void Indent(QString value, bool closes)
    {
        isIndented = !closes;
        // What the line holds so far becomes the left cell, and the text that follows goes to the
        // right one. A further indent in the same row keeps the first split.
        if (isIndented && !column)
            column = {std::exchange(line, {}), std::clamp(value.remove(u'%').toInt(), 1, 99)};
    }

    void LineBreak()
    {
        // Inside an indent the break stays within the right cell; the row ends at the first break
        // after the indent is closed.
        if (isIndented)
            line += "<br>"_L1;
        else
            EndLine();
    }

    void EndLine()
    {
        if (column) {
            blocks += Format(u"<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">"
                             u"<tr><td width=\"{0}%\">{1}</td><td>{2}</td></tr></table>",
                             column->Percent, column->Text, line);
        } else {
            // The space gives a blank line its height.
            blocks += Format(u"<div>{0}</div>", line.isEmpty() ? u"&nbsp;"_s : line);
        }
        line.clear();
        column.reset();
    }

    // Only a reference, so the style has to outlive the writer.
    const Style& base;
    QList<QColor> colors{base.Color};
    QList<int> sizes{base.PixelSize};
    QStringList emphases;
    int alpha = 255;
    bool isIndented = false;
    std::optional<Column> column;
    QString line;
    QString blocks;
};

} // namespace

QString ToRichText(const QString& markup, const Style& style)
{
    RichTextWriter writer(style);
    qsizetype position = 0;
    for (const QRegularExpressionMatch& tag : TagPattern().globalMatch(markup)) {
        writer.Text(markup.sliced(position, tag.capturedStart() - position));
        writer.Tag(tag.captured(2), tag.captured(3), tag.capturedLength(1) > 0);
        position = tag.capturedEnd();
    }
    // The text after the last tag, or all of it when there is no tag.
    writer.Text(markup.sliced(position));
    return writer.Finish();
}

QString ToPlainText(const QString& markup)
{
    // The order matters. Breaks become spaces before TagPattern would remove them, and the joiners
    // go last, since an escaped tag would otherwise turn into a real one and vanish.
    return QString(markup).replace("<br>"_L1, " "_L1).replace(u'\n', u' ').remove(TagPattern()).remove(WORD_JOINER);
}

QString Escape(const QString& text) { return QString(text).replace(u'<', u"<"_s + WORD_JOINER); }

QStringList RevealUnits(const QString& markup)
{
    // A unit is a whole tag or one visible character with its combining marks, along with the
    // whitespace before it: "Hi you" gives "H", "i", " y", "o", "u". The lookahead keeps an
    // escaped bracket from counting as a tag. Joined in order, the units give the markup back.
    static const QRegularExpression unit(uR"(\s*(?:<(?!\x{2060})[^>]*>?|\X)|\s+)"_s,
                                         QRegularExpression::UseUnicodePropertiesOption);
    QStringList units;
    for (const QRegularExpressionMatch& match : unit.globalMatch(markup))
        units << match.captured();
    return units;
}

} // namespace wrenfall::Markup
