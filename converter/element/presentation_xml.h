#pragma once

#include "converter/bases/database.h"
#include "platform/framework/com_scope.h"
#include "platform/vardel/automation/com_ptr.h"

#include <msxml.h>

/// The properties file, which tells the database how an object's properties are shown and edited: groups of fields,
/// each bound to an attribute. A failure of the document object raises a ComError.
class cPresentationXml {
public:
    using Element = ComPtr<IXMLDOMElement>;

    /// Starts an empty document.
    void Create();

    /// The three sizes. Their group stays open for the properties that come before the table's first group.
    void AddDimensionsGroup(const conv::db::cFolder& folder);
    /// With `withDimensions`, also the check box that switches the dimension layer.
    void AddProperties(const conv::db::cTable& table, bool withDimensions);

    void Save(const CString& path) const;

private:
    Element AppendElement(const Element& parent, std::wstring_view tag) const;
    Element AddGroup(const CString& name) const;
    Element AddEdit(const Element& group, const CString& title, const CString& param, int menu, bool readOnly) const;
    Element AddCombo(const Element& group, const CString& title, const CString& values, const CString& param) const;
    Element AddCheck(const Element& group, const CString& title, const CString& param) const;

    cComScope m_com;
    ComPtr<IXMLDOMDocument> m_document;
    Element m_root;
    Element m_openGroup;
};

/// Whether any size or field of the folder's table is bound to a variable of the fragments.
bool TableHasReferences(const conv::db::cFolder& folder);
