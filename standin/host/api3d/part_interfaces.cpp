/*
 * Implements the calls a library makes on a part, its variables, colour and placement. The objects
 * handed out share one ModelPart through a SharedPart, so a change made through one is seen by the
 * others, and the part lives as long as one of them holds it. Names, values and colours are
 * written straight into it, while SetPlacement waits for ApplyPlacement. A new component can be
 * bound to a file and adjusted before FinishComponent copies it into its assembly. Calls that
 * update, finish or commit are also noted in the document's log, unless the part is a copy.
 */
#include "standin/host/api3d/part_interfaces.h"

#include "standin/host/api3d/counted.h"
#include "standin/host/api3d/document3d.h"

#include <algorithm>

namespace standin {
namespace {

// Refuses an assembly as well as an unreadable file. The dereference below relies on Require not
// returning when its condition is false.
ModelPart ReadPart(const std::wstring& file)
{
    const auto model = ReadModelFile(file);
    Require(model && !model->assembly, "not a part file");
    return model->part;
}

// Holds the part and an index instead of a reference into the vector, because Bind and
// MakeFromPartFile replace the whole list. After that the index means whatever variable now stands
// there, and at() throws if the list has become too short.
class VariableInterface : public Counted3D<Variable3D> {
public:
    VariableInterface(SharedPart part, std::size_t index) : m_part(std::move(part)), m_index(index) {}

    const wchar_t* __stdcall GetName() override
    {
        return TextCall(
            "Variable3D.GetName", [&]() -> auto& { return Variable().name; });
    }
    double __stdcall GetValue() override
    {
        return HostCall("Variable3D.GetValue", [&] { return Variable().value; });
    }
    BOOL __stdcall SetValue(double value) override
    {
        return HostCall("Variable3D.SetValue", [&] { Variable().value = value; });
    }

private:
    PartVariable& Variable() { return m_part->variables.at(m_index); }

    SharedPart m_part;
    std::size_t m_index;
};

// A cursor over the part's variables. It starts at 0 and Next advances before reading, so First
// has to come before Next or the first variable is skipped. With two variables, First gives index
// 0, Next gives 1, and a further Next reaches 2 and returns null.
class VariablesInterface : public Counted3D<VariableCollection3D> {
public:
    explicit VariablesInterface(SharedPart part) : m_part(std::move(part)) {}

    Variable3D* __stdcall First() override
    {
        return HostCall("VariableCollection3D.First", [&] { return At(m_position = 0); });
    }
    Variable3D* __stdcall Next() override
    {
        return HostCall("VariableCollection3D.Next", [&] { return At(++m_position); });
    }
    Variable3D* __stdcall Find(const wchar_t* name, BOOL, BOOL) override
    {
        // The match is exact and the first of equal names wins. A missing name yields the distance
        // to the end, which equals the size, so At returns null. The cursor stays where it was.
        return HostCall("VariableCollection3D.Find", [&] {
            const auto& variables = m_part->variables;
            return At(std::ranges::find(variables, RequiredText(name), &PartVariable::name) - variables.begin());
        });
    }

private:
    Variable3D* At(std::size_t index) const
    {
        return index < m_part->variables.size() ? new VariableInterface(m_part, index) : nullptr;
    }

    SharedPart m_part;
    std::size_t m_position = 0;
};

// Each call makes a new collection, so its cursor is independent of those handed out earlier.
VariableCollection3D* VariablesCall(std::string_view call, const SharedPart& part)
{
    return HostCall(call, [&] { return new VariablesInterface(part); });
}

class FeatureInterface : public Counted3D<Feature3D> {
public:
    explicit FeatureInterface(SharedPart part) : m_part(std::move(part)) {}

    VariableCollection3D* __stdcall GetVariables() override { return VariablesCall("Feature3D.GetVariables", m_part); }
    VariableCollection3D* __stdcall GetVariablesEx(BOOL) override
    {
        return VariablesCall("Feature3D.GetVariablesEx", m_part);
    }

private:
    SharedPart m_part;
};

// Needs a part that has a colour: value() throws otherwise. GetColourParams keeps to this by
// returning null for a part without one.
class ColourInterface : public Counted3D<ColourParams3D> {
public:
    explicit ColourInterface(SharedPart part) : m_part(std::move(part)) {}

