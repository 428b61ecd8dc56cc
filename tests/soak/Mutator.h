#pragma once

#include <QByteArray>
#include <QString>

#include <random>

namespace wrenfall::soak {

/// Damages real input in the ways that disks, networks and meddlers do. The same seed gives the same damage.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : chance(seed) {}

    /// Any of the others.
    QByteArray Mutate(const QByteArray& input);
    /// Flipped bits, a cut, nothing at all, a huge text, stray bytes or a repeated slice.
    QByteArray Bytes(const QByteArray& input);
    /// One value of the JSON replaced by one of another type, an extreme one, a number that JSON cannot hold or a
    /// hostile text, or a member added or taken away; bytes when it is no JSON. Bare member names are read as JSON.
    QByteArray Json(const QByteArray& input);
    /// Packed JSON (gzip in Base64) unpacked, damaged as JSON and packed again, so that it passes the unpacking.
    QByteArray Packed(const QByteArray& input);
    /// A save wrapper whose core workshop is damaged as JSON and hashed again with `seed`, so that it passes its check.
    QByteArray RehashedSave(const QByteArray& input, const QString& seed);

    int Below(int count) { return std::uniform_int_distribution(0, std::max(0, count - 1))(chance); }

private:
    std::mt19937_64 chance;
};

} // namespace wrenfall::soak
