/*
 * Runs a loopback TCP listener whose accept loop gives each connection a thread, and that thread
 * either runs the script set at that moment or relays bytes to the upstream port. A script works
 * on its link in order: the upgrade first, then reading unmasked messages and sending frames or
 * raw bytes. The mutex guards the script, the tick budget, the set of open sockets and the thread
 * list, while the counters and the stop flag are atomic. Blocking socket calls are ended from
 * outside by shutting the sockets down, which both dropping connections and destruction rely on.
 */
#include "tests/net/HostileServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

namespace {

constexpr const char* WebSocketGuid = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

std::string Lower(std::string_view s)
{
    std::string out(s);
    // The parameter is unsigned char because tolower is undefined for negative values other than
    // EOF, which a plain char above 0x7F could give.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The value of a header in a request head, by case-insensitive name.
std::string HeaderValue(const std::string& head, const std::string& name)
{
    size_t pos = 0;
    // The colon is part of the match, so "Cookie" does not match a line starting "Cookie2:".
    const std::string wanted = Lower(name) + ":";
    // Matching starts after the first line break, so the request line is never taken for a header.
    // A missing header gives an empty string.
    while ((pos = head.find("\r\n", pos)) != std::string::npos) {
        pos += 2;
        const size_t end = head.find("\r\n", pos);
        const std::string line = head.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        if (Lower(line.substr(0, wanted.size())) == wanted) {
            size_t start = wanted.size();
            while (start < line.size() && line[start] == ' ') {
                ++start;
            }
            return line.substr(start);
        }
    }
    return {};
}

std::string AcceptKey(const std::string& key)
{
    const std::string text = key + WebSocketGuid;
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    unsigned char encoded[64] = {};
    // The 20 digest bytes become 28 base64 characters plus a terminating zero, which fits the
    // 64-byte buffer; the returned length leaves the zero out.
    const int length = EVP_EncodeBlock(encoded, digest, SHA_DIGEST_LENGTH);
    return std::string(reinterpret_cast<char*>(encoded), static_cast<size_t>(length));
}

bool WriteAll(int fd, const uint8_t* data, size_t n, uint64_t* taken = nullptr)
{
    while (n > 0) {
        // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise SIGPIPE
        // and by default end the whole test process.
        const ssize_t wrote = ::send(fd, data, n, MSG_NOSIGNAL);
        if (wrote <= 0) {
            return false;
        }
        // Counted after each partial send, so the total is right even when a later send fails.
        if (taken) {
            *taken += static_cast<uint64_t>(wrote);
        }
        data += wrote;
        n -= static_cast<size_t>(wrote);
    }
    return true;
}

}  // namespace

// Loops because recv may return fewer bytes than asked for. With n at 0 it succeeds without
// touching the socket, which an empty payload relies on.
bool HostileLink::ReadExact(uint8_t* out, size_t n)
{
    while (n > 0) {
        const ssize_t got = ::recv(fd_, out, n, 0);
        if (got <= 0) {
            return false;
        }
        out += got;
        n -= static_cast<size_t>(got);
    }
    return true;
}

bool HostileLink::Upgrade()
{
    std::string head;
    char c = 0;
    // Reads one byte at a time so that nothing past the blank line is consumed: a frame sent right
    // behind the request stays in the socket for ReadMessage. The head is capped at 65536 bytes.
    while (head.size() < 65536 && head.find("\r\n\r\n") == std::string::npos) {
        if (::recv(fd_, &c, 1, 0) != 1) {
            return false;
        }
        head.push_back(c);
    }
    cookie = HeaderValue(head, "Cookie");
    const std::string answer = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                               "Sec-WebSocket-Accept: " + AcceptKey(HeaderValue(head, "Sec-WebSocket-Key")) + "\r\n\r\n";
    return WriteAll(fd_, reinterpret_cast<const uint8_t*>(answer.data()), answer.size());
}

std::optional<std::vector<uint8_t>> HostileLink::ReadMessage()
{
    std::vector<uint8_t> message;
    for (;;) {
        uint8_t head[2];
        if (!ReadExact(head, 2)) {
            return std::nullopt;
        }
        const bool fin = head[0] & 0x80;
        const uint8_t opcode = head[0] & 0x0F;
        uint64_t length = head[1] & 0x7F;
        // Lengths up to 125 sit in the second byte itself; 126 announces two more bytes and 127
        // eight, high byte first. For example 126, 0x01, 0x2C means 300.
        if (length == 126) {
            uint8_t ext[2];
            if (!ReadExact(ext, 2)) {
                return std::nullopt;
            }
            length = (static_cast<uint64_t>(ext[0]) << 8) | ext[1];
        } else if (length == 127) {
            uint8_t ext[8];
            if (!ReadExact(ext, 8)) {
                return std::nullopt;
            }
            length = 0;
            for (uint8_t b : ext) {
                length = (length << 8) | b;
            }
        }
        // Checked before the payload is allocated, so a declared length above 16 MiB ends the
        // reading instead of reserving that memory.
        if (length > (1u << 24)) {
            return std::nullopt;
        }
        // Stays all zero for an unmasked frame, so the XOR below leaves its payload unchanged.
        uint8_t mask[4] = {};
        if ((head[1] & 0x80) && !ReadExact(mask, 4)) {
            return std::nullopt;
        }
        std::vector<uint8_t> payload(static_cast<size_t>(length));
        if (!ReadExact(payload.data(), payload.size())) {
            return std::nullopt;
        }
        for (size_t i = 0; i < payload.size(); ++i) {
            payload[i] ^= mask[i % 4];
        }
        if (opcode == 0x8) {
            return std::nullopt;  // the client closes
        }
        // Skipped only after the payload has been read, so the next pass starts on a frame
        // boundary. A control frame between two fragments leaves the message gathered so far
        // intact.
        if (opcode == 0x9 || opcode == 0xA) {
            continue;  // pings and pongs
        }
        message.insert(message.end(), payload.begin(), payload.end());
        if (fin) {
            ++server_.messagesRead_;
            return message;
        }
    }
}

bool HostileLink::Send(const std::vector<uint8_t>& message) { return SendRaw(HostileServer::Frame(0x2, message)); }

bool HostileLink::SendRaw(const std::vector<uint8_t>& bytes)
{
    uint64_t taken = 0;
    const bool all = WriteAll(fd_, bytes.data(), bytes.size(), &taken);
    server_.bytesTaken_ += taken;
    return all;
}

bool HostileLink::Trickle(const std::vector<uint8_t>& bytes)
{
    for (uint8_t b : bytes) {
        {
            std::unique_lock lock(server_.mu_);
            // Each byte uses up one tick. The lock is released before the send, so Tick and
            // DropAll are not held up by a slow client.
            server_.ticked_.wait(lock, [&] { return server_.ticks_ > 0 || server_.Stopping(); });
            if (server_.Stopping()) {
                return false;
            }
            --server_.ticks_;
        }
        if (!SendRaw({b})) {
            return false;
        }
    }
    return true;
}

void HostileLink::Hold()
{
    uint8_t sink[4096];
    // Ends when DropAll shuts the socket down, since recv then returns 0.
    while (::recv(fd_, sink, sizeof sink, 0) > 0) {
    }
}

HostileServer::HostileServer(uint16_t upstreamPort) : upstreamPort_(upstreamPort)
{
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0) {
        throw std::runtime_error("hostile server: no socket");
    }
    const int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one, for Url.
    address.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listenFd_, 16) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("hostile server: cannot listen");
    }
    socklen_t length = sizeof address;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { AcceptLoop(); });
}

