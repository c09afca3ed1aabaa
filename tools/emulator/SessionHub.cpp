#include "tools/emulator/SessionHub.h"

#include <algorithm>

namespace emulator {

using Orvan::HandshakeAction;
using Orvan::HandshakePackage;
using Orvan::HeartbeatPackage;
using Orvan::TransportAction;
using Orvan::TransportPackage;

namespace {

// A body no decoder accepts: field 1 announces 127 bytes that never come.
const std::vector<uint8_t> MalformedBody = {0x0C, 0x00, 0x7F};

std::string KeyOf(const Orvan::SessionId& id) { return std::string(id.begin(), id.end()); }

Orvan::SessionId IdOf(const std::string& key)
{
    Orvan::SessionId id{};
    std::copy_n(key.begin(), std::min(key.size(), id.size()), id.begin());
    return id;
}

}  // namespace

SessionHub::SessionHub(RouteTable& routes, EmulatorFaults& faults, EmulatorStats& stats,
                       std::function<uint64_t()> clock, uint64_t seed)
    : routes_(routes), faults_(faults), stats_(stats), clock_(std::move(clock)), random_(seed)
{
}

void SessionHub::OnOpen(const std::shared_ptr<ILink>& link)
{
    std::erase_if(links_, [](const std::weak_ptr<ILink>& weak) { return weak.expired(); });
    links_.push_back(link);
}

void SessionHub::OnClose(const std::shared_ptr<ILink>& link)
{
    if (auto* session = FindSession(link->sessionKey)) {
        if (session->link.lock() == link) {
            session->link.reset();
        }
    }
    link->sessionKey.clear();
    std::erase_if(links_, [&](const std::weak_ptr<ILink>& weak) {
        auto live = weak.lock();
        return !live || live == link;
    });
}

ServerSession* SessionHub::FindSession(const std::string& id)
{
    auto it = sessions_.find(id);
    return it == sessions_.end() ? nullptr : &it->second;
}

void SessionHub::OnFrame(const std::shared_ptr<ILink>& link, std::span<const uint8_t> bytes)
{
    ++link->framesReceived;
    bool dropAfter = false;
    if (faults_.closeAfterReceived > 0 && --faults_.closeAfterReceived == 0) {
        faults_.closeAfterReceived = -1;
        dropAfter = true;
    }
    ServerSession* session = FindSession(link->sessionKey);
    if (dropAfter) {
        // The frame is processed, but nothing reaches this connection any more: what
        // it numbers waits in the session for the client's restore.
        muted_ = link.get();
        if (session) {
            session->link.reset();
        }
    }
    try {
        const auto frame = TransportPackage::Parse(bytes);
        if (frame.Action == static_cast<uint8_t>(TransportAction::Handshake)) {
            HandleHandshake(link, frame);
        } else if (session) {
            HandlePayload(link, *session, frame);
        } else {
            Fault(link);
        }
    } catch (const Orvan::TransportFormatError&) {
        Fault(link);
    }
    if (dropAfter) {
        muted_ = nullptr;
        if (auto* bound = FindSession(link->sessionKey); bound && bound->link.lock() == link) {
            bound->link.reset();
        }
        link->sessionKey.clear();
        ++stats_.drops;
        link->Drop();
    }
}

void SessionHub::HandleHandshake(const std::shared_ptr<ILink>& link, const TransportPackage& frame)
{
    if (!link->sessionKey.empty()) {
        Fault(link);  // a second handshake on a connection that has its session
        return;
    }
    const auto handshake = HandshakePackage::Parse(frame.Payload);
    const auto refuse = [&] {
        ++stats_.refusedHandshakes;
        SendTo(link, TransportPackage::Build(TransportAction::Handshake, 0, 0,
                                             HandshakePackage::Encode(HandshakeAction::Faild, Orvan::SessionId{})));
    };
    if (faults_.refuseHandshakes) {
        refuse();
        return;
    }
    if (handshake.Action == HandshakeAction::NewSession) {
        ServerSession session;
        session.id = NewSessionId();
        session.link = muted_ == link.get() ? std::weak_ptr<ILink>() : std::weak_ptr<ILink>(link);
        link->sessionKey = session.id;
        const auto id = IdOf(session.id);
        sessions_.emplace(session.id, std::move(session));
        ++stats_.newSessions;
        SendTo(link, TransportPackage::Build(TransportAction::Handshake, 0, 0,
                                             HandshakePackage::Encode(HandshakeAction::Success, id)));
        return;
    }
    if (handshake.Action != HandshakeAction::RestoreSession) {
        refuse();
        return;
    }
    ServerSession* session = FindSession(KeyOf(handshake.Id));
    if (!session) {
        refuse();
        return;
    }
    if (frame.Ack > session->lastServerSeq) {
        Fault(link);  // it acknowledges frames that were never sent
        return;
    }
    while (!session->unacked.empty() && session->unacked.front().seq <= frame.Ack) {
        session->unacked.pop_front();
    }
    if (auto old = session->link.lock(); old && old != link) {
        // A half-open connection that the client has given up on.
        old->sessionKey.clear();
        old->Drop();
    }
    session->link = muted_ == link.get() ? std::weak_ptr<ILink>() : std::weak_ptr<ILink>(link);
    link->sessionKey = session->id;
    ++stats_.restoredSessions;
    SendTo(link, TransportPackage::Build(TransportAction::Handshake, session->lastClientSeq, session->lastServerSeq,
                                         HandshakePackage::Encode(HandshakeAction::Success, handshake.Id)));
    for (const auto& cached : session->unacked) {
        SendTo(link, TransportPackage::Build(cached.action, session->lastClientSeq, cached.seq, cached.payload));
    }
}

void SessionHub::HandlePayload(const std::shared_ptr<ILink>& link, ServerSession& session,
                               const TransportPackage& frame)
{
    if (frame.Ack > session.lastServerSeq) {
        Fault(link);
        return;
    }
    while (!session.unacked.empty() && session.unacked.front().seq <= frame.Ack) {
        session.unacked.pop_front();
    }
    switch (static_cast<TransportAction>(frame.Action)) {
    case TransportAction::Heartbeat: {
        HeartbeatPackage::Parse(frame.Payload);
        ++stats_.heartbeats;
        if (!faults_.withholdHeartbeats) {
            SendTo(link, TransportPackage::Build(TransportAction::Heartbeat, session.lastClientSeq, session.lastServerSeq,
                                                 HeartbeatPackage::Encode(clock_())));
        }
        return;
    }
    case TransportAction::Request:
    case TransportAction::Report: {
        if (frame.Seq <= session.lastClientSeq) {
            ++stats_.duplicatesDropped;  // resent after a restore, already processed
            return;
        }
        if (frame.Seq != session.lastClientSeq + 1) {
            Fault(link);  // a gap: a payload went missing
            return;
        }
        session.lastClientSeq = frame.Seq;
        if (frame.Action == static_cast<uint8_t>(TransportAction::Request)) {
            HandleRequest(session, frame.Payload);
        } else {
            HandleReport(session, frame.Payload);
        }
        return;
    }
    default:
        Fault(link);
        return;
    }
}

void SessionHub::HandleRequest(ServerSession& session, std::span<const uint8_t> payload)
{
    const auto request = Orvan::RequestPackage::Parse(payload);
    ++stats_.requests;
    RequestContext context(*this, session, request.Route, request.Body);
    RouteReply reply = routes_.Dispatch(context);
    if (TakeCount(faults_.withhold, request.Route)) {
        return;
    }
    if (TakeCount(faults_.malformed, request.Route)) {
        reply = RouteReply::Ok(MalformedBody);
    }
    const int times = TakeCount(faults_.duplicate, request.Route) ? 2 : 1;
    for (int i = 0; i < times; ++i) {
        SendNumbered(session, TransportAction::Response,
                     Orvan::ResponsePackage::Encode(request.ReqId, reply.code, reply.body));
    }
}

void SessionHub::HandleReport(ServerSession& session, std::span<const uint8_t> payload)
{
    const auto report = Orvan::ReportPackage::Parse(payload);
    ++stats_.reports;
    RequestContext context(*this, session, report.Route, report.Body);
    routes_.DispatchReport(context);
}

void SessionHub::Notify(ServerSession& session, const std::string& route, std::span<const uint8_t> payload)
{
    SendNumbered(session, TransportAction::Notify, Orvan::NotifyPackage::Encode(route, payload));
}

void SessionHub::NotifyAll(const std::string& route, std::span<const uint8_t> payload)
{
    for (auto& [id, session] : sessions_) {
        Notify(session, route, payload);
    }
}

void SessionHub::SendRaw(const std::vector<uint8_t>& bytes)
{
    for (const auto& weak : links_) {
        if (auto link = weak.lock()) {
            SendTo(link, bytes);
        }
    }
}

void SessionHub::DropAll()
{
    for (auto& [id, session] : sessions_) {
        session.link.reset();
    }
    for (const auto& weak : links_) {
        if (auto link = weak.lock()) {
            link->sessionKey.clear();
            ++stats_.drops;
            link->Drop();
        }
    }
    links_.clear();
}

void SessionHub::SendNumbered(ServerSession& session, TransportAction action, std::vector<uint8_t> payload)
{
    const uint32_t seq = ++session.lastServerSeq;
    auto frame = TransportPackage::Build(action, session.lastClientSeq, seq, payload);
    session.unacked.push_back({seq, action, std::move(payload)});
    if (auto link = session.link.lock()) {
        SendTo(link, std::move(frame));
    }
}

void SessionHub::SendTo(const std::shared_ptr<ILink>& link, std::vector<uint8_t> frame)
{
    if (link.get() == muted_) {
        return;
    }
    link->Send(std::move(frame));
    if (faults_.closeAfterSent > 0 && --faults_.closeAfterSent == 0) {
        faults_.closeAfterSent = -1;
        if (auto* session = FindSession(link->sessionKey); session && session->link.lock() == link) {
            session->link.reset();
        }
        link->sessionKey.clear();
        ++stats_.drops;
        link->Drop();
    }
}

void SessionHub::Fault(const std::shared_ptr<ILink>& link)
{
    ++stats_.protocolFaults;
    if (auto* session = FindSession(link->sessionKey); session && session->link.lock() == link) {
        session->link.reset();
    }
    link->sessionKey.clear();
    link->Drop();
}

bool SessionHub::TakeCount(std::map<std::string, int>& counts, const std::string& route)
{
    auto it = counts.find(route);
    if (it == counts.end() || it->second == 0) {
        return false;
    }
    if (it->second > 0 && --it->second == 0) {
        counts.erase(it);
    }
    return true;
}

std::string SessionHub::NewSessionId()
{
    static constexpr char Hex[] = "0123456789abcdef";
    for (;;) {
        std::string id(36, '-');
        for (size_t i = 0; i < id.size(); ++i) {
            if (i == 8 || i == 13 || i == 18 || i == 23) {
                continue;
            }
            id[i] = Hex[random_() & 15];
        }
        id[14] = '4';
        if (!sessions_.contains(id)) {
            return id;
        }
    }
}

}  // namespace emulator
