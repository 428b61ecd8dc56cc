#pragma once

#include "engine/Text.h"

#include <vector>

namespace wrenfall {

/// The value at that share of the sorted samples, 0.5 being the median.
double Percentile(std::vector<double> samples, double share);

/// Kept for the end of the run, where each figure is printed on a line of its own beside its budget.
void ReportFigure(const QString& name, double value, const QString& unit, const QString& budget);
void PrintFigures();

} // namespace wrenfall