HostileServer::~HostileServer()
{
    // The order matters: the flag is set before waiters are woken and sockets shut down, so that
    // they find it set. The acceptor is joined before the thread list is taken, since it is what
    // adds to that list.
    stopping_ = true;
    ticked_.notify_all();
    DropAll();
    acceptor_.join();
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mu_);
        // Moved out under the lock but joined without it, because a finishing connection needs the
        // mutex in Untrack.
        threads = std::move(threads_);
    }
    for (auto& t : threads) {
        t.join();
    }
    ::close(listenFd_);
}

std::string HostileServer::Url() const { return "ws://127.0.0.1:" + std::to_string(port_) + "/ws"; }

void HostileServer::Misbehave(Script script)
{
    std::lock_guard lock(mu_);
    script_ = std::move(script);
    // Ticks left over from an earlier script would otherwise let the new one send bytes at once.
    ticks_ = 0;
}

void HostileServer::Behave()
{
    std::lock_guard lock(mu_);
    script_ = nullptr;
}

void HostileServer::DropAll()
{
    std::lock_guard lock(mu_);
    // Only shuts down, which wakes a blocked recv or send; closing is left to the thread that
    // serves the connection.
    for (int fd : open_) {
        ::shutdown(fd, SHUT_RDWR);
    }
}

