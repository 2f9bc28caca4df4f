// The user's choices in the main window: what the toolbar, the menu marks and the lists show.
#pragma once

namespace qel {

enum TGraphKind : int {
    GraphColumn = 0,
    GraphArea = 1,
    GraphLine = 2,
};

struct TViewState {
    // Set while the window itself changes its controls; handlers that test it skip their work.
    bool Updating = false;
    int GraphKind = GraphColumn;
    bool View3D = true;
    bool ShowLabels = true;
    int Grouping = 0;    // grouping code: 0 day of week ... 5 month increment
    int Measure = 0;     // measure code: 0 time ... 4 executed commands
    int ReportRange = 0; // report range index: 0 "Specified date" ... 7 "Last 7 days"
};

} // namespace qel
