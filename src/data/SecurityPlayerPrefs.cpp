/*
 * Stores player values under hashed names, as encrypted Base64 text. The typed setters turn a
 * value into text for SetSecurityValue, which appends the text's hash before encrypting. The typed
 * getters go through GetSecurityValue, which checks that hash and returns an empty string when a
 * step fails, and they then fall back to the caller's default. Names and values both depend on the
 * store section of the current settings, so an entry is found again only under the pass phrases
 * and salt it was written with.
 */
#include "data/SecurityPlayerPrefs.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <memory>

#include "data/Parsing.h"
#include "data/Settings.h"
#include "engine/scene/Engine.h"

namespace SecurityPlayerPrefs {
namespace {

// The iteration count and the sizes shape the derived keys and the stored layout, so changing one
// leaves existing entries unfound or unreadable.
constexpr int kIterations = 1000;
constexpr size_t kKeyBytes = 32;
constexpr size_t kBlockBytes = 16;
constexpr size_t kNameSaltBytes = 16;
constexpr size_t kHashLength = 32;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Room(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int Length(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string ToBase64(std::string_view bytes) {
    // Three bytes become four characters, rounded up, and the encoder also writes a closing null.
    // For 16 bytes that is 18 / 3 * 4 + 1 = 25, which the resize trims to 24.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), Length(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int count = EVP_DecodeBlock(Room(bytes), Bytes(text), Length(text));
    // The decoder counts padding as zero bytes: 24 characters ending in "==" give 18, less 2 for
    // the padding, which leaves 16. A failure is -1, which is below any padding and is refused
    // next.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (count < padding) return std::nullopt;
    bytes.resize(count - padding);
    // The decoder forgives stray padding and spare bits; an edited value must not pass.
    return ToBase64(bytes) == text ? std::optional(bytes) : std::nullopt;
}

std::string Derive(std::string_view passPhrase, std::string_view salt, size_t size) {
    std::string bytes(size, '\0');
    PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), Length(passPhrase), Bytes(salt), Length(salt), kIterations,
                           Length(bytes), Room(bytes));
    return bytes;
}

struct Secrets {
    Settings::Store source;
    std::string saltForKey;
    std::string keyAndIv;
};

/// Deriving them is slow by design, so they are kept for as long as the settings stay.
const Secrets& CurrentSecrets() {
    static std::optional<Secrets> secrets;
    const Settings::Store& store = Settings::Current().store;
    // Compares the settings themselves, so a changed store section is noticed at the next call.
    // That call overwrites the secrets that earlier references point to.
    if (!secrets || secrets->source != store) {
        const std::string salt = ParseHex(store.saltHex).value_or("");
        secrets = {store, ToBase64(Derive(store.keyPassPhrase, salt, kNameSaltBytes)),
                   Derive(store.valuePassPhrase, salt, kKeyBytes + kBlockBytes)};
    }
    return *secrets;
}

enum class Way { Decrypt, Encrypt };

std::optional<std::string> RunCipher(std::string_view input, Way way) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    const unsigned char* key = Bytes(CurrentSecrets().keyAndIv);
    // Padding can add up to a whole block, so the output needs that much extra room: 37 bytes
    // encrypt to 48, and 48 to 64.
    std::string output(input.size() + kBlockBytes, '\0');
    int body = 0, tail = 0;
    if (!EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key, key + kKeyBytes,
                           way == Way::Encrypt) ||
        !EVP_CipherUpdate(cipher.get(), Room(output), &body, Bytes(input), Length(input)) ||
        !EVP_CipherFinal_ex(cipher.get(), Room(output) + body, &tail)) {
        // When decrypting, a wrong key or damaged data usually shows up here, as bad padding in
        // the final step.
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

std::string StoredKey(std::string_view key) {
    return MakeHash(std::string(key) + CurrentSecrets().saltForKey);
}

}  // namespace

std::string MakeHash(std::string_view text) {
    std::array<unsigned char, kHashLength / 2> digest{};
    EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Encrypt(std::string_view text) {
    // Even an empty text encrypts to one block of padding, so an empty result means that the
    // cipher failed.
    return ToBase64(RunCipher(text, Way::Encrypt).value_or(""));
}

std::optional<std::string> Decrypt(std::string_view base64) {
    const auto bytes = FromBase64(base64);
    return bytes ? RunCipher(*bytes, Way::Decrypt) : std::nullopt;
}

void SetSecurityValue(std::string_view key, std::string_view value) {
    // The hash goes last and has a fixed length, so the reader can split it off: "7" is stored as
    // 1 + 32 characters.
    CurrentDevice().storage.Set(StoredKey(key), Encrypt(std::string(value) + MakeHash(value)));
}

std::string GetSecurityValue(std::string_view key) {
    const auto stored = CurrentDevice().storage.Get(StoredKey(key));
    const auto plain = stored ? Decrypt(*stored) : std::nullopt;
    if (!plain || plain->size() < kHashLength) return "";
    std::string value = plain->substr(0, plain->size() - kHashLength);
    return plain->ends_with(MakeHash(value)) ? value : "";
}

void SetString(std::string_view key, std::string_view value) {
    SetSecurityValue(key, value);
}

void SetInt(std::string_view key, int value) {
    SetSecurityValue(key, std::to_string(value));
}

void SetBool(std::string_view key, bool value) {
    SetSecurityValue(key, value ? "True" : "False");
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    std::string value = GetSecurityValue(key);
    return value.empty() ? std::string(defaultValue) : value;
}

int GetInt(std::string_view key, int defaultValue) {
    return ParseInt(GetSecurityValue(key)).value_or(defaultValue);
}

bool GetBool(std::string_view key, bool defaultValue) {
    std::string text = GetSecurityValue(key);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    // Text that is neither word, such as the empty string of an absent entry, gives the default.
    return text == "true" || (text != "false" && defaultValue);
}

void Save() {
    CurrentDevice().storage.RequestSync();
}

}  // namespace SecurityPlayerPrefs
