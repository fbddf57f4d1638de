/*
 * Writes bases of objects into a Firebird database behind the IDbEditor interface, and exports the
 * functions that create and destroy such an editor. The calls share the session's one transaction,
 * which stays open until CommitBase or RollbackBase ends it. Callers work from the top down, since
 * a folder, object, size or specification is referred to by the id that an earlier call gave back.
 * Exceptions from the work become a false result and a remembered message. Files are stored as
 * rows of their own, and other rows hold their ids.
 */
#include "platform/norvan/data_access.h"
#include "standin/norvan/gate.h"
#include "standin/norvan/session.h"

#include <filesystem>
#include <fstream>

namespace standin::norvan {
namespace {

// The size is taken first and that many bytes are then read at once, so a file that yields fewer
// counts as unreadable. An empty file gives an empty string.
std::string ReadFile(const std::filesystem::path& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::string content(error ? 0 : static_cast<std::size_t>(size), '\0');
    if (error || !std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content)))
        throw std::runtime_error("Не удалось прочитать файл " + ToUtf8(path.native()));
    return content;
}

/// Adds the parameters for INTEGERVALUE, REALVALUE and TEXTVALUE.
Arguments WithValue(Arguments arguments, const AttributeValue& value)
{
    // At most one of the three is set and the others are NULL: an integer 5 appends 5, NULL, NULL.
    // The text is passed as a view, so `value` has to outlive the statement.
    arguments.push_back(value.type == kAttributeInteger ? Argument(value.integer) : Argument());
    arguments.push_back(value.type == kAttributeReal ? Argument(value.real) : Argument());
    arguments.push_back(value.type == kAttributeText ? Argument(std::wstring_view(value.text)) : Argument());
    return arguments;
}

class Editor final : public IDbEditor {
public:
    Editor(const wchar_t* server, const wchar_t* path, const wchar_t* account, const wchar_t* password)
        : m_session(server, path, account, password)
    {
    }

    // A new packet gets a root folder of the same name, inserted first because the packet's row
    // holds its id. A packet that exists keeps its stored name, whatever `name` says.
    // `packetValue` receives the packet's row id and `packetId` the id of its root folder.
    bool FindOrCreatePacket(const wchar_t* key, const wchar_t* name, int* packetValue, int* packetId) override
    {
        return EditorCall([&] {
            auto packet = m_session.QueryId("select ID from PACKET where PACKETID = ?", {key});
            if (!packet) {
                const int root = m_session.Insert("insert into FOLDER (NAME) values (?) returning ID", {name});
                packet = m_session.Insert("insert into PACKET (PACKETID, NAME, FOLDERID) values (?, ?, ?) returning ID",
                                          {key, name, root});
            }
            *packetValue = *packet;
            *packetId = m_session.QueryId("select FOLDERID from PACKET where ID = ?", {*packet}).value();
        });
    }

    // The same name under the same parent gives the same folder again; under another parent it is
    // a different folder.
    bool FindOrCreateFolder(const wchar_t* name, int parentId, int* folderId) override
    {
        return EditorCall([&] {
            const Arguments folder{parentId, name};
            const auto found = m_session.QueryId("select ID from FOLDER where PARENTID = ? and NAME = ?", folder);
            *folderId =
                found ? *found
                      : m_session.Insert("insert into FOLDER (PARENTID, NAME) values (?, ?) returning ID", folder);
        });
    }

    // The three files are stored before the object's row, which holds their ids. If a later step
    // fails, the file rows already inserted stay in the open transaction until RollbackBase drops
    // them.
    bool CreateObject(const wchar_t* name, const wchar_t* modelPath, const wchar_t* previewPath, int kind,
                      const wchar_t* baseType, int packetValue, int folderId, const wchar_t* modelChecksum,
                      const wchar_t* propertiesPath, int* objectId) override
    {
        return EditorCall([&] {
            *objectId = m_session.Insert(
                "insert into OBJECT (PACKETID, FOLDERID, NAME, KIND, BASETYPE, MODELCHECKSUM, MODELFILEID, "
                "PREVIEWFILEID, PROPERTIESFILEID) values (?, ?, ?, ?, ?, ?, ?, ?, ?) returning ID",
                {packetValue, folderId, name, kind, baseType, modelChecksum, StoreFile(modelPath),
                 StoreFile(previewPath), StoreFile(propertiesPath)});
        });
    }

    bool AddStandardSize(int objectId, const wchar_t* identifier, const wchar_t* secondPart, const wchar_t* thirdPart,
                         int* sizeId) override
    {
        return EditorCall([&] {
            *sizeId = m_session.Insert("insert into STANDARDSIZE (OBJECTID, IDENTIFIER, SECONDPART, THIRDPART) "
                                       "values (?, ?, ?, ?) returning ID",
                                       {objectId, identifier, secondPart, thirdPart});
        });
    }

    bool AddSpecification(int objectId, const wchar_t* libraryName, int number, int firstPart, int secondPart,
                          int* specificationId) override
    {
        return EditorCall([&] {
            *specificationId =
                m_session.Insert("insert into SPECIFICATION (OBJECTID, LIBRARYNAME, NUMBER, FIRSTPART, SECONDPART) "
                                 "values (?, ?, ?, ?, ?) returning ID",
                                 {objectId, libraryName, number, firstPart, secondPart});
        });
    }

    bool AddSpecificationColumn(int specificationId, int column, const wchar_t* formula) override
    {
        return EditorCall([&] {
            m_session.Execute("insert into SPECIFICATIONCOLUMN (SPECIFICATIONID, NUMBER, FORMULA) values (?, ?, ?)",
                              {specificationId, column, formula});
        });
    }

