#pragma once

#include "platform/framework/text.h"

#include <cstdint>
#include <cstdio>
#include <memory>

/// An open file of bytes, closed with its owner. Others may read and write the file meanwhile.
class CFile {
public:
    enum class Mode {
        Read,
        /// Makes the file anew, for reading and writing.
        Create,
    };

    bool Open(const CString& path, Mode mode = Mode::Read);
    bool IsOpen() const { return m_file != nullptr; }
    void Close() { m_file.reset(); }

    /// The number of bytes read: 0 at the end, or after an error.
    std::size_t Read(void* buffer, std::size_t size);
    /// The bytes are in the file when it returns true.
    bool Write(std::string_view bytes);
    /// 0 when the file is not open.
    std::uint64_t GetLength() const;

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> m_file;
};
