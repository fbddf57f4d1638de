#pragma once

#include "platform/framework/text.h"
#include "platform/norvan/data_access.h"

#include <vector>

/// An editor that only notes what it is asked. The identifier that a call hands out is the call's number, from 1.
class RecordingEditor final : public IDbEditor {
public:
    struct Call {
        std::string_view operation;
        /// The arguments by their kind, each in its order.
        std::vector<int> numbers = {};
        std::vector<CString> texts = {};
        std::vector<SizeAttributeValue> values = {};
    };

    const std::vector<Call>& Calls() const { return m_calls; }
    std::vector<Call> Calls(std::string_view operation) const;

    /// Makes the same calls on another editor; false when one fails.
    bool Replay(IDbEditor& editor) const;

    bool FindOrCreatePacket(const wchar_t* key, const wchar_t* name, int* packetValue, int* packetId) override;
    bool FindOrCreateFolder(const wchar_t* name, int parentId, int* folderId) override;
    bool CreateObject(const wchar_t* name, const wchar_t* modelPath, const wchar_t* previewPath, int kind,
                      const wchar_t* baseType, int packetValue, int folderId, const wchar_t* modelChecksum,
                      const wchar_t* propertiesPath, int* objectId) override;
    bool AddStandardSize(int objectId, const wchar_t* identifier, const wchar_t* secondPart, const wchar_t* thirdPart,
                         int* sizeId) override;
    bool AddSpecification(int objectId, const wchar_t* libraryName, int number, int firstPart, int secondPart,
                          int* specificationId) override;
    bool AddSpecificationColumn(int specificationId, int column, const wchar_t* formula) override;
    /// Noted as "AddAttribute" with one value.
    bool AddAttributeWithValue(int objectId, int index, int oldNumber, int type, const wchar_t* name,
                               const wchar_t* caption, const wchar_t* note, const wchar_t* binding,
                               const wchar_t* formula, const AttributeValue* value) override;
    bool AddAttribute(int objectId, int index, int oldNumber, int type, const wchar_t* name, const wchar_t* caption,
                      const wchar_t* note, const wchar_t* binding, const wchar_t* formula) override;
    bool AddProjection(int objectId, int styleNumber, int kind, const wchar_t* fragmentPath, const wchar_t* previewPath,
                       const wchar_t* checksum, const wchar_t* name) override;
    bool SetSizeValues(int sizeId, const SizeAttributeValue* values, int count) override;
    bool AttachSizeFile(int sizeId, const wchar_t* path) override;
    bool CommitBase() override { return true; }
    bool RollbackBase() override { return true; }

private:
    bool Note(Call call, int* id = nullptr);

    std::vector<Call> m_calls;
};
