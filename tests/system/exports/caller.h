#pragma once

#include "platform/framework/code_page.h"
#include "sdk/plotix.h"
#include "standin/host/steering.h"
#include "tests/support/bytes.h"
#include "tests/support/printers.h"
#include "tests/support/ui/drive.h"

/// An export of the loaded library, found by its name.
#define PX(name) PLOTIX_FUNCTION(m_library->Module(), name)

/// Plays another application library, which knows of Plotix only what sdk/ says. It has a base of its own, "tiny".
class Caller : public testing::Test {
protected:
    using CreateFunction = decltype(&pxCreate);

    static constexpr wchar_t kDialog[] = L"Плотикс V12";

    void SetUp() override;
    void TearDown() override { EXPECT_THAT(standin::LeftOpen(), testing::IsEmpty()); }

    /// Places a row of the folder P|F: 0 is "a", a stair without specification entries; 1 is "b", a column with one.
    HostRef Insert(unsigned row = 1) const;
    /// The reply, which is then freed; nothing when there was none.
    std::optional<Bytes> Ask(CreateFunction function, const Bytes& request, bool expected = true) const;
    /// A px::cCreate request that lists a missing base and the tiny one.
    Bytes CreateRequest(const CString& selection) const;
    Bytes CreateRequest3(const CString& selection) const { return CreateRequest(selection).Int(3).Int(0).Int(0); }
    /// A px::cUpdateGroup for the row "a" with another length.
    Bytes UpdateRequest(double length) const;
    int Attach(HostRef target, const CStringA& typeLetters = "S", const CStringA& fragment = "|bar") const;

    static Bytes BytesAt(const void* data, unsigned size);
    static HostRef MakeArray(const std::vector<cHostArrayItem>& items);
    static std::vector<CString> TextsOf(HostRef array);
    static void PressInDialog(int button) { driver::WaitForWindow(kDialog).Item(button).Click(); }

    std::unique_ptr<standin::Library> m_library;
    /// In the lower case in which the library keeps paths.
    CString m_folder, m_vgl, m_edb;
};
