/*
 * Turns a newly inserted fragment into the finished drawing of an object. FillDrawing drops
 * dimensions from the group, converts the document's points into hot points, applies the layer
 * switches, evaluates formulas in texts and finally fits the drawing to the object's sizes if it
 * has no columns. The order matters, as later steps destroy what earlier ones read: points are
 * deleted and layer numbers reset. The results go to the group itself and to m_data, whose hot
 * points must be scaled along with the drawing.
 */
#include "objmodel/placed/object.h"

#include "objmodel/expressions/expr_node.h"
#include "objmodel/placed/environment.h"
#include "objmodel/placed/host_document.h"
#include "objmodel/placed/scratch_document.h"
#include "objmodel/text/text_utils.h"
#include "platform/framework/code_page.h"
#include "platform/vardel/automation/object_texts.h"
#include "platform/vardel/iterators.h"
#include "platform/vardel/parameters.h"

#include <cmath>

using db::cProjection;

namespace {

/// An extent or a scale factor below this counts as none.
constexpr double kTiny = 0.0001;

// The style number is the type itself. One that is not among the four listed becomes Move, so an
// unknown style still gives a point that can be dragged.
HotPointType TypeOfStyle(int style)
{
    using enum HotPointType;
    const auto type = static_cast<HotPointType>(style);
    return type == PairBase || type == Plain || type == Rotation || type == PairEnd ? type : Move;
}

// These types carry a pair key, by which FindPartnerHotPoint joins the ends of a pair, or a
// rotation handle and its centre.
bool HasPartners(HotPointType type)
{
    return type != HotPointType::Move && type != HotPointType::Plain;
}

CString ReadTextValue(HostRef attribute)
{
    // Zeroed, so a read that writes nothing gives an empty text.
    char text[255] = {};
    ReadAttributeValue(attribute, 0, 0, text, sizeof text);
    return ToWide(host::TextOf(text));
}

// Drops zero and negative entries: "100|0|-5|250" gives 100 and 250.
std::vector<double> PositiveNumbers(const CString& list)
{
    std::vector<double> numbers;
    for (const CString& part : SplitString(list, L"|")) {
        if (const double number = TextToDouble(part); number > 0.0)
            numbers.push_back(number);
    }
    return numbers;
}

// The hot point's type must already be set, because a pair key is taken only for a type that has
// partners. Attributes of other types are ignored.
void ApplyAttribute(HostRef attribute, cHotPoint& hotPoint)
{
    double type = 0.0;
    if (!GetAttributeType(attribute, nullptr, nullptr, nullptr, nullptr, &type))
        return;
    if (type == host::attribute::kPairKey && HasPartners(hotPoint.type))
        ReadAttributeValue(attribute, 0, 0, &hotPoint.pairKey, sizeof hotPoint.pairKey);
    else if (type == host::attribute::kHotPointName)
        hotPoint.name = ReadTextValue(attribute);
    else if (type == host::attribute::kNumbers)
        hotPoint.numbers = PositiveNumbers(ReadTextValue(attribute));
}

// Gives nothing when the attributes cannot be walked. Having none is no failure: such a point is a
// Move point, whatever its style.
std::optional<cHotPoint> ReadHotPoint(HostRef object, const cPointParameters& point)
{
    const auto attributes = host::Attributes(object);
    if (!attributes)
        return std::nullopt;
    const auto items = attributes.ToVector();

    cHotPoint hotPoint;
    hotPoint.point = cPoint2D(point.x, point.y);
    hotPoint.type = items.empty() ? HotPointType::Move : TypeOfStyle(point.style);
    for (const auto& item : items)
        ApplyAttribute(item.attribute, hotPoint);
    return hotPoint;
}

/// False when the group cannot be walked, or a member stays that should not.
template <class Predicate>
bool ExcludeFromGroup(HostRef group, Predicate unwanted)
{
    const auto members = host::Objects(ObjectType::All, group);
    // Works on a copied list, because excluding a member changes the group that is being walked.
    for (const HostRef member : members.ToVector()) {
        if (unwanted(member) && !ExcludeObjectFromGroup(group, member))
            return false;
    }
    // A failed walk gives an empty list too, and must not pass for a group without unwanted
    // members.
    return static_cast<bool>(members);
}

// Catches the results of dividing by an empty extent: 0/0 is not a number and 5/0 is infinite.
// Negative factors are let through.
bool IsUsableFactor(double factor)
{
    return std::isfinite(factor) && std::abs(factor) > kTiny;
}

// Scales about the origin. Hot points are no longer objects of the document, so they are
// multiplied by hand: with a factor of 2 a point at x = 50 moves to 100. An unusable factor leaves
// everything at its own size and still counts as success.
bool Scale(HostRef group, std::vector<cHotPoint>& hotPoints, const cPoint2D& factors)
{
    if (!IsUsableFactor(factors.x) || !IsUsableFactor(factors.y))
        return true;
    if (!BeginTransformation(0.0, 0.0, 0.0, factors.x, factors.y))
        return false;
    // The result is kept rather than returned at once, so that the transformation is ended on
    // failure too.
    const bool scaled = TransformObject(group) != 0;
    EndTransformation();
    for (cHotPoint& hotPoint : hotPoints) {
        hotPoint.point.x *= factors.x;
        hotPoint.point.y *= factors.y;
    }
    return scaled;
}

} // namespace

