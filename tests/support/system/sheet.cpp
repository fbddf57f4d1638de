#include "tests/support/system/sheet.h"

using namespace standin;

ObjectBlob RecordOf(HostRef macro)
{
    const std::optional<LibraryData> data = DataOf(macro);
    if (!data || data->name != kOwnerName)
        throw std::runtime_error("the object has no record of the library");
    CArchive archive(data->bytes);
    ObjectBlob record;
    if (!ReadObjectBlob(archive, record))
        throw std::runtime_error("the object's record is of a later version");
    return record;
}

std::vector<Figure> FiguresOf(HostRef object, ObjectType type)
{
    std::vector<Figure> figures = Figures(object);
    std::erase_if(figures, [type](const Figure& figure) { return figure.type != type; });
    return figures;
}

Rect LinesExtent(HostRef object)
{
    Rect extent;
    for (const Figure& line : FiguresOf(object, ObjectType::LineSegment))
        extent.Include(line.bounds);
    return extent;
}

SheetState SheetState::Now()
{
    SheetState state{CurrentDocument(), SheetObjects(), Figures(), {}, SpecEntries()};
    for (const HostRef object : state.objects)
        state.records.push_back(DataOf(object));
    return state;
}

testing::Matcher<Point> IsAt(double x, double y)
{
    constexpr double kTolerance = 1e-6;
    return testing::AllOf(testing::Field("x", &Point::x, testing::DoubleNear(x, kTolerance)),
                          testing::Field("y", &Point::y, testing::DoubleNear(y, kTolerance)));
}

testing::Matcher<Rect> Spans(double x1, double y1, double x2, double y2)
{
    return testing::AllOf(testing::Field("low", &Rect::low, IsAt(x1, y1)),
                          testing::Field("high", &Rect::high, IsAt(x2, y2)));
}

void standin::PrintTo(const Point& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

void standin::PrintTo(const Rect& rect, std::ostream* out)
{
    *out << testing::PrintToString(rect.low) << " to " << testing::PrintToString(rect.high);
}
