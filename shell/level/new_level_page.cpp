/*
 * Runs a property page with two linked fields, an increment and a mark. The constructor builds the
 * tab and both fields. The host's change events then arrive at OnControlChanged, which picks the
 * handler by control id. With a common mark, a change in either field recomputes the other.
 * Without one nothing can be computed, so an accepted entry in one field empties the other's
 * value. The results stay in m_increment and m_newMark for the caller to read along with IsDone.
 */
#include "shell/level/new_level_page.h"

#include "objmodel/values/literals.h"
#include "platform/framework/format.h"
#include "platform/framework/ui/message_box.h"
#include "resources/plotix/resource_ids.h"
#include "shell/level/lib_string.h"

#include <cmath>

using namespace api7;

namespace {

constexpr long kIncrementId = 1234;
constexpr long kMarkId = 1235;
/// Marks and increments lie within this many metres of zero.
constexpr int kLimit = 1000;
constexpr double kPresetMarks[] = {0.3, 0.6, 0.9, 1.0, 1.2, 1.5, 1.8, 2.0, 2.4, 2.5, 3.0, 3.3, 3.6};

// Borrowed, not owned: the page sets it at the end of its constructor and clears it in its
// destructor.
const cPropertyPanelNewLevelHz* currentPage = nullptr;

CString FormatMark(double mark)
{
    return Format(mark >= 0.001 ? L"+%.3f" : L"%.3f", mark);
}

CString CaptionOf(const CString& label)
{
    return Format(L"&%s", label);
}

/// What the two fields have alike: their hints, a little more width than the host gives, and a place in the order.
template <class Field>
void FinishField(const ComPtr<Field>& field, const CString& label, long order)
{
    field.Call(&IControl::SetHint, Bstr(label));
    field.Call(&IControl::SetTip, Bstr(CaptionOf(label)));
    // The product is cut to a whole number, not rounded: a width of 133 gives 159.6 and so 159.
    field.Call(&Field::SetWidth, static_cast<long>(field.Get(&Field::GetWidth) * 1.2));
    field.template As<IControlOrder>().Call(&IControlOrder::SetOrder, order);
}

} // namespace

cPropertyPanelNewLevelHz::cPropertyPanelNewLevelHz(const ComPtr<IPropertyManager>& manager,
                                                   std::optional<double> commonLevel)
    : cPropertyPanel(manager), cEventManager(manager.Raw(), kPanelEventsIid), m_commonLevel(commonLevel)
{
    GetTabs().Get(&ITabs::GetSystemTab).Call(&ITab::SetVisible, VARIANT_FALSE);
    const auto tab = AddTab(IDS_PRODUCT_CAPTION);
    tab.Call(&ITab::SetText, Bstr(LoadLibString(IDS_CHANGE_LEVEL)));
    AddIncrementField(tab);
    AddMarkField(tab);
    // Must follow AddMarkField, since ShowMark writes into that field. It also sets m_newMark, on
    // which OnMarkChanged relies.
    ShowMark(commonLevel);
    // Last, since a page that fails to be built is never destroyed.
    currentPage = this;
}

cPropertyPanelNewLevelHz::~cPropertyPanelNewLevelHz()
{
    currentPage = nullptr;
}

const cPropertyPanelNewLevelHz* cPropertyPanelNewLevelHz::Current()
{
    return currentPage;
}

void cPropertyPanelNewLevelHz::AddIncrementField(const ComPtr<ITab>& tab)
{
    const CString label = LoadLibString(IDS_LEVEL_INCREMENT);
    m_incrementField = AddNumberEdit(tab, kIncrementId, ComVariant(0.0), CaptionOf(label), kDefaultWidth,
                                     /*readOnly=*/false, /*step=*/0, kRealFieldKind);
    m_incrementField.Call(&INumberField::SetRange, ComVariant(-kLimit), ComVariant(kLimit));
    FinishField(m_incrementField, label, 1);
}

void cPropertyPanelNewLevelHz::AddMarkField(const ComPtr<ITab>& tab)
{
    // Formatted as ShowMark formats them, because OnMarkChanged compares the presets as text, not
    // as numbers.
    for (const double mark : kPresetMarks)
        m_presets.push_back(FormatMark(mark));
    const CString label = LoadLibString(IDS_LEVEL);
    m_markField = AddComboBox(tab, kMarkId, m_presets, CaptionOf(label), kDefaultWidth);
    FinishField(m_markField, label, 2);
}

// Keeps the stored mark and the field in step. No mark gives an empty field, not a zero, which
// would be a valid mark.
void cPropertyPanelNewLevelHz::ShowMark(std::optional<double> mark)
{
    m_newMark = mark;
    m_markField.Call(&IControl::SetValue, ComVariant(mark ? FormatMark(*mark).GetView() : L""));
}

BOOL cPropertyPanelNewLevelHz::OnButtonClick(long button)
{
    if (button == kConfirmButton)
        m_done = true;
    return TRUE;
}

BOOL cPropertyPanelNewLevelHz::OnControlChanged(IDispatch* changed)
{
    const auto control = ComPtr<IDispatch>(changed).As<IControl>();
    // Both kinds of control give their value as a variant; only the id tells whether to read it as
    // a number or as text.
    const ComVariant value = control.Get(&IControl::GetValue);
    const long id = control.Get(&IControl::GetId);
    if (id == kIncrementId)
        OnIncrementChanged(value.AsDouble());
    else if (id == kMarkId)
        OnMarkChanged(value.AsText().View());
    return TRUE;
}

void cPropertyPanelNewLevelHz::OnIncrementChanged(double increment)
{
    m_increment = increment;
    // With a common mark of 2.4, an increment of 0.6 shows "+3.000". Without a common mark the new
    // mark is emptied, so only the increment counts.
    ShowMark(m_commonLevel ? std::optional(*m_commonLevel + increment) : std::nullopt);
}

void cPropertyPanelNewLevelHz::OnMarkChanged(const CString& typed)
{
    // Typed by a person, who may write the decimal mark as a comma.
    const double mark = TextWithCommaToDouble(typed);
    const bool inRange = std::abs(mark) <= kLimit;
    if (!inRange) {
        ui::ShowMessage(LoadLibString(IDS_LEVEL_OUT_OF_RANGE));
    } else if (std::ranges::find(m_presets, typed) == m_presets.end()) {
        // The host adds what was typed to the list.
        m_markField.Call(&IComboBox::ClearItems);
        AddItems(m_markField, m_presets);
    }
    // A refused entry is replaced by the last good mark, which may be none. An accepted one is
    // rewritten in the standard form, so "1,2" becomes "+1.200".
    ShowMark(inRange ? mark : m_newMark);

    if (m_commonLevel) {
        // The constructor and OnIncrementChanged both store a mark whenever there is a common one,
        // so m_newMark holds a value here. A mark of 3.3 over a common 2.4 gives an increment of
        // 0.9.
        m_increment = *m_newMark - *m_commonLevel;
        m_incrementField.Call(&IControl::SetValue, ComVariant(*m_increment));
    } else if (inRange) {
        // The new mark stands alone now, so the increment must read as not given, which differs
        // from an increment of zero. After a refused mark this is skipped, and an increment
        // entered before stays.
        m_increment.reset();
        m_incrementField.Call(&IControl::SetEntered, VARIANT_FALSE);
        m_incrementField.Call(&IControl::SetValue, ComVariant(0.0));
    }
}