    // `value` must not be null. AttributeNameId runs its own statements while the argument list is
    // being built, so the name has its row before the attribute refers to it.
    bool AddAttributeWithValue(int objectId, int index, int oldNumber, int type, const wchar_t* name,
                               const wchar_t* caption, const wchar_t* note, const wchar_t* binding,
                               const wchar_t* formula, const AttributeValue* value) override
    {
        return EditorCall([&] {
            m_session.Execute(
                "insert into OBJECTATTRIBUTE (OBJECTID, ATTRIBUTENAMEID, NUMBER, OLDNUMBER, VALUETYPE, CAPTION, NOTE, "
                "BINDING, FORMULA, INTEGERVALUE, REALVALUE, TEXTVALUE) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                WithValue({objectId, AttributeNameId(name), index, oldNumber, type, caption, note, binding, formula},
                          *value));
        });
    }

    // Has no EditorCall of its own, because AddAttributeWithValue makes one; a second would count
    // this call twice at the gate.
    bool AddAttribute(int objectId, int index, int oldNumber, int type, const wchar_t* name, const wchar_t* caption,
                      const wchar_t* note, const wchar_t* binding, const wchar_t* formula) override
    {
        const AttributeValue blank;
        return AddAttributeWithValue(objectId, index, oldNumber, type, name, caption, note, binding, formula, &blank);
    }

    bool AddProjection(int objectId, int styleNumber, int kind, const wchar_t* fragmentPath, const wchar_t* previewPath,
                       const wchar_t* checksum, const wchar_t* name) override
    {
        return EditorCall([&] {
            m_session.Execute(
                "insert into PROJECTION (OBJECTID, STYLENUMBER, KIND, NAME, CHECKSUM, FRAGMENTFILEID, PREVIEWFILEID) "
                "values (?, ?, ?, ?, ?, ?, ?)",
                {objectId, styleNumber, kind, name, checksum, StoreFile(fragmentPath), StoreFile(previewPath)});
        });
    }

    // The whole array passes the gate as one call. If the third of five inserts fails, two rows
    // stay in the open transaction. A count of zero writes nothing and succeeds.
    bool SetSizeValues(int sizeId, const SizeAttributeValue* values, int count) override
    {
        return EditorCall([&] {
            for (int i = 0; i < count; ++i)
                m_session.Execute(
                    "insert into SIZEVALUE (SIZEID, NUMBER, INTEGERVALUE, REALVALUE, TEXTVALUE) values (?, ?, ?, ?, ?)",
                    WithValue({sizeId, values[i].index}, values[i].value));
        });
    }

    bool AttachSizeFile(int sizeId, const wchar_t* path) override
    {
        return EditorCall([&] {
            auto file = m_sizeFiles.find(path);
            // The file is read and stored at its first use. Later sizes with the same path get a
            // row that points to the same stored copy.
            if (file == m_sizeFiles.end())
                file = m_sizeFiles.emplace(path, StoreFile(path)).first;
            m_session.Execute("insert into SIZEFILE (SIZEID, FILEID) values (?, ?)", {sizeId, file->second});
        });
    }

    bool CommitBase() override
    {
        return EditorCall([&] {
            m_session.Commit();
            // Reached only when the commit went through; after a failure the remembered ids still
            // belong to pending rows. The next base stores its files afresh.
            m_sizeFiles.clear();
        });
    }

    bool RollbackBase() override
    {
        // The gate comes last: a rollback that is made to fail must not leave its rows to the next base's commit.
        return Guarded([&] {
            // The remembered ids name rows that the rollback removes. They are dropped first, so
            // that they are gone even if the rollback throws.
            m_sizeFiles.clear();
            m_session.Rollback();
            PassGate();
        });
    }

private:
    /// The id of the stored copy; NULL for an empty path.
    Argument StoreFile(const std::filesystem::path& path)
    {
        if (path.empty())
            return {};
        // Both views point into temporaries, which live until the end of this full expression and
        // so outlast the insert. The name goes in as text, the content as bytes.
        return m_session.Insert("insert into STOREDFILE (NAME, CONTENT) values (?, ?) returning ID",
                                {std::wstring_view(path.filename().native()), std::string_view(ReadFile(path))});
    }

    // Attribute names are shared between objects: the first use inserts the row and later uses
    // find it.
    int AttributeNameId(const wchar_t* name)
    {
        if (const auto found = m_session.QueryId("select ID from ATTRIBUTENAME where NAME = ?", {name}))
            return *found;
        return m_session.Insert("insert into ATTRIBUTENAME (NAME) values (?) returning ID", {name});
    }

    Session m_session;
    /// The pictures and documents of the current base by path: thousands of sizes may name the same one.
    std::map<std::wstring, Argument> m_sizeFiles;
};

} // namespace
} // namespace standin::norvan

using namespace standin::norvan;

extern "C" __declspec(dllexport) bool __stdcall nvEditDataBase(const wchar_t* server, const wchar_t* path,
                                                               const wchar_t* account, const wchar_t* password,
                                                               IDbEditor** editor)
{
    *editor = nullptr;
    // A failed connection leaves `*editor` null, with the reason kept for nvGetLastDBError.
    // Guarded is used without the gate, so opening an editor is not counted as a call.
    return Guarded([&] { *editor = new Editor(server, path, account, password); });
}

extern "C" __declspec(dllexport) void __stdcall nvEndEditDataBase(IDbEditor* editor)
{
    // The cast makes this destroy an Editor whether or not the interface has a virtual destructor.
    // The pointer must come from nvEditDataBase; null does nothing.
    delete static_cast<Editor*>(editor);
}
