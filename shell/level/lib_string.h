#pragma once

/// A string of this library's resources, loaded by the host into one buffer that the next call overwrites.
const wchar_t* LoadLibString(int id);
