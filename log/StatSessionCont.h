// The sequence of sessions: append order kept, size known, records stored in fixed-size
// chunks so that appending never moves a held record and a stored session costs its own
// size and nothing more.
#pragma once

#include "log/StatSession.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

namespace qel {

class TStatSessionCont {
public:
    // 256 Ki records (10 MiB, five huge pages) per chunk, mapped straight from the system on a
    // huge-page boundary: no allocator header spills onto one more page, and a page becomes
    // resident only when a record is written to it. The first 2 MiB of the store take small
    // pages, so that a small log costs little; after them the system is asked for huge pages,
    // so that a large log costs one page fault per 2 MiB instead of one per 4 KiB.
    static constexpr std::size_t kChunkShift = 18;
    static constexpr std::size_t kChunkSize = std::size_t{1} << kChunkShift; // records per chunk
    static constexpr std::size_t kChunkBytes = kChunkSize * sizeof(TStatSessionDesc);
    static constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

private:
    struct ChunkUnmapper {
        void operator()(TStatSessionDesc* chunk) const;
    };
    using Chunk = std::unique_ptr<TStatSessionDesc[], ChunkUnmapper>;
    using Chunks = std::vector<Chunk>;

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TStatSessionDesc;
        using difference_type = std::ptrdiff_t;
        using pointer = const TStatSessionDesc*;
        using reference = const TStatSessionDesc&;

        const_iterator() = default;
        reference operator*() const {
            return (*m_chunks)[m_index >> kChunkShift][m_index & (kChunkSize - 1)];
        }
        pointer operator->() const { return &**this; }
        const_iterator& operator++() {
            ++m_index;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++m_index;
            return old;
        }
        bool operator==(const const_iterator& other) const { return m_index == other.m_index; }

    private:
        friend class TStatSessionCont;
        const_iterator(const Chunks* chunks, std::size_t index)
            : m_chunks(chunks), m_index(index) {}
        const Chunks* m_chunks = nullptr;
        std::size_t m_index = 0;
    };

    TStatSessionCont() = default;
    TStatSessionCont(TStatSessionCont&&) noexcept = default;
    TStatSessionCont& operator=(TStatSessionCont&&) noexcept = default;
    TStatSessionCont(const TStatSessionCont&) = delete;
    TStatSessionCont& operator=(const TStatSessionCont&) = delete;

    // Throws std::bad_alloc when a new chunk cannot be had; what is held stays intact.
    void push_back(const TStatSessionDesc& session) {
        if ((m_size & (kChunkSize - 1)) == 0)
            AddChunk();
        std::construct_at(&m_chunks.back()[m_size & (kChunkSize - 1)], session);
        ++m_size;
    }

    // Moves every record of other to the end of this sequence, in order, and leaves other
    // empty. Other's records are shifted in place within its own chunks, which then become
    // ours: no record memory is allocated or touched anew. Throws std::bad_alloc only when the
    // list of chunks cannot grow, and then leaves both sequences as they were.
    void Append(TStatSessionCont&& other);

    // Drops the records from index count on and appends other's in their place, as Append
    // does; the records before count stay where they are. Throws std::bad_alloc only before
    // anything has changed.
    void ReplaceFrom(std::size_t count, TStatSessionCont&& other);

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const TStatSessionDesc& operator[](std::size_t index) const {
        return m_chunks[index >> kChunkShift][index & (kChunkSize - 1)];
    }
    const TStatSessionDesc& front() const { return (*this)[0]; }
    const TStatSessionDesc& back() const { return (*this)[m_size - 1]; }
    const_iterator begin() const { return {&m_chunks, 0}; }
    const_iterator end() const { return {&m_chunks, m_size}; }

    // Visits the records chunk by chunk as contiguous runs: the fastest walk for a pass over
    // millions of sessions. f(const TStatSessionDesc* first, std::size_t count).
    template <typename F>
    void ForEachRun(F&& f) const {
        std::size_t left = m_size;
        for (const auto& chunk : m_chunks) {
            const std::size_t n = left < kChunkSize ? left : kChunkSize;
            f(static_cast<const TStatSessionDesc*>(chunk.get()), n);
            left -= n;
        }
    }

    // The same for the records at indexes [from, to) only.
    template <typename F>
    void ForEachRunIn(std::size_t from, std::size_t to, F&& f) const {
        to = to < m_size ? to : m_size;
        while (from < to) {
            const std::size_t offset = from & (kChunkSize - 1);
            const std::size_t n = kChunkSize - offset < to - from ? kChunkSize - offset : to - from;
            f(static_cast<const TStatSessionDesc*>(m_chunks[from >> kChunkShift].get()) + offset,
              n);
            from += n;
        }
    }

    // Visits every record in order: f(const TStatSessionDesc&).
    template <typename F>
    void ForEach(F&& f) const {
        ForEachRun([&f](const TStatSessionDesc* first, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i)
                f(first[i]);
        });
    }

    // Visits every record in order to change it in place: f(TStatSessionDesc&).
    template <typename F>
    void ForEachToChange(F&& f) {
        std::size_t left = m_size;
        for (auto& chunk : m_chunks) {
            const std::size_t n = left < kChunkSize ? left : kChunkSize;
            for (std::size_t i = 0; i < n; ++i)
                f(chunk[i]);
            left -= n;
        }
    }

private:
    static_assert(std::is_trivially_destructible_v<TStatSessionDesc>);
    static_assert(std::is_trivially_copyable_v<TStatSessionDesc>);
    static_assert(kChunkBytes % kHugePageBytes == 0);

    TStatSessionDesc& At(std::size_t index) {
        return m_chunks[index >> kChunkShift][index & (kChunkSize - 1)];
    }

    void AddChunk();

    Chunks m_chunks;
    std::size_t m_size = 0;
};

} // namespace qel
