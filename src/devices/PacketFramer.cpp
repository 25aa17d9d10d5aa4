/*
 * feed appends each chunk to buffer_, cuts out every complete packet and keeps only the bytes that
 * may still become one.
 */
#include "devices/PacketFramer.h"

namespace zelor::devices {

PacketFramer::PacketFramer(std::string startString, std::string stopString, bool includeDelimiters)
    : start_(std::move(startString)), stop_(std::move(stopString)), include_(includeDelimiters)
{
}

std::vector<std::string> PacketFramer::feed(std::string_view chunk)
{
    std::vector<std::string> packets;
    // Without a stop string nothing is buffered, and an empty chunk gives no packet.
    if (stop_.empty()) {
        if (!chunk.empty()) packets.emplace_back(chunk);
        return packets;
    }
    buffer_.append(chunk);
    std::size_t from = 0;
    while (true) {
        std::size_t begin = from;
        if (!start_.empty()) {
            begin = buffer_.find(start_, from);
            if (begin == std::string::npos) {
                // Keep only what could still be the beginning of a start string.
                const std::size_t keep = std::min(buffer_.size() - from, start_.size() - 1);
                from = buffer_.size() - keep;
                break;
            }
        }
        const std::size_t bodyStart = begin + start_.size();
        const std::size_t end = buffer_.find(stop_, bodyStart);
        if (end == std::string::npos) {
            // An unfinished packet is kept from its start string on.
            from = begin;
            break;
        }
        if (include_) {
            packets.push_back(buffer_.substr(begin, end + stop_.size() - begin));
        } else {
            packets.push_back(buffer_.substr(bodyStart, end - bodyStart));
        }
        from = end + stop_.size();
    }
    buffer_.erase(0, from);
    // The cap drops the oldest bytes, which can cut a pending start string.
    if (buffer_.size() > kMaxPendingBytes) buffer_.erase(0, buffer_.size() - kMaxPendingBytes);
    return packets;
}

}  // namespace zelor::devices
