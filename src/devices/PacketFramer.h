#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelor::devices {

// Cuts the byte stream of a serial port into packets. Every byte is one character.
// With a stop string: received text accumulates; with a start string, whatever precedes it is
// dropped and the packet begins at it; the packet ends at the first stop string after the start.
// Without a stop string every chunk is one packet, unframed. Matching is case-sensitive. The
// scale's framer keeps the start and stop strings in the packet; the scanners' framers strip them.
class PacketFramer {
public:
    PacketFramer(std::string startString, std::string stopString, bool includeDelimiters);

    // Feeds a chunk and gives the packets it completed, in order.
    std::vector<std::string> feed(std::string_view chunk);
    void reset() { buffer_.clear(); }

    const std::string& startString() const { return start_; }
    const std::string& stopString() const { return stop_; }
    // Bytes held while waiting for a packet's end.
    std::size_t pending() const { return buffer_.size(); }

private:
    std::string start_;
    std::string stop_;
    bool include_;
    std::string buffer_;
};

// Limit of the bytes kept while no packet completes (a line that never sends the stop string).
inline constexpr std::size_t kMaxPendingBytes = 64 * 1024;

}  // namespace zelor::devices
