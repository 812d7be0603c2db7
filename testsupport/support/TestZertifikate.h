#pragma once
// The test certificates of the loopback servers (testsupport/zertifikate, made once by its
// erzeugen.sh): the test CA the clients are told to trust, and the servers' certificates.

#include <string>

namespace support {

struct TZertifikat {
    std::string Zertifikat, Schluessel; // PEM files
};

std::string TestCaDatei();
TZertifikat ServerZertifikat();       // 127.0.0.1 and localhost, signed by the test CA
TZertifikat FremdesZertifikat();      // 127.0.0.1 and localhost, signed by a CA nobody trusts
TZertifikat ZertifikatAndererName();  // signed by the test CA for another host name

} // namespace support
