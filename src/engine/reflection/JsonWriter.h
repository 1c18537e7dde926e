#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// Builds compact JSON, the same bytes in every locale. It places the commas; the caller keeps the nesting right.
/// What JSON cannot hold is made harmless: bytes that are not UTF-8 become U+FFFD, a number that is not finite `null`.
class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view key);

    void Null() { Raw("null"); }
    void Bool(bool flag);
    void Integer(std::int64_t number);
    void Unsigned(std::uint64_t number);
    void Float(float number);
    void Double(double number);
    void String(std::string_view text);

    /// A value that is JSON already.
    void Raw(std::string_view json);

    /// A key that is quoted already and ends in its colon.
    void RawKey(std::string_view key);

    std::string Take();

private:
    /// Writes the comma that is due, and returns where up to `size` more bytes may go.
    char* BeginValue(std::size_t size);
    void Grow(std::size_t size);
    void EndAt(const char* end) { size_ = static_cast<std::size_t>(end - buffer_.data()); }
    void Open(char bracket);
    void Close(char bracket);
    template <class Number>
    void WriteNumber(Number number);

    std::string buffer_;
    std::size_t size_ = 0;
    bool commaDue_ = false;
};

} // namespace Engine
