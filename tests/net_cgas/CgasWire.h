#pragma once

#include "fakes/FakeWebServices.h"
#include "net/cgas/IRequestsHeadersProvider.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include <zlib.h>

// The service's side of the wire, written byte by byte from the record
// table (container version 1; payload type and version as u16; description
// at 19; content after it; texts and counts with u16 lengths; nested records
// inline), so that the client's coder is checked against it rather than
// against itself.
namespace Corvane::CGAS::Wire {

// A reply of the fake service with `body`.
inline Tests::FakeWebServices::Reply Answer(std::string body, int status = 200) {
    Tests::FakeWebServices::Reply reply;
    reply.body = std::move(body);
    reply.status = status;
    return reply;
}

// The CRC-32 the service lists for `bytes`.
inline std::uint32_t Crc(const std::string& bytes) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

class Writer {
public:
    void U8(std::uint8_t v) { _bytes.push_back(static_cast<char>(v)); }
    void U16(std::uint16_t v) {
        U8(static_cast<std::uint8_t>(v));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v) {
        U16(static_cast<std::uint16_t>(v));
        U16(static_cast<std::uint16_t>(v >> 16));
    }
    void Text(const std::string& text) {
        U16(static_cast<std::uint16_t>(text.size()));
        _bytes += text;
    }
    void Raw(const std::string& bytes) { _bytes += bytes; }
    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
};

constexpr std::uint8_t Bool = 200, I32 = 204, U32 = 205, Text = 208, Array = 209, Map = 211;

inline std::string Container(std::uint16_t payloadType, std::uint8_t rootClass,
                             const std::string& descriptions, const std::string& content) {
    Writer w;
    w.U8(1);
    w.U16(payloadType);
    w.U16(1);
    w.U32(19);
    w.U16(static_cast<std::uint16_t>(descriptions.size()));
    w.U32(static_cast<std::uint32_t>(19 + descriptions.size()));
    w.U32(static_cast<std::uint32_t>(content.size()));
    w.Raw(descriptions);
    w.U8(rootClass);
    w.Raw(content);
    return w.Bytes();
}

inline std::string CoordReply(const std::vector<std::string>& cdns) {
    // Class 2: Errors (array of text), Success (bool), Content (class 3); class 3: Cdns.
    const std::string descriptions{'\x02', '\x03', '\x01', char(Array), char(Text), '\x02',      char(Bool),
                                   '\x03', '\x03', '\x03', '\x01',      '\x01',     char(Array), char(Text)};
    Writer content;
    content.U16(0);
    content.U8(1);
    content.U16(static_cast<std::uint16_t>(cdns.size()));
    for (const auto& cdn : cdns) {
        content.Text(cdn);
    }
    return Container(2, 2, descriptions, content.Bytes());
}

struct Entry {
    std::string ResourceId;
    std::string Etag;
    std::string Url;
    std::int32_t ExpirationTime = 0;
    std::uint32_t Crc = 0;
};

inline std::string ResourcesReply(const std::vector<Entry>& entries) {
    // Class 4: Value (array of class 5); class 5: the entry's five fields.
    const std::string descriptions{'\x04',     '\x01', '\x01',     char(Array), '\x05',     '\x05',
                                   '\x05',     '\x01', char(Text), '\x02',      char(Text), '\x03',
                                   char(Text), '\x04', char(I32),  '\x05',      char(U32)};
    Writer content;
    content.U16(static_cast<std::uint16_t>(entries.size()));
    for (const auto& e : entries) {
        content.Text(e.ResourceId);
        content.Text(e.Etag);
        content.Text(e.Url);
        content.U32(static_cast<std::uint32_t>(e.ExpirationTime));
        content.U32(e.Crc);
    }
    return Container(4, 4, descriptions, content.Bytes());
}

// The content request's body: id -> entity tag held, in request order.
inline std::string ResourcesRequest(const std::vector<std::pair<std::string, std::string>>& resources) {
    const std::string descriptions{'\x06', '\x01', '\x01', char(Map), char(Text), char(Text)};
    Writer content;
    content.U16(static_cast<std::uint16_t>(resources.size()));
    for (const auto& [id, etag] : resources) {
        content.Text(id);
        content.Text(etag);
    }
    return Container(5, 6, descriptions, content.Bytes());
}

// The headers' values of a test device: app id A1, version 1.2, no user id, no memory.
struct FixedHeaders final : IRequestsHeadersProvider {
    std::string CAID() const override { return "A1"; }
    std::string CUID() const override { return ""; }
    std::int32_t RAM() const override { return 0; }
    std::string Platform() const override { return "android"; }
    std::string AppVersion() const override { return "1.2"; }
    std::string ScreenResolution() const override { return "375x667"; }
    std::string Locale() const override { return "en"; }
    std::string Status() const override { return "published"; }
};

} // namespace Corvane::CGAS::Wire
