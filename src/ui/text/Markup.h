#pragma once

#include <QColor>
#include <QStringList>
#include <QVariantMap>

/// The tags that the game's texts may carry:
///
///     <color=green> <color=#76b600> <alpha=#80> <size=+4> <size=120%> <b> <i> <sup> <br> <indent=22%>
///     <sprite name="VipPoints"> <sprite="Premium" index=0>
///
/// Anything else is text.
namespace wrenfall::Markup {

/// What the tags start from.
struct Style {
    QColor Color = Qt::black;
    int PixelSize = 12;
    /// Takes the place of the usual colour of that name.
    QVariantMap NamedColors = {};
};

QString ToRichText(const QString& markup, const Style& style);
/// Without its tags, as a screen reader wants it.
QString ToPlainText(const QString& markup);

/// For what a player or a server wrote, before it is joined into a text with markup.
QString Escape(const QString& text);

/// The pieces in which a text is revealed: a tag or a character, with the white space before it.
QStringList RevealUnits(const QString& markup);

} // namespace wrenfall::Markup
