/*
 * Collects the run's figures as finished lines of text in one shared list and prints them in the
 * order reported.
 */
#include "bench/BenchFigures.h"

#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace wrenfall {
namespace {

QStringList& Figures()
{
    static QStringList figures;
    return figures;
}

} // namespace

double Percentile(std::vector<double> samples, double share)
{
    std::ranges::sort(samples);
    // Truncates to an index without averaging: the median of 3600 samples reads index 1799, from
    // 1799.5.
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

void ReportFigure(const QString& name, double value, const QString& unit, const QString& budget)
{
    Figures() << u"%1: %2 %3 (%4)"_s.arg(name).arg(value, 0, 'f', 2).arg(unit, budget);
}

void PrintFigures()
{
    for (const QString& figure : Figures())
        std::printf("%s\n", qPrintable(figure));
    std::fflush(stdout);
}

} // namespace wrenfall
