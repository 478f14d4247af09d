/*
 * Moves integers, floats and shorts through the buffer as single bytes, highest first, at one
 * position shared by reads and writes.
 */
#include "physic/ByteBuffer.h"

#include <cstring>

namespace physic {

void ByteBuffer::put(uint8_t b) {
    if (_pos < _bytes.size())
        _bytes[_pos] = b;
    else {
        // Fills the gap with zeros when the position was set past the end: length 2, position 5
        // gives three zeros, then the byte.
        _bytes.resize(_pos);
        _bytes.push_back(b);
    }
    ++_pos;
}

uint8_t ByteBuffer::take() {
    if (_pos >= _bytes.size()) throw std::out_of_range("end of buffer");
    return _bytes[_pos++];
}

void ByteBuffer::writeU32(uint32_t v) {
    put(static_cast<uint8_t>(v >> 24));
    put(static_cast<uint8_t>(v >> 16));
    put(static_cast<uint8_t>(v >> 8));
    put(static_cast<uint8_t>(v));
}

uint32_t ByteBuffer::readU32() {
    // Checked before the first take(), so a short read throws with the position unmoved.
    if (bytesAvailable() < 4) throw std::out_of_range("end of buffer");
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | take();
    return v;
}

void ByteBuffer::writeFloat(float v) {
    uint32_t bits;
    // Copies the bit pattern; a cast would convert the value.
    std::memcpy(&bits, &v, 4);
    writeU32(bits);
}

float ByteBuffer::readFloat() {
    uint32_t bits = readU32();
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

void ByteBuffer::writeShort(int16_t v) {
    auto u = static_cast<uint16_t>(v);
    put(static_cast<uint8_t>(u >> 8));
    put(static_cast<uint8_t>(u));
}

int16_t ByteBuffer::readShort() {
    if (bytesAvailable() < 2) throw std::out_of_range("end of buffer");
    uint16_t hi = take();
    uint16_t lo = take();
    // Bytes FF FE give 0xFFFE, read as -2.
    return static_cast<int16_t>((hi << 8) | lo);
}

}  // namespace physic
