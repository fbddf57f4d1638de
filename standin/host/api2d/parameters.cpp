// The parameter blocks of objects, views and layers.
#include "standin/host/api2d/support.h"
#include "standin/host/model/text.h"

using namespace standin;

namespace {

// The size must match exactly, as it is the only sign of which block the caller means. The pointer
// is not checked here, because GetObjectParameters returns early on a null one.
template <class Block>
void Write(const Block& value, void* block, int size)
{
    Require(size == sizeof value, "the block has the wrong size");
    std::memcpy(block, &value, sizeof value);
}

// Checks the pointer too, since SetObjectParameters passes a null block on. Copying into a local
// value means the caller's memory needs no particular alignment.
template <class Block>
Block Read(const void* block, int size)
{
    Block value;
    Require(block != nullptr && size == sizeof value, "the block has the wrong size");
    std::memcpy(&value, block, sizeof value);
    return value;
}

void GetLayerBlock(const Layer& layer, void* block, int size, ParameterKind kind)
{
    // With this kind the block is a bare LayerState; otherwise it is the full record with state,
    // colour and name.
    if (kind == ParameterKind::State)
        return Write(layer.state, block, size);
    cLayerParameters parameters{.state = static_cast<std::uint16_t>(layer.state), .colour = layer.colour};
    host::SetText(parameters.name, ToAnsi(layer.name));
    Write(parameters, block, size);
}

void SetLayerBlock(Layer& layer, const void* block, int size, ParameterKind kind)
{
    if (kind == ParameterKind::State) {
        layer.state = Read<LayerState>(block, size);
        return;
    }
    // The whole block is read before the first assignment, so one of the wrong size leaves the
    // layer as it was.
    const auto parameters = Read<cLayerParameters>(block, size);
    layer.state = LayerState{parameters.state};
    layer.colour = parameters.colour;
    layer.name = FromAnsi(host::TextOf(parameters.name));
}

/// Callers try a block to learn the type, so an object of a type without one only leaves it alone.
void GetObjectBlock(const Object& object, void* block, int size)
{
    // A point is reported in sheet coordinates, while a hatch gives the angle and span of its own
    // shape, just as SetObjectBlock stores them. A hatch asked with a point's block leaves it
    // alone, so a caller that tries that block first still gets the type.
    const Shape shape = Transformed(object.shape, ParentFrame(object));
    const auto style = static_cast<std::uint16_t>(shape.style);
    if (shape.type == ObjectType::Point)
        Write(cPointParameters{shape.points[0].x, shape.points[0].y, style}, block, size);
    else if (shape.type == ObjectType::Hatch && size != sizeof(cPointParameters))
        Write(cHatchParameters{style, object.shape.angle, object.shape.span}, block, size);
}

void SetObjectBlock(Object& object, const void* block, int size)
{
    Shape& shape = object.shape;
    if (shape.type == ObjectType::Point) {
        const auto parameters = Read<cPointParameters>(block, size);
        // The caller gives sheet coordinates, so they are taken back into the frame of the holding
        // macro object. If that lies at (100, 50), unturned, a given (110, 50) is stored as (10,
        // 0).
        shape.points = {ParentFrame(object).Inverse()({parameters.x, parameters.y})};
        shape.style = parameters.style;
        return;
    }
    // Unlike reading, writing to an object of another type is refused.
    Require(shape.type == ObjectType::Hatch, "the object has no parameter block");
    const auto parameters = Read<cHatchParameters>(block, size);
    // Checked before any field is set, so a refused block leaves the hatch unchanged.
    Require(std::isfinite(parameters.angle) && std::isfinite(parameters.step), "a value is not finite");
    shape.style = parameters.style;
    shape.angle = parameters.angle;
    shape.span = parameters.step;
}

} // namespace

ObjectType __stdcall GetObjectParameters(HostRef object, void* block, int size, ParameterKind kind)
{
    return HostCall(__func__, [&] {
        const ObjectType type = Get(object).Type();
        // Works for documents too, since no block has to be filled.
        if (!block || kind == ParameterKind::TypeOnly)
            return type;
        if (const View* view = Find<View>(object))
            Write(cViewParameters{.scale = view->scale}, block, size);
        else if (const Layer* layer = Find<Layer>(object))
            GetLayerBlock(*layer, block, size, kind);
        else
            GetObjectBlock(Get<Object>(object), block, size);
        // The type comes back even when the block was left alone, so a caller has to look at it
        // before using the block.
        return type;
    });
}

int __stdcall SetObjectParameters(HostRef object, const void* block, int size, ParameterKind kind)
{
    return HostCall(__func__, [&] {
        // A document has no block to set: a null block with the State kind makes it the active
        // one. This has to be tested first, because Read refuses a null block.
        if (Document* document = Find<Document>(object); document && !block && kind == ParameterKind::State)
            Activate(*document);
        else if (View* view = Find<View>(object))
            view->scale = Read<cViewParameters>(block, size).scale;
        else if (Layer* layer = Find<Layer>(object))
            SetLayerBlock(*layer, block, size, kind);
        else
            SetObjectBlock(Get<Object>(object), block, size);
    });
}
