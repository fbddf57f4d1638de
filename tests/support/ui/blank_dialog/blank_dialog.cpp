#include "tests/support/ui/blank_dialog/blank_dialog.h"

namespace {

constexpr int kTemplate = 900;

} // namespace

BlankDialog::BlankDialog() : CDialog(kTemplate) {}

void BlankDialog::Run(std::function<void()> fill, const std::function<void(const driver::Window&)>& script)
{
    m_fill = std::move(fill);
    Drive([this] { DoModal(); },
          [&] {
              const driver::Window window = driver::WaitForWindow(L"Blank");
              script(window);
              window.Close();
          });
}

bool BlankDialog::OnInitDialog()
{
    m_fill();
    return true;
}
