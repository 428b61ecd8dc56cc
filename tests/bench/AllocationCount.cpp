#include "bench/AllocationCount.h"

#include <cstdlib>

namespace {
thread_local std::size_t allocations = 0;
}

std::size_t wrenfall::AllocationCount() { return allocations; }

// Qt's containers bypass operator new, so the count sits in front of the C library itself.
extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) noexcept
{
    ++allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    ++allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept
{
    ++allocations;
    return __libc_realloc(block, size);
}

} // extern "C"
