/*
 * Pins the listed virtual methods to their positions in the interface tables, and one interface
 * identifier to its text form, because calls to the host depend on both. Each SLOT entry holds a
 * method's name, the slot worked out from its member pointer and the slot expected; the loop
 * compares the last two. Inserting, removing or moving a virtual method in a declaration shifts
 * those after it and makes their entries fail.
 */
#include "platform/vardel/automation/api7_application.h"
#include "platform/vardel/automation/api7_panel.h"
#include "platform/vardel/automation/api7_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>

using namespace api7;

namespace {

/// The compiler keeps a pointer to a virtual function as one more than its offset in the table.
template <class Method>
std::size_t SlotOf(Method method)
{
    // The cast compiles only if a member pointer is exactly two words, the first holding the table
    // offset. With 8-byte pointers, slot 15 is at offset 120 and kept as 121, and (121 - 1) / 8 =
    // 15. A method that is not virtual would give a meaningless number.
    return (std::bit_cast<std::array<std::size_t, 2>>(method)[0] - 1) / sizeof(void*);
}

// The tuple turns the name into a plain character pointer, so entries with names of different
// lengths share one type, as the braced list in the loop requires.
#define SLOT(method, slot) std::tuple(#method, SlotOf(&method), std::size_t{slot})

// The stand-in is built from the same declarations, so only this can tell that one has slipped.
TEST(Api7, MethodsStandInTheHostsSlots)
{
    for (const auto& [name, actual, expected] : {
             // Slots count from zero and include the inherited methods.
             SLOT(IApplication::GetPropertyManager, 15),
             SLOT(IApplication::GetActiveDocument, 19),
             SLOT(IApplication::SetQuiet, 25),
             SLOT(IDocument2D::IsLocked, 31),
             SLOT(ITextItem::GetText, 13),
             SLOT(ITextItem::SetText, 14),
             SLOT(ITextItem::Apply, 24),
             SLOT(ITextLine::GetItem, 15),
             SLOT(IText::GetLine, 15),
             SLOT(IDrawingObject::Update, 16),
             SLOT(ILeaderTexts::GetFirstText, 17),
             SLOT(ILeaderTexts::GetSecondText, 15),
             SLOT(ILeaderTexts::GetThirdText, 13),
             SLOT(ILeaderTexts::GetFourthText, 16),
             SLOT(ILeaderTexts::GetFifthText, 14),
             SLOT(ILeaderLabel::GetLabel, 16),
             SLOT(IPropertyManager::GetTabs, 13),
             SLOT(IPropertyManager::SetLayout, 14),
             SLOT(ITabs::Add, 14),
             SLOT(ITabs::GetSystemTab, 17),
             SLOT(ITab::SetVisible, 11),
             SLOT(ITab::SetText, 13),
             SLOT(ITab::GetControls, 17),
             SLOT(IControls::Add, 14),
             SLOT(IControl::SetCaption, 13),
             SLOT(IControl::SetId, 16),
             SLOT(IControl::GetId, 17),
             SLOT(IControl::SetEntered, 18),
             SLOT(IControl::SetValue, 20),
             SLOT(IControl::GetValue, 21),
             SLOT(IControl::SetHint, 24),
             SLOT(IControl::SetTip, 26),
             SLOT(INumberField::SetRange, 30),
             SLOT(INumberField::SetReadOnly, 31),
             SLOT(INumberField::SetStep, 33),
             SLOT(INumberField::SetWidth, 37),
             SLOT(INumberField::GetWidth, 38),
             SLOT(IComboBox::SetWidth, 37),
             SLOT(IComboBox::GetWidth, 38),
             SLOT(IComboBox::ClearItems, 39),
             SLOT(IComboBox::AddItem, 40),
             SLOT(IControlOrder::SetOrder, 7),
         })
        EXPECT_EQ(actual, expected) << name;
}

TEST(Api7, IdentifiersAreReadAsWindowsReadsThem)
{
    // Windows parses the text form itself, so a wrongly ordered or mistyped group in kIid shows up
    // as a difference.
    IID expected{};
    ASSERT_EQ(IIDFromString(L"{6A2EFAF7-8254-45A5-9DC8-2213F16AF5D7}", &expected), S_OK);
    EXPECT_TRUE(IApplication::kIid == expected);
}

} // namespace
