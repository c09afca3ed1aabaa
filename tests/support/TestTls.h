#pragma once

#include <string>

// A throw-away certificate authority and a server certificate it signed, made at run
// time so no private key is ever committed. The CA certificate is also written to a
// temporary file, for the client's extra-CA setting.
struct TestTls {
    std::string caCertificatePem;
    std::string serverCertificatePem;
    std::string serverKeyPem;
    std::string caFile;  // a file holding caCertificatePem

    // The server certificate names what subjectAltNames lists ("localhost" and 127.0.0.1 by default).
    static TestTls Make(const std::string& commonName = "carspot test CA",
                        const std::string& subjectAltNames = "DNS:localhost,IP:127.0.0.1");
};
