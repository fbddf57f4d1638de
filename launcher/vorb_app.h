#pragma once

#include "platform/framework/ui/win_app.h"

/// The launcher's application object. It has no state and nothing to set up.
class CvorbApp : public CWinApp {
public:
    static constexpr const wchar_t* kName = L"Редактор Плотиксов";

    CvorbApp() : CWinApp(kName) {}
};
