#pragma once

#include <windows.h>

/// Spaces out the painting of a progress window: painting every step can take far longer than the work does.
class PaintPacer {
public:
    /// Runs `paint` for the last step, and otherwise only when the one before lies long enough back.
    template <class Paint>
    void Step(bool last, Paint&& paint)
    {
        constexpr ULONGLONG kMillisecondsBetweenPaints = 50;
        if (!last && ::GetTickCount64() < m_nextPaint)
            return;
        paint();
        m_nextPaint = ::GetTickCount64() + kMillisecondsBetweenPaints;
    }

private:
    ULONGLONG m_nextPaint = 0;
};
