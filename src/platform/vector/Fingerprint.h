#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace platform {

// A 128-bit digest of everything a drawing reads, fed field by field: two drawings with the same
// digest give the same pixels, so a picture kept from an earlier run can stand in for a new one.
class Fingerprint {
  public:
    void addBytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) {
            _a = (_a ^ p[i]) * 0x100000001b3ull;
            _b = (_b + p[i] + 1) * 0xff51afd7ed558ccdull;
            _b ^= _b >> 29;
        }
    }
    template <class T>
    void add(const T& v) {
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
        if constexpr (std::is_floating_point_v<T>) {
            double d = v == 0 ? 0.0 : static_cast<double>(v);  // -0 and 0 draw alike
            addBytes(&d, sizeof d);
        } else {
            auto w = static_cast<uint64_t>(v);
            addBytes(&w, sizeof w);
        }
    }
    void add(const std::string& s) {
        add(s.size());
        addBytes(s.data(), s.size());
    }
    // Long runs of words (bitmap pixels), a word at a time.
    void addWords(const uint32_t* words, size_t n) {
        add(n);
        for (size_t i = 0; i < n; ++i) {
            _a = (_a ^ words[i]) * 0x100000001b3ull;
            _b = (_b + words[i] + 1) * 0xff51afd7ed558ccdull;
            _b ^= _b >> 29;
        }
    }
    std::string hex() const {
        char buf[33];
        std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(_a),
                      static_cast<unsigned long long>(_b));
        return buf;
    }

  private:
    uint64_t _a = 0xcbf29ce484222325ull, _b = 0x9e3779b97f4a7c15ull;
};

}  // namespace platform
