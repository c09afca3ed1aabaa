#pragma once

#include <string>

namespace emulator {

// A throw-away certificate authority and a server certificate it signed, made at run time
// so no private key is ever committed: the emulator's https services use it, and the
// client trusts it through the CA file (its extra-CA setting).
struct RunTimeAuthority {
    std::string caCertificatePem;
    std::string serverCertificatePem;
    std::string serverKeyPem;
    std::string caFile;  // a file holding caCertificatePem

    // The server certificate names what subjectAltNames lists ("localhost" and 127.0.0.1 by default).
    static RunTimeAuthority Make(const std::string& commonName = "carspot run-time CA",
                                 const std::string& subjectAltNames = "DNS:localhost,IP:127.0.0.1");
};

}  // namespace emulator
