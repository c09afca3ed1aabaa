/*
 * Has emulator::RunTimeAuthority make the authority and the server certificate, then copies the
 * PEM texts and the CA file's path into a TestTls.
 */
#include "tests/support/TestTls.h"

#include "tools/emulator/RunTimeAuthority.h"

TestTls TestTls::Make(const std::string& commonName, const std::string& subjectAltNames)
{
    const auto authority = emulator::RunTimeAuthority::Make(commonName, subjectAltNames);
    TestTls out;
    out.caCertificatePem = authority.caCertificatePem;
    out.serverCertificatePem = authority.serverCertificatePem;
    out.serverKeyPem = authority.serverKeyPem;
    out.caFile = authority.caFile;
    return out;
}
