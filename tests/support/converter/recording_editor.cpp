/*
 * Stands in for a database editor by writing down each call and reporting success, so that a test
 * can inspect the calls or replay them on another editor. The ids it hands out are the positions
 * of the calls in m_calls, counted from 1. Replay relies on this: it finds the call behind a
 * recorded id and puts in the id that the other editor gave for it. The order of numbers and texts
 * in each recorded call is therefore shared between the recording methods and ReplayCall, and both
 * must change together.
 */
#include "tests/support/converter/recording_editor.h"

namespace {

/// What the other editor handed out for one call.
struct Handed {
    int id = 0;
    // Kept apart from id because another editor may give a packet two different numbers, although
    // the recorder gives the same one for both.
    int packetValue = 0;
};

// Repeats one recorded call with the ids translated, and leaves in out what the other editor
// handed back.
bool ReplayCall(const RecordingEditor::Call& call, IDbEditor& editor, const std::vector<Handed>& earlier, Handed& out)
{
    const auto& [operation, n, texts, values] = call;
    const auto t = [&call](int i) { return call.texts[i].GetString(); };
    if (operation == "FindOrCreatePacket")
        return editor.FindOrCreatePacket(t(0), t(1), &out.packetValue, &out.id);

    // The packet call had to be dealt with above, since it has no numbers and n[0] would not
    // exist. For all the others n[0] is the id of the owner: a recorded 3 means the third call,
    // which is earlier[2].
    const Handed& owner = earlier[n[0] - 1];
    if (operation == "AddStandardSize")
        return editor.AddStandardSize(owner.id, t(0), t(1), t(2), &out.id);
    if (operation == "SetSizeValues")
        return editor.SetSizeValues(owner.id, values.data(), static_cast<int>(values.size()));
    if (operation == "AttachSizeFile")
        return editor.AttachSizeFile(owner.id, t(0));
    if (operation == "FindOrCreateFolder")
        return editor.FindOrCreateFolder(t(0), owner.id, &out.id);
    // The packet is passed by its packetValue but the folder by its id. The folder may also be the
    // packet's own root, as n[1] then points at the packet call.
    if (operation == "CreateObject")
        return editor.CreateObject(t(0), t(1), t(2), n[2], t(3), owner.packetValue, earlier[n[1] - 1].id, t(4), t(5),
                                   &out.id);
    if (operation == "AddSpecification")
        return editor.AddSpecification(owner.id, t(0), n[1], n[2], n[3], &out.id);
    if (operation == "AddSpecificationColumn")
        return editor.AddSpecificationColumn(owner.id, n[1], t(0));
    if (operation == "AddProjection")
        return editor.AddProjection(owner.id, n[1], n[2], t(0), t(1), t(2), t(3));
    // What is left is an attribute. Both kinds are recorded under one name, and only a stored
    // value tells them apart.
    if (values.empty())
        return editor.AddAttribute(owner.id, n[1], n[2], n[3], t(0), t(1), t(2), t(3), t(4));
    return editor.AddAttributeWithValue(owner.id, n[1], n[2], n[3], t(0), t(1), t(2), t(3), t(4), &values[0].value);
}

} // namespace

// The name must match exactly. "AddAttribute" also gives the attributes that have a value.
std::vector<RecordingEditor::Call> RecordingEditor::Calls(std::string_view operation) const
{
    std::vector<Call> calls;
    std::ranges::copy_if(m_calls, std::back_inserter(calls),
                         [&](const Call& call) { return call.operation == operation; });
    return calls;
}

bool RecordingEditor::Replay(IDbEditor& editor) const
{
    // Sized in advance, because ReplayCall holds references into it while it fills an element.
    // Calls that hand out nothing leave zeros, so positions still match the recorded ids.
    std::vector<Handed> handed(m_calls.size());
    for (std::size_t i = 0; i < m_calls.size(); ++i) {
        // Stops at the first failure and undoes nothing; commit and rollback are left to the
        // caller.
        if (!ReplayCall(m_calls[i], editor, handed, handed[i]))
            return false;
    }
    return true;
}

