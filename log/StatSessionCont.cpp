#include "log/StatSessionCont.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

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

void TStatSessionCont::Append(TStatSessionCont&& other) {
    if (other.m_size == 0)
        return;
    m_chunks.reserve(m_chunks.size() + other.m_chunks.size());
    // Our last chunk's free slots take other's first records; the rest move back by as many
    // places, so that they start other's first chunk and its chunks line up after ours.
    const std::size_t used = m_size & (kChunkSize - 1);
    const std::size_t moved = used == 0 ? 0 : std::min(kChunkSize - used, other.m_size);
    for (std::size_t i = 0; i < moved; ++i)
        At(m_size + i) = other.At(i);
    m_size += moved;
    const std::size_t rest = other.m_size - moved;
    for (std::size_t to = 0; to < rest && moved != 0;) {
        const std::size_t from = to + moved;
        const std::size_t run = std::min({kChunkSize - (to & (kChunkSize - 1)),
                                          kChunkSize - (from & (kChunkSize - 1)), rest - to});
        std::memmove(&other.At(to), &other.At(from), run * sizeof(TStatSessionDesc));
        to += run;
    }
    other.m_chunks.resize((rest + kChunkSize - 1) >> kChunkShift);
    // The pages behind the last record that moved back held records before: give them back.
    if (const std::size_t tail = rest & (kChunkSize - 1); moved != 0 && tail != 0) {
        const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        const std::size_t keep = (tail * sizeof(TStatSessionDesc) + page - 1) / page * page;
        if (keep < kChunkBytes)
            ::madvise(reinterpret_cast<char*>(other.m_chunks.back().get()) + keep,
                      kChunkBytes - keep, MADV_DONTNEED);
    }
    for (Chunk& chunk : other.m_chunks)
        m_chunks.push_back(std::move(chunk));
    m_size += rest;
    other.m_chunks.clear();
    other.m_size = 0;
}

void TStatSessionCont::ReplaceFrom(std::size_t count, TStatSessionCont&& other) {
    // Room for other's chunks first: shrinking frees it of nothing, so Append cannot fail.
    m_chunks.reserve(m_chunks.size() + other.m_chunks.size());
    m_size = std::min(count, m_size);
    const std::size_t chunksUsed = (m_size + kChunkSize - 1) >> kChunkShift;
    m_chunks.erase(m_chunks.begin() + static_cast<std::ptrdiff_t>(chunksUsed), m_chunks.end());
    Append(std::move(other));
}

} // namespace qel
