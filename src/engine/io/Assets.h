#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

/// The files of assets/, which are built into the program. Paths are relative to that folder.
/// A name only ever selects from the list of shipped files, so one that a server sent cannot reach anything else.
namespace wrenfall::Assets {

/// Every shipped file whose path starts with `prefix`, sorted.
QStringList List(const QString& prefix);
bool Exists(const QString& path);
std::optional<QByteArray> Read(const QString& path);
/// The name under which Qt opens the file; empty when it is not shipped.
QString ResourceName(const QString& path);

/// The text asset of that name, such as "Factories": data/<name>.json.
std::optional<QByteArray> LoadText(const QString& name);

} // namespace wrenfall::Assets