    int __stdcall GetColour() override
    {
        return HostCall("ColourParams3D.GetColour", [&] { return m_part->colour.value().colour; });
    }
    BOOL __stdcall SetColour(int colour) override
    {
        return HostCall("ColourParams3D.SetColour", [&] { m_part->colour.value().colour = colour; });
    }
    double __stdcall GetOpacity() override
    {
        return HostCall("ColourParams3D.GetOpacity", [&] { return m_part->colour.value().opacity; });
    }
    BOOL __stdcall SetOpacity(double opacity) override
    {
        return HostCall("ColourParams3D.SetOpacity", [&] { m_part->colour.value().opacity = opacity; });
    }

private:
    SharedPart m_part;
};

/// What is set here goes straight into the part.
class PlacementInterface : public Counted3D<Placement3D> {
public:
    explicit PlacementInterface(SharedPart part) : m_part(std::move(part)) {}

    const PartPlacement& Value() const { return m_part->placement; }

    BOOL __stdcall SetOrigin(double x, double y, double z) override
    {
        return HostCall("Placement3D.SetOrigin", [&] { m_part->placement.origin = {x, y, z}; });
    }
    BOOL __stdcall SetAxisPoint(double x, double y, double z, Axis3D axis) override
    {
        // An axis other than First is taken as the second.
        return HostCall("Placement3D.SetAxisPoint", [&] {
            (axis == Axis3D::First ? m_part->placement.firstAxis : m_part->placement.secondAxis) = {x, y, z};
        });
    }

private:
    SharedPart m_part;
};

class PartInterface : public Counted3D<Part3D> {
public:
    PartInterface(SharedPart part, HostRef document, PartRole role)
        : m_part(std::move(part)), m_document(document), m_role(role)
    {
    }

    // Reads the file before touching the part, so a failed read leaves it unchanged. The colour is
    // replaced only if the file has one; name, flag, colour mode and placement stay.
    void Bind(const std::wstring& file)
    {
        RequireUnfinished();
        const ModelPart source = ReadPart(file);
        m_part->file = file;
        m_part->variables = source.variables;
        if (source.colour)
            m_part->colour = source.colour;
    }

