#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The player's values in the device's storage, with keys hashed and values enciphered. A value that is
/// absent, empty or was edited outside the game reads as the default.
namespace SecurityPlayerPrefs {

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetBool(std::string_view key, bool value);

std::string GetString(std::string_view key, std::string_view defaultValue);
int GetInt(std::string_view key, int defaultValue);
bool GetBool(std::string_view key, bool defaultValue);

/// All writes of a step are committed together at its end; this makes that commit wait for the disk.
void Save();

void SetSecurityValue(std::string_view key, std::string_view value);
std::string GetSecurityValue(std::string_view key);

/// MD5, as 32 lowercase hexadecimal digits.
std::string MakeHash(std::string_view text);
/// To Base64 and back.
std::string Encrypt(std::string_view text);
std::optional<std::string> Decrypt(std::string_view base64);

}  // namespace SecurityPlayerPrefs
