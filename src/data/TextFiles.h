#pragma once

/// Text in plain files and in password-protected ZIP archives.

#include <optional>
#include <string>
#include <string_view>

/// Backslashes in paths count as slashes.
namespace JFileMgr {

/// Replaces the file as a whole or not at all, and makes its folders. False when it can't be written.
bool File_Create_String(std::string path, std::string_view text);
/// Without a leading byte-order mark.
std::optional<std::string> File_Read_String(std::string path);

}  // namespace JFileMgr

/// Passwords are given as the hexadecimal digits of their UTF-16LE bytes.
namespace ZipManager {

/// The text of the archive's first entry, without a leading byte-order mark; or nothing and a reason.
std::optional<std::string> UnZipText(std::string_view archive, std::string_view password,
                                     std::string* reason = nullptr);
/// An archive of one entry, with the traditional ZIP encryption.
std::optional<std::string> ZipText(const std::string& entryName, std::string_view text,
                                   std::string_view password);
/// The password as an archive program takes it; nothing when the digits are not hexadecimal.
std::optional<std::string> DecodePassword(std::string_view password);

}  // namespace ZipManager