    const wchar_t* __stdcall GetName() override
    {
        return TextCall(
            "Part3D.GetName", [&]() -> auto& { return m_part->name; });
    }
    BOOL __stdcall SetName(const wchar_t* name) override
    {
        return HostCall("Part3D.SetName", [&] { m_part->name = RequiredText(name); });
    }
    const wchar_t* __stdcall GetFileName() override
    {
        return TextCall(
            "Part3D.GetFileName", [&]() -> auto& { return m_part->file; });
    }
    ColourParams3D* __stdcall GetColourParams() override
    {
        return HostCall("Part3D.GetColourParams",
                        [&] { return m_part->colour ? new ColourInterface(m_part) : nullptr; });
    }
    int __stdcall GetColourMode() override
    {
        return HostCall("Part3D.GetColourMode", [&] { return m_part->colourMode; });
    }
    BOOL __stdcall SetColourMode(int mode) override
    {
        return HostCall("Part3D.SetColourMode", [&] { m_part->colourMode = mode; });
    }
    BOOL __stdcall Update() override
    {
        return HostCall("Part3D.Update", [&] { Log("Part3D.Update"); });
    }
    Placement3D* __stdcall GetPlacement() override
    {
        return HostCall("Part3D.GetPlacement", [&] { return new PlacementInterface(m_part); });
    }
    BOOL __stdcall SetPlacement(Placement3D* placement) override
    {
        // Takes a copy, so later changes to the placement object do not alter what ApplyPlacement
        // will use. If this part's own placement gets an origin at x = 5, is passed here and is
        // then moved to x = 9, ApplyPlacement puts it back to 5. The cast requires an object made
        // by GetPlacement.
        return HostCall("Part3D.SetPlacement",
                        [&] { m_nextPlacement = static_cast<PlacementInterface&>(Required(placement)).Value(); });
    }
    BOOL __stdcall ApplyPlacement() override
    {
        return HostCall("Part3D.ApplyPlacement", [&] {
            // Without an earlier SetPlacement the current placement is kept.
            m_part->placement = m_nextPlacement.value_or(m_part->placement);
            Log("Part3D.ApplyPlacement");
        });
    }
    VariableCollection3D* __stdcall GetVariables() override { return VariablesCall("Part3D.GetVariables", m_part); }
    Feature3D* __stdcall GetFeature() override
    {
        return HostCall("Part3D.GetFeature", [&] { return new FeatureInterface(m_part); });
    }
    int __stdcall GetComponentFlag() override
    {
        return HostCall("Part3D.GetComponentFlag", [&] { return m_part->flag; });
    }
    BOOL __stdcall SetComponentFlag(int flag) override
    {
        return HostCall("Part3D.SetComponentFlag", [&] { m_part->flag = flag; });
    }
    BOOL __stdcall SetComponentOption(int option) override
    {
        return HostCall("Part3D.SetComponentOption", [&] { Log(WithArgument("Part3D.SetComponentOption", option)); });
    }
    /// The assembly gets the component as it is now: what is set later is lost.
    BOOL __stdcall FinishComponent() override
    {
        return HostCall("Part3D.FinishComponent", [&] {
            RequireUnfinished();
            OpenModel& assembly = *Get<ModelDocument>(m_document).content;
            assembly.model.components.push_back(*m_part);
            // The assembly has changed, so an earlier rebuild or save no longer counts.
            assembly.rebuilt = assembly.saved = false;
            // Set after the component is added, so that a failed attempt can be repeated.
            m_finished = true;
            Log("Part3D.FinishComponent");
        });
    }
    BOOL __stdcall CommitComponent(BOOL commit) override
    {
        return HostCall("Part3D.CommitComponent", [&] { Log(WithArgument("Part3D.CommitComponent", commit)); });
    }
    /// The body keeps the sizes of its source, but not the colour.
    BOOL __stdcall MakeFromPartFile(const wchar_t* file, BOOL, BOOL mirrored) override
    {
        // Not limited to new components, unlike Bind. The source is read before anything is
        // assigned, and an unmirrored call clears an earlier mirrorOf.
        return HostCall("Part3D.MakeFromPartFile", [&] {
            m_part->variables = ReadPart(RequiredText(file)).variables;
            m_part->mirrorOf = mirrored ? file : L"";
        });
    }

private:
    void RequireUnfinished() const
    {
        Require(m_role == PartRole::NewComponent && !m_finished, "not a new component, or a finished one");
    }

    // A copy belongs to no document, so there is no log to write to.
    void Log(std::string call) const
    {
        if (m_role != PartRole::Copy)
            LogCall(m_document, std::move(call));
    }

    SharedPart m_part;
    HostRef m_document;
    PartRole m_role;
    bool m_finished = false;
    std::optional<PartPlacement> m_nextPlacement;
};

} // namespace

Part3D* MakePartInterface(SharedPart part, HostRef document, PartRole role)
{
    return new PartInterface(std::move(part), document, role);
}

void LogCall(HostRef document, std::string call)
{
    if (auto* open = Find<ModelDocument>(document))
        open->content->calls.push_back(std::move(call));
}

std::string WithArgument(std::string_view call, int argument)
{
    return std::string(call) + '(' + std::to_string(argument) + ')';
}

// The cast holds only for a component that came from MakePartInterface. No HostCall surrounds
// this, so an exception from Bind reaches the caller.
void BindComponent(Part3D& component, const std::wstring& file)
{
    static_cast<PartInterface&>(component).Bind(file);
}

} // namespace standin
