#include "bench/BenchFigures.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    // The game reads the hub's calendar on the local clock.
    qputenv("TZ", "UTC");
    benchmark::Initialize(&argc, argv);
    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    wrenfall::PrintFigures();
}
