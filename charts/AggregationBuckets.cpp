#include "charts/AggregationBuckets.h"

#include <algorithm>

namespace qel {

// The range at least doubles each time, toward the key's side, so that a log in any order
// costs few copies.
TBucketTotals& TBucketRange::Grow(std::int64_t key) {
    const auto size = static_cast<std::int64_t>(m_buckets.size());
    std::int64_t first = m_first;
    std::int64_t last = m_first + size; // exclusive
    if (size == 0) {
        first = key;
        last = key + 1;
    } else if (key < first) {
        first = std::min(key, first - size);
    } else {
        last = std::max(key + 1, last + size);
    }
    std::vector<TBucketTotals> grown(static_cast<std::size_t>(last - first));
    std::copy(m_buckets.begin(), m_buckets.end(), grown.begin() + (m_first - first));
    m_buckets = std::move(grown);
    m_first = first;
    return m_buckets[static_cast<std::size_t>(key - m_first)];
}

} // namespace qel
