#pragma once

/// For checking formats against programs that we did not write.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

/// What the command printed; nothing when it failed.
inline std::optional<std::string> RunShell(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string output;
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    return pclose(pipe) == 0 ? std::optional(output) : std::nullopt;
}

/// An empty folder that is gone when this is.
class ScratchFolder {
public:
    ScratchFolder() : m_Path(std::filesystem::temp_directory_path() / "kelvari-XXXXXX") {
        if (!mkdtemp(m_Path.data())) std::abort();
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(m_Path); }

    const std::string& Path() const { return m_Path; }
    std::string operator/(const std::string& name) const { return m_Path + "/" + name; }

private:
    std::string m_Path;
};
