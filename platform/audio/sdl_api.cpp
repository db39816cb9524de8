#include "audio/sdl_api.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace orthavel {

namespace {

// The largest block SDL may have now: unbounded but while a sound is decoded. SDL's
// audio thread allocates too, so this is read from any thread.
std::atomic<std::size_t> g_largestBlock{SIZE_MAX};

bool allowed(std::size_t bytes)
{
    return bytes <= g_largestBlock.load(std::memory_order_relaxed);
}

void* boundedMalloc(std::size_t bytes)
{
    return allowed(bytes) ? std::malloc(bytes) : nullptr;
}

void* boundedCalloc(std::size_t count, std::size_t bytes)
{
    const bool fits = bytes == 0 || count <= SIZE_MAX / bytes;
    return fits && allowed(count * bytes) ? std::calloc(count, bytes) : nullptr;
}

void* boundedRealloc(void* block, std::size_t bytes)
{
    return allowed(bytes) ? std::realloc(block, bytes) : nullptr;
}

void heapFree(void* block)
{
    std::free(block);
}

} // namespace

bool SdlApi::useBoundedHeap(decltype(&SDL_SetMemoryFunctions) setMemoryFunctions)
{
    // The C library's heap, as SDL's own default, so blocks stay compatible either way.
    return setMemoryFunctions(boundedMalloc, boundedCalloc, boundedRealloc, heapFree) == 0;
}

SdlAllocationBound::SdlAllocationBound(std::size_t bytes)
{
    g_largestBlock.store(bytes, std::memory_order_relaxed);
}

SdlAllocationBound::~SdlAllocationBound()
{
    g_largestBlock.store(SIZE_MAX, std::memory_order_relaxed);
}

} // namespace orthavel
