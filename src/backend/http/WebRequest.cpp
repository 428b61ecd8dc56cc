/*
 * Turns the game's loose JSON into strict JSON in one pass from left to right and then parses it.
 * Quoted strings are copied whole, bare words are quoted or put in lower case where needed, and
 * other bytes pass unchanged.
 */
#include "backend/http/WebRequest.h"

#include "engine/data/Json.h"

#include <cctype>

namespace wrenfall::backend {
namespace {

bool IsWordPart(char character)
{
    return std::isalnum(static_cast<unsigned char>(character)) || QByteArrayView("_.+-").contains(character);
}

qsizetype EndOfText(QByteArrayView body, qsizetype openingQuote)
{
    // A backslash takes the next byte with it, so an escaped quote does not end the string. That
    // step can pass the end of an unclosed string, hence the `min`.
    qsizetype at = openingQuote + 1;
    while (at < body.size() && body[at] != '"')
        at += body[at] == '\\' ? 2 : 1;
    return std::min(at + 1, body.size());
}

QByteArray StrictWord(const QByteArray& word, QByteArrayView rest)
{
    // A colon after the word marks a key, so `{Won : True}` becomes `{"Won" : true}`.
    const auto next = std::ranges::find_if(rest, [](unsigned char character) { return !std::isspace(character); });
    if (next != rest.end() && *next == ':')
        return '"' + word + '"';
    return word == "True" || word == "False" ? word.toLower() : word;
}

QByteArray StrictJson(QByteArrayView loose)
{
    QByteArray strict;
    for (qsizetype at = 0, end = 0; at < loose.size(); at = end) {
        if (IsWordPart(loose[at])) {
            end = std::find_if_not(loose.begin() + at, loose.end(), IsWordPart) - loose.begin();
            strict += StrictWord(loose.sliced(at, end - at).toByteArray(), loose.sliced(end));
        } else {
            end = loose[at] == '"' ? EndOfText(loose, at) : at + 1;
            strict.append(loose.sliced(at, end - at));
        }
    }
    return strict;
}

} // namespace

QString WebRequest::Resolve(const QString& path) const
{
    return path.startsWith(u'/') ? Format(u"http://{0}{1}", Headers.ValueOr(u"host"_s), path) : path;
}

Json WebRequest::JsonBody() const { return ParseJson(StrictJson(Body)); }

} // namespace wrenfall::backend
