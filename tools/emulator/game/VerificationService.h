#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "tools/emulator/RunTimeAuthority.h"

namespace emulator {

// The fake real-name verification service: https on a loopback port with a certificate
// authority made when it starts. "POST /verification" with the form fields `name` and
// `idCard` answers {"success": true} when both are given and the pair is not rejected,
// {"success": false} otherwise. Tests switch it to fail (HTTP 500) or to answer text that
// is no JSON, and read how many requests it got. Runs on its own thread; every call is
// safe from any thread.
//
//   emulator::VerificationService service;
//   service.Start();
//   engine::HttpClient::Instance().SetCaFile(service.CaFile());
//   ... POST service.BaseUrl() + "/verification"
class VerificationService {
public:
    enum class Mode { Answer, Fail, NotJson };

    VerificationService();
    ~VerificationService();
    VerificationService(const VerificationService&) = delete;
    VerificationService& operator=(const VerificationService&) = delete;

    // Listens on 127.0.0.1 at this port (0: one the system picks).
    void Start(uint16_t port = 0);
    void Stop();
    uint16_t Port() const;
    std::string BaseUrl() const;  // "https://127.0.0.1:port"
    const std::string& CaFile() const;
    const std::string& CaCertificatePem() const;

    void Reject(const std::string& name, const std::string& idCard);
    void SetMode(Mode mode);
    int RequestCount() const;
    // The form fields of the last request (for tests of what the client sent).
    std::pair<std::string, std::string> LastForm() const;

    // "a=1&b=x+y" -> the value of one field, percent- and plus-decoded; none when absent.
    static std::pair<bool, std::string> FormField(const std::string& body, const std::string& name);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace emulator
