#include "app/ColumnsShareWidth.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>
#include <QResizeEvent>
#include <algorithm>
#include <numeric>

namespace qel {

std::vector<int> ShareWidth(const std::vector<int>& needed, int available) {
    std::vector<int> widths = needed;
    const long long total = std::accumulate(needed.begin(), needed.end(), 0LL);
    if (widths.empty() || available <= total)
        return widths;
    const long long rest = available - total;
    const auto count = static_cast<long long>(widths.size());
    for (std::size_t i = 0; i < widths.size(); ++i)
        widths[i] += static_cast<int>(rest / count + (static_cast<long long>(i) < rest % count));
    return widths;
}

TColumnsShareWidth::TColumnsShareWidth(QAbstractItemView& view, QHeaderView& header,
                                       int neededWidth)
    : QObject(&view), m_viewport(view.viewport()), m_header(header) {
    const int columns = header.count();
    m_needed.assign(static_cast<std::size_t>(columns), neededWidth);
    m_viewport->installEventFilter(this);
    connect(&header, &QHeaderView::sectionResized, this, &TColumnsShareWidth::OnSectionResized);
    connect(&header, &QHeaderView::sectionCountChanged, this, [this](int, int count) {
        m_needed.resize(static_cast<std::size_t>(std::max(0, count)),
                        m_needed.empty() ? 0 : m_needed.back());
        Apply();
    });
}

void TColumnsShareWidth::Apply() {
    QHeaderView& header = m_header;
    if (m_viewport == nullptr || static_cast<std::size_t>(header.count()) != m_needed.size())
        return;
    m_shown = ShareWidth(m_needed, m_viewport->width());
    m_applying = true;
    for (std::size_t column = 0; column < m_shown.size(); ++column)
        header.resizeSection(static_cast<int>(column), m_shown[column]);
    m_applying = false;
}

bool TColumnsShareWidth::eventFilter(QObject* watched, QEvent* event) {
    // Only a new width: a scroll bar that comes or goes below the columns changes the height.
    // The viewport kept from the start is compared, not asked of the view: the view may be
    // half destroyed when its viewport's last events arrive.
    if (watched == m_viewport && event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->size().width() != resize->oldSize().width())
            Apply();
    }
    return false;
}

void TColumnsShareWidth::OnSectionResized(int column, int, int newWidth) {
    const auto index = static_cast<std::size_t>(column);
    if (m_applying || index >= m_needed.size() || index >= m_shown.size())
        return;
    // The hand takes the column's share with it: what it needs is its width less the share.
    const int share = m_shown[index] - m_needed[index];
    m_needed[index] = std::max(m_header.minimumSectionSize(), newWidth - share);
    m_shown[index] = newWidth;
}

} // namespace qel
