#pragma once

#include <unistd.h>

/// Closes a file, folder or socket. A negative number stands for one that failed to open.
class FileDescriptor {
public:
    explicit FileDescriptor(int number) : m_Number(number) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_Number >= 0) close(m_Number);
    }

    int Get() const { return m_Number; }

private:
    int m_Number;
};
