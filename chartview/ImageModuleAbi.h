/* The chart image module's interface: plain C data only, so that no C++ object of either side
   crosses dlopen. The caller fills the chart (points or a grid, titles, the plan's choices,
   size, number signs, the output file), checks qelstat_image_version() against
   QELSTAT_IMAGE_ABI_VERSION, then calls qelstat_image_write(). Texts are UTF-8 with a length,
   drawn as they are given: the caller translates the titles, the legend's names and the
   calendar's names, since the module carries no catalog. Nothing the module gets is kept after
   the call returns. The module says nothing in words of its own: it returns a code, which the
   caller tells in the user's language. Change the version with any change of these structs, of
   the codes or of what their fields mean. */
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define QELSTAT_IMAGE_ABI_VERSION 4u
#define QELSTAT_IMAGE_SERIES 4
#define QELSTAT_IMAGE_VERSION_SYMBOL "qelstat_image_version"
#define QELSTAT_IMAGE_WRITE_SYMBOL "qelstat_image_write"

typedef struct {
    const char* data;
    size_t size;
} qelstat_image_text;

typedef struct {
    double value;
    qelstat_image_text label;
    double label_date; /* first day of the bucket as a day count; 0 when the grouping has none */
} qelstat_image_point;

/* One of the chart's series in slot order: column, area, line, the second area. */
typedef struct {
    int active;
    int retitled; /* title replaces the series' own title in the legend */
    qelstat_image_text title;
    const qelstat_image_point* points;
    size_t point_count;
    /* A heat map's row and column labels; its cells are the points, row by row. */
    const qelstat_image_text* grid_rows;
    size_t grid_row_count;
    const qelstat_image_text* grid_columns;
    size_t grid_column_count;
} qelstat_image_series;

typedef struct {
    qelstat_image_text title;
    qelstat_image_series series[QELSTAT_IMAGE_SERIES];
    int legend;
    int stacked;
    int heat_map;
    int view_3d;
    int show_labels;
    int grouping; /* the grouping's code */
    /* The number signs of the value labels; zero is the code point of the digit 0. */
    qelstat_image_text decimal;
    qelstat_image_text group;
    qelstat_image_text minus;
    unsigned zero;
    int width; /* in pixels */
    int height;
    qelstat_image_text output_path; /* .svg, .png or .pdf, in any case, chooses the type */
    /* The calendar: its grid slot's point i is the day of period_begin + i; the period
       [period_begin, period_end) as day counts with the time of day as a fraction, and the
       locale's short names of the weekdays (Monday first) and of the months (January first). */
    int calendar;
    double period_begin;
    double period_end;
    const qelstat_image_text* day_names;
    size_t day_name_count;
    const qelstat_image_text* month_names;
    size_t month_name_count;
    /* The trend over the drawn series: its window (0 for none), its legend name as shown and a
       value per point up to the one that holds today; the points past trend_count have none. */
    int trend_window;
    qelstat_image_text trend_name;
    const double* trend;
    size_t trend_count;
    /* The goal over the drawn series (or the calendar's days): goal is nonzero when there is
       one; its amount on the value axis (hours for a time), its legend name, and a mark per
       point: 0 not judged yet (its day or week is not over and not met), 1 met, 2 missed. */
    int goal;
    double goal_value;
    qelstat_image_text goal_name;
    const unsigned char* goal_marks;
    size_t goal_mark_count;
} qelstat_image_chart;

/* What qelstat_image_write returns: the file was written, or what kept it from being written.
   The caller tells it with the chart it gave (its output path and size) and the failure's
   fields. */
enum {
    QELSTAT_IMAGE_WRITTEN = 0,
    QELSTAT_IMAGE_NO_CHART = 1,      /* chart is NULL */
    QELSTAT_IMAGE_UNKNOWN_TYPE = 2,  /* output_path ends in none of .svg, .png and .pdf */
    QELSTAT_IMAGE_EMPTY_SIZE = 3,    /* width or height is below 1 */
    QELSTAT_IMAGE_TOO_LARGE = 4,     /* no PNG of width by height pixels can be drawn */
    QELSTAT_IMAGE_CANNOT_ENCODE = 5, /* the SVG or PDF document cannot be made */
    QELSTAT_IMAGE_CANNOT_WRITE = 6,  /* output_path cannot be written; see system_error */
    QELSTAT_IMAGE_NOT_GUI = 7,       /* the process runs a Qt application without a GUI */
    QELSTAT_IMAGE_NO_MEMORY = 8,     /* not enough memory to draw the chart */
    QELSTAT_IMAGE_FAILED = 9         /* anything else; see detail */
};

typedef struct {
    int system_error; /* QELSTAT_IMAGE_CANNOT_WRITE: the errno of the call that failed */
    /* QELSTAT_IMAGE_FAILED: the reason as the library that failed gave it, NUL-terminated;
       empty for the other codes. */
    char detail[256];
} qelstat_image_failure;

/* QELSTAT_IMAGE_ABI_VERSION as the module was built. */
typedef unsigned (*qelstat_image_version_fn)(void);
/* One of the codes above. failure, unless NULL, is filled in. */
typedef int (*qelstat_image_write_fn)(const qelstat_image_chart* chart,
                                      qelstat_image_failure* failure);

#ifdef __cplusplus
}
#endif
