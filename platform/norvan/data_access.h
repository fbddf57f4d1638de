/// The Norvan data-access library, NorvanDataAccess.dll.
#pragma once

#include "platform/norvan/attribute_value.h"

/// Writes objects into a Norvan database. Everything written since the last CommitBase or RollbackBase is one
/// transaction. An operation that fails returns false, and nvGetLastDBError tells why.
///
/// The operations stand in the order of the library's virtual table. An empty path means "no file".
class IDbEditor {
public:
    /// `packetValue` is for CreateObject; `packetId` is the parent of the first folder level.
    virtual bool FindOrCreatePacket(const wchar_t* key, const wchar_t* name, int* packetValue, int* packetId) = 0;
    virtual bool FindOrCreateFolder(const wchar_t* name, int parentId, int* folderId) = 0;
    virtual bool CreateObject(const wchar_t* name, const wchar_t* modelPath, const wchar_t* previewPath, int kind,
                              const wchar_t* baseType, int packetValue, int folderId, const wchar_t* modelChecksum,
                              const wchar_t* propertiesPath, int* objectId) = 0;
    virtual bool AddStandardSize(int objectId, const wchar_t* identifier, const wchar_t* secondPart,
                                 const wchar_t* thirdPart, int* sizeId) = 0;
    virtual bool AddSpecification(int objectId, const wchar_t* libraryName, int number, int firstPart, int secondPart,
                                  int* specificationId) = 0;
    virtual bool AddSpecificationColumn(int specificationId, int column, const wchar_t* formula) = 0;
    virtual bool AddAttributeWithValue(int objectId, int index, int oldNumber, int type, const wchar_t* name,
                                       const wchar_t* caption, const wchar_t* note, const wchar_t* binding,
                                       const wchar_t* formula, const AttributeValue* value) = 0;
    /// With a formula, `type` is the formula's kind.
    virtual bool AddAttribute(int objectId, int index, int oldNumber, int type, const wchar_t* name,
                              const wchar_t* caption, const wchar_t* note, const wchar_t* binding,
                              const wchar_t* formula) = 0;
    virtual bool AddProjection(int objectId, int styleNumber, int kind, const wchar_t* fragmentPath,
                               const wchar_t* previewPath, const wchar_t* checksum, const wchar_t* name) = 0;
    virtual bool SetSizeValues(int sizeId, const SizeAttributeValue* values, int count) = 0;
    virtual bool AttachSizeFile(int sizeId, const wchar_t* path) = 0;
    virtual bool CommitBase() = 0;
    virtual bool RollbackBase() = 0;

protected:
    /// Only nvEndEditDataBase frees an editor.
    ~IDbEditor() = default;
};

extern "C" {

/// Opens a database for editing; an empty server name means a local file. The editor is valid until
/// nvEndEditDataBase.
bool __stdcall nvEditDataBase(const wchar_t* server, const wchar_t* path, const wchar_t* account,
                              const wchar_t* password, IDbEditor** editor);

/// Ends the editing. What was not committed is lost.
void __stdcall nvEndEditDataBase(IDbEditor* editor);

/// The message of the last operation that failed; valid until the next failure.
const wchar_t* __stdcall nvGetLastDBError();
}
