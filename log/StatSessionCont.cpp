#include "log/StatSessionCont.h"

namespace qel {

// Apart from push_back, so that the path taken once per chunk stays out of the loading loop.
void TStatSessionCont::AddChunk() {
    m_chunks.reserve(m_chunks.size() + 1);
    m_chunks.emplace_back(std::allocator<TStatSessionDesc>().allocate(kChunkSize));
}

} // namespace qel
