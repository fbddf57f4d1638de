/// The part of steering.h that concerns the host's automation. Its calls have names such as "CreateVardelObject",
/// "Api5Root::CreateParam" and "ITextItem::SetText"; one that is made to fail answers with a COM error.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/vardel/constants.h"
#include "standin/host/types/export.h"

namespace standin {

/// What the host passes to a command through API 5.
struct CommandParameters {
    std::vector<std::wstring> texts{};
    long arrayType = 4;
};

/// They hold for every command until they are set again.
STANDIN_API void SetCommandParameters(const std::optional<CommandParameters>& parameters);
/// While locked, a 2D document reports through API 7 that it takes no library command.
STANDIN_API void SetDocumentsLocked(bool locked);
/// Whether a library has left the application quiet.
STANDIN_API bool IsApplicationQuiet();

/// An argument as a library passed it to the host, with its type (VT_I2, VT_I4, VT_BOOL, VT_R8, VT_BSTR, ...). An
/// integer or a boolean is kept as `value`, so that a boolean's true reads -1; a real as `real`, a text as `text`. Kept
/// for the flags of "Api5Document2D::Open", "IFragmentDocument::SetActive", "IChecksum::Compute" and the 2D API's
/// "SetDocumentUpdates", the flag and then the name of "IFragmentLookup::Find", the number of
/// "Api5Document2D::SetCurrentLayer", and each setting of a raster export ("Api5RasterParam::SetFormat",
/// "::SetColorDepth", "::SetScale", "::SetThinLines" and "::SetColorSource"). One passed through an interface's table
/// or the 2D API has the type of its parameter.
struct ReceivedArgument {
    std::string call{};
    unsigned short type = 0;
    long value = 0;
    double real = 0.0;
    std::wstring text{};
    /// The host's current document at the time; 0 for none.
    HostRef document = 0;

    friend bool operator==(const ReceivedArgument&, const ReceivedArgument&) = default;
};

/// From now on the host keeps the arguments that it receives, until TakeReceivedArguments, which gives them in their
/// order.
STANDIN_API void StartReceivingArguments();
STANDIN_API std::vector<ReceivedArgument> TakeReceivedArguments();

// The property panel, shown while a point request that names it runs. Use it from a CursorEvent::Do.

struct PanelField {
    long id = 0;
    /// With '&' before its access key.
    std::wstring caption{};
    std::wstring hint{};
    /// As it is shown; a number has a period and three decimals.
    std::wstring value{};
    bool isComboBox = false;
    std::vector<std::wstring> items{};
    /// In pixels.
    long width = 100;
    bool readOnly = false;
    /// The user entered the value, and the library has not taken that back.
    bool entered = false;

    friend bool operator==(const PanelField&, const PanelField&) = default;
};

struct PanelPage {
    std::wstring caption{};
    std::wstring text{};
    /// In the order in which the user fills them.
    std::vector<PanelField> fields{};

    friend bool operator==(const PanelPage&, const PanelPage&) = default;
};

enum class PanelButton { Confirm = 1, Other = 2 };

/// The panel's first visible tab. The library changes it while it handles an event, so read it again after each.
STANDIN_API std::optional<PanelPage> ShownPanel();
/// Enters a text into a field, or picks that item of its list, and tells the library. False when the field refuses it
/// (a numeric one takes only numbers in its range, with either decimal mark) or the library answers with an error.
STANDIN_API bool TypeIntoPanel(long fieldId, const std::wstring& text);
STANDIN_API bool PressPanelButton(PanelButton button = PanelButton::Confirm);

} // namespace standin
