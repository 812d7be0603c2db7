/*
 * Computes MD5 digests with Qt's QCryptographicHash: Md5Update feeds the context, and Md5Final
 * takes the result and resets it for the next use.
 */
#include "exchange/Md5.h"

#include <QCryptographicHash>

#include <algorithm>

namespace exchange {

TMd5Kontext::TMd5Kontext() : hash(std::make_unique<QCryptographicHash>(QCryptographicHash::Md5)) {}
TMd5Kontext::~TMd5Kontext() = default;

void Md5Init(TMd5Kontext& k) { k.hash->reset(); }

void Md5Update(TMd5Kontext& k, const void* daten, size_t laenge)
{
    const char* p = static_cast<const char*>(daten);
    // In pieces that a qsizetype surely holds.
    for (size_t n; laenge > 0; p += n, laenge -= n) {
        // A piece is at most 1 GiB: 2.5 GiB go as 1, 1 and 0.5. Length 0 skips the loop, so daten
        // is not read then.
        n = std::min<size_t>(laenge, size_t{1} << 30);
        k.hash->addData(QByteArrayView(p, static_cast<qsizetype>(n)));
    }
}

void Md5Final(TMd5Kontext& k, TMd5Digest& digest)
{
    const QByteArray r = k.hash->result();
    // An MD5 result has 16 bytes, exactly the size of TMd5Digest.
    std::copy_n(reinterpret_cast<const uint8_t*>(r.constData()), digest.size(), digest.begin());
    k.hash->reset();
}

TMd5Digest Md5OfBuffer(const void* daten, size_t laenge)
{
    TMd5Kontext k;
    Md5Update(k, daten, laenge);
    TMd5Digest d;
    Md5Final(k, d);
    return d;
}

TMd5Digest Md5OfString(std::string_view text) { return Md5OfBuffer(text.data(), text.size()); }

std::string Md5DigestToHex(const TMd5Digest& digest)
{
    static const char ziffern[] = "0123456789ABCDEF";
    std::string s;
    for (uint8_t b : digest) {
        // The high half comes first: 0x4F gives "4F", and 0x0A keeps its zero as "0A".
        s.push_back(ziffern[b >> 4]);
        s.push_back(ziffern[b & 15]);
    }
    return s;
}

} // namespace exchange
