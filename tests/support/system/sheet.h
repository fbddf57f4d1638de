/// Looking at what a library left in the stand-in's sheet.
#pragma once

#include "objmodel/record/object_blob.h"
#include "standin/host/steering.h"
#include "tests/support/printers.h"

/// The record stored with a macro object; throws when it has none of the main library's.
ObjectBlob RecordOf(HostRef macro);
/// The figures of one type in an object.
std::vector<standin::Figure> FiguresOf(HostRef object, ObjectType type);
/// The extent of an object's line segments.
standin::Rect LinesExtent(HostRef object);

/// All that can be seen of the current document, to tell whether it has changed.
struct SheetState {
    static SheetState Now();
    bool operator==(const SheetState&) const = default;

    HostRef document = 0;
    std::vector<HostRef> objects;
    std::vector<standin::Figure> figures;
    std::vector<std::optional<standin::LibraryData>> records;
    std::vector<standin::SpecEntry> specification;
};

testing::Matcher<standin::Point> IsAt(double x, double y);
/// A rectangle by its lower left and its upper right corner.
testing::Matcher<standin::Rect> Spans(double x1, double y1, double x2, double y2);

namespace standin {
void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
} // namespace standin
