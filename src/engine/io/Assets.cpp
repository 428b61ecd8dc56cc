/*
 * Finds and reads the files that are built in as Qt resources. A sorted list of their relative
 * paths, made on first use and then kept, decides what exists, and both reading and naming a
 * resource ask it first.
 */
#include "engine/io/Assets.h"

#include "engine/Text.h"

#include <QDirIterator>

namespace wrenfall::Assets {
namespace {

constexpr auto ROOT = ":/assets/"_L1;

const QStringList& ShippedFiles()
{
    static const QStringList files = [] {
        QStringList found;
        // Cuts off the root, so ":/assets/data/Factories.json" is listed as "data/Factories.json".
        for (QDirIterator entry(ROOT, QDir::Files, QDirIterator::Subdirectories); entry.hasNext();)
            found << entry.next().sliced(ROOT.size());
        // The binary searches below depend on this order.
        found.sort();
        return found;
    }();
    return files;
}

} // namespace

QStringList List(const QString& prefix)
{
    // Sorting puts all paths with one prefix side by side, beginning at the first path not less
    // than the prefix.
    const auto first = std::lower_bound(ShippedFiles().begin(), ShippedFiles().end(), prefix);
    const auto hasPrefix = [&](const QString& path) { return path.startsWith(prefix); };
    return {first, std::find_if_not(first, ShippedFiles().end(), hasPrefix)};
}

bool Exists(const QString& path) { return std::binary_search(ShippedFiles().begin(), ShippedFiles().end(), path); }

std::optional<QByteArray> Read(const QString& path)
{
    QFile file(ResourceName(path));
    if (!Exists(path) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QString ResourceName(const QString& path) { return Exists(path) ? ROOT + path : QString(); }

std::optional<QByteArray> LoadText(const QString& name) { return Read(Format(u"data/{0}.json", name)); }

} // namespace wrenfall::Assets
