#include "objmodel/placed/object.h"

#include "objmodel/bases/specs.h"
#include "objmodel/placed/siblings.h"
#include "objmodel/registry/databases.h"
#include "platform/framework/format.h"
#include "platform/vardel/api2d.h"

namespace {

/// Bounds for the walks over the host's answers.
constexpr int kMaxStyles = 10000;
constexpr int kMaxObjectsOfStyle = 9999;

/// The value of a specification object that says how many times it counts.
constexpr int kFloorCountValue = 1;
constexpr int kFirstBlock = 1;

/// A specification object that was bound to the macro object.
struct FoundEntry {
    HostRef specObject;
    /// The file name of its style's library, without a folder.
    CString styleName;
    int styleNumber;
};

using FoundEntries = std::vector<FoundEntry>;

/// The first entry of that style number whose style's name begins with `name`, in any letter case; 0 for none.
HostRef FindSpecObjectByName(const FoundEntries& entries, const CString& name, int number)
{
    for (const FoundEntry& entry : entries) {
        if (entry.styleNumber == number && EqualsNoCase(entry.styleName.Left(name.GetLength()), name))
            return entry.specObject;
    }
    return 0;
}

bool FindSpecStyleRecord(const FoundEntries& entries, const FoundEntry& key)
{
    return FindSpecObjectByName(entries, key.styleName, key.styleNumber) != 0;
}

CString FileNameOf(const CString& styleLibrary)
{
    return cPath(styleLibrary).GetFileName();
}

/// The host finds only the first object that is bound, so the next one shows once that is unbound.
HostRef Unbind(HostRef specObject)
{
    if (!EditSpecObject(specObject))
        return 0;
    LinkSpecObject(0);
    return EndSpecObject();
}

void UnbindObjectsOfStyle(HostRef macro, const cSpecStyleRecord& style, FoundEntries& entries)
{
    HostRef previous = 0;
    for (int tries = 0; tries < kMaxObjectsOfStyle; ++tries) {
        const HostRef found = FindSpecObject(&style, style.number, macro);
        if (found == 0 || found == previous)
            return;
        previous = found;
        if (const HostRef unbound = Unbind(found))
            entries.push_back({unbound, FileNameOf(host::TextOf(style.name)), style.number});
    }
}

/// Unbinds the specification objects of the macro object, in all styles of the document, and lists them.
FoundEntries UnbindSpecObjects(HostRef macro)
{
    const HostRef document = GetActiveDocument2D();
    FoundEntries entries;
    for (int index = 0; index < kMaxStyles; ++index) {
        cSpecStyleRecord style;
        int attached = 0;
        if (GetSpecStyle(document, index, &style, &attached) <= 0)
            break;
        if (!attached)
            AttachSpecStyle(document, index);
        UnbindObjectsOfStyle(macro, style, entries);
    }
    return entries;
}

/// Keeps the first entry of each style, and deletes the specification objects of the others.
FoundEntries DeleteDuplicates(const FoundEntries& entries)
{
    FoundEntries kept;
    for (const FoundEntry& entry : entries) {
        if (FindSpecStyleRecord(kept, entry))
            DeleteDocObject(entry.specObject);
        else
            kept.push_back(entry);
    }
    return kept;
}

const db::cDBSpec* FindDescription(const CString& baseId)
{
    const CString edbPath = db::Databases().GetEdbPath(baseId);
    if (edbPath.IsEmpty())
        return nullptr;
    if (const db::cDBSpec* description = db::Specs().FindById(edbPath))
        return description;
    // Loading a base reads its description too. One that has none is not searched again on every cursor move.
    const db::cDatabase* base = db::Databases().FindById(baseId);
    const bool knownToHaveNone = base && base->GetPath().GetFullPath() == edbPath;
    return knownToHaveNone ? nullptr : db::Specs().LoadSpec(edbPath, nullptr);
}

/// Opens the record's specification object for the setters: the one that was found, or a new one.
bool OpenSpecObject(const db::cSpecRecord& record, const FoundEntries& entries)
{
    if (const HostRef existing = FindSpecObjectByName(entries, FileNameOf(record.libName), record.number))
        return EditSpecObject(existing);
    return CreateSpecObject(record.libName.GetString(), record.number, static_cast<unsigned short>(record.firstPart),
                            static_cast<unsigned short>(record.secondPart));
}

} // namespace

bool cObject::GetInSpecification() const
{
    return GetParam(db::column::kInSpecification).AsText() == L"1";
}

void cObject::SetInSpecification(bool on)
{
    SetParam(db::column::kInSpecification, on ? L"1" : L"0");
}

bool cObject::UpdateSpecification()
{
    if (m_macro == 0)
        return false;
    if (!GetInSpecification()) {
        for (const FoundEntry& entry : UnbindSpecObjects(m_macro))
            DeleteDocObject(entry.specObject);
        return true;
    }

    // Before anything is unbound: without a description the entries could not be bound again.
    const db::cDBSpec* description = FindDescription(m_data.baseId);
    if (!description)
        return false;
    const FoundEntries entries = DeleteDuplicates(UnbindSpecObjects(m_macro));
    const CString floors = Format(L"%i", GetFloorViewCount(GetObjectViewNumber(host::kCurrent)));

    for (const db::cSpecRecord& record : description->records) {
        const db::cSpecTable* formulas = record.FindEntryFormulas(m_data.tableNumber);
        if (!formulas)
            continue;
        const auto columns = formulas->Evaluate(m_data.params);
        if (!OpenSpecObject(record, entries))
            continue;
        for (const auto& [column, text] : columns)
            SetSpecColumnText(column, kFirstBlock, text.GetString());
        LinkSpecObject(m_macro);
        SetSpecObjectValue(kFloorCountValue, floors.GetString());
        EndSpecObject();
    }
    return true;
}

bool cObject::StoreWithSpecification()
{
    if (!StoreToHost())
        return false;
    UpdateSpecification();
    return true;
}
