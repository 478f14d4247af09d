#pragma once
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace physic {

// The big-endian byte buffer the network physics records are written into and read from.
// Writes land at the current position (growing the buffer); reads past the end throw
// std::out_of_range, so a short message from the peer cannot be read beyond its end.
class ByteBuffer {
  public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::vector<uint8_t> bytes) : _bytes(std::move(bytes)) {}

    void writeInt(int32_t v) { writeU32(static_cast<uint32_t>(v)); }
    void writeUnsignedInt(uint32_t v) { writeU32(v); }
    void writeFloat(float v);
    void writeByte(int8_t v) { put(static_cast<uint8_t>(v)); }
    void writeBoolean(bool v) { put(v ? 1 : 0); }
    void writeShort(int16_t v);

    int32_t readInt() { return static_cast<int32_t>(readU32()); }
    uint32_t readUnsignedInt() { return readU32(); }
    float readFloat();
    int8_t readByte() { return static_cast<int8_t>(take()); }
    bool readBoolean() { return take() != 0; }
    int16_t readShort();

    // Replaces the content, keeping the storage (a reused buffer allocates nothing once it is large enough).
    void assign(const uint8_t* data, size_t size) {
        _bytes.assign(data, data + size);
        _pos = 0;
    }
    // Empties it, keeping the storage.
    void clear() {
        _bytes.clear();
        _pos = 0;
    }

    size_t position() const { return _pos; }
    void setPosition(size_t p) { _pos = p; }
    size_t length() const { return _bytes.size(); }
    size_t bytesAvailable() const { return _pos < _bytes.size() ? _bytes.size() - _pos : 0; }
    const std::vector<uint8_t>& bytes() const { return _bytes; }

  private:
    void put(uint8_t b);
    uint8_t take();
    void writeU32(uint32_t v);
    uint32_t readU32();

    std::vector<uint8_t> _bytes;
    size_t _pos = 0;
};

}  // namespace physic
