#pragma once

#include "converter/element/element_writer.h"
#include "tests/support/converter/converter_files.h"
#include "tests/support/converter/recording_editor.h"
#include "tests/support/printers.h"

/// Writes the elements of a small base, libs\Test\Test.edb, into a recording editor.
class ElementTest : public testing::Test {
protected:
    void SetUp() override;
    /// Whatever happened, the host is tidy and the user's sheet is current and as it was.
    void TearDown() override;

    /// Gives the message that ended the base; empty when all was written.
    CString Write(std::wstring_view sections, std::string_view fragments = kBoxLibrary);

    /// The base that was written last, and what its writers were given.
    conv::db::cDatabase& Base() const { return *m_base; }
    cWriterContext Context();
    static CString ErrorOf(const std::function<void()>& work);

    /// The texts of each call of an operation, joined by ';'.
    Lines Texts(std::string_view operation) const;
    /// "index;name;caption;type;binding;formula", then "=" and the value of an attribute that has one.
    Lines Attributes() const;
    /// For each standard size, "index=value" of its own values, joined by ';'.
    Lines SizeValues() const;
    /// The arguments that the host kept since standin::StartReceivingArguments, each as "call type value", such as
    /// "IChecksum::Compute VT_I4 1".
    static Lines ReceivedArguments();

    /// The start of a DATA section that describes its columns, and of a folder that the fragment "Box" draws.
    static const CString kTable;
    static const CString kFolder;
    /// A record of 13 columns whose length is 900.
    static CString Row(const CString& designation, const CString& model = {}, const CString& image = {});

    const wchar_t* m_owner = L"plotix.vlx";
    cConversionFlags m_flags{.withElevation = false};
    OldNumbers m_oldNumbers;
    RecordingEditor m_editor;

private:
    cHostAutomation m_host;
    HostRef m_sheet = 0;
    conv::db::cDatabase* m_base = nullptr;
};
