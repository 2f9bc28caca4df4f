/* The chart image module's interface: plain C data only, so that no C++ object of either side
   crosses dlopen. The caller fills the chart (points or a grid, titles, the plan's choices,
   size, number signs, the output file), checks qelstat_image_version() against
   QELSTAT_IMAGE_ABI_VERSION, then calls qelstat_image_write(). Texts are UTF-8 with a length,
   drawn as they are given: the caller translates the titles, the legend's names and the
   calendar's names, since the module carries no catalog. Nothing the module gets is kept after
   the call returns. Change the version with any change of these structs or of what their
   fields mean. */
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define QELSTAT_IMAGE_ABI_VERSION 3u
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

/* QELSTAT_IMAGE_ABI_VERSION as the module was built. */
typedef unsigned (*qelstat_image_version_fn)(void);
/* 0 when the file was written; otherwise nonzero, with a one-line message in error (cut to
   error_size bytes, always NUL-terminated when error_size > 0). */
typedef int (*qelstat_image_write_fn)(const qelstat_image_chart* chart, char* error,
                                      size_t error_size);

#ifdef __cplusplus
}
#endif
