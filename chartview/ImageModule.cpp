// The chart drawing of qelstat-report, in a module of its own: only a run that writes an image
// loads it, and Qt's GUI libraries with it. It takes the filled chart as plain data
// (ImageModuleAbi.h) and draws it with the window's own paint routine.
#include "chartview/ChartFile.h"
#include "chartview/ChartGoal.h"
#include "chartview/ChartModel.h"
#include "chartview/ImageModuleAbi.h"

#include <QGuiApplication>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <new>
#include <string>
#include <unistd.h>
#include <utility>

namespace qel {
namespace {

std::string Text(const qelstat_image_text& text) {
    return text.size == 0 ? std::string() : std::string(text.data, text.size);
}

std::vector<std::string> Texts(const qelstat_image_text* texts, std::size_t count) {
    std::vector<std::string> result;
    result.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        result.push_back(Text(texts[i]));
    return result;
}

// The plan as the caller worked it out: the module only follows it.
TChartPlan PlanOf(const qelstat_image_chart& chart) {
    TChartPlan plan;
    for (std::size_t slot = 0; slot < kSeriesSlots; ++slot) {
        const qelstat_image_series& series = chart.series[slot];
        plan.Series[slot].Active = series.active != 0;
        plan.Series[slot].Retitled = series.retitled != 0;
        plan.Series[slot].Title = Text(series.title);
    }
    plan.Title = Text(chart.title);
    plan.Legend = chart.legend != 0;
    plan.Stacked = chart.stacked != 0;
    plan.HeatMap = chart.heat_map != 0;
    plan.View3D = chart.view_3d != 0;
    plan.ShowLabels = chart.show_labels != 0;
    plan.Grouping = static_cast<TGrouping>(chart.grouping);
    plan.Calendar = chart.calendar != 0;
    plan.TrendWindow = chart.trend_window;
    plan.TrendName = Text(chart.trend_name);
    return plan;
}

void FillModel(TChartModel& model, const qelstat_image_chart& chart) {
    const TChartPlan plan = PlanOf(chart);
    model.Apply(plan);
    model.SetNumberSymbols(
        {Text(chart.decimal), Text(chart.group), Text(chart.minus), char32_t{chart.zero}});
    TFilledChart filled;
    for (std::size_t slot = 0; slot < kSeriesSlots; ++slot) {
        const qelstat_image_series& from = chart.series[slot];
        if (from.active == 0)
            continue;
        TPointSeries& series = filled.Series[slot];
        if (from.grid_row_count > 0 || from.grid_column_count > 0)
            series.SetGrid(Texts(from.grid_rows, from.grid_row_count),
                           Texts(from.grid_columns, from.grid_column_count));
        series.Reserve(from.point_count);
        for (std::size_t i = 0; i < from.point_count; ++i) {
            const qelstat_image_point& point = from.points[i];
            series.Add(point.value, Text(point.label), point.label_date);
        }
    }
    if (chart.calendar != 0) {
        filled.PeriodBegin = chart.period_begin;
        filled.PeriodEnd = chart.period_end;
        filled.DayNames = Texts(chart.day_names, chart.day_name_count);
        filled.MonthNames = Texts(chart.month_names, chart.month_name_count);
    }
    if (chart.trend_count > 0)
        filled.Trend.assign(chart.trend, chart.trend + chart.trend_count);
    model.SetFilled(plan, std::move(filled));
    if (chart.goal != 0) {
        // The marks are TGoalMark's numbers; any other reads as not judged yet.
        TChartGoal goal;
        goal.Value = chart.goal_value;
        goal.Name = QString::fromStdString(Text(chart.goal_name));
        goal.Marks.reserve(chart.goal_mark_count);
        for (std::size_t i = 0; i < chart.goal_mark_count; ++i)
            goal.Marks.push_back(chart.goal_marks[i] <= 2
                                     ? static_cast<TGoalMark>(chart.goal_marks[i])
                                     : TGoalMark::Open);
        model.SetGoal(std::move(goal));
    }
}

// What became of the file: a code of ImageModuleAbi.h and the failure's fields.
struct TDrawn {
    int Code = QELSTAT_IMAGE_WRITTEN;
    int SystemError = 0;
    std::string Detail;
};

// Written with the system's calls, so that a failure keeps its errno for the caller to tell.
TDrawn WriteBytes(const std::string& path, const QByteArray& bytes) {
    const auto failed = [] { return TDrawn{QELSTAT_IMAGE_CANNOT_WRITE, errno, {}}; };
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return failed();
    const char* data = bytes.constData();
    std::size_t left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const TDrawn failure =
                written < 0 ? failed() : TDrawn{QELSTAT_IMAGE_CANNOT_WRITE, EIO, {}};
            ::close(fd);
            return failure;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::close(fd) != 0)
        return failed();
    return {};
}

TDrawn DrawInto(const qelstat_image_chart& chart) {
    const std::string outputPath = Text(chart.output_path);
    const auto type = ChartFileTypeOf(QString::fromStdString(outputPath));
    if (!type)
        return {QELSTAT_IMAGE_UNKNOWN_TYPE, 0, {}};
    const QSize size(chart.width, chart.height);
    if (size.isEmpty())
        return {QELSTAT_IMAGE_EMPTY_SIZE, 0, {}};

    TChartModel model;
    FillModel(model, chart);

    const QByteArray bytes = EncodeChartFile(model, *type, size);
    if (bytes.isEmpty())
        return {*type == TChartFileType::Png ? QELSTAT_IMAGE_TOO_LARGE
                                             : QELSTAT_IMAGE_CANNOT_ENCODE,
                0,
                {}};
    return WriteBytes(outputPath, bytes);
}

// Qt's own messages (QStandardPaths on a missing XDG_RUNTIME_DIR under cron, a font
// database's complaints) are not the tool's: its standard error carries only its own. A fatal
// one still says why the program stops.
void DropQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg)
        std::fprintf(stderr, "qelstat-report: %s\n", message.toLocal8Bit().constData());
}

