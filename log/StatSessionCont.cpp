#include "log/StatSessionCont.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <sys/mman.h>

namespace qel {

namespace {

// kChunkBytes of fresh pages starting on a huge-page boundary: a mapping of one huge page more,
// its ends beyond the aligned part given back.
void* MapAlignedChunk() {
    constexpr std::size_t kMapped =
        TStatSessionCont::kChunkBytes + TStatSessionCont::kHugePageBytes;
    void* pages =
        ::mmap(nullptr, kMapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(pages);
    const std::uintptr_t aligned = (start + TStatSessionCont::kHugePageBytes - 1) &
                                   ~std::uintptr_t{TStatSessionCont::kHugePageBytes - 1};
    const std::size_t head = aligned - start;
    const std::size_t tail = kMapped - head - TStatSessionCont::kChunkBytes;
    if (head != 0)
        ::munmap(pages, head);
    if (tail != 0)
        ::munmap(reinterpret_cast<void*>(aligned + TStatSessionCont::kChunkBytes), tail);
    return reinterpret_cast<void*>(aligned);
}

} // namespace

void TStatSessionCont::ChunkUnmapper::operator()(TStatSessionDesc* chunk) const {
    ::munmap(chunk, kChunkBytes);
}

// Apart from push_back, so that the path taken once per chunk stays out of the loading loop.
void TStatSessionCont::AddChunk() {
    m_chunks.reserve(m_chunks.size() + 1);
    char* const pages = static_cast<char*>(MapAlignedChunk());
    // Advice only: where the system has no huge pages to give, small pages serve the same.
    const std::size_t smallPages = m_chunks.empty() ? kHugePageBytes : 0;
    if (smallPages != 0)
        ::madvise(pages, smallPages, MADV_NOHUGEPAGE);
    ::madvise(pages + smallPages, kChunkBytes - smallPages, MADV_HUGEPAGE);
    m_chunks.emplace_back(reinterpret_cast<TStatSessionDesc*>(pages));
}

void TStatSessionCont::Append(std::span<const TStatSessionDesc> sessions) {
    while (!sessions.empty()) {
        const std::size_t used = m_size & (kChunkSize - 1);
        if (used == 0)
            AddChunk();
        const std::size_t n = std::min(kChunkSize - used, sessions.size());
        std::memcpy(&m_chunks.back()[used], sessions.data(), n * sizeof(TStatSessionDesc));
        m_size += n;
        sessions = sessions.subspan(n);
    }
}

} // namespace qel
