/*
 * Reads the run's settings from the environment and derives a separate seed for each named part.
 */
#include "Soak.h"

#include <cstdlib>
#include <functional>
#include <random>
#include <string>

namespace wrenfall::soak {

namespace {

const char* Variable(const char* name)
{
    const char* value = std::getenv(name);
    // An empty variable counts as unset, so the number parsers never get an empty text, on which
    // they would throw.
    return value && *value ? value : nullptr;
}

} // namespace

std::uint64_t Seed()
{
    const char* value = Variable("WRENFALL_SOAK_SEED");
    return value ? std::stoull(value) : 1;
}

std::uint64_t SeedOf(const std::string& part)
{
    std::seed_seq seeds{Seed(), std::uint64_t(std::hash<std::string>()(part))};
    std::uint64_t seed = 0;
    // Fills the 64-bit seed as two 32-bit halves.
    seeds.generate(reinterpret_cast<std::uint32_t*>(&seed), reinterpret_cast<std::uint32_t*>(&seed) + 2);
    return seed;
}

double Scale()
{
    const char* value = Variable("WRENFALL_SOAK_SCALE");
    return value ? std::stod(value) : 1.0;
}

} // namespace wrenfall::soak