// Qt's messages dropped while the module's own application lives.
class TQuietQt {
public:
    TQuietQt() : m_previous(qInstallMessageHandler(DropQtMessage)) {}
    ~TQuietQt() { qInstallMessageHandler(m_previous); }
    TQuietQt(const TQuietQt&) = delete;
    TQuietQt& operator=(const TQuietQt&) = delete;

private:
    QtMessageHandler m_previous;
};

TDrawn Draw(const qelstat_image_chart& chart) {
    if (QCoreApplication::instance() != nullptr) {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
            return {QELSTAT_IMAGE_NOT_GUI, 0, {}};
        return DrawInto(chart);
    }
    // The headless tool draws without a display, whatever the environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const TQuietQt quiet;
    int argc = 1;
    char name[] = "qelstat-report";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    return DrawInto(chart);
}

void CopyDetail(const std::string& detail, char (&to)[256]) {
    const std::size_t size = std::min(detail.size(), sizeof to - 1);
    std::memcpy(to, detail.data(), size);
    to[size] = '\0';
}

} // namespace
} // namespace qel

extern "C" __attribute__((visibility("default"))) unsigned qelstat_image_version(void) {
    return QELSTAT_IMAGE_ABI_VERSION;
}

extern "C" __attribute__((visibility("default"))) int
qelstat_image_write(const qelstat_image_chart* chart, qelstat_image_failure* failure) {
    qel::TDrawn drawn;
    try {
        drawn = chart == nullptr ? qel::TDrawn{QELSTAT_IMAGE_NO_CHART, 0, {}} : qel::Draw(*chart);
    } catch (const std::bad_alloc&) {
        drawn = {QELSTAT_IMAGE_NO_MEMORY, 0, {}};
    } catch (const std::exception& e) {
        drawn = {QELSTAT_IMAGE_FAILED, 0, e.what()};
    }
    if (failure != nullptr) {
        failure->system_error = drawn.SystemError;
        qel::CopyDetail(drawn.Detail, failure->detail);
    }
    return drawn.Code;
}