bool cObject::FillDrawing(HostRef group, bool measure, bool noScale)
{
    // The points of the whole document are deleted below, and group 0 would stand for the whole document too.
    if (group == 0 || !cScratchDocument::IsCurrent())
        return false;
    m_data.hotPoints.clear();
    m_drawingMirrored = false;

    // Points are collected before the layer filter. Those on a layer that is off are not
    // collected, and the filter then takes them out of the group.
    if (!ExcludeFromGroup(group, [](HostRef member) { return IsDimension(host::TypeOf(member)); }) ||
        !CollectHotPoints() ||
        !ExcludeFromGroup(group, [this](HostRef member) { return !IsLayerOn(GetObjectLayer(member)); }))
        return false;

    const auto members = ListObjects(group);
    if (!members)
        return false;
    const auto fillCells = [this](const host::TextContainer& text) { return FillTableCells(text, *this); };
    for (const HostRef member : *members) {
        host::EditObjectTexts(member, host::TypeOf(member), host::TextScope::UntilFirstChange, fillCells);
        // Only after the layer filter, which needs the original layer numbers.
        SetObjectLayer(member, 0);
    }

    // Objects with columns are not fitted; DrawFragment gives them their sizes through the
    // insertion's variables.
    return !m_data.columnNames.empty() || FitToSizes(group, measure, noScale);
}

// The order of the walk becomes the order of the hot points, and so the meaning of every stored
// index.
bool cObject::CollectHotPoints()
{
    const auto objects = host::Objects(ObjectType::AllPoints);
    if (!objects)
        return false;
    // The list is copied first, as the loop deletes the points it visits.
    for (const HostRef object : objects.ToVector()) {
        cPointParameters point;
        if (!IsObjectValid(object) || !IsLayerOn(GetObjectLayer(object)) ||
            host::GetParameters(object, point) != ObjectType::Point)
            continue;
        if (auto hotPoint = ReadHotPoint(object, point))
            m_data.hotPoints.push_back(std::move(*hotPoint));
        DeleteDocObject(object);
    }
    return true;
}

// A text with no "A" in it, or one that does not parse or evaluate, stays as it is. The result
// tells whether a text was replaced.
bool cObject::FillTableCells(const ComPtr<api7::IText>& container, const cObject& object)
{
    bool written = false;
    for (const host::TextItem& item : host::TextItems(container)) {
        const CString text = item.GetText();
        cExprNode formula;
        variant value;
        if (text.Find(L'A') >= 0 && formula.Parse(text) && formula.Evaluate(value, object.GetParams())) {
            item.Replace(value.AsText());
            written = true;
        }
    }
    return written;
}

bool cObject::FitToSizes(HostRef group, bool measure, bool noScale)
{
    cPoint2D extent;
    // No rectangle means nothing to fit, which is not a failure.
    if (!GetObjectRect(group, nullptr, &extent))
        return true;
    const cPoint3D sizes = GetSizes();
    // A flat drawing, such as a single horizontal line, has no extent along one axis. The object's
    // own size stands in, which avoids a division by zero and gives the factor 1 where that axis
    // shows the same size.
    if (extent.x < kTiny)
        extent.x = sizes.x;
    if (extent.y < kTiny)
        extent.y = sizes.y;

    const auto takeExtentAs = [&](const db::cShownSizes& shown) {
        SetParam(shown.alongX, extent.x);
        SetParam(shown.alongY, extent.y);
    };
    const bool standardSymbol = m_data.projectionType == cProjection::kGost;
    const auto drawnIn = cProjection::SizesShownBy(m_data.projectionType, m_data.projectionName);
    const auto named = cProjection::SizesShownByName(m_data.projectionName);
    if (standardSymbol)
        takeExtentAs(*drawnIn);
    // When measuring, the drawing dictates the sizes: its extent becomes the parameters shown
    // along each axis, and no scaling follows.
    if (measure && named)
        takeExtentAs(*named);
    if (measure || noScale || !drawnIn)
        return true;

    // The sizes as they came: a GOST symbol has just taken its extent for its length and width.
    const auto sizeAlong = [&sizes](int column) {
        return column == db::column::kLength ? sizes.x : column == db::column::kWidth ? sizes.y : sizes.z;
    };
    // A GOST symbol is also divided by the view's scale: a size of 100 over an extent of 50 at
    // scale 0.5 gives 100 / 50 / 0.5 = 4.
    double divisor = 1.0;
    if (standardSymbol) {
        const double scale = cObjectEnvironment::Current().GetScale();
        divisor = scale > kMinViewScale ? scale : 1.0;
    }
    return Scale(
        group, m_data.hotPoints,
        cPoint2D(sizeAlong(drawnIn->alongX) / extent.x / divisor, sizeAlong(drawnIn->alongY) / extent.y / divisor));
}
