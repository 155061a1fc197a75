/*
 * Sends one datagram and waits for one reply, with a single deadline over the look-up and the
 * wait. The look-up runs on a thread of its own, since getaddrinfo takes no timeout. Whatever goes
 * wrong on the way, from an unknown name to silence, comes back as an empty optional.
 */
#include "desktop/UdpClock.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <future>
#include <thread>

#include "desktop/FileDescriptor.h"
#include "engine/Owned.h"

namespace {

using Deadline = std::chrono::steady_clock::time_point;

constexpr size_t kLongestReply = 512;

std::optional<sockaddr> LastAddress(const std::string& host, int port) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) return std::nullopt;
    const Owned<addrinfo*, freeaddrinfo> list(found);
    while (found->ai_next) found = found->ai_next;
    // Copied out before the list is freed. An IPv4 address fits into a plain sockaddr.
    return *found->ai_addr;
}

/// A look-up can't be cancelled, so one that takes too long is left to finish by itself.
std::optional<sockaddr> Resolve(const std::string& host, int port, Deadline deadline) {
    // Host and port are captured by value, because the thread can outlive this call and its
    // arguments.
    std::packaged_task lookUp([host, port] { return LastAddress(host, port); });
    auto address = lookUp.get_future();
    std::thread(std::move(lookUp)).detach();
    // The future of a packaged_task doesn't wait for the task when it is destroyed, as one from
    // std::async would, so giving up really returns at the deadline.
    return address.wait_until(deadline) == std::future_status::ready ? address.get() : std::nullopt;
}

}  // namespace

UtcTime UdpClock::Now() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::optional<std::string> UdpClock::Exchange(const std::string& host, int port, std::string_view request,
                                              std::chrono::milliseconds timeout) {
    const Deadline deadline = std::chrono::steady_clock::now() + timeout;
    const auto address = Resolve(host, port, deadline);
    if (!address) return std::nullopt;

    // Connected, so that nobody but the server can answer.
    const FileDescriptor connection(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (connect(connection.Get(), &*address, sizeof *address) != 0 ||
        send(connection.Get(), request.data(), request.size(), 0) < 0) {
        return std::nullopt;
    }

    // Rounded up, so that 0.4 ms left still waits 1 ms. Past the deadline the count is negative,
    // which poll would take as no limit at all; hence the lower bound of 0.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd waiting{.fd = connection.Get(), .events = POLLIN};
    if (poll(&waiting, 1, std::max(0, static_cast<int>(left.count()))) <= 0) return std::nullopt;

    char reply[kLongestReply];
    // The system may drop a datagram after poll has announced it, and a blocking recv would then
    // wait beyond the deadline. A longer reply is cut to 512 bytes, and an empty one gives an
    // empty string, not a failure.
    const ssize_t length = recv(connection.Get(), reply, sizeof reply, MSG_DONTWAIT);
    return length < 0 ? std::nullopt : std::optional(std::string(reply, length));
}
