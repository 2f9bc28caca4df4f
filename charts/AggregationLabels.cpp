// Groupings 8 to 11: one bucket per value of a session label, and one for the sessions without
// it, found through the log's label table.
#include "charts/AggregationBuckets.h"
#include "charts/ChartAggregation.h"
#include "charts/Groupings.h"

#include <algorithm>
#include <vector>

namespace qel {

namespace {

class TLabelBuckets final : public TPeriodBuckets<TLabelBuckets> {
public:
    TLabelBuckets(TLabelKey key, DateTime begin, DateTime end, const TLabelTable* labels)
        : TPeriodBuckets(begin, end), m_key(key), m_labels(labels) {}

    void AddRun(std::span<const TStatSessionDesc> sessions) override {
        ForEachIn(sessions, [this](const TStatSessionDesc& session) {
            const TLabelValueId id = ValueIdOf(session);
            if (id >= m_buckets.size())
                m_buckets.resize(std::size_t{id} + 1);
            AddSession(m_buckets[id], session);
        });
    }

    // The values among the sessions added, by name in byte order, then the one of no label;
    // FillChart orders them by the chart's value.
    void Fill(TChartSeries& series, TMeasure measure, const TLocaleFormat&) const override {
        const TMeasureValue value = MeasureValueOf(measure);
        std::vector<TLabelValueId> named;
        for (TLabelValueId id = 1; id < m_buckets.size(); ++id)
            if (m_buckets[id][kSessionsSlot] != 0)
                named.push_back(id);
        std::sort(named.begin(), named.end(),
                  [this](TLabelValueId a, TLabelValueId b) { return Name(a) < Name(b); });
        series.Clear();
        series.Reserve(named.size() + 1);
        for (const TLabelValueId id : named) {
            const std::string& name = Name(id);
            series.AddNamed(value.OfTotals(m_buckets[id]), name, name);
        }
        if (!m_buckets.empty() && m_buckets[kNoLabelValue][kSessionsSlot] != 0)
            series.AddNamed(value.OfTotals(m_buckets[kNoLabelValue]),
                            std::string(kNoLabelPointText), std::nullopt);
    }

private:
    // A session whose combination the table does not hold counts as one without labels.
    TLabelValueId ValueIdOf(const TStatSessionDesc& session) const {
        if (m_labels == nullptr || session.LabelCombo >= m_labels->ComboCount())
            return kNoLabelValue;
        return m_labels->ValueId(session.LabelCombo, m_key);
    }
    const std::string& Name(TLabelValueId id) const { return m_labels->Value(m_key, id); }

    TLabelKey m_key;
    const TLabelTable* m_labels;
    std::vector<TBucketTotals> m_buckets; // by value id, kNoLabelValue first
};

} // namespace

std::unique_ptr<TChartBuckets> MakeLabelBuckets(TLabelKey key, DateTime begin, DateTime end,
                                                const TLabelTable* labels) {
    return std::make_unique<TLabelBuckets>(key, begin, end, labels);
}

} // namespace qel
