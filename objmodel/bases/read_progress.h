#pragma once

#include "platform/framework/text.h"

namespace db {

/// Shows the user how far a base has been read. Each library has a window of its own for that.
class iReadProgress {
public:
    /// The file has opened; the name is its own, without folder and extension.
    virtual void OnReadStarted(const CString& name) = 0;
    /// From 0 to 100; called only when the figure changes.
    virtual void OnReadProgress(int percent) = 0;
    virtual void OnReadFinished() = 0;

protected:
    ~iReadProgress() = default;
};

} // namespace db
