/*
 * Writes and reads whole text files, and packs a text into an encrypted ZIP archive of one entry
 * or unpacks it, with the archive held in memory. Both directions first turn the password into
 * UTF-8 through DecodePassword and wrap their bytes in a libzip source. Smart pointers own the
 * libzip handles, so an early return releases them. Where libzip takes over a source, an extra
 * reference is added, so that the pointer's own release stays valid.
 */
#include "data/TextFiles.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

#include "data/Parsing.h"

namespace {

/// Far above any stage or table, so that a hostile archive can't fill the memory.
constexpr size_t kMaxEntrySize = 4 << 20;
constexpr size_t kChunkSize = 2048;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

std::string WithoutByteOrderMark(std::string text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (text.starts_with(kMark)) text.erase(0, kMark.size());
    return text;
}

std::filesystem::path WithSlashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The 0 tells libzip not to free the bytes. It doesn't copy them either, so they must outlive the
// source.
Source MemorySource(std::string_view bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

/// The source stays the caller's.
Archive OpenArchive(zip_source_t* source, int flags) {
    Archive archive(source ? zip_open_from_source(source, flags, nullptr) : nullptr, zip_discard);
    // An archive that opened has taken over one reference and drops it when closed or discarded.
    // This adds the one that the caller's Source will release; after a failure nothing was taken.
    if (archive) zip_source_keep(source);
    return archive;
}

std::optional<std::string> BytesOf(zip_source_t* source) {
    zip_stat_t status;
    if (zip_source_stat(source, &status) != 0 || zip_source_open(source) != 0) return std::nullopt;
    std::string bytes(status.size, '\0');
    const zip_int64_t count = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    // A short or failed read gives nothing rather than part of an archive.
    return count == static_cast<zip_int64_t>(bytes.size()) ? std::optional(bytes) : std::nullopt;
}

// Counts the bytes after the lead, then writes six bits into each, highest first. 0x20AC has two
// of them and becomes E2 82 AC.
void AppendUtf8(std::string& text, char32_t code) {
    const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    constexpr int kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLeads[trailing] | code >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

}  // namespace

bool JFileMgr::File_Create_String(std::string path, std::string_view text) {
    const std::filesystem::path target = WithSlashes(std::move(path));
    // The text goes into a draft beside the target and is renamed over it once complete, so a
    // failed write leaves the old file untouched.
    const std::filesystem::path draft = target.string() + ".tmp";
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);

    std::ofstream file(draft, std::ios::binary);
    file << text;
    // Closing flushes what is still buffered, so the stream's state tells of a full disk only
    // after this.
    file.close();
    if (file) std::filesystem::rename(draft, target, error);
    if (file && !error) return true;
    std::filesystem::remove(draft, error);
    return false;
}

std::optional<std::string> JFileMgr::File_Read_String(std::string path) {
    std::ifstream file(WithSlashes(std::move(path)), std::ios::binary);
    std::string text;
    std::array<char, kChunkSize> chunk;
    while (file.read(chunk.data(), chunk.size()).gcount() > 0) text.append(chunk.data(), file.gcount());
    // Reading to the end sets eof, even for an empty file. A file that couldn't be opened never
    // gets there, so it yields nothing instead of an empty text.
    if (!file.eof() || file.bad()) return std::nullopt;
    return WithoutByteOrderMark(std::move(text));
}

std::optional<std::string> ZipManager::DecodePassword(std::string_view password) {
    const auto bytes = ParseHex(password);
    if (!bytes) return std::nullopt;
    const auto unitAt = [&](size_t i) -> char32_t {
        // The low byte comes first: the digits 6100 give 0x0061, the letter a.
        return static_cast<unsigned char>((*bytes)[i]) | static_cast<unsigned char>((*bytes)[i + 1]) << 8;
    };
    std::string text;
    for (size_t i = 0; i + 1 < bytes->size(); i += 2) {
        char32_t code = unitAt(i);
        const bool startsPair = (code & 0xFC00) == 0xD800 && i + 3 < bytes->size();
        // Joins two units into one character beyond 0xFFFF and moves `i` past the second: D83D and
        // DE00 become 0x1F600. The test before it makes sure that a second unit is there to read.
        if (startsPair) code = 0x10000 + ((code & 0x3FF) << 10 | (unitAt(i += 2) & 0x3FF));
        AppendUtf8(text, code);
    }
    return text;
}

std::optional<std::string> ZipManager::UnZipText(std::string_view archive, std::string_view password,
                                                 std::string* reason) {
    const auto plainPassword = DecodePassword(password);
    if (!plainPassword) return Refuse(reason, "the password is not hexadecimal");
    const Source source = MemorySource(archive);
    const Archive zip = OpenArchive(source.get(), ZIP_RDONLY);
    if (!zip) return Refuse(reason, "not a ZIP archive");
    if (zip_get_num_entries(zip.get(), 0) == 0) return Refuse(reason, "the archive is empty");
    // Declared after the archive and its source, so it is closed before they are released.
    const Entry entry(zip_fopen_index_encrypted(zip.get(), 0, 0, plainPassword->c_str()), zip_fclose);
    if (!entry) return Refuse(reason, "the archive doesn't open with the password");

    std::string text;
    std::array<char, kChunkSize> chunk;
    while (const zip_int64_t count = zip_fread(entry.get(), chunk.data(), chunk.size())) {
        // The traditional encryption checks a password by very little when an entry is opened, so
        // a wrong one can get this far and show only as damaged data.
        if (count < 0) return Refuse(reason, "the archive is damaged, or the password is wrong");
        text.append(chunk.data(), count);
        // Counts the bytes really unpacked, so the limit doesn't depend on the size that the
        // archive states.
        if (text.size() > kMaxEntrySize) return Refuse(reason, "the archive's content is too large");
    }
    return WithoutByteOrderMark(std::move(text));
}

std::optional<std::string> ZipManager::ZipText(const std::string& entryName, std::string_view text,
                                               std::string_view password) {
    const auto plainPassword = DecodePassword(password);
    const Source output = MemorySource({});
    // ZIP_TRUNCATE starts a new archive, so the empty buffer isn't parsed as an existing one.
    Archive zip = OpenArchive(output.get(), ZIP_TRUNCATE);
    const Source content = MemorySource(text);
    if (!plainPassword || !zip || !content) return std::nullopt;

    if (zip_file_add(zip.get(), entryName.c_str(), content.get(), ZIP_FL_ENC_UTF_8) != 0) return std::nullopt;
    // Adding the entry has handed the archive a reference, so `content` needs another for its own
    // release. Its bytes are read only when the archive is closed.
    zip_source_keep(content.get());
    if (zip_file_set_encryption(zip.get(), 0, ZIP_EM_TRAD_PKWARE, plainPassword->c_str()) != 0)
        return std::nullopt;
    // The archive is written into `output` here. After a failure it is still open, and the smart
    // pointer discards it.
    if (zip_close(zip.get()) != 0) return std::nullopt;
    std::ignore = zip.release();  // Closing has freed it.
    return BytesOf(output.get());
}
