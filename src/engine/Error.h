#pragma once

#include <QString>

#include <stdexcept>

namespace wrenfall {

/// A failure with a text for people. It is caught at the edge of the operation that it ends.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString Message() const { return QString::fromUtf8(what()); }
};

} // namespace wrenfall
