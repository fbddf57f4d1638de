/*
 * Inserts an object's library fragment into the current document and prepares it for one of two
 * uses. DrawFragment builds the drawing, passes it to the host's buffer and records that in
 * m_drawingInBuffer, for the placing code to collect. InsertFromLibrary instead keeps the drawing
 * in m_group, where DrawPreview can paint it. Both clear the document first and leave hot points,
 * texts and layers to FillDrawing.
 */
#include "objmodel/placed/object.h"

#include "objmodel/placed/environment.h"
#include "objmodel/placed/host_document.h"
#include "objmodel/placed/scratch_document.h"
#include "objmodel/registry/databases.h"
#include "platform/vardel/automation/api7_application.h"
#include "platform/vardel/iterators.h"
#include "platform/vardel/parameters.h"

namespace {

constexpr wchar_t kLocalFragmentName[] = L"px_fragment";

// The quiet lasts as long as the returned scope, so callers must keep it in a variable until the
// host call is over.
api7::QuietScope KeepHostQuiet()
{
    return api7::QuietScope(cObjectEnvironment::Current().GetHostApplication());
}

HostRef LoadDefinition(const CString& path)
{
    const auto quiet = KeepHostQuiet();
    return LoadFragmentDefinition(path.GetString(), kLocalFragmentName);
}

HostRef InsertAsGroup(const CString& path)
{
    const auto quiet = KeepHostQuiet();
    const cFragmentPlacement placement;
    return InsertFragmentGroup(path.GetString(), 0, &placement);
}

/// A fill would hide the lines that it lies over. False when the group has lost it on the way.
bool PutFillBehind(HostRef group)
{
    const HostRef fill = host::Objects(ObjectType::Fill, group).First();
    // Nothing to reorder counts as success, as the order of drawing is not worth losing the whole
    // drawing for.
    if (fill == 0 || !ExcludeObjectFromGroup(group, fill) || !IsObjectValid(fill))
        return true;
    // The order is set between groups, so the fill gets a temporary one to itself. If that group
    // cannot be made, only the reordering is skipped.
    if (const HostRef fillAlone = host::MakeEmptyGroup(GroupKind::Temporary)) {
        AddObjectToGroup(fillAlone, fill);
        SetDrawOrder(fillAlone, group, DrawOrder::Behind);
        SetDrawOrder(group, 0, DrawOrder::ToFront);
    }
    // The fill was taken out above and has to return, or the macro object would be made without
    // it.
    return AddObjectToGroup(group, fill) != 0;
}

/// Moves the group's members into a macro object, and gives a new group that holds just that; 0 on failure.
HostRef WrapInMacro(HostRef group)
{
    // Nothing is drawn between begin and end, so the macro object starts empty and then receives
    // the group.
    const HostRef macro = BeginMacroObject() ? EndMacroObject() : 0;
    if (macro == 0 || !AddObjectToMacro(macro, group))
        return 0;
    DetachGroup(group);
    const HostRef wrapper = host::MakeEmptyGroup(GroupKind::Model);
    return wrapper != 0 && AddObjectToGroup(wrapper, macro) ? wrapper : 0;
}

} // namespace

// Joins the two as "library|fragment". An unknown library gives an empty text without the bar,
// which is what callers test for.
CString cObject::GetFragmentPath() const
{
    const CString library = db::Databases().GetLibraryPath(m_data.baseId);
    return library.IsEmpty() ? library : library + L'|' + m_data.fragment;
}

// The buffer flag is cleared first and set only by the last step, so a failure on the way never
// announces a drawing.
bool cObject::DrawFragment(bool measure, bool makeMacro)
{
    m_drawingInBuffer = false;
    if (!ClearCurrentDocument())
        return false;
    const CString path = GetFragmentPath();
    const HostRef definition = path.IsEmpty() ? 0 : LoadDefinition(path);
    if (definition == 0)
        return false;

    // An object with columns gets its sizes through variables and goes in at factor 1. Others are
    // enlarged against the view: a view scale of 0.5 gives the factor 2.
    const bool parametric = !m_data.columnNames.empty();
    const cFragmentPlacement placement{.scale = parametric ? 1.0 : 1.0 / cObjectEnvironment::Current().GetScale()};
    HostRef group = 0;
    HostRef insertion = 0;
    // Whatever is inserted while the scope lives is collected in its group. The scope closes
    // before the group is exploded, and only the handles outlive it.
    if (const host::GroupScope collecting{GroupKind::Model}) {
        group = collecting.Get();
        insertion = InsertFragment(definition, 0, &placement);
    }
    if (insertion == 0 || (parametric && !WriteInsertionVariables(insertion)))
        return false;

    // Variables belong to the insertion, so they are written before this explosion. The pieces are
    // then gathered into the group, because FillDrawing treats only its members.
    if (!ExplodeGroup(group) || !AddAllObjectsToGroup(group) || !FillDrawing(group, measure, /*noScale=*/false))
        return false;
    // From here the group holds just the macro object, the form in which TakeBufferGroup expects
    // it. MakeGroupFromBuffer builds a macro object of its own.
    if (makeMacro) {
        group = PutFillBehind(group) ? WrapInMacro(group) : 0;
        if (group == 0)
            return false;
    }
    m_drawingInBuffer = PutGroupToBuffer(group) != 0;
    DeleteDocObject(group);
    return m_drawingInBuffer;
}

// At a view scale of 0.5 a GOST size of 100 is written as 200, which the view shows as 100 again.
// A scale of nearly zero gives 1, to keep the division finite.
double cObject::GetParamDivisor() const
{
    // A standard symbol has its size on paper, whatever the view's scale.
    constexpr double kMinDivisor = 0.00001;
    const double scale = cObjectEnvironment::Current().GetScale();
    return m_data.projectionType == db::cProjection::kGost && scale > kMinDivisor ? scale : 1.0;
}

// A fragment without variables is no failure. A variable keeps its value when no parameter has its
// name or when the parameter is text.
bool cObject::WriteInsertionVariables(HostRef insertion) const
{
    const host::OwnedArray variables(GetInsertionVariables(insertion));
    if (!variables)
        return true;

    const double divisor = GetParamDivisor();
    const int count = GetArrayCount(variables.Get());
    for (int index = 0; index < count; ++index) {
        cInsertionVariable variable;
        if (!host::GetItem(variables.Get(), index, variable))
            return false;
        variant value;
        if (!GetParamByName(value, host::TextOf(variable.name)) || value.IsText())
            continue;
        variable.value = value.AsDouble() / divisor;
        // The item is a copy, so it must go back into the array, and the array back to the
        // insertion after the loop.
        if (!host::SetItem(variables.Get(), index, variable))
            return false;
    }
    return SetInsertionVariables(insertion, variables.Get()) != 0;
}

bool cObject::InsertFromLibrary(bool measure)
{
    // Comes before anything is deleted, since clearing acts on whichever document is current.
    if (!cScratchDocument::IsCurrent())
        return false;
    if (m_group != 0)
        DeleteDocObject(m_group);
    // The handles are zeroed before the steps that can fail, so that none is left pointing to a
    // deleted drawing.
    m_group = 0;
    m_macro = 0;
    m_drawingInBuffer = false;
    if (!ClearCurrentDocument())
        return false;

    const CString path = GetFragmentPath();
    m_group = path.IsEmpty() ? 0 : InsertAsGroup(path);
    if (m_group == 0)
        return false;
    RedrawObject(m_group);
    return FillDrawing(m_group, measure, /*noScale=*/true);
}

bool cObject::DrawPreview(HWND window) const
{
    return window && m_group != 0 && DrawGroupInWindow(window, m_group);
}
