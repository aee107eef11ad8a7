#include "expr/tables/viewer_kinds.h"

namespace nb::expr {

const ViewerKind& xyViewerKind() {
    static const ViewerKind kind{
        .module = "xytable",
        .published = "oxytable",
        .windowName = "XYTABLE",
        .table = "MathTable",
        .defaultCaption = "x,y Table",
        .letters = {"X", "Y"},
        .extremes = {{"nx", "ny", false, "Xmin:", "Y(Xmin):", "Rec # Xmin:"},
                     {"nx", "ny", true, "Xmax:", "Y(Xmax):", "Rec # Xmax:"},
                     {"ny", "nx", false, "Ymin:", "X for Ymin:", "Rec # Ymin:"},
                     {"ny", "nx", true, "Ymax:", "X for Ymax:", "Rec # Ymax:"}},
        .calcKeyCaption = "Calc >>",
        .memoryKeyCaption = "Mem >>",
        .exportKeyCaption = "Save to Excel",
        .tapeCaption = "x,y Table-",
        .tapeEnding = " =",
        .report = "xytablerep2",
        .filteredReport = "xytablerep3",
    };
    return kind;
}

const ViewerKind& xyzViewerKind() {
    static const ViewerKind kind{
        .module = "xyztable",
        .published = "oxyztable",
        .windowName = "XYZTABLE",
        .table = "XYZ",
        .defaultCaption = "XYZ Table",
        .letters = {"X", "Y", "Z"},
        .redByRawValue = false,
        .extremes = {{"ny", "nx", false, "Ymin:", "\"X\" for Ymin", "Rec # Ymin:"},
                     {"ny", "nx", true, "Ymax:", "\"X\" for Ymax:", "Rec # Ymax:"},
                     {"nz", "nx", false, "Zmin", "\"X\" for Zmin", "Rec # Zmin:"},
                     {"nz", "nx", true, "Zmax:", "\"X\" for Zmax:", "Rec # Zmax:"}},
        .calcKeyCaption = "Calc >",
        .memoryKeyCaption = "Mem>>",
        .exportKeyCaption = "Save To Excel",
        .tapeCaption = "x,y,z Table-",
        .tapeEnding = " >>",
        .report = "xyztablerep",
        .filteredReport = "xyztablerep2",
        .narrowest = 500,
        .widest = 1000,
    };
    return kind;
}

} // namespace nb::expr
