#pragma once

#include "platform/framework/ui/dialog.h"
#include "tests/support/ui/drive.h"

/// A modal dialog with nothing but OK and Cancel, in which a test tries a control.
class BlankDialog : public CDialog {
public:
    /// The free room above the buttons.
    static constexpr RECT kRoom{10, 10, 410, 160};

    BlankDialog();

    /// Opens the dialog, lets `fill` create the controls, plays `script` and closes the dialog.
    /// The test fails when the script has closed it.
    void Run(std::function<void()> fill, const std::function<void(const driver::Window&)>& script);

protected:
    bool OnInitDialog() override;

private:
    std::function<void()> m_fill;
};
