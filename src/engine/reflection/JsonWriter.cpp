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

// Kept apart so that `BeginValue` is small enough to be inlined.
[[gnu::noinline]] void JsonWriter::Grow(std::size_t size) {
    buffer_.resize(2 * buffer_.size() + size + 128);
}

inline char* JsonWriter::BeginValue(std::size_t size) {
    if (buffer_.size() - size_ <= size) [[unlikely]]
        Grow(size);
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
    char* at = BeginValue(1);
    *at = bracket;
    EndAt(at + 1);
    commaDue_ = false;
}

void JsonWriter::Close(char bracket) {
    commaDue_ = false;
    Open(bracket);
    commaDue_ = true;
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

void JsonWriter::Bool(bool flag) {
    if (flag)
        EndAt(std::copy_n("true", 4, BeginValue(4)));
    else
        EndAt(std::copy_n("false", 5, BeginValue(5)));
}

void JsonWriter::Integer(std::int64_t number) {
    // Most numbers are small, and those are cheaper to divide.
    std::in_range<std::uint32_t>(number) ? WriteNumber(static_cast<std::uint32_t>(number)) : WriteNumber(number);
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
