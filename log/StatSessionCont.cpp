#include "log/StatSessionCont.h"

#include <new>
#include <sys/mman.h>

namespace qel {

void TStatSessionCont::ChunkUnmapper::operator()(TStatSessionDesc* chunk) const {
    ::munmap(chunk, kChunkBytes);
}

// Apart from push_back, so that the path taken once per chunk stays out of the loading loop.
void TStatSessionCont::AddChunk() {
    m_chunks.reserve(m_chunks.size() + 1);
    void* pages =
        ::mmap(nullptr, kChunkBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    // Huge pages would make a partly filled chunk resident in full.
    ::madvise(pages, kChunkBytes, MADV_NOHUGEPAGE);
    m_chunks.emplace_back(static_cast<TStatSessionDesc*>(pages));
}

} // namespace qel
