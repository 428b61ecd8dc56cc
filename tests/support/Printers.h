#pragma once

#include <QString>

#include <ostream>

// How GoogleTest shows Qt's texts in a failure.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << (text.isNull() ? "null" : '"' + text.toStdString() + '"');
}
inline void PrintTo(const QByteArray& bytes, std::ostream* out) { *out << '"' << bytes.toStdString() << '"'; }
