#include "Soak.h"

#include <cstdlib>
#include <string>

namespace wrenfall::soak {

namespace {

const char* Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

} // namespace

std::uint64_t Seed()
{
    const char* value = Variable("WRENFALL_SOAK_SEED");
    return value ? std::stoull(value) : 1;
}

double Scale()
{
    const char* value = Variable("WRENFALL_SOAK_SCALE");
    return value ? std::stod(value) : 1.0;
}

} // namespace wrenfall::soak
