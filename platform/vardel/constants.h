/// The numbers of the host's 2D API.
#pragma once

#include <cstdint>

/// The host's handle of a document, view, layer, group, object, attribute, iterator or array; 0 is none.
using HostRef = long;

/// What a reference denotes, and what an object iterator walks.
enum class ObjectType : std::int32_t {
    /// As an answer: no such object. For an iterator: objects of every type.
    None = 0,
    All = 0,
    /// For an iterator only: the points, those inside macro objects and insertions included.
    AllPoints = -5,

    LineSegment = 1,
    Circle = 2,
    Arc = 3,
    Text = 4,
    Point = 5,
    Hatch = 7,
    LinearDimension = 9,
    AngularDimension = 10,
    DiametralDimension = 13,
    RadialDimension = 14,
    BrokenRadialDimension = 15,
    /// The annotations from here to LastAnnotation stand in one run of numbers.
    FirstAnnotation = 16,
    /// A leader with five texts.
    Leader = 20,
    /// A leader with one text.
    PositionLeader = 21,
    LastAnnotation = 25,
    /// A macro object; one that carries a library's data is that library's "library object".
    Macro = 27,
    FragmentInsertion = 30,
    Polyline = 31,
    Rectangle = 35,
    BrokenLinearDimension = 38,
    BrokenAngularDimension = 39,
    OrdinateDimension = 40,
    Fill = 41,
    ArcDimension = 43,
    AxisLine = 48,

    Document = 122,
    View = 123,
    Layer = 124,
    /// For an iterator only: the selected objects, in the order of their selection.
    Selection = 127,
    SpecObject = 128,
    Group = 129,
    /// A view of a 3D model in a sheet.
    ModelView = 131,
};

/// Dimensions are no part of an object's picture; the converter keeps them on a layer of their own.
constexpr bool IsDimension(ObjectType type)
{
    using enum ObjectType;
    return type == LinearDimension || type == AngularDimension || type == DiametralDimension ||
           type == RadialDimension || type == BrokenRadialDimension || type == BrokenLinearDimension ||
           type == BrokenAngularDimension || type == OrdinateDimension || type == ArcDimension;
}

/// Texts, leaders, tables and the other marks that are meant to be read.
constexpr bool IsAnnotation(ObjectType type)
{
    const int code = static_cast<int>(type);
    return type == ObjectType::Text || (type >= ObjectType::FirstAnnotation && type <= ObjectType::LastAnnotation) ||
           code == 47 || (code >= 50 && code <= 54) || (code >= 60 && code <= 62) || code == 73;
}

enum class IteratorStep : std::int32_t { First = 'F', Next = 'N' };

/// Objects made while a model group is open belong to the document; those of a temporary group stay only when the
/// host decides to keep them.
enum class GroupKind : std::int32_t { Model = 0, Temporary = 1 };

enum class GroupReset : std::int32_t { KeepObjects = 0, DeleteTemporaryObjects = 1 };

/// A relative placement is given in the macro object's own frame.
enum class PlacementKind : std::int32_t { Absolute = 0, Relative = 1 };

enum class DrawOrder : std::int32_t { ToFront = 1, ToBack = 2, Behind = 3 };

/// Which of an object's parameter blocks is read or written.
enum class ParameterKind : std::int32_t {
    All = -1,
    TypeOnly = 0,
    /// A layer's LayerState. Setting it for a document, with no block, makes the document current.
    State = 1,
};

enum class LayerState : std::int32_t { Visible = 0, Hidden = 2 };

enum class DocumentKind : std::uint8_t { Sheet = 1, Fragment = 3 };

enum class PhantomKind : std::int16_t { Group = 1, RubberBand = 6 };

enum class HostPathKind : std::int32_t { SystemFile = 0, DataFolder = 3 };

enum class ArrayType : std::int32_t {
    /// Items are cInsertionVariable.
    Variables = 22,
    /// Items are cHostArrayItem.
    UserItems = 23,
};

enum class LineStyle : std::int32_t { Main = 1, Thin = 2, Axis = 3, Dashed = 4, Auxiliary = 6, Thick = 7 };

namespace host {

/// For GetActiveDocument2D: a sheet or a fragment.
constexpr int kSheetOrFragment = 1;
/// As a container: the current view of the current document.
constexpr HostRef kCurrent = 0;
/// From GetObjectViewNumber.
constexpr int kNoView = -1;
/// As the index of AddArrayItem.
constexpr int kAppend = -1;
/// For OpenAttributeIterator: attributes of every type.
constexpr double kAnyAttributeType = 0.0;
/// For LoadLibraryStyle and GetLibraryStyle.
constexpr int kCurveStyle = 1;

} // namespace host

/// The types of the attributes that the library reads; the host gives an attribute's type as a double.
namespace host::attribute {

// Of a point object in a fragment: they describe the hot point that the point stands for.
/// A number: the hot points of a pair have equal keys.
constexpr double kPairKey = 323989725558.0;
/// A text in the system code page: the column that a two-point drag sets.
constexpr double kHotPointName = 321020965211.0;
/// A text in the system code page: numbers separated by '|'.
constexpr double kNumbers = 323727180200.0;

// Of an object of the library's earlier version that keeps its data in attributes.
/// A text: the object's fragment library.
constexpr double kOldLibraryPath = 277288035755.0;
/// Reals: how many parameters, and how many hot points, the object stores.
constexpr double kOldParamCount = 264141833410.0;
constexpr double kOldHotPointCount = 227336841397.0;
/// Texts: the two mark templates.
constexpr double kOldMarkTemplate1 = 251573164050.0;
constexpr double kOldMarkTemplate2 = 248647504845.0;

// Of a point object that the network libraries place: a connection point, which a fragment's checksum takes in.
constexpr double kConnectionPoint = 161591308344.0;

} // namespace host::attribute
