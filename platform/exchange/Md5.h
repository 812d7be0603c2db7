#pragma once
// The MD5 digest of RFC 1321 (the archive copies' Hashkey): context, update, final and the
// digest as 32 upper-case hexadecimal digits.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class QCryptographicHash;

namespace exchange {

using TMd5Digest = std::array<uint8_t, 16>;

class TMd5Kontext {
public:
    TMd5Kontext(); // ready for Md5Update, as after Md5Init
    ~TMd5Kontext();
    TMd5Kontext(const TMd5Kontext&) = delete;
    TMd5Kontext& operator=(const TMd5Kontext&) = delete;

private:
    friend void Md5Init(TMd5Kontext&);
    friend void Md5Update(TMd5Kontext&, const void*, size_t);
    friend void Md5Final(TMd5Kontext&, TMd5Digest&);
    std::unique_ptr<QCryptographicHash> hash;
};

void Md5Init(TMd5Kontext& k);
void Md5Update(TMd5Kontext& k, const void* daten, size_t laenge);
// The digest of everything given since Md5Init; the context starts afresh.
void Md5Final(TMd5Kontext& k, TMd5Digest& digest);

TMd5Digest Md5OfBuffer(const void* daten, size_t laenge);
// The text's bytes as it is kept (Windows-1252), no terminator, nothing trimmed.
TMd5Digest Md5OfString(std::string_view text);
std::string Md5DigestToHex(const TMd5Digest& digest);

} // namespace exchange
