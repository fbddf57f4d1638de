#pragma once

#include "converter/element/attribute_description.h"
#include "converter/element/folder_index.h"
#include "converter/formula/formula.h"
#include "converter/services/host_automation.h"
#include "converter/workfolder/dimension_layer.h"
#include "platform/norvan/data_access.h"

/// How the product's input lists want a table converted.
struct cConversionFlags {
    bool oldModels = false;
    bool withElevation = true;
    bool withoutDimensions = false;
};

/// What the elements of one table have in common.
struct cWriterContext {
    IDbEditor& editor;
    cHostAutomation& host;
    /// Ends with a backslash.
    CString workFolder;
    /// The fragment library that the base belongs to.
    CString libraryPath;
    /// Null when the base has none.
    const db::cDBSpec* specification = nullptr;
    cConversionFlags flags = {};
};

/// The numbers that attributes had in the older database, by name.
using OldNumbers = std::map<CString, int>;

/// Writes one element of a folder as an object of the database. Whatever it throws ends the element's base.
class CElementWriter final : public IAttributeInfoContainer {
public:
    CElementWriter(const cWriterContext& context, cFolderIndex& folder, CString key, OldNumbers oldNumbers);

    void Write();

    int GetAttributeType(int column) const override;
    /// The value in the element's first record; nothing for a column that is excluded, missing or computed.
    std::optional<CString> GetColumnValueText(int column) const;

    const conv::db::cFolder& GetFolder() const { return m_folder; }
    cHostAutomation& GetHost() const { return m_context.host; }

    conv::db::cRecord& GetFirstElementRecord() const;
    /// Whether a record of the folder belongs to another element.
    bool RecordKeyDiffers(const conv::db::cRecord& record) const;

private:
    struct Model {
        CString path;
        CString checksum;
    };

    // The object and its parts: element_writer.cpp
    void WriteObject(const Model& model, const CString& previewPath, const CString& propertiesPath);
    void WritePacketAndFolders(int& packetValue, int& folderId) const;
    void WritePreviews();
    void WriteStandardSizes() const;
    void WriteSpecifications() const;
    void WriteSpecification(const db::cSpecRecord& record, const db::cSpecTable& formulas) const;

    // Its files: element_files.cpp
    void PrepareProjections() const;
    CString GetFragmentFileName(const conv::db::cProjection& projection) const;
    CString GetFragmentPath(const conv::db::cProjection& projection) const;
    bool HasFlaggedProjection() const;
    bool HasDimensionsCheck() const;
    bool NeedsDimensionsSwitch() const;
    Model CopyModel() const;
    CString GetModelFileName() const;
    CString MakeModelThumbnail(const CString& copyName) const;
    CString WritePropertiesXml() const;
    CString GetJpgFile(const conv::db::cRecord& record) const;
    CString GetPdfFile(const conv::db::cRecord& record) const;
    void TakeSizesFromFragment(const CString& fragmentPath);

    // What its columns are: element_columns.cpp
    bool HasFormula(int column) const;
    int GetTypeFromTypesLetter(int column) const;
    AttributeValue MakeAttributeValue(int column, const conv::db::cRecord& record) const;
    CString GetAttributeBinding(int column) const;
    void CollectCommonColumns();
    void AddIfCommonColumn(int column);
    bool IsCommonColumn(int column) const;

    // Its attributes: element_attributes.cpp
    struct Attribute {
        int index;
        CString name;
        CString caption;
        CString binding = {};
    };
    void WriteAttributes() const;
    void WriteColumnAttribute(int column) const;
    void WriteAliasAttributes(int& nextIndex) const;
    void WriteMarkAttribute(int& nextIndex, const CString& name, const CString& listFormula) const;
    void WriteSizeValues(int sizeId, const conv::db::cRecord& record) const;
    void AddAttribute(const Attribute& attribute, int type, const CString& formula = {}) const;
    void AddFormulaAttribute(const Attribute& attribute, const CString& sourceFormula) const;
    void AddValueAttribute(const Attribute& attribute, const AttributeValue& value) const;
    int GetOldNumber(const CString& name) const;

    const cWriterContext& m_context;
    IDbEditor& m_editor;
    cFolderIndex& m_index;
    const conv::db::cFolder& m_folder;
    const conv::db::cTable& m_table;
    const conv::db::cDatabase& m_base;
    CString m_key;
    std::span<conv::db::cRecord* const> m_records;
    OldNumbers m_oldNumbers;
    bool m_utilnet;
    cDimensionLayer m_dimensionLayer;
    /// Where all the element's records hold one value; in ascending order.
    std::vector<int> m_commonColumns;
    int m_objectId = 0;
};
