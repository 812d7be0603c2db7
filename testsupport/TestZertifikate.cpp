/*
 * Builds the paths of the test certificates and their keys in the directory TEST_ZERTIFIKATE,
 * which the build must define as a string; no file is opened here.
 */
#include "support/TestZertifikate.h"

namespace support {

namespace {
std::string Datei(const char* name) { return std::string(TEST_ZERTIFIKATE) + "/" + name; }
} // namespace

std::string TestCaDatei() { return Datei("ca.pem"); }
TZertifikat ServerZertifikat() { return {Datei("server.pem"), Datei("server.key")}; }
TZertifikat FremdesZertifikat() { return {Datei("fremd.pem"), Datei("fremd.key")}; }
TZertifikat ZertifikatAndererName() { return {Datei("anderer-name.pem"), Datei("anderer-name.key")}; }

} // namespace support
