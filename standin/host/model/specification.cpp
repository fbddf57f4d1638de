/*
 * Ties bill-of-materials entries to a document and to the objects of its drawing. A bound
 * SpecObject is linked twice: by the reference in `entry.object`, and by `holder`, whose
 * `specObjects` list points back to it. Creation leaves both links empty, Bind sets them, and
 * Erase takes the object out of both its holder's list and the document's before it is destroyed.
 */
#include "standin/host/model/specification.h"

#include <algorithm>

#include "standin/host/model/host.h"
#include "standin/host/model/text.h"

namespace standin {

namespace {

void SetHolder(SpecObject& specObject, Object* holder)
{
    if (specObject.holder == holder)
        return;
    if (specObject.holder)
        std::erase(specObject.holder->specObjects, &specObject);
    specObject.holder = holder;
    if (holder)
        holder->specObjects.push_back(&specObject);
}

void EnsureStyle(Document& document, const SpecEntry& entry)
{
    // Folders do not count here, so one library named by two paths adds its style once.
    const auto isIts = [&](const SpecStyle& style) { return HasStyle(entry, style.library, style.number); };
    if (std::ranges::none_of(document.specStyles, isIts))
        document.specStyles.push_back({DataFolder() + L'\\' + std::wstring(FileNameOf(entry.library)), entry.style});
}

} // namespace

SpecObject& AddSpecObject(Document& document, const SpecEntry& entry)
{
    EnsureStyle(document, entry);
    SpecObject& specObject = Create<SpecObject>();
    specObject.document = &document;
    specObject.entry = entry;
    specObject.entry.object = 0;
    document.specObjects.insert(specObject.ref);
    return specObject;
}

void Bind(SpecObject& specObject, Object* object)
{
    Require(!object || object->view->document == specObject.document, "the object is in another document");
    specObject.entry.object = object ? object->ref : 0;
    // Unbinding from a temporary holder clears `entry.object` alone, so the two links may differ
    // afterwards.
    if (object || (specObject.holder && !specObject.holder->temporary))
        SetHolder(specObject, object);
}

void Erase(SpecObject& specObject)
{
    SetHolder(specObject, nullptr);
    if (TheHost().openSpecObject == specObject.ref)
        TheHost().openSpecObject = 0;
    // The reference is read from the object itself, so destroying it comes last.
    specObject.document->specObjects.erase(specObject.ref);
    Destroy(specObject.ref);
}

bool HasStyle(const SpecEntry& entry, std::wstring_view library, int number)
{
    return entry.style == number && EqualIgnoringCase(FileNameOf(entry.library), FileNameOf(library));
}

} // namespace standin
