#pragma once

#include "platform/framework/text.h"

class CArchive;

/// What "{AppPath}" and "{DSPath}" stand for, without trailing backslashes. The main library sets both at its first
/// use; in the converter they stay empty, so the macros just vanish.
struct cMacroFolders {
    /// The folder of the library's file.
    CString application;
    /// The host's data folder.
    CString data;
};
cMacroFolders& MacroFolders();

/// Replaces "{AppPath}" or, only when there is none, "{DSPath}".
CString ExpandFolderMacros(CString path);

/// The main library lower-cases the ASCII letters of its paths; the converter keeps them as they were given.
enum class LetterCase { Lower, Keep };

void SplitPath(const CString& path, CString& drive, CString& folder, CString& name, CString& extension,
               LetterCase letterCase = LetterCase::Lower);
void ComposePath(CString& whole, const CString& drive, const CString& folder, const CString& name,
                 const CString& extension);

/// A path held as its parts, in one canonical form: macros expanded, backslashes only, no long-path prefix.
class cPath {
public:
    cPath() = default;
    explicit cPath(const CString& path, LetterCase letterCase = LetterCase::Lower) { Set(path, letterCase); }

    /// A part that begins with a period is an extension, and is appended without a backslash.
    static cPath Join(const CString& base, const CString& part);

    void Set(const CString& path, LetterCase letterCase = LetterCase::Lower);
    /// These three take their text as it stands.
    void SetFolder(const CString& folder) { SetPart(m_folder, folder); }
    void SetName(const CString& name) { SetPart(m_name, name); }
    void SetExtension(const CString& extension) { SetPart(m_extension, extension); }

    bool IsEmpty() const { return m_whole.IsEmpty(); }
    const CString& GetFullPath() const { return m_whole; }
    /// Between drive and name, without backslashes at its ends, but for the two that begin a network path.
    const CString& GetFolder() const { return m_folder; }
    /// Without the extension.
    const CString& GetName() const { return m_name; }
    /// Without the period.
    const CString& GetExtension() const { return m_extension; }
    /// Name and extension.
    CString GetFileName() const;
    /// Drive and folder, with a trailing backslash.
    CString GetFolderPath() const;

private:
    void SetPart(CString& part, const CString& text);

    CString m_whole;
    CString m_drive;
    CString m_folder;
    CString m_name;
    CString m_extension;
};

CArchive& operator<<(CArchive& archive, const cPath& path);
CArchive& operator>>(CArchive& archive, cPath& path);