// The id is the list's size after the call is added, so the first call gets 1 and 0 is never
// handed out. Calls without an id use up a number too: if a packet is call 1 and a projection call
// 4, a size added next gets 5.
bool RecordingEditor::Note(Call call, int* id)
{
    m_calls.push_back(std::move(call));
    if (id)
        *id = static_cast<int>(m_calls.size());
    return true;
}

// Both outputs are written, so neither pointer may be null.
bool RecordingEditor::FindOrCreatePacket(const wchar_t* key, const wchar_t* name, int* packetValue, int* packetId)
{
    Note({"FindOrCreatePacket", {}, {key, name}}, packetId);
    *packetValue = *packetId;
    return true;
}

bool RecordingEditor::FindOrCreateFolder(const wchar_t* name, int parentId, int* folderId)
{
    return Note({"FindOrCreateFolder", {parentId}, {name}}, folderId);
}

bool RecordingEditor::CreateObject(const wchar_t* name, const wchar_t* modelPath, const wchar_t* previewPath, int kind,
                                   const wchar_t* baseType, int packetValue, int folderId, const wchar_t* modelChecksum,
                                   const wchar_t* propertiesPath, int* objectId)
{
    // The numbers are not in parameter order: the packet and folder come before the kind, as
    // ReplayCall reads them.
    return Note({"CreateObject",
                 {packetValue, folderId, kind},
                 {name, modelPath, previewPath, baseType, modelChecksum, propertiesPath}},
                objectId);
}

bool RecordingEditor::AddStandardSize(int objectId, const wchar_t* identifier, const wchar_t* secondPart,
                                      const wchar_t* thirdPart, int* sizeId)
{
    return Note({"AddStandardSize", {objectId}, {identifier, secondPart, thirdPart}}, sizeId);
}

bool RecordingEditor::AddSpecification(int objectId, const wchar_t* libraryName, int number, int firstPart,
                                       int secondPart, int* specificationId)
{
    return Note({"AddSpecification", {objectId, number, firstPart, secondPart}, {libraryName}}, specificationId);
}

bool RecordingEditor::AddSpecificationColumn(int specificationId, int column, const wchar_t* formula)
{
    return Note({"AddSpecificationColumn", {specificationId, column}, {formula}});
}

bool RecordingEditor::AddAttributeWithValue(int objectId, int index, int oldNumber, int type, const wchar_t* name,
                                            const wchar_t* caption, const wchar_t* note, const wchar_t* binding,
                                            const wchar_t* formula, const AttributeValue* value)
{
    AddAttribute(objectId, index, oldNumber, type, name, caption, note, binding, formula);
    // Completes the call that AddAttribute has just added, so nothing may be recorded in between.
    // The value is copied, and the pointer must not be null.
    m_calls.back().values.emplace_back(index, *value);
    return true;
}

bool RecordingEditor::AddAttribute(int objectId, int index, int oldNumber, int type, const wchar_t* name,
                                   const wchar_t* caption, const wchar_t* note, const wchar_t* binding,
                                   const wchar_t* formula)
{
    return Note({"AddAttribute", {objectId, index, oldNumber, type}, {name, caption, note, binding, formula}});
}

bool RecordingEditor::AddProjection(int objectId, int styleNumber, int kind, const wchar_t* fragmentPath,
                                    const wchar_t* previewPath, const wchar_t* checksum, const wchar_t* name)
{
    return Note({"AddProjection", {objectId, styleNumber, kind}, {fragmentPath, previewPath, checksum, name}});
}

bool RecordingEditor::SetSizeValues(int sizeId, const SizeAttributeValue* values, int count)
{
    // Copies the range, so the caller's array may go away. Null with a count of 0 gives an empty
    // list, and the call is still recorded.
    return Note({"SetSizeValues", {sizeId}, {}, {values, values + count}});
}

bool RecordingEditor::AttachSizeFile(int sizeId, const wchar_t* path)
{
    return Note({"AttachSizeFile", {sizeId}, {path}});
}