void HostileServer::Tick(int bytes)
{
    {
        std::lock_guard lock(mu_);
        ticks_ += bytes;
    }
    ticked_.notify_all();
}

void HostileServer::Track(int fd)
{
    std::lock_guard lock(mu_);
    open_.insert(fd);
}

void HostileServer::Untrack(int fd)
{
    std::lock_guard lock(mu_);
    open_.erase(fd);
}

void HostileServer::AcceptLoop()
{
    while (!stopping_) {
        pollfd waiting{listenFd_, POLLIN, 0};
        // The 20 ms limit lets the loop notice the stop flag even when no client connects.
        if (::poll(&waiting, 1, 20) <= 0) {
            continue;
        }
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) {
            continue;
        }
        ++connections_;
        // Done before the lock below is taken, because Track locks the same non-recursive mutex.
        // Being tracked before its thread starts, the socket can already be reached by DropAll.
        Track(fd);
        std::lock_guard lock(mu_);
        threads_.emplace_back([this, fd] { Serve(fd); });
    }
}

void HostileServer::Serve(int fd)
{
    Script script;
    {
        std::lock_guard lock(mu_);
        // Copied so that the script runs without the lock and a later Misbehave or Behave does not
        // change it midway.
        script = script_;
    }
    if (script) {
        HostileLink link(*this, fd);
        script(link);
    } else {
        Pipe(fd);
    }
    // Must come before the close: the system may reuse the number at once for a new connection,
    // which DropAll or this erase would then hit by mistake.
    Untrack(fd);
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

void HostileServer::Pipe(int fd)
{
    const int up = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(upstreamPort_);
    if (up < 0 || ::connect(up, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (up >= 0) {
            ::close(up);
        }
        return;
    }
    // Tracked as well, so DropAll ends both sides of the relay.
    Track(up);
    // Copies one direction until either side ends, then shuts down both sockets so that the copy
    // running the other way also returns and the join below completes.
    const auto copy = [](int from, int to) {
        uint8_t buffer[16384];
        for (;;) {
            const ssize_t got = ::recv(from, buffer, sizeof buffer, 0);
            if (got <= 0 || !WriteAll(to, buffer, static_cast<size_t>(got))) {
                break;
            }
        }
        ::shutdown(from, SHUT_RDWR);
        ::shutdown(to, SHUT_RDWR);
    };
    std::thread back([&] { copy(up, fd); });
    copy(fd, up);
    back.join();
    Untrack(up);
    ::close(up);
}

// Uses the shortest length form: 100 takes one byte, 300 becomes 126, 0x01, 0x2C, and 1 << 40
// becomes 127 and eight bytes. The length is only declared, so a caller may send fewer bytes after
// it or none.
std::vector<uint8_t> HostileServer::FrameHeader(uint8_t opcode, uint64_t declaredLength, bool fin)
{
    std::vector<uint8_t> out;
    out.push_back(static_cast<uint8_t>((fin ? 0x80 : 0x00) | (opcode & 0x0F)));
    if (declaredLength < 126) {
        out.push_back(static_cast<uint8_t>(declaredLength));
    } else if (declaredLength <= 0xFFFF) {
        out.push_back(126);
        out.push_back(static_cast<uint8_t>(declaredLength >> 8));
        out.push_back(static_cast<uint8_t>(declaredLength));
    } else {
        out.push_back(127);
        for (int i = 7; i >= 0; --i) {
            out.push_back(static_cast<uint8_t>(declaredLength >> (8 * i)));
        }
    }
    return out;
}

std::vector<uint8_t> HostileServer::Frame(uint8_t opcode, const std::vector<uint8_t>& payload, bool fin)
{
    auto out = FrameHeader(opcode, payload.size(), fin);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}
