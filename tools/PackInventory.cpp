// Run by the build: turns the readable catalogue into the packed inventory of a first start.

#include "engine/data/Json.h"
#include "engine/data/Packing.h"
#include "model/records/PremiumInventory.h"

#include <QFile>

#include <iostream>

using namespace wrenfall;

namespace {

void Pack(const QString& cataloguePath, const QString& outputPath)
{
    QFile catalogue(cataloguePath);
    if (!catalogue.open(QIODevice::ReadOnly))
        throw Error(catalogue.errorString());

    // Going through the record checks every type and drops what only the backend reads.
    const QByteArray packed = PackText(ToJsonText(FromJsonText<PremiumInventory>(catalogue.readAll()))).toLatin1();

    QFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly) || output.write(packed) != packed.size() || !output.flush())
        throw Error(Format(u"cannot write {0}: {1}", outputPath, output.errorString()));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: pack-inventory CATALOGUE OUTPUT\n";
        return 2;
    }
    try {
        Pack(QFile::decodeName(argv[1]), QFile::decodeName(argv[2]));
    } catch (const Error& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
