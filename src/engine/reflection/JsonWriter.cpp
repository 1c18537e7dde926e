#include "engine/reflection/JsonWriter.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

bool IsPlain(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
}

std::string Escape(std::string_view text) {
    constexpr std::string_view Special = "\"\\\b\f\n\r\t";
    constexpr std::string_view Letters = "\"\\bfnrt";
    constexpr std::string_view Hex = "0123456789abcdef";
    std::string result;
    for (const char c : RepairUtf8(text)) {
        const auto byte = static_cast<unsigned char>(c);
        if (const std::size_t at = Special.find(c); at != std::string_view::npos)
            result += {'\\', Letters[at]};
        else if (byte < 0x20)
            result += {'\\', 'u', '0', '0', Hex[byte / 16], Hex[byte % 16]};
        else
            result += c;
    }
    return result;
}

} // namespace

inline char* JsonWriter::BeginValue(std::size_t size) {
    if (buffer_.size() - size_ <= size)
        buffer_.resize(2 * buffer_.size() + size + 128);
    char* at = buffer_.data() + size_;
    if (std::exchange(commaDue_, true))
        *at++ = ',';
    return at;
}

template <class Number>
void JsonWriter::WriteNumber(Number number) {
    constexpr std::size_t Longest = 32;
    char* at = BeginValue(Longest);
    EndAt(std::to_chars(at, at + Longest, number).ptr);
}

void JsonWriter::Open(char bracket) {
    RawKey({&bracket, 1});
}

void JsonWriter::Close(char bracket) {
    commaDue_ = false;
    Raw({&bracket, 1});
}

void JsonWriter::Key(std::string_view key) {
    String(key);
    commaDue_ = false;
    RawKey(":");
}

void JsonWriter::RawKey(std::string_view key) {
    Raw(key);
    commaDue_ = false;
}

void JsonWriter::Raw(std::string_view json) {
    EndAt(std::copy(json.begin(), json.end(), BeginValue(json.size())));
}

void JsonWriter::Integer(std::int64_t number) {
    WriteNumber(number);
}

void JsonWriter::Unsigned(std::uint64_t number) {
    WriteNumber(number);
}

void JsonWriter::Float(float number) {
    std::isfinite(number) ? WriteNumber(number) : Null();
}

void JsonWriter::Double(double number) {
    std::isfinite(number) ? WriteNumber(number) : Null();
}

void JsonWriter::String(std::string_view text) {
    std::string escaped;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return IsPlain(c); })) {
        escaped = Escape(text);
        text = escaped;
    }
    char* at = BeginValue(text.size() + 2);
    *at++ = '"';
    at = std::copy(text.begin(), text.end(), at);
    *at++ = '"';
    EndAt(at);
}

std::string JsonWriter::Take() {
    buffer_.resize(std::exchange(size_, 0));
    commaDue_ = false;
    return std::exchange(buffer_, {});
}

} // namespace Engine
