/*
 * Builds one process-wide set of platform facts and serves it through getters. The getters pass
 * through ensure(), which fills the set on first use. initFrom() replaces the whole set whenever
 * it is called, and resetForTests() empties it so that the next getter decides again.
 */
#include "kw/System.h"

#include "platform/core/Debug.h"

namespace kw {

namespace {
struct Flags {
    bool ready = false;
    bool debugger = false;
    std::string bits, cpu, os, version;
    bool ios = false, android = false;
};
Flags& flags() {
    static Flags f;
    return f;
}

std::string processorArchitecture() {
#if defined(__x86_64__) || defined(__i386__)
    return "x86";
#elif defined(__aarch64__) || defined(__arm__)
    return "ARM";
#else
    return "unknown";
#endif
}
}  // namespace

void System::initFrom(const platform::Capabilities& caps) {
    Flags f;
    f.ready = true;
    f.debugger = !platform::Debug::isReleaseBuild();
    // The word size of this build, not of the machine.
    f.bits = std::string(sizeof(void*) >= 8 ? "64" : "32") + "bits";
    f.cpu = processorArchitecture();
    // With caps.os "X", a 64-bit ARM build gives "X 64bits(ARM)", while an x86 build gives "X
    // 64bits" with no suffix.
    f.os = caps.os + " " + f.bits + (f.cpu != "x86" ? "(" + f.cpu + ")" : "");
    f.version = std::string("tarvolo-runtime 1.0 ") + (f.debugger ? "debug" : "release");
    f.ios = caps.manufacturer.find("iOS") != std::string::npos;
    f.android = caps.manufacturer.find("Android") != std::string::npos;
    flags() = f;
}

void System::ensure() {
    if (flags().ready) return;
    // Without a stage the default capabilities are stored and count as ready, so a stage created
    // later changes nothing until initFrom() is called.
    initFrom(platform::NativeStage::exists() ? platform::NativeStage::instance().capabilities()
                                             : platform::Capabilities{});
}

void System::resetForTests() {
    flags() = Flags{};
}

bool System::debugger() {
    return ensure(), flags().debugger;
}
const std::string& System::bits() {
    return ensure(), flags().bits;
}
const std::string& System::cpu() {
    return ensure(), flags().cpu;
}
const std::string& System::os() {
    return ensure(), flags().os;
}
const std::string& System::version() {
    return ensure(), flags().version;
}
System::Client System::client() {
    return ensure(), Client{flags().os, flags().version};
}
bool System::isIOS() {
    return ensure(), flags().ios;
}
bool System::isAndroid() {
    return ensure(), flags().android;
}
bool System::isMobile() {
    return isIOS() || isAndroid();
}

}  // namespace kw
